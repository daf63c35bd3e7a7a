// Saves one kind of file in a loop for the tests that run several programs
// at once and kill saves at random moments, or acts as one program with a
// pupil's protocol open; see tests/support/SaveLoop.h.

#include "SaveLoop.h"

#include "drills/grammar/stegfil.h"
#include "frame/vrsku1.h"
#include "platform/MessageBox.h"
#include "results/diagnosregister.h"
#include "results/diagnosstatus.h"
#include "results/rekordtabell.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

void say(const QByteArray &line)
{
    // Each line is flushed at once, so a process reading this program's output sees every step as
    // it happens.
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// One program with the pupil's protocol open, testing one area.
bool area(const QString &name, int k)
{
    QString problem;
    // The return value tells whether the protocol is already open in another program; any problem
    // text is shown but does not stop the run.
    const bool elsewhere = claimProtocol(name, &problem);
    if (!problem.isEmpty())
        MessageBox::warning(problem);
    HaemtaDiagnos(name);
    say(elsewhere ? "ready, open elsewhere" : "ready");
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return false;
    bool ok = true;
    int results = 0;
    // Each line read from stdin is a count of results to save; the loop ends when readLine returns
    // nothing at end of input.
    for (QByteArray line = in.readLine(); !line.isEmpty(); line = in.readLine()) {
        const int more = line.trimmed().toInt();
        for (int i = 0; i < more; ++i) {
            OvningsLage = 2;
            DiagRad = k;
            diagnosback(++results);
            // The save is called before ok is consulted, so one failed save does not skip the
            // later ones.
            ok = sparaAktivDiagnos() != Sparning::Misslyckad && ok;
        }
        say("saved " + QByteArray::number(results));
    }
    // The protocol is released only after stdin has ended.
    releaseProtocol();
    return ok;
}

bool newPasswords(const QString &name)
{
    HaemtaDiagnos(name);
    say("ready");
    // This loop has no end condition: it stops only when saving a password fails, so the caller
    // ends it by killing the process.
    for (int n = 1;; ++n) {
        AktivDiagnos.Losen = SaveLoop::pupilPassword(n);
        if (!SparaNyttLosen())
            return false;
        say("confirmed " + QByteArray::number(n));
    }
}

void open()
{
    tellRegisterObstacle();
    const QString table = recordTableObstacle(DiagnosPath + QLatin1Char('/') + SaveLoop::TableFile);
    if (!table.isEmpty())
        MessageBox::warning(table);
    tellStegFilObstacle(SaveLoop::LevelFile);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name and four arguments are needed: kind, directory, count and at least one
    // name.
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: saveloop register|table|level|password|area|newpassword|open <directory> <count> "
                             "<name>...\n");
        return 2;
    }
    const QString kind = args[1];
    const int count = args[3].toInt();
    // Every box goes to stderr on one line, newlines turned into spaces, and is answered No, so
    // nothing waits for a user.
    MessageBox::setHandler([](const MessageBox::Request &r) {
        QString text = r.text;
        std::fprintf(stderr, "%s\n", qPrintable(text.replace(QLatin1Char('\n'), QLatin1Char(' '))));
        return QMessageBox::No;
    });
    DiagnosPath = args[2];
    // DiagnosPath is marked ready before any save uses it.
    DiagnosPathKlar = 1;

    if (kind == QLatin1String("area"))
        return area(args[4], args.value(5).toInt()) ? 0 : 1;
    if (kind == QLatin1String("newpassword"))
        return newPasswords(args[4]) ? 0 : 1;
    if (kind == QLatin1String("open")) {
        open();
        return 0;
    }

    bool ok = true;
    say("ready");
    // A count of 0 saves endlessly; otherwise saves 1 to count are made, and a failure does not
    // stop the loop.
    for (int n = 1; count == 0 || n <= count; ++n)
        ok = SaveLoop::save(kind, args[2], args.mid(4), n) && ok;
    return ok ? 0 : 1;
}
