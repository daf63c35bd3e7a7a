/*
 * Reads, ranks, writes and formats the record tables. saveRecordEntry is the write path: it takes
 * the FileLock, reloads the table with loadRecordTable (which creates a missing file), places the
 * entry with rankEntry, and rewrites the file through SafeRewrite with writeRecordFile. If the
 * write fails, it asks recordTableObstacle for a diagnosis. Rows are fixed-size TRekordRad
 * records, capped at RekordMax both when read and when written. The remaining functions produce
 * the cell texts that the table window shows.
 */
#include "results/rekordtabell.h"

#include "frame/catalogue/ovningsdrag.h"
#include "frame/vrsku1.h"
#include "platform/FileLock.h"
#include "platform/ProgramPath.h"
#include "platform/SafeRewrite.h"
#include "results/filhinder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isBetter(quint16 a, quint16 b, bool lowerIsBetter)
{
    // An equal result is not better, so rankEntry walks past ties and places a new entry after
    // stored rows with the same result.
    return lowerIsBetter ? a < b : a > b;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

bool isRaceProgram(quint16 programtal)
{
    return ovningsdrag(programtal).harLoppRekord();
}

QString recordTableName(quint16 programtal)
{
    const Ovningsdrag &drag = ovningsdrag(programtal);
    // For a program without race records, the title is the open word list's name.
    return drag.harLoppRekord() ? QString::fromUtf8(drag.loppRubrik) : DinaOrdListNamn;
}

RecordFileState readRecordFile(const QString &path, QList<TRekordRad> &rows)
{
    rows.clear();
    // Missing is kept apart from Unreadable because loadRecordTable creates a missing file but
    // reports an unreadable one.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return RecordFileState::Missing;
    QFile f(path);
    // A directory at the path counts as unreadable, not missing, so no attempt is made to create a
    // file there.
    if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly))
        return RecordFileState::Unreadable;
    // No more than RekordMax rows' worth of bytes is read, so anything beyond that in the file is
    // ignored.
    const QByteArray data = f.read(qint64(RekordMax) * TRekordRad::Storlek);
    if (f.error() != QFileDevice::NoError)
        return RecordFileState::Unreadable;
    // Integer division drops a partial row: with 34-byte rows, 70 bytes give 2 rows and the last 2
    // bytes are ignored.
    const int antal = int(data.size() / TRekordRad::Storlek);
    for (int i = 0; i < antal; ++i)
        rows.append(TRekordRad::fromBytes(data.constData() + i * TRekordRad::Storlek));
    return RecordFileState::Read;
}

RankedTable rankEntry(const QList<TRekordRad> &stored, const TRekordRad &entry, bool lowerIsBetter)
{
    RankedTable t;
    // The stored rows are cut to RekordMax first, so an oversized list cannot push the entry's row
    // number too far.
    t.rows = stored.mid(0, RekordMax);
    int i = 0;
    while (i < t.rows.size() && !isBetter(entry.Resultat, t.rows[i].Resultat, lowerIsBetter))
        ++i;
    t.rows.insert(i, entry);
    // Row numbers are 1-based. An entry worse than every row of a full table gets i = RekordMax,
    // so newRow = RekordMax + 1; it stays at the end, and entryPlaced is false.
    t.newRow = i + 1;
    // When the entry is placed in a full table, the list has RekordMax + 1 rows, and the row
    // pushed to the end falls out. A table that is not full keeps every row.
    if (t.newRow <= RekordMax && t.rows.size() > RekordMax)
        t.rows.removeLast();
    return t;
}

bool writeRecordFile(const QString &path, const QList<TRekordRad> &rows, QString &error)
{
    QByteArray data;
    // Writing is capped too, so a RankedTable that still holds its unplaced entry after the last
    // row never writes it.
    const int antal = qMin(int(rows.size()), RekordMax);
    for (int i = 0; i < antal; ++i)
        data += rows[i].toBytes();
    // Never rewritten in place: a directory that takes no new file keeps
    // the old table whole.
    const SafeRewrite::Failure failure = SafeRewrite::replace(path, data);
    if (failure == SafeRewrite::Failure::None)
        return true;
    error = rewriteFailureCause(failure, path, QStringLiteral("den nya tabellen"));
    // The result reads, for example, "den nya tabellen kunde inte ta den gamlas plats. Tabellen är
    // oförändrad."
    error += QStringLiteral(". Tabellen är oförändrad.");
    return false;
}

bool loadRecordTable(const QString &path, QList<TRekordRad> &rows, QString &message)
{
    switch (readRecordFile(path, rows)) {
    case RecordFileState::Read:
        return true;
    case RecordFileState::Missing:
        // A newly created file has no rows, and rows is already empty because readRecordFile
        // cleared it.
        if (createRecordFile(path))
            return true;
        // With no path, the message names ScoreDirectory; otherwise it names the directory of the
        // file.
        message = scoreDirectoryMessage(path.isEmpty() ? ScoreDirectory : QFileInfo(path).absolutePath());
        return false;
    case RecordFileState::Unreadable:
        break;
    }
    message = QStringLiteral("Filen ") + ProgramPath::normalise(path) + QStringLiteral(" finns inte eller är felaktig");
    return false;
}

bool saveRecordEntry(const QString &path, const TRekordRad &entry, bool lowerIsBetter, QString &message)
{
    message.clear();
    // Another game, here or on another computer, may have stored an entry
    // since the window opened: the table is read again under its lock.
    FileLock lock(path);
    // A busy lock's message already asks the user to try again, so only other problems get the
    // "could not be saved" lead.
    if (!lock.lock()) {
        const QString why = lockFailureMessage(QStringLiteral("Rekordtabellen"), path, lock);
        message = lock.problem() == FileLock::Problem::Busy ? why
                                                            : QStringLiteral("Rekordtabellen kunde inte sparas. ") + why;
        return false;
    }
    QList<TRekordRad> stored;
    // The reload happens only after the lock is held; reading before it could overwrite an entry
    // that another program stored in between.
    if (!loadRecordTable(path, stored, message))
        return false;
    const RankedTable table = rankEntry(stored, entry, lowerIsBetter);
    if (!table.entryPlaced())
        return true; // not better than any entry of a full table: nothing changes
    QString error;
    if (!writeRecordFile(path, table.rows, error)) {
        // A diagnosed obstacle, such as a lock file or a sticky directory, replaces the generic
        // write error, since it tells how to mend the problem.
        const QString hinder = recordTableObstacle(path);
        message = hinder.isEmpty() ? QStringLiteral("Rekordtabellen ") + ProgramPath::normalise(path)
                                         + QStringLiteral(" kunde inte sparas: ") + error
                                   : QStringLiteral("Rekordtabellen kunde inte sparas. ") + hinder;
        return false;
    }
    return true;
}

QString recordTableObstacle(const QString &path)
{
    return saveObstacleMessage(QStringLiteral("Rekordtabellen"), path);
}

QString recordFilePath(const QString &rekordFilNamn)
{
    const QString found = ProgramPath::resolve(rekordFilNamn);
    // An existing file is preferred whatever its letter case; only when none is found is a path
    // for writing used.
    return found.isEmpty() ? ProgramPath::forWriting(rekordFilNamn) : found;
}

bool createRecordFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    // An existing path counts as success only when it is a regular file.
    if (QFileInfo::exists(path))
        return QFileInfo(path).isFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile f(path);
    // NewOnly makes the open fail if another program created the file after the exists check.
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

QString formatRowNumber(int row)
{
    // Numbers outside 1..100 give an empty cell.
    if (row >= 1 && row <= 9)
        return QStringLiteral("    ") + QString::number(row);
    if (row >= 10 && row <= 99)
        return QStringLiteral("  ") + QString::number(row);
    if (row == 100)
        return QStringLiteral("100");
    return {};
}

QString formatDateTime(const TRekordRad &r)
{
    // The year shows only its last two digits; for example, month 3 becomes "03".
    return QLatin1Char(' ') + twoDigits(r.Ar % 100) + twoDigits(r.Manad) + twoDigits(r.Dag) + QLatin1Char(' ')
           + twoDigits(r.Timme) + QLatin1Char(':') + twoDigits(r.Minut);
}

QString formatResult(quint16 resultat, bool race)
{
    // A score of zero shows an empty cell, while a race time of zero still shows "0,0".
    if (!race && resultat == 0)
        return {};
    int blanks = 3;
    if (resultat < 10)
        blanks = 9;
    else if (resultat < 100)
        blanks = 8;
    else if (resultat < 1000)
        blanks = 6;
    else if (resultat < 10000)
        blanks = 4;
    // Race times are stored in tenths: 1234 gives 4 blanks and "123,4", and 57 gives 8 blanks and
    // "5,7". Values of 10000 and above keep 3 blanks.
    const QString tal = race ? QString::number(resultat / 10) + QLatin1Char(',') + QString::number(resultat % 10)
                             : QString::number(resultat);
    return QString(blanks, QLatin1Char(' ')) + tal;
}

QString scoreDirectoryMessage(const QString &katalog)
{
    QString d = ProgramPath::normalise(katalog);
    // The last separator is removed, except when the path is only "/".
    if (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    return QStringLiteral("Katalogen ") + d + QStringLiteral(", där resultaten ska sparas, finns inte eller kan vara skrivskyddad");
}
