// The register file "TDIAG.DIA": its bytes, saving, looking up, deleting,
// archiving, damaged files and the write test of the diagnosis directory.

#include "ClosedDirectory.h"
#include "MessageRecorder.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "frame/vrsku1.h"
#include "platform/Clock.h"
#include "platform/OpenClaim.h"
#include "platform/ProgramPath.h"
#include "results/diagnosregister.h"
#include "results/diagnossession.h"
#include "results/diagnosstatus.h"
#include "results/protokolltabell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

#include <memory>
#include <optional>

namespace {

// A record built byte by byte, apart from the program's own writer.
QByteArray rawRecord(const QByteArray &name, const QByteArray &password = {}, qint32 result1 = 0)
{
    // Lays out a 348-byte record with every other byte zero: a length byte at 0 with the name from
    // byte 1, a length byte at 22 with the password from byte 23, and the result of area 1 as a
    // little-endian 32-bit value at byte 36. The name field ends at byte 21 and the password field
    // at byte 32, so longer inputs would run into the next field; the tests that need damaged
    // fields write their own bytes.
    QByteArray r(348, '\0');
    r[0] = char(name.size());
    r.replace(1, name.size(), name);
    r[22] = char(password.size());
    r.replace(23, password.size(), password);
    qToLittleEndian<qint32>(result1, r.data() + 36);
    return r;
}

// Reads a little-endian 32-bit value at the offset without any bounds check, so four bytes must
// lie there. The result of area k sits at 36 + 4 * (k - 1), so offset 40 is area 2 and 84 is area
// 13.
qint32 int32At(const QByteArray &b, int offset)
{
    return qFromLittleEndian<qint32>(b.constData() + offset);
}

// The 16-bit counterpart of int32At, used for the date and time words after the statuses. Each
// kind holds one word per area, so the year, month, day, hour and minute of area 1 lie at 136,
// 176, 216, 256 and 296, 40 bytes apart.
quint16 word16At(const QByteArray &b, int offset)
{
    return qFromLittleEndian<quint16>(b.constData() + offset);
}

// What another program saved for the pupil: a test of area k with r right.
void testedElsewhere(TDiagnosPost &p, int k, int r)
{
    // Mimics another program's test of area k: a result at or above DiagGrans marks the area
    // StatusTesta and a lower one StatusOva. When arForegangare(k) holds, area k + 1 becomes
    // StatusTesta after a pass and StatusVanta after a failure.
    p.Resultat[k] = r;
    p.Status[k] = r >= DiagGrans ? StatusTesta : StatusOva;
    if (arForegangare(k))
        p.Status[k + 1] = r >= DiagGrans ? StatusTesta : StatusVanta;
    // Only the year and minute get a time of their own here; the month, day and hour words of area
    // k keep what the record held.
    p.Ar[k] = 2001;
    p.Minut[k] = 1;
}

// "R3=16 S4=1 L=neu": results, statuses and the password that p must hold.
void checkFields(const TDiagnosPost &p, const QString &expected)
{
    // Each field such as R3=16 splits at its first '='. The key comes before it and the value
    // after it, so the value can hold no space.
    for (const QString &f : expected.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString what = f.section(QLatin1Char('='), 0, 0);
        const QString value = f.section(QLatin1Char('='), 1);
        if (what == QLatin1String("L")) {
            QCOMPARE(p.Losen, value);
        } else {
            const int k = what.mid(1).toInt();
            // The digits after the key's first letter give the area. R compares Resultat[k] and
            // any other letter compares Status[k]. A failure names the field and the actual value,
            // for example "S4=1, but 2".
            const int actual = what.startsWith(QLatin1Char('R')) ? p.Resultat[k] : int(p.Status[k]);
            QVERIFY2(actual == value.toInt(), qPrintable(f + QStringLiteral(", but %1").arg(actual)));
        }
    }
}

} // namespace

// Each test gets a fresh course with an empty RESULTAT folder and points the program's global
// paths and flags at it. The register functions read and write these globals, so init must reset
// each one a test touches. Most tests write raw bytes, call the register's functions and compare
// the file byte for byte.
class TestDiagnosisRegister : public QObject
{
    Q_OBJECT

    QScopedPointer<TestCourse> m_course;

    // The diagnosis directory as the course names it, with forward slashes; registerPath adds the
    // register's file name, and the expected messages are built from these forms.
    QString dir() const { return m_course->path(QStringLiteral("RESULTAT")); }
    QString registerPath() const { return dir() + QStringLiteral("/TDIAG.DIA"); }

    // Gives an empty array when the file cannot be opened, so a missing register compares equal to
    // an empty one.
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes the register directly, apart from the program's saver, so a test can set up any
    // bytes, damaged ones included.
    void writeRegister(const QByteArray &bytes) { m_course->writeBytes(QStringLiteral("RESULTAT/TDIAG.DIA"), bytes); }
    // The text that delete and archive give when the register is absent or unreadable.
    QString registerMissingText() const
    {
        return QStringLiteral("Diagnosfilen ") + registerPath() + QStringLiteral(" saknas eller är felaktig");
    }
    // What a save says when the register's place holds no register.
    QString noRegisterSaveText() const
    {
        return QStringLiteral("Diagnosen kunde inte sparas i katalogen ") + dir() + QStringLiteral(": filen ")
               + registerPath()
               + QStringLiteral(" är ingen diagnosfil. Läraren kan börja en ny diagnosfil med \"Ta bort alla "
                                "diagnoser\".");
    }
    // Lists files and directories without . and .., sorted by name by QDir's default, so a test
    // can check that no temporary file or stray copy is left behind.
    QStringList filesInDir() const { return QDir(dir()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    // The pupil chosen for deleting, as the register dialog chooses it.
    static void chooseForDelete(const QString &name)
    {
        // Looks the pupil up first, so RaderaNamn gets the name as the lookup leaves it in
        // AktivDiagnos. RaderaLage 1 marks a delete as pending for SparaRaderaProt.
        HaemtaDiagnos(name);
        RaderaNamn = AktivDiagnos.Namn;
        RaderaLage = 1;
    }

    static void choosePupil(const QString &name)
    {
        // Starts from a fresh record and sets only the name; the register is not read, so a later
        // save compares against nothing loaded.
        NollstallDiagnos();
        AktivDiagnos.Namn = name;
    }

private slots:
    void init()
    {
        m_course.reset(new TestCourse);
        m_course->mkdir(QStringLiteral("RESULTAT"));
        // The program's own paths use a backslash, while the expected messages use the
        // forward-slash form that dir() returns.
        PCPath = m_course->root();
        DiagnosPath = m_course->root() + QStringLiteral("\\RESULTAT");
        // 0 leaves the directory check still to be done; directoryWriteTest shows
        // prepareDiagnosPath setting it to 1.
        DiagnosPathKlar = 0;
        OvningsLage = 2;
        DiagRad = 0;
        DiagSpara = 0;
        RaderaLage = 0;
        RaderaNamn.clear();
        NollstallDiagnos();
        // With no redraw, a reported result saves nothing unless the test installs a redraw of its
        // own.
        setProtocolRedraw({});
        // A fixed clock of 2002-12-01 08:23:41 gives the time stamp 0212010823 and the archive
        // name VR0212010823.DIS that later tests expect.
        Clock::setSource([] { return QDateTime(QDate(2002, 12, 1), QTime(8, 23, 41)); });
    }
    // Clears the redraw and the clock source so neither reaches the next test, then drops the
    // course.
    void cleanup()
    {
        setProtocolRedraw({});
        Clock::setSource({});
        OvningsLage = 0;
        m_course.reset();
    }

    void firstSaveCreatesOneRecord()
    {
        MessageRecorder m;
        choosePupil(QStringLiteral("Märta"));
        QVERIFY(SparaProtokoll());

        const QByteArray b = readAll(registerPath());
        QCOMPARE(b.size(), 348);
        // Length byte 5, then Märta with ä as the single byte E4.
        QCOMPARE(b.left(6), QByteArray("\x05M\xE4rta", 6)); // Windows-1252
        // The twenty status bytes of a fresh record, one per area: 0 for area 1, 1 for areas 2, 3,
        // 4, 6, 8, 10, 12 and 14, and 0 for the rest.
        QCOMPARE(b.mid(116, 20), QByteArray::fromHex("0001010100010001000100010001000000000000"));
        // The date and time words of every area and the 12 reserved bytes at 336 stay zero while
        // no area has been tested.
        QCOMPARE(b.mid(136, 212), QByteArray(212, '\0'));
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("TDIAG.DIA")}); // no temporary file left
        // No message and DiagSpara 0 mean the save succeeded and nothing is left pending.
        QCOMPARE(m.count(), 0);
        QCOMPARE(DiagSpara, quint8(0));
    }

    void reportedTestReachesTheFile()
    {
        writeRegister(rawRecord("Bo"));
        choosePupil(QStringLiteral("Anna"));
        // The protocol's redraw saves when the record has changed.
        setProtocolRedraw([] {
            if (DiagSpara)
                SparaProtokoll();
        });
        // DiagRad picks the area the reported result belongs to. diagnosback sets the record and
        // DiagSpara, and the redraw installed above then saves it.
        DiagRad = 1;
        diagnosback(15);

        const QByteArray b = readAll(registerPath());
        QCOMPARE(b.size(), 2 * 348);
        QCOMPARE(b.left(348), rawRecord("Bo"));
        const QByteArray anna = b.mid(348);
        QCOMPARE(int32At(anna, 36), 15);
        // The statuses of areas 1 and 2 both become 2: area 1 passed with 15, and area 2 follows
        // area 1.
        QCOMPARE(int(anna[116]), 2);
        QCOMPARE(int(anna[117]), 2);
        // Area 1's time comes from init's clock: 2002, 12, 1, 8 and 23 at 136, 176, 216, 256 and
        // 296.
        QCOMPARE(word16At(anna, 136), quint16(2002));
        QCOMPARE(word16At(anna, 176), quint16(12));
        QCOMPARE(word16At(anna, 216), quint16(1));
        QCOMPARE(word16At(anna, 256), quint16(8));
        QCOMPARE(word16At(anna, 296), quint16(23));
        QCOMPARE(DiagSpara, quint8(0));
    }

    void saveReplacesTheSameNameInPlace_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("saved");
        QTest::newRow("ANNA over Anna") << QStringLiteral("Anna") << QStringLiteral("ANNA");
        QTest::newRow("ÅSA ÖBERG over Åsa Öberg") << QStringLiteral("Åsa Öberg") << QStringLiteral("ÅSA ÖBERG");
        QTest::newRow("märta over MÄRTA") << QStringLiteral("MÄRTA") << QStringLiteral("märta");
    }
    // Each row stores a name in one case and saves it in another, å, ä and ö included. The save
    // must overwrite only the middle record and leave both neighbours byte for byte, so names are
    // matched regardless of case.
    void saveReplacesTheSameNameInPlace()
    {
        QFETCH(QString, stored);
        QFETCH(QString, saved);
        const QByteArray first = rawRecord("Bo", "x", 3);
        const QByteArray last = rawRecord("Cilla", "", 20);
        // Built with the program's own writer, unlike its neighbours, so the stored case is what
        // toBytes makes of the name.
        TDiagnosPost middle;
        middle.Namn = stored;
        writeRegister(first + middle.toBytes() + last);

        choosePupil(saved);
        AktivDiagnos.Resultat[7] = 18;
        QVERIFY(SparaProtokoll());

        const QByteArray b = readAll(registerPath());
        QCOMPARE(b.size(), 3 * 348);
        QCOMPARE(b.left(348), first);
        QCOMPARE(b.mid(696), last);
        const TDiagnosPost p = TDiagnosPost::fromBytes(b.mid(348, 348));
        QCOMPARE(p.Namn, stored); // the name as the register holds it
        QCOMPARE(p.Resultat[7], 18);
    }

    void lookupLoadsThePupilAndKeepsItsOtherBytes()
    {
        QByteArray anna = rawRecord("Anna", "geheim", 12);
        anna[33] = '\x11'; // alignment fill
        anna.replace(336, 12, QByteArray(12, '\xAB')); // reserved
        writeRegister(rawRecord("Bo") + anna);

        // The lookup ignores case and returns the stored password; NamnFunnet 1 reports the pupil
        // as found.
        QCOMPARE(HaemtaDiagnos(QStringLiteral("aNNA")), QStringLiteral("geheim"));
        QCOMPARE(NamnFunnet, quint8(1));
        QCOMPARE(AktivDiagnos.Namn, QStringLiteral("aNNA")); // the name as passed
        QCOMPARE(AktivDiagnos.Resultat[1], 12);

        // Saved under the stored spelling. The comparison below shows that bytes the record does
        // not model, the fill byte at 33 and the reserved tail, come back exactly as read.
        AktivDiagnos.Namn = QStringLiteral("Anna");
        QVERIFY(SparaProtokoll());
        QCOMPARE(readAll(registerPath()).mid(348), anna);

        // An unknown name returns an empty password, clears NamnFunnet and leaves a fresh record
        // under the name asked for, with area 2 waiting.
        QCOMPARE(HaemtaDiagnos(QStringLiteral("Okänd")), QString());
        QCOMPARE(NamnFunnet, quint8(0));
        QCOMPARE(AktivDiagnos.Namn, QStringLiteral("Okänd"));
        QCOMPARE(AktivDiagnos.Resultat[1], 0);
        QCOMPARE(AktivDiagnos.Status[2], quint8(StatusVanta));

        // Whole names match case-insensitively, so Bodil does not match Bo. Like HaemtaDiagnos,
        // NamnFinns leaves the name asked for in AktivDiagnos.
        QVERIFY(NamnFinns(QStringLiteral("BO")));
        QVERIFY(!NamnFinns(QStringLiteral("Bodil")));
        QCOMPARE(AktivDiagnos.Namn, QStringLiteral("Bodil"));

        QStringList names;
        // Names come in file order and in their stored spelling.
        QVERIFY(readRegisterNames(names));
        QCOMPARE(names, QStringList({QStringLiteral("Bo"), QStringLiteral("Anna")}));
    }

    void withoutRegisterThereIsNothingToFind()
    {
        MessageRecorder m;
        // A non-zero result that the failed lookup must clear, showing it still resets the record.
        AktivDiagnos.Resultat[3] = 9;
        QCOMPARE(HaemtaDiagnos(QStringLiteral("Anna")), QString());
        QCOMPARE(AktivDiagnos.Resultat[3], 0); // a fresh record
        QVERIFY(!NamnFinns(QStringLiteral("Anna")));
        QStringList names;
        QVERIFY(!readRegisterNames(names));
        // With no register file every call reports not found, and none of them shows a message.
        QCOMPARE(m.count(), 0);
    }

    void deleteAnsweredNoChangesNothing()
    {
        const QByteArray before = rawRecord("Anna", "a") + rawRecord("Bo");
        writeRegister(before);
        MessageRecorder m;
        // The recorder answers No to the confirmation, so the delete stops after asking.
        m.answer(QMessageBox::No);
        chooseForDelete(QStringLiteral("Anna"));

        QVERIFY(!SparaRaderaProt());

        QCOMPARE(m.texts(), QStringList{QStringLiteral("Vill du verkligen ta bort diagnosen \"Anna\"?")});
        QCOMPARE(readAll(registerPath()), before);
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("TDIAG.DIA")});
        // RaderaLage returns to 0 when nothing was deleted, so the dialog keeps the name on its
        // list.
        QCOMPARE(RaderaLage, quint8(0));
    }

    void deleteTakesTheExactNameAndEmptyRecords()
    {
        // The register holds Anna twice, an empty-named record, lower-case anna and Bo. Only exact
        // matches of Anna and the empty record are dropped; anna stays, although lookups ignore
        // case.
        writeRegister(rawRecord("Anna", "a", 1) + rawRecord("") + rawRecord("anna", "", 2) + rawRecord("Bo")
                      + rawRecord("Anna", "", 3));
        MessageRecorder m;
        m.answer(QMessageBox::Yes);
        chooseForDelete(QStringLiteral("Anna"));

        QVERIFY(SparaRaderaProt());

        QCOMPARE(readAll(registerPath()), rawRecord("anna", "", 2) + rawRecord("Bo"));
        QCOMPARE(m.texts(), QStringList({QStringLiteral("Vill du verkligen ta bort diagnosen \"Anna\"?"),
                                         QStringLiteral("Diagnosen \"Anna\" är borttagen.")}));
        QCOMPARE(RaderaLage, quint8(1)); // the dialog takes the name off its list
    }

    void deleteWithoutRegisterSaysSo()
    {
        MessageRecorder m;
        // The pupil is not looked up, so the delete only finds the register missing; no file is
        // created.
        choosePupil(QStringLiteral("Anna"));
        RaderaNamn = QStringLiteral("Anna");
        RaderaLage = 1;
        QVERIFY(!SparaRaderaProt());
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Diagnosfilen ") + dir()
                                        + QStringLiteral("/TDIAG.DIA saknas eller är felaktig")});
        QCOMPARE(RaderaLage, quint8(0));
        QVERIFY(!QFile::exists(registerPath()));
    }

    void deleteThatCannotWriteKeepsTheRegister()
    {
        const QByteArray before = rawRecord("Anna");
        writeRegister(before);
        ClosedDirectory closed(dir()); // the new register's file cannot be made
        if (!closed.isClosed())
            QSKIP("this file system cannot keep a directory from taking new files");
        MessageRecorder m;
        m.answer(QMessageBox::Yes);
        chooseForDelete(QStringLiteral("Anna"));

        QVERIFY(!SparaRaderaProt());

        QCOMPARE(m.texts(), QStringList{QStringLiteral("Ny fil i katalogen ") + dir() + QStringLiteral(" kunde inte skapas")});
        QCOMPARE(readAll(registerPath()), before);
        QCOMPARE(RaderaLage, quint8(0)); // the name stays on the list
    }

    void failedSaveIsReportedAndTriedAgain_data()
    {
        // Three ways a save can fail: the directory takes no new file, a directory stands where
        // the register should be, or the diagnosis directory is gone.
        QTest::addColumn<QString>("fault");
        QTest::newRow("temporary file cannot be made") << QStringLiteral("slask");
        QTest::newRow("register cannot be read") << QStringLiteral("register");
        QTest::newRow("directory missing") << QStringLiteral("directory");
    }
    void failedSaveIsReportedAndTriedAgain()
    {
        QFETCH(QString, fault);
        const QByteArray before = rawRecord("Anna", "", 4);
        // Held in an optional so that reset can reopen the directory halfway through the test.
        std::optional<ClosedDirectory> closed;
        if (fault == QLatin1String("slask")) {
            writeRegister(before);
            closed.emplace(dir());
            if (!closed->isClosed())
                QSKIP("this file system cannot keep a directory from taking new files");
        } else if (fault == QLatin1String("register")) {
            m_course->mkdir(QStringLiteral("RESULTAT/TDIAG.DIA"));
        } else {
            QDir(dir()).removeRecursively();
        }
        // Loaded before any message is recorded, so anything the lookup says about the register is
        // not counted below.
        HaemtaDiagnos(QStringLiteral("Anna"));
        setProtocolRedraw([] {
            if (DiagSpara)
                SparaProtokoll();
        });
        MessageRecorder m;
        // Area 13 with result 19; once saved it sits at 36 + 4 * 12 = 84.
        DiagRad = 13;
        diagnosback(19);

        // A directory in the register's place was told when the pupil was
        // read; the save says what it is.
        QCOMPARE(m.texts(),
                 QStringList{fault == QLatin1String("register")
                                 ? noRegisterSaveText()
                                 : QStringLiteral("Diagnosen kunde inte sparas i katalogen ") + dir()
                                       + QStringLiteral(". Kontrollera att katalogen finns och att det går att "
                                                        "skriva i den.")});
        // DiagSpara stays 1 after the failure, so the record is still marked as unsaved.
        QCOMPARE(DiagSpara, quint8(1));
        if (fault == QLatin1String("slask"))
            QCOMPARE(readAll(registerPath()), before);

        // Once the directory is in order, the next save writes the result.
        if (fault == QLatin1String("slask")) {
            closed.reset();
        } else if (fault == QLatin1String("register")) {
            QDir(dir()).rmdir(QStringLiteral("TDIAG.DIA"));
        } else {
            m_course->mkdir(QStringLiteral("RESULTAT"));
        }
        // The explicit retry, with the directory repaired, writes a register holding Anna alone.
        QVERIFY(SparaProtokoll());
        QCOMPARE(DiagSpara, quint8(0));
        const QByteArray after = readAll(registerPath());
        QCOMPARE(after.size(), 348);
        QCOMPARE(int32At(after, 36 + 4 * 12), 19);
        // Still one message, from the failed attempt; the successful retry says nothing.
        QCOMPARE(m.count(), 1);
    }

    // A protocol closed without a new result leaves the register as it is:
    // even a directory that takes no new file is no failure then.
    void anUnchangedRecordIsNotRewritten()
    {
        const QByteArray before = rawRecord("Anna", "", 4) + rawRecord("Bo");
        writeRegister(before);
        // Loaded before the directory is closed, so only a rewrite can be blocked.
        HaemtaDiagnos(QStringLiteral("Anna"));
        ClosedDirectory closed(dir());
        if (!closed.isClosed())
            QSKIP("this file system cannot keep a directory from taking new files");
        MessageRecorder m;
        // Nothing has changed since the lookup, so no file is written and the closed directory
        // causes no message.
        QVERIFY(SparaProtokoll());
        QCOMPARE(m.count(), 0);
        // One changed result means a new file is needed. The closed directory refuses it, fel
        // collects the error text, and the register keeps its bytes.
        AktivDiagnos.Resultat[2] = 9;
        QString fel;
        QVERIFY(!SparaProtokoll(&fel));
        QCOMPARE(readAll(registerPath()), before);
    }

    void leftoverTemporaryFileIsNoObstacle()
    {
        writeRegister(rawRecord("Anna"));
        // From an interrupted run of an earlier version, maybe another
        // account's: it is neither needed nor touched.
        m_course->writeBytes(QStringLiteral("RESULTAT/Slask.DI2"), QByteArray(1000, 'x'));
        // Bo is new, so the save appends a second record while the leftover file keeps its 1000
        // bytes.
        choosePupil(QStringLiteral("Bo"));
        QVERIFY(SparaProtokoll());
        QCOMPARE(readAll(registerPath()).size(), 2 * 348);
        QCOMPARE(filesInDir(), QStringList({QStringLiteral("Slask.DI2"), QStringLiteral("TDIAG.DIA")}));
        QCOMPARE(readAll(dir() + QStringLiteral("/Slask.DI2")), QByteArray(1000, 'x'));
    }

    void archiveRenamesWithDateAndTime()
    {
        MessageRecorder m;
        const QByteArray first = rawRecord("Anna");
        writeRegister(first);
        // Two digits each of year, month, day, hour and minute from the fixed clock: 02 12 01 08
        // 23.
        QCOMPARE(TidStampel(), QStringLiteral("0212010823"));
        // Archiving renames the register to VR, the stamp and .DIS, leaving no TDIAG.DIA behind.
        QVERIFY(ArkiveraDiagnoser());
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("VR0212010823.DIS")});

        // A second archive in the same minute keeps the first one.
        choosePupil(QStringLiteral("Bo"));
        QVERIFY(SparaProtokoll());
        // The stamped name is taken, so the second archive gets -2 and the first file keeps Anna's
        // bytes.
        QVERIFY(ArkiveraDiagnoser());
        QCOMPARE(filesInDir(), QStringList({QStringLiteral("VR0212010823-2.DIS"), QStringLiteral("VR0212010823.DIS")}));
        QCOMPARE(readAll(dir() + QStringLiteral("/VR0212010823.DIS")), first);
        QCOMPARE(readAll(dir() + QStringLiteral("/VR0212010823-2.DIS")).left(3), QByteArray("\x02" "Bo"));
        QCOMPARE(m.count(), 0);

        // With no register left, archiving fails and reports the register as missing; both
        // archives remain.
        QVERIFY(!ArkiveraDiagnoser()); // nothing left to archive
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Diagnosfilen ") + dir()
                                        + QStringLiteral("/TDIAG.DIA saknas eller är felaktig")});
        QCOMPARE(filesInDir().size(), 2);
    }

    void damagedFieldsAreReadSafely_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("namn");
        QTest::addColumn<QString>("losen");
        QTest::addColumn<int>("status1");
        QTest::addColumn<bool>("aRegister"); // else no register holds such a record
        // A name length of 200 is cut to the field's 21 bytes, so the name is the whole letter run
        // and nothing from byte 22 on is read into it.
        QTest::newRow("name length 200") << 0 << 200 << QStringLiteral("ABCDEFGHIJKLMNOPQRSTU") << QStringLiteral("pass") << 0 << false;
        // The password length is cut the same way to its 10 bytes, 23 to 32.
        QTest::newRow("password length 200") << 22 << 200 << QStringLiteral("ABCD") << QStringLiteral("pass456789") << 0 << false;
        // A status outside 0 to 3 reads as 0, and a file holding such a record is no register.
        QTest::newRow("status 7") << 116 << 7 << QStringLiteral("ABCD") << QStringLiteral("pass") << 0 << false;
        // Status 3 is in range, so it is kept and the file still counts as a register.
        QTest::newRow("status 3 is kept") << 116 << 3 << QStringLiteral("ABCD") << QStringLiteral("pass") << 3 << true;
    }
    void damagedFieldsAreReadSafely()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(QString, namn);
        QFETCH(QString, losen);
        QFETCH(int, status1);
        QFETCH(bool, aRegister);
        // Letters everywhere, so that a length past the capacity would read
        // into the next field.
        QByteArray r(348, 'X');
        // Length byte 4 and then 21 letters, so the name field is full while only four letters
        // count.
        r.replace(0, 22, QByteArray("\x04" "ABCDEFGHIJKLMNOPQRSTU"));
        // Bytes 22 to 32: length 4 and ten password letters.
        r.replace(22, 11, QByteArray("\x04" "pass456789"));
        // All statuses zero, so only the byte written next can put a status out of range.
        r.replace(116, 20, QByteArray(20, '\0'));
        // Each row damages one byte: offset 0 or 22 for a length, or 116 for the status of area 1.
        r[offset] = char(value);

        const TDiagnosPost p = TDiagnosPost::fromBytes(r);
        QCOMPARE(p.Namn, namn);
        QCOMPARE(p.Losen, losen);
        QCOMPARE(int(p.Status[1]), status1);

        // Saving someone else copies a record of a register through
        // unchanged, and is refused over a file of such records.
        writeRegister(r);
        choosePupil(QStringLiteral("Bo"));
        MessageRecorder m;
        // Over a readable register the save appends Bo and copies the first record unchanged.
        // Otherwise it is refused and the file keeps its single record.
        QCOMPARE(SparaProtokoll(), aRegister);
        const QByteArray after = readAll(registerPath());
        QCOMPARE(after.size(), (aRegister ? 2 : 1) * 348);
        QCOMPARE(after.left(348), r);
    }

    void truncatedRegisterIsPutAsideOnce()
    {
        const QByteArray whole = rawRecord("Anna", "", 5) + rawRecord("Bo", "", 6);
        // Fifteen bytes end inside the 22-byte name field, so the third pupil cannot be read at
        // all, unlike the cuts of at least 22 bytes in the next test.
        const QByteArray damaged = whole + rawRecord("Cilla").left(15);
        writeRegister(damaged);
        MessageRecorder m;

        // Bo is found in the whole part with area 1's result 6; the password is empty because
        // rawRecord was given none.
        QCOMPARE(HaemtaDiagnos(QStringLiteral("Bo")), QString());
        QCOMPARE(NamnFunnet, quint8(1));
        QCOMPARE(AktivDiagnos.Resultat[1], 6);
        QStringList names;
        QVERIFY(readRegisterNames(names));
        QCOMPARE(names, QStringList({QStringLiteral("Anna"), QStringLiteral("Bo")}));

        // Told once: where the copy is and how many pupils were lost.
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Diagnosfilen ") + registerPath()
                                        + QStringLiteral(" slutar med en ofullständig diagnos. Hela filen har kopierats till ")
                                        + registerPath()
                                        + QStringLiteral(".bad. 1 elev kunde inte läsas; de 2 hela diagnoserna används som vanligt.")});
        // The .bad copy holds the damaged file as it was, 2 * 348 + 15 bytes.
        QCOMPARE(readAll(registerPath() + QStringLiteral(".bad")), damaged);

        // The rewrite keeps the whole records; the broken end stays in the copy.
        AktivDiagnos.Resultat[2] = 7;
        // The save rewrites the register from the whole records only, dropping the 15 trailing
        // bytes.
        QVERIFY(SparaProtokoll());
        const QByteArray after = readAll(registerPath());
        QCOMPARE(after.size(), 2 * 348);
        QCOMPARE(after.left(348), whole.left(348));
        // 348 + 40 is Bo's result of area 2; Bo is the active pupil after the lookup.
        QCOMPARE(int32At(after, 348 + 40), 7);
        QCOMPARE(readAll(registerPath() + QStringLiteral(".bad")), damaged);
        // Still one message: the truncation was told on reading, and the save adds none.
        QCOMPARE(m.count(), 1);
    }

    // A register cut off after the name of its last pupil keeps that pupil
    // with what the file still holds; the rest is as in a fresh record.
    void cutRecordWithAWholeNameIsKept_data()
    {
        QTest::addColumn<int>("kept");     // bytes of Cilla's record in the file
        QTest::addColumn<int>("result3");  // her result of area 3 as read
        QTest::addColumn<int>("status2");  // her status of area 2 as read or worked out
        QTest::addColumn<QString>("losen");
        // 22 bytes hold just the name field: no password, no results, and area 2 waits as in a
        // fresh record.
        QTest::newRow("name only") << 22 << 0 << int(StatusVanta) << QString();
        // 60 bytes reach results 1 to 6, so area 3 reads 16. No status byte survives, so area 2's
        // status is worked out as StatusTesta.
        QTest::newRow("into the results") << 60 << 16 << int(StatusTesta) << QStringLiteral("pw");
        // 118 bytes include the statuses of areas 1 and 2, so area 2 keeps the stored StatusOva.
        QTest::newRow("into the statuses") << 118 << 16 << int(StatusOva) << QStringLiteral("pw"); // as stored
        // 340 bytes end inside the 12 reserved bytes that start at 336.
        QTest::newRow("all but the reserved bytes") << 340 << 16 << int(StatusOva) << QStringLiteral("pw");
    }
    void cutRecordWithAWholeNameIsKept()
    {
        QFETCH(int, kept);
        QFETCH(int, result3);
        QFETCH(int, status2);
        QFETCH(QString, losen);
        // Passed everywhere, with a status of area 2 that the rules would
        // not give.
        QByteArray cilla = rawRecord("Cilla", "pw");
        // Results of areas 1 to 17 at 36 + 4 * (k - 1), each set to 16.
        for (int k = 1; k <= 17; ++k)
            qToLittleEndian<qint32>(16, cilla.data() + 36 + 4 * (k - 1));
        // Index 1 is area 2: every status is StatusTesta except that one, which is stored as
        // StatusOva.
        for (int k = 0; k < 20; ++k)
            cilla[116 + k] = k == 1 ? char(StatusOva) : char(StatusTesta);
        const QByteArray anna = rawRecord("Anna", "", 5);
        writeRegister(anna + cilla.left(kept));
        MessageRecorder m;

        QStringList names;
        QVERIFY(readRegisterNames(names));
        QCOMPARE(names, QStringList({QStringLiteral("Anna"), QStringLiteral("Cilla")}));
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Diagnosfilen ") + registerPath()
                                        + QStringLiteral(" slutar med en ofullständig diagnos. Hela filen har kopierats till ")
                                        + registerPath()
                                        + QStringLiteral(".bad. Alla elever kunde läsas, men av diagnosen för \"Cilla\" "
                                                         "finns bara en del kvar: det som saknas räknas som inte gjort.")});
        // The password appears only when the cut kept byte 23 onward.
        QCOMPARE(HaemtaDiagnos(QStringLiteral("Cilla")), losen);
        QCOMPARE(AktivDiagnos.Resultat[3], result3);
        QCOMPARE(int(AktivDiagnos.Status[2]), status2);
        QCOMPARE(protokollText(AktivDiagnos, 3, 3), QString()); // no time is known

        // Saved whole: the register is mended.
        QVERIFY(SparaProtokoll());
        const QByteArray after = readAll(registerPath());
        QCOMPARE(after.size(), 2 * 348);
        QCOMPARE(after.left(348), anna);
        // Cilla's surviving bytes are saved as read, and the rest of her record is now written in
        // full, so the file is whole again.
        QCOMPARE(after.mid(348, kept), cilla.left(kept));
        QCOMPARE(m.count(), 1);
    }

    // The register holds what another program saved for the same pupil
    // since this one read it; this program's save adds only what it did.
    void saveWritesOnlyWhatThisProgramChanged_data()
    {
        QTest::addColumn<QString>("elsewhere"); // "test k r": what the other program saved
        QTest::addColumn<QString>("here");      // "test k r", "practice k", "password p"
        QTest::addColumn<QString>("expected");
        // Anna starts with 12 in area 1, password a, and area 7 at 3 with status 3. The other
        // program's test of area 5 adds R5 and S6, this program's test of area 15 adds its own,
        // and both survive.
        QTest::newRow("other areas") << "test 5 18" << "test 15 16" << "R1=12 R5=18 S6=2 R15=16 S15=2 R7=3 S7=3 L=a";
        // When both programs tested the same area, this program's save comes later and wins.
        QTest::newRow("the same area: the later save") << "test 15 10" << "test 15 19" << "R15=19 S15=2";
        // A passed practice in area 7 changes only statuses, so area 7's result stays 3; area 9's
        // test from elsewhere is kept.
        QTest::newRow("a passed practice: its statuses only")
            << "test 9 17" << "practice 7" << "R7=3 S7=2 R9=17 S9=2 S10=2";
        // A password change alone keeps everything the other program saved.
        QTest::newRow("a new password") << "test 2 15" << "password neu" << "R2=15 S2=2 S3=2 L=neu";
        // Failing area 1 with 5 gives it status 3 and area 2 status 1, although the other program
        // passed area 2 with 17 and opened area 3.
        QTest::newRow("a failed test locks the next area")
            << "test 2 17" << "test 1 5" << "R1=5 S1=3 S2=1 R2=17 S3=2";
    }
    void saveWritesOnlyWhatThisProgramChanged()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QString, here);
        QFETCH(QString, expected);
        QByteArray anna = rawRecord("Anna", "a", 12);
        // The status of area 1, then the result and status of area 7, are set so these fields must
        // survive both saves.
        anna[116] = char(StatusOva);
        qToLittleEndian<qint32>(3, anna.data() + 36 + 4 * 6);
        anna[116 + 6] = char(StatusOva);
        writeRegister(rawRecord("Bo") + anna);
        QCOMPARE(HaemtaDiagnos(QStringLiteral("Anna")), QStringLiteral("a"));

        // The other program starts from the record this program loaded and replaces the register
        // behind it.
        TDiagnosPost other = TDiagnosPost::fromBytes(anna);
        const QStringList e = elsewhere.split(QLatin1Char(' '));
        testedElsewhere(other, e[1].toInt(), e[2].toInt());
        writeRegister(rawRecord("Bo") + other.toBytes());

        MessageRecorder m;
        const QStringList h = here.split(QLatin1Char(' '));
        if (h[0] == QLatin1String("test")) {
            DiagRad = h[1].toInt();
            diagnosback(h[2].toInt());
            QVERIFY(SparaProtokoll());
        } else if (h[0] == QLatin1String("practice")) {
            // What an exercise does at a passed practice round.
            AktivDiagnos.Status[h[1].toInt()] = StatusTesta;
            GeStatusTal(h[1].toInt());
            QVERIFY(SparaProtokoll());
        } else {
            AktivDiagnos.Losen = h[1];
            // SparaNyttLosen saves the new password through the same merge as the other saves.
            QVERIFY(SparaNyttLosen());
        }
        QCOMPARE(m.count(), 0);

        const QByteArray b = readAll(registerPath());
        QCOMPARE(b.size(), 2 * 348);
        QCOMPARE(b.left(348), rawRecord("Bo"));
        const TDiagnosPost saved = TDiagnosPost::fromBytes(b.mid(348));
        checkFields(saved, expected);
        // The protocol shows what the register holds now.
        QCOMPARE(AktivDiagnos.toBytes(), b.mid(348));
    }

    // A pupil deleted from the register while this program had the record
    // comes back only when the pupil says so, and then only with what was
    // done here since: the old record stays deleted. The question tells a
    // single delete from "Ta bort alla diagnoser", also when another pupil
    // has started a new register since.
    void aDeletedPupilComesBackOnlyOnYes_data()
    {
        QTest::addColumn<QString>("how"); // "one", "all", or "all, then Bo saved"
        QTest::addColumn<bool>("yes");
        QTest::newRow("deleted, Ja") << "one" << true;
        QTest::newRow("deleted, Nej") << "one" << false;
        QTest::newRow("all deleted, Ja") << "all" << true;
        QTest::newRow("all deleted, Nej") << "all" << false;
        QTest::newRow("all deleted, new register, Ja") << "all, then Bo saved" << true;
        QTest::newRow("all deleted, new register, Nej") << "all, then Bo saved" << false;
    }
    void aDeletedPupilComesBackOnlyOnYes()
    {
        QFETCH(QString, how);
        QFETCH(bool, yes);
        // Every row except "one" empties the register with ArkiveraDiagnoser; "one" rewrites it
        // with Bo alone, as deleting Anna would.
        const bool archived = how != QLatin1String("one");
        writeRegister(rawRecord("Anna", "", 12) + rawRecord("Bo"));
        HaemtaDiagnos(QStringLiteral("Anna"));
        const TDiagnosPost anna = AktivDiagnos;
        // Anna's session is kept so that, after Bo is saved meanwhile, the program can hold Anna's
        // open protocol again.
        const DiagnosSession annasSession = sessionOfAktivDiagnos();
        MessageRecorder m;
        if (archived)
            QVERIFY(ArkiveraDiagnoser());
        else
            writeRegister(rawRecord("Bo"));
        if (how == QLatin1String("all, then Bo saved")) {
            // Another program saves Bo into a new register.
            HaemtaDiagnos(QStringLiteral("Bo"));
            DiagRad = 1;
            diagnosback(5);
            QVERIFY(SparaProtokoll());
            // Puts back Anna's record and session as they were before Bo was loaded.
            AktivDiagnos = anna;
            sessionOfAktivDiagnos() = annasSession;
        }
        // What the register holds before Anna's result: Bo alone, nothing at all, or Bo's new
        // record.
        const QByteArray before = readAll(registerPath());
        setProtocolRedraw([] {
            if (DiagSpara)
                SparaProtokoll();
        });

        m.answer(yes ? QMessageBox::Yes : QMessageBox::No);
        // Area 3 with 16 is the only thing done here; the answer set above decides whether it is
        // saved.
        DiagRad = 3;
        diagnosback(16);
        const QString ask = QStringLiteral(" Vill du spara resultaten som en ny diagnos för \"Anna\"? Då sparas bara "
                                           "de nya resultaten härifrån; det som fanns i den borttagna diagnosen "
                                           "kommer inte tillbaka. Svarar du Nej sparas ingenting.");
        QCOMPARE(m.texts(), QStringList{archived ? QStringLiteral("Alla diagnoser har tagits bort ur diagnosfilen ")
                                                       + registerPath()
                                                       + QStringLiteral(" medan protokollet för \"Anna\" var öppet här.")
                                                       + ask
                                                 : QStringLiteral("Diagnosen för \"Anna\" har tagits bort ur "
                                                                  "diagnosfilen ")
                                                       + registerPath()
                                                       + QStringLiteral(" medan protokollet var öppet här.") + ask});
        // The first message is a question, and the recorder supplies its answer.
        QCOMPARE(m.requests().first().kind, MessageBox::Kind::Question);
        QCOMPARE(DiagSpara, quint8(0));
        if (yes) {
            const QByteArray b = readAll(registerPath());
            QCOMPARE(b.left(before.size()), before);
            QCOMPARE(b.size(), before.size() + 348);
            // Only area 3's result 16 comes back, with its passed status and area 4's. Area 1 is
            // fresh, not Anna's old 12.
            checkFields(TDiagnosPost::fromBytes(b.right(348)), QStringLiteral("R1=0 S1=0 R2=0 S2=1 R3=16 S3=2 S4=2"));
            return;
        }
        QCOMPARE(readAll(registerPath()), before);
        // The register is absent only when all records were deleted and nobody has saved since.
        QCOMPARE(QFileInfo::exists(registerPath()), how != QLatin1String("all"));
        // Asked once for what the pupil has: the protocol's "Avbryta" adds
        // nothing and asks nothing more; a new result asks again.
        QCOMPARE(sparaAktivDiagnos(), Sparning::Avstod);
        QCOMPARE(m.count(), 1);
        // A new result asks again, and the second No still writes nothing.
        diagnosback(17);
        QCOMPARE(m.count(), 2);
        QCOMPARE(readAll(registerPath()), before);
    }

    // While another program has a pupil's protocol open, the teacher's
    // delete says so, and so does "Ta bort alla diagnoser", which the
    // teacher may then leave undone; the claim ends with its holder.
    void anOpenProtocolIsToldToTheTeacher()
    {
        writeRegister(rawRecord("Anna") + rawRecord("Bo") + rawRecord("Cilla"));
        const QByteArray before = readAll(registerPath());
        QVERIFY(!protocolIsOpen(QStringLiteral("Anna")));
        // Another program's claim on Anna's marker, taken in lower case; checks in any case see
        // it.
        auto other = std::make_unique<OpenClaim>(protocolMarker(QStringLiteral("anna")));
        QCOMPARE(other->take(), OpenClaim::Outcome::Alone);
        QVERIFY(protocolIsOpen(QStringLiteral("ANNA")));
        QVERIFY(!protocolIsOpen(QStringLiteral("Bo")));
        OpenClaim cilla(protocolMarker(QStringLiteral("Cilla")));
        QCOMPARE(cilla.take(), OpenClaim::Outcome::Alone);
        // Cilla's claim is held by this test too, so the list shows both open protocols.
        QCOMPARE(protocolsOpen(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Cilla")}));
        // A second login of the same pupil learns it, and shares the claim.
        QVERIFY(claimProtocol(QStringLiteral("Anna")));
        releaseProtocol();
        QVERIFY(protocolIsOpen(QStringLiteral("Anna")));

        MessageRecorder m;
        m.answer(QMessageBox::No);
        chooseForDelete(QStringLiteral("Anna"));
        QVERIFY(!SparaRaderaProt());
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Protokollet för \"Anna\" är öppet i ett annat program just "
                                                       "nu. Tar du bort diagnosen får eleven där frågan om resultaten "
                                                       "ska sparas som en ny diagnos, nästa gång de sparas.\n\nVill du "
                                                       "verkligen ta bort diagnosen \"Anna\"?")});

        m.clear();
        m.answer(QMessageBox::No);
        bool avstod = false;
        // avstod reports that the teacher said No, which tells a refusal apart from a failure.
        QVERIFY(!ArkiveraDiagnoser(&avstod));
        QVERIFY(avstod);
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Protokollen för \"Anna\" och \"Cilla\" är öppna i ett annat "
                                                       "program just nu. Tar du bort alla diagnoser får eleverna där "
                                                       "frågan om resultaten ska sparas som nya diagnoser, nästa gång "
                                                       "de sparas.\n\nVill du ändå ta bort alla diagnoser?")});
        QCOMPARE(readAll(registerPath()), before);

        // Claims that have ended are not told.
        other.reset();
        cilla.release();
        // With both claims ended, the markers no longer count as open.
        QVERIFY(!protocolIsOpen(QStringLiteral("Anna")));
        m.clear();
        m.answer(QMessageBox::No);
        RaderaLage = 1;
        QVERIFY(!SparaRaderaProt());
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Vill du verkligen ta bort diagnosen \"Anna\"?")});
        m.clear();
        // No claim is left, so archiving asks nothing, avstod stays false, and the register goes.
        QVERIFY(ArkiveraDiagnoser(&avstod));
        QVERIFY(!avstod);
        QCOMPARE(m.count(), 0);
    }

    // A file that fails the plain checks of a register is no register: the
    // teacher is told once, naming it and its copy; no pupil is read from
    // it and nothing is saved over it, until "Ta bort alla diagnoser" puts
    // it aside and the next save starts a new register.
    void aFileThatIsNoRegisterIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // empty: any
        // Four records each followed by two zero bytes: 4 * 350 = 1400 = 4 * 348 + 8, so reading
        // in steps of 348 leaves 8 bytes over.
        QByteArray wider;
        for (const char *n : {"Anna", "Bo", "Cilla", "Dora"})
            wider += rawRecord(n, "x", 7) + QByteArray(2, '\0');
        QTest::newRow("350-byte records") << wider << "filen slutar med 8 byte som inte är början på en diagnos";
        QByteArray random(1000, '\0');
        // A fixed seed gives the same bytes on every run; this row does not check the reason.
        QRandomGenerator g(36);
        for (char &c : random)
            c = char(g.bounded(256));
        QTest::newRow("1000 random bytes") << random << "";
        QByteArray longName = rawRecord("Bo");
        // A name length of 30, past the 21 bytes of the name field.
        longName[0] = char(30);
        QTest::newRow("a name past its field") << rawRecord("Anna") + longName
                                               << "diagnos 2 har ett namn på 30 tecken, men ett namn har högst 21";
        QTest::newRow("a control character in a name")
            << rawRecord("An\x07na") << "diagnos 1 har styrtecken i namnet";
        QByteArray status = rawRecord("Anna");
        // The status byte of area 5 set to 9.
        status[116 + 4] = char(9);
        QTest::newRow("a status out of range")
            << status << "diagnos 1 har status 9 i område 5, men det finns bara status 0 till 3";
        // The 40 letters after the first record start a second one whose length byte is 'x', which
        // is 120.
        QTest::newRow("an end that starts no record")
            << rawRecord("Anna") + QByteArray(40, 'x') << "diagnos 2 har ett namn på 120 tecken, men ett namn har högst 21";
    }
    void aFileThatIsNoRegisterIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        writeRegister(bytes);
        MessageRecorder m;
        m.answer(QMessageBox::Yes);

        // Not empty at the start, so the test sees the names cleared on refusal.
        QStringList names{QStringLiteral("x")};
        QVERIFY(!readRegisterNames(names));
        QVERIFY(names.isEmpty());
        QCOMPARE(m.count(), 1);
        const QString told = m.last();
        const QString start = QStringLiteral("Filen ") + registerPath() + QStringLiteral(" är ingen diagnosfil: ");
        QVERIFY2(told.startsWith(start), qPrintable(told));
        if (!reason.isEmpty())
            QCOMPARE(told.mid(start.size()).section(QStringLiteral(". "), 0, 0), reason);
        QVERIFY(told.endsWith(QStringLiteral(". Hela filen har kopierats till ") + registerPath()
                              + QStringLiteral(".bad. Inga elever visas från den, och ingenting sparas i den förrän "
                                               "läraren väljer \"Ta bort alla diagnoser\": då läggs filen undan och "
                                               "en ny diagnosfil börjar.")));
        QCOMPARE(readAll(registerPath() + QStringLiteral(".bad")), bytes);

        // A later run (here: the same bytes, touched) is told again, but the
        // copy made is enough.
        QFile touched(registerPath());
        QVERIFY(touched.open(QIODevice::ReadWrite));
        // Moving the modification time back makes the file look new to a later read. The message
        // comes again, but the existing copy is kept and no second one is made.
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
        touched.close();
        m.clear();
        QVERIFY(!readRegisterNames(names));
        QCOMPARE(m.count(), 1);
        QVERIFY(m.last().contains(QStringLiteral(". Hela filen har kopierats till ") + registerPath()
                                  + QStringLiteral(".bad. ")));
        QCOMPARE(filesInDir(), (QStringList{QStringLiteral("TDIAG.DIA"), QStringLiteral("TDIAG.DIA.bad")}));
        m.clear();

        // Nobody is found in it, deleted from it or saved into it.
        m.clear();
        QCOMPARE(HaemtaDiagnos(QStringLiteral("Anna")), QString());
        QCOMPARE(NamnFunnet, quint8(0));
        QVERIFY(!NamnFinns(QStringLiteral("Anna")));
        choosePupil(QStringLiteral("Kim"));
        DiagRad = 1;
        QString fel;
        // The save is refused with the same text a directory in the register's place gives, and
        // DiagSpara stays 1.
        QVERIFY(!SparaProtokoll(&fel));
        QCOMPARE(fel, noRegisterSaveText());
        QCOMPARE(DiagSpara, quint8(1));
        RaderaNamn = QStringLiteral("Anna");
        RaderaLage = 1;
        QVERIFY(!SparaRaderaProt());
        // The delete reports the register as missing and does not ask first.
        QCOMPARE(m.texts(), QStringList{registerMissingText()});
        QCOMPARE(readAll(registerPath()), bytes);
        QCOMPARE(filesInDir(), (QStringList{QStringLiteral("TDIAG.DIA"), QStringLiteral("TDIAG.DIA.bad")}));

        // The teacher starts a new register; the old file is kept whole.
        QVERIFY(ArkiveraDiagnoser());
        // The archive takes the refused file unchanged under the stamped name, and the next save
        // starts a register holding only Kim.
        QCOMPARE(readAll(dir() + QStringLiteral("/VR0212010823.DIS")), bytes);
        QVERIFY(SparaProtokoll());
        QCOMPARE(readAll(registerPath()), AktivDiagnos.toBytes());
    }

    // A directory in the register's place is told when the register is
    // read, once; a save says that it is no register; "Ta bort alla
    // diagnoser" moves it aside under the archive name, whole, and the next
    // save starts a new register.
    void aDirectoryInTheRegistersPlaceIsToldAndArchived()
    {
        m_course->mkdir(QStringLiteral("RESULTAT/TDIAG.DIA"));
        m_course->writeBytes(QStringLiteral("RESULTAT/TDIAG.DIA/inuti"), "kvar");
        MessageRecorder m;
        m.answer(QMessageBox::Yes);
        QStringList names;
        // A directory is refused on reading with a message that mentions no copy.
        QVERIFY(!readRegisterNames(names));
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Filen ") + registerPath()
                                        + QStringLiteral(" är ingen diagnosfil: det är en katalog. Inga elever visas "
                                                         "från den, och ingenting sparas förrän läraren väljer \"Ta "
                                                         "bort alla diagnoser\": då flyttas den undan och en ny "
                                                         "diagnosfil börjar.")});
        m.clear();
        // A second read of the same directory says nothing.
        QVERIFY(!readRegisterNames(names)); // told once
        QCOMPARE(m.count(), 0);
        choosePupil(QStringLiteral("Kim"));
        DiagRad = 1;
        QString fel;
        QVERIFY(!SparaProtokoll(&fel));
        QCOMPARE(fel, noRegisterSaveText());

        // The archive moves the directory with its contents under the stamped name, without a
        // message.
        QVERIFY(ArkiveraDiagnoser());
        QCOMPARE(m.count(), 0);
        QCOMPARE(readAll(dir() + QStringLiteral("/VR0212010823.DIS/inuti")), QByteArray("kvar"));
        QVERIFY(SparaProtokoll());
        QCOMPARE(readAll(registerPath()), AktivDiagnos.toBytes());
    }

    // A protocol marker that cannot be used (a directory, a link) claims
    // nothing and is told with the reason and the remedy; nothing is made
    // through the link. A register lock that cannot be used stops the
    // teacher's delete and "Ta bort alla diagnoser", and says why.
    void anUnusableMarkerOrLockIsTold_data()
    {
        QTest::addColumn<bool>("link"); // else a directory
        QTest::newRow("directory") << false;
        QTest::newRow("link") << true;
    }
    void anUnusableMarkerOrLockIsTold()
    {
        QFETCH(bool, link);
        writeRegister(rawRecord("Anna") + rawRecord("Bo"));
        const QByteArray before = readAll(registerPath());
        const QString outside = m_course->path(QStringLiteral("ANNAT/made"));
        m_course->mkdir(QStringLiteral("ANNAT"));
        // Places either a link to ANNAT/made, which does not exist, or a directory at the path, so
        // the program cannot use that path as a lock.
        auto block = [&](const QString &path) {
            if (link)
                QVERIFY(QFile::link(outside, path));
            else
                QVERIFY(QDir().mkdir(path));
        };
        const QString why = link ? QStringLiteral(" är en symbolisk länk, och en låsfil används aldrig genom en länk.")
                                 : QStringLiteral(" är en katalog.");
        // The suggested remedy removes a link with rm and a directory with rm -r.
        const QString rm = link ? QStringLiteral("rm ") : QStringLiteral("rm -r ");

        const QString marker = protocolMarker(QStringLiteral("Anna"));
        block(marker);
        QString problem;
        // The blocked marker makes the claim fail, and problem gets the reason and the remedy.
        QVERIFY(!claimProtocol(QStringLiteral("Anna"), &problem));
        QCOMPARE(problem, QStringLiteral("Låsfilen ") + marker + why
                              + QStringLiteral(" Den visar andra program att protokollet för \"Anna\" är öppet. "
                                               "Därför kan programmet inte se om protokollet redan är öppet i ett "
                                               "annat program, och andra program ser inte att det är öppet här. Den "
                                               "som sköter datorn kan rätta det genom att ta bort den; programmet gör "
                                               "då en ny som alla konton i katalogen kan använda, till exempel:\n")
                              + rm + marker);
        releaseProtocol();
        // Bo's marker is usable, so problem stays empty; the claim still returns false.
        QVERIFY(claimProtocol(QStringLiteral("Bo"), &problem) == false && problem.isEmpty());
        releaseProtocol();

        // The register's lock sits beside it as the hidden file .TDIAG.DIA.lock.
        const QString lock = dir() + QStringLiteral("/.TDIAG.DIA.lock");
        block(lock);
        const QString lockWhy = QStringLiteral("Låsfilen ") + lock + why
                                + QStringLiteral(" Utan låset kan program som sparar samtidigt göra att resultat går "
                                                 "förlorade, och därför sparas ingenting i diagnosfilen ")
                                + registerPath()
                                + QStringLiteral(" från det här kontot. Den som sköter datorn kan rätta det genom att "
                                                 "ta bort den; programmet gör då en ny som alla konton i katalogen kan "
                                                 "använda, till exempel:\n")
                                + rm + lock;
        MessageRecorder m;
        m.answer(QMessageBox::Yes);
        // tellRegisterObstacle gives the lock's reason alone; delete and archive put their own
        // sentence in front of it.
        tellRegisterObstacle();
        QCOMPARE(m.texts(), QStringList{lockWhy});
        m.clear();
        chooseForDelete(QStringLiteral("Anna"));
        QVERIFY(!SparaRaderaProt());
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Diagnosen \"Anna\" kan inte tas bort. ") + lockWhy});
        m.clear();
        QVERIFY(!ArkiveraDiagnoser());
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Diagnosfilen ") + registerPath()
                                        + QStringLiteral(" kunde inte döpas om till VR0212010823.DIS. Diagnoserna är "
                                                         "kvar i filen. ")
                                        + lockWhy});
        QCOMPARE(readAll(registerPath()), before);
        // Nothing was created through the link, so its target is still missing.
        QVERIFY(!QFileInfo::exists(outside));
    }

    // "Ta bort alla diagnoser" removes the markers of protocols that no
    // program has open; one still open stays, and is still seen.
    void unheldMarkersGoWithTheRegister()
    {
        writeRegister(rawRecord("Anna") + rawRecord("Bo") + rawRecord("Cilla"));
        OpenClaim anna(protocolMarker(QStringLiteral("Anna")));
        QCOMPARE(anna.take(), OpenClaim::Outcome::Alone);
        // Each claim ends at the end of its loop turn but leaves its marker file, so four markers
        // exist afterwards.
        for (const char *n : {"Bo", "Cilla", "Dora"}) {
            OpenClaim ended(protocolMarker(QString::fromLatin1(n)));
            QCOMPARE(ended.take(), OpenClaim::Outcome::Alone);
        }
        auto markers = [this] {
            // Markers are hidden files in the diagnosis directory that match .TDIAG.DIA.*.open.
            return QDir(dir()).entryList({QStringLiteral(".TDIAG.DIA.*.open")}, QDir::Files | QDir::Hidden);
        };
        QCOMPARE(markers().size(), 4);
        MessageRecorder m;
        m.answer(QMessageBox::Yes);
        QVERIFY(ArkiveraDiagnoser());
        // Only Anna's marker, still held, survives the archive, and her protocol still counts as
        // open.
        QCOMPARE(markers(), QStringList{QFileInfo(protocolMarker(QStringLiteral("Anna"))).fileName()});
        QVERIFY(protocolIsOpen(QStringLiteral("Anna")));
        // A claim taken again makes its marker anew.
        OpenClaim bo(protocolMarker(QStringLiteral("Bo")));
        QCOMPARE(bo.take(), OpenClaim::Outcome::Alone);
        QVERIFY(protocolIsOpen(QStringLiteral("Bo")));
    }

    void directoryWriteTest_data()
    {
        QTest::addColumn<QString>("katalog");  // relative to the course, "A:" as it is
        QTest::addColumn<QString>("blocker");  // what stands in the way under RESULTAT
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("diagnosPath"); // relative to the course after prepareDiagnosPath()
        QTest::addColumn<QStringList>("messages"); // "<K>" and "<F>" stand for the two directories

        QTest::newRow("writable") << QStringLiteral("ELEVER") << QString() << true << QStringLiteral("ELEVER")
                                  << QStringList();
        QTest::newRow("default directory is created") << QStringLiteral("RESULTAT") << QStringLiteral("no RESULTAT")
                                                      << true << QStringLiteral("RESULTAT") << QStringList();
        QTest::newRow("missing directory falls back")
            << QStringLiteral("SAKNAS") << QString() << false << QStringLiteral("RESULTAT")
            << QStringList{QStringLiteral("Diagnosen kan inte sparas i katalogen <K>. Den kommer nu att sparas i katalogen <F>")};
        QTest::newRow("fallback created when missing")
            << QStringLiteral("SAKNAS") << QStringLiteral("no RESULTAT") << false << QStringLiteral("RESULTAT")
            << QStringList{QStringLiteral("Diagnosen kan inte sparas i katalogen <K>. Den kommer nu att sparas i katalogen <F>")};
        QTest::newRow("fallback cannot be created")
            << QStringLiteral("SAKNAS") << QStringLiteral("RESULTAT is a file") << false << QStringLiteral("RESULTAT")
            << QStringList{QStringLiteral("Diagnosen kan inte sparas i katalogen <K>, och katalogen <F> kan inte skapas. Inga diagnoser kan sparas.")};
        QTest::newRow("another account's marker is no obstacle")
            << QStringLiteral("ELEVER") << QStringLiteral("ELEVER/temp.dtt is a directory") << true
            << QStringLiteral("ELEVER") << QStringList();
        QTest::newRow("a link in the marker's place is not followed")
            << QStringLiteral("ELEVER") << QStringLiteral("ELEVER/temp.dtt is a link") << true
            << QStringLiteral("ELEVER") << QStringList();
        QTest::newRow("fallback cannot be written")
            << QStringLiteral("SAKNAS") << QStringLiteral("RESULTAT takes no new file") << false << QStringLiteral("RESULTAT")
            << QStringList{QStringLiteral("Diagnosen kan inte sparas i katalogen <K> och inte heller i katalogen <F>. Inga diagnoser kan sparas.")};
        QTest::newRow("floppy") << QStringLiteral("A:") << QString() << false << QStringLiteral("RESULTAT")
                                << QStringList{QStringLiteral("Sätt in disketten med din diagnos i datorn.")};
    }
    void directoryWriteTest()
    {
        QFETCH(QString, katalog);
        QFETCH(QString, blocker);
        QFETCH(bool, result);
        QFETCH(QString, diagnosPath);
        QFETCH(QStringList, messages);

        // ELEVER exists in every row; SAKNAS never does.
        m_course->mkdir(QStringLiteral("ELEVER"));
        if (blocker == QLatin1String("no RESULTAT")) {
            QDir(dir()).removeRecursively();
        } else if (blocker == QLatin1String("RESULTAT is a file")) {
            QDir(dir()).removeRecursively();
            m_course->writeBytes(QStringLiteral("RESULTAT"), "x");
        } else if (blocker == QLatin1String("ELEVER/temp.dtt is a directory")) {
            // Takes the path before the first space, ELEVER/temp.dtt, and makes it a directory.
            m_course->mkdir(blocker.section(QLatin1Char(' '), 0, 0)); // stands for a file no one else can write
        }
        // A link to a place outside the result folders, where a file could be made.
        const QString outside = m_course->path(QStringLiteral("ANNAT/temp.dtt"));
        if (blocker == QLatin1String("ELEVER/temp.dtt is a link")) {
            m_course->mkdir(QStringLiteral("ANNAT"));
            QVERIFY(QFile::link(outside, m_course->path(QStringLiteral("ELEVER/temp.dtt"))));
        }
        std::optional<ClosedDirectory> closed;
        if (blocker == QLatin1String("RESULTAT takes no new file")) {
            closed.emplace(dir());
            if (!closed->isClosed())
                QSKIP("this file system cannot keep a directory from taking new files");
        }
        // The wish gets the backslash form of the path, or A: unchanged, while the messages show
        // the course path with a forward slash.
        const QString k = katalog == QLatin1String("A:") ? katalog : m_course->root() + QStringLiteral("\\") + katalog;
        for (QString &text : messages) {
            text.replace(QStringLiteral("<K>"), m_course->root() + QStringLiteral("/") + katalog);
            text.replace(QStringLiteral("<F>"), dir());
        }

        MessageRecorder m;
        QCOMPARE(DiagnosFileWish(k), result);
        QCOMPARE(m.texts(), messages);
        // A successful write test leaves temp.dtt behind, or the link that already stood in its
        // place.
        if (result)
            QVERIFY(QFileInfo::exists(m_course->path(katalog + QStringLiteral("/temp.dtt")))
                    || QFileInfo(m_course->path(katalog + QStringLiteral("/temp.dtt"))).isSymLink());
        // The link was not followed, so nothing was made at its target.
        QVERIFY(!QFileInfo::exists(outside));
        // A usable fallback has been tested; a usable directory leaves it alone.
        const bool fallbackUsable = blocker.isEmpty() || blocker == QLatin1String("no RESULTAT");
        // RESULTAT's temp.dtt exists only where the fallback was tried and worked, or where
        // RESULTAT itself was tested; a usable ELEVER leaves RESULTAT alone.
        QCOMPARE(QFileInfo(dir() + QStringLiteral("/temp.dtt")).isFile(),
                 fallbackUsable && katalog != QLatin1String("ELEVER"));

        // The register dialog's once-per-run check does the same and settles the path.
        m.clear();
        // prepareDiagnosPath repeats the check from the same starting path and settles DiagnosPath
        // on the directory chosen.
        DiagnosPath = k;
        DiagnosPathKlar = 0;
        prepareDiagnosPath();
        QCOMPARE(ProgramPath::normalise(DiagnosPath), m_course->root() + QStringLiteral("/") + diagnosPath);
        QCOMPARE(DiagnosPathKlar, quint8(1));
        m.clear();
        // The second call finds DiagnosPathKlar set and shows nothing.
        prepareDiagnosPath();
        QCOMPARE(m.count(), 0);
    }
};

VARMIKO_TEST_MAIN(TestDiagnosisRegister)
#include "test_diagnosisregister.moc"
