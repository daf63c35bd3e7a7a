/*
 * Builds the Swedish messages shown when this account cannot save a shared file, each giving the
 * reason and how to mend it. whyUnusable turns a FileLock::Problem into a sentence about the lock
 * file, remedy adds a removal command, and lockProblemMessage joins them with what will not be
 * saved. lockFailureMessage adds the busy case, and saveObstacleMessage probes the lock before
 * falling back to the sticky-directory check. Each builder returns an empty string when there is
 * nothing to report, and callers test for empty to decide what comes next.
 */
#include "results/filhinder.h"

#include "platform/ProgramPath.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// A path as typed in a shell.
QString typed(const QString &path)
{
    // The path is quoted only when it holds a space, so "/srv/min klass" becomes "\"/srv/min
    // klass\"" and can be pasted into a shell.
    const QString p = ProgramPath::normalise(path);
    return p.contains(QLatin1Char(' ')) ? QLatin1Char('"') + p + QLatin1Char('"') : p;
}

QString ownerOf(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    // lstat inspects a link itself rather than its target; if the call fails, the empty result
    // makes the NoAccess sentence fall back to its wording without an owner.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    const QFileInfo info(path);
    const QString owner = info.owner();
    // When no user name is known for the uid, the number is shown instead, for example "med nummer
    // 1001".
    return owner.isEmpty() ? QStringLiteral("med nummer %1").arg(st.st_uid) : owner;
#else
    // Without stat the owner may be empty, and the caller then uses the sentence that names no
    // owner.
    return QFileInfo(path).owner();
#endif
}

// "<lock> is a link" etc.: the lock file and why it cannot be used.
QString whyUnusable(const QString &lockPath, FileLock::Problem problem, int error)
{
    const QString start = QStringLiteral("Låsfilen ") + ProgramPath::normalise(lockPath);
    // None and Busy give an empty result, so lockProblemMessage also returns empty for them;
    // lockFailureMessage words the busy case itself.
    switch (problem) {
    case FileLock::Problem::Link:
        return start + QStringLiteral(" är en symbolisk länk, och en låsfil används aldrig genom en länk.");
    case FileLock::Problem::Folder:
        return start + QStringLiteral(" är en katalog.");
    case FileLock::Problem::NotAFile:
        return start + QStringLiteral(" är ingen vanlig fil.");
    case FileLock::Problem::NoAccess: {
        const QString owner = ownerOf(lockPath);
        return start
               + (owner.isEmpty() ? QStringLiteral(" får inte öppnas av det här kontot.")
                                  : QStringLiteral(" tillhör användaren ") + owner
                                        + QStringLiteral(", och det här kontot får inte öppna den."));
    }
    case FileLock::Problem::Other:
        // error is an errno value from the probe or lock attempt, turned into text in the local
        // encoding.
        return start + QStringLiteral(" kan inte användas (") + QString::fromLocal8Bit(std::strerror(error))
               + QStringLiteral(").");
    case FileLock::Problem::None:
    case FileLock::Problem::Busy:
        break;
    }
    return {};
}

// How the one who looks after the computer mends it.
QString remedy(const QString &lockPath, FileLock::Problem problem)
{
    // A folder needs "rm -r", because plain rm does not remove a directory.
    return QStringLiteral(" Den som sköter datorn kan rätta det genom att ta bort den; programmet gör då en ny "
                          "som alla konton i katalogen kan använda, till exempel:\n")
           + (problem == FileLock::Problem::Folder ? QStringLiteral("rm -r ") : QStringLiteral("rm "))
           + typed(lockPath);
}

QString lowerFirst(const QString &s)
{
    // fileWord starts with a capital because it opens other messages; in the middle of a sentence
    // "Rekordtabellen" becomes "rekordtabellen".
    return s.isEmpty() ? s : s.left(1).toLower() + s.mid(1);
}

} // namespace

QString replaceObstacleMessage(const QString &fileWord, const QString &path)
{
    // Only the sticky-directory obstacle produces text; any other answer from
    // SafeRewrite::replaceObstacle gives an empty string.
    if (path.isEmpty() || SafeRewrite::replaceObstacle(path) != SafeRewrite::Obstacle::StickyDirectory)
        return {};
    const QFileInfo info(path);
    QString agare = info.owner();
    if (agare.isEmpty())
        agare = QStringLiteral("med nummer %1").arg(info.ownerId());
    const QString katalog = ProgramPath::normalise(info.absolutePath());
    // The directory is shown unquoted in the prose and quoted in the three commands.
    const QString k = typed(katalog);
    return fileWord + QLatin1Char(' ') + ProgramPath::normalise(path) + QStringLiteral(" tillhör användaren ") + agare
           + QStringLiteral(", och katalogen ") + katalog
           + QStringLiteral(" har sticky bit: där får bara en fils ägare byta ut den. Därför kan ingenting sparas i "
                            "den från det här kontot. Den som sköter datorn kan rätta det med en grupp för klassen, "
                            "en katalog med setgid men utan sticky bit och filer som gruppen får skriva i, till "
                            "exempel:\n")
           + QStringLiteral("chgrp -R klass ") + k + QLatin1Char('\n') + QStringLiteral("chmod 2770 ") + k
           + QLatin1Char('\n') + QStringLiteral("chmod -R g+rw ") + k;
}

QString lockProblemMessage(const QString &fileWord, const QString &path, FileLock::Problem problem, int error)
{
    // The lock is taken on a separate file whose name lockPathOf derives from path; that file's
    // state is what gets described.
    const QString lockPath = FileLock::lockPathOf(path);
    const QString why = whyUnusable(lockPath, problem, error);
    if (why.isEmpty())
        return {};
    return why
           + QStringLiteral(" Utan låset kan program som sparar samtidigt göra att resultat går förlorade, och "
                            "därför sparas ingenting i ")
           + lowerFirst(fileWord) + QLatin1Char(' ') + ProgramPath::normalise(path)
           + QStringLiteral(" från det här kontot.") + remedy(lockPath, problem);
}

QString lockFailureMessage(const QString &fileWord, const QString &path, const FileLock &lock)
{
    // A busy lock is no fault, so the message only asks the user to try again; every other problem
    // goes to lockProblemMessage, which is empty for None.
    if (lock.problem() == FileLock::Problem::Busy)
        return fileWord + QLatin1Char(' ') + ProgramPath::normalise(path)
               + QStringLiteral(" sparas just nu av ett annat program. Försök igen om en stund.");
    return lockProblemMessage(fileWord, path, lock.problem(), lock.error());
}

QString saveObstacleMessage(const QString &fileWord, const QString &path, const QString &lockTarget)
{
    if (path.isEmpty())
        return {};
    // The lock is probed on lockTarget when one is given, but the sticky-directory check below
    // still uses path itself.
    const QString locked = lockTarget.isEmpty() ? path : lockTarget;
    int error = 0;
    const FileLock::Problem problem = FileLock::probe(FileLock::lockPathOf(locked), &error);
    const QString lock = lockProblemMessage(fileWord, locked, problem, error);
    // A lock problem takes precedence; the sticky directory is reported only when the lock file is
    // usable.
    return lock.isEmpty() ? replaceObstacleMessage(fileWord, path) : lock;
}

QString markerProblemMessage(const QString &marker, const QString &namn, FileLock::Problem problem, int error)
{
    // The marker is itself the file being described; no lock path is derived from it.
    const QString why = whyUnusable(marker, problem, error);
    if (why.isEmpty())
        return {};
    return why + QStringLiteral(" Den visar andra program att protokollet för \"") + namn
           + QStringLiteral("\" är öppet. Därför kan programmet inte se om protokollet redan är öppet i ett annat "
                            "program, och andra program ser inte att det är öppet här.")
           + remedy(marker, problem);
}

QString rewriteFailureCause(SafeRewrite::Failure failure, const QString &path, const QString &newWhat)
{
    switch (failure) {
    case SafeRewrite::Failure::NoTemporary:
        // A missing temporary file is reported by its directory, since that is where the new file
        // could not be created.
        return QStringLiteral("ingen ny fil kan skapas i katalogen ")
               + ProgramPath::normalise(QFileInfo(path).absolutePath());
    case SafeRewrite::Failure::Write:
        return newWhat + QStringLiteral(" kunde inte skrivas färdigt (disken kan vara full)");
    case SafeRewrite::Failure::Rename:
        return newWhat + QStringLiteral(" kunde inte ta den gamlas plats");
    case SafeRewrite::Failure::None:
        break;
    }
    // Failure::None gives an empty string.
    return {};
}
