// The level progress file at byte level: 260-byte records, the save rules,
// the fetch, and files that are missing, damaged or cannot be replaced.

#include "ClosedDirectory.h"
#include "MessageRecorder.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "drills/grammar/TStegPost.h"
#include "drills/grammar/stegfil.h"
#include "frame/Ovningsrunda.h"
#include "frame/vrsku1.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <memory>

namespace {

// Name of the progress file. Every test reads and writes it under the course's RESULTAT directory,
// while the code under test is given only this bare name.
const QString kFil = QStringLiteral("VRVERB1.STE");

// Builds the bytes of one record as a save is expected to write them. The record is zero-filled to
// TStegPost::Storlek bytes, with the name bytes at the start and the level as a little-endian
// 32-bit integer at offset NamnStorlek. For example, post("Kim", 7) gives 'K','i','m', then zeros,
// then 07 00 00 00 as the last four bytes.
QByteArray post(const QByteArray &namn, qint32 niva, const QByteArray &skrapEfterNamn = {})
{
    QByteArray b(TStegPost::Storlek, '\0');
    b.replace(0, namn.size(), namn);
    // Junk starts one byte past the name's terminating zero, as a longer earlier name would leave
    // behind. Readers must stop at the first zero, so "Kim" followed by "xyz" still reads back as
    // "Kim".
    if (!skrapEfterNamn.isEmpty())
        b.replace(namn.size() + 1, skrapEfterNamn.size(), skrapEfterNamn);
    qToLittleEndian<qint32>(niva, b.data() + TStegPost::NamnStorlek);
    return b;
}

} // namespace

// Each test starts from a fresh course with an empty RESULTAT directory. It drives sparaStegNiva
// and hamtaStegNiva, then checks the raw bytes of the file they leave.
class TestStegfil : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestCourse> m_course;

    // Full path of the progress file in the current course, also used to build the path of the
    // ".bad" copy.
    QString sokvag() const { return m_course->path(QStringLiteral("RESULTAT/") + kFil); }

    // Returns the whole file, or an empty array when it cannot be opened, so a missing file
    // compares equal to a file with no records.
    QByteArray innehall() const
    {
        QFile f(sokvag());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Writes raw bytes as the file's starting state, going around the save rules under test.
    void skriv(const QByteArray &b) { m_course->writeBytes(QStringLiteral("RESULTAT/") + kFil, b); }

private slots:
    void init()
    {
        // A new course for each test keeps files from one test out of the next.
        m_course = std::make_unique<TestCourse>();
        m_course->mkdir(QStringLiteral("RESULTAT"));
        m_course->activate();
    }
    void cleanup() { m_course.reset(); }

    // Checks the layout: 260 bytes, with the name one byte per character padded with zeros, and
    // the level little-endian in the last four bytes.
    void recordLayout()
    {
        TStegPost p;
        p.Namn = QStringLiteral("Åsa Ölund");
        p.Niva = 0x01020304;
        const QByteArray b = p.toBytes();
        QCOMPARE(b.size(), 260);
        // "Åsa Ölund" is nine characters and takes nine bytes plus the zero.
        QCOMPARE(b.left(10), QByteArray("\xC5sa \xD6lund\0", 10));
        QCOMPARE(b.mid(10, 246), QByteArray(246, '\0'));
        // 0x01020304 is stored lowest byte first as 04 03 02 01, starting at offset 256.
        QCOMPARE(b.mid(256), QByteArray("\x04\x03\x02\x01", 4));
        // fromBytes stops the name at the first zero, so the junk "xyz" written after it is
        // ignored.
        const TStegPost tillbaka = TStegPost::fromBytes(post("Kim", 7, "xyz"));
        QCOMPARE(tillbaka.Namn, QStringLiteral("Kim"));
        QCOMPARE(tillbaka.Niva, 7);
        // A name longer than the field keeps its terminating zero byte.
        p.Namn = QString(300, QLatin1Char('a'));
        // Byte 255 is the last byte of the 256-byte name field, so a 300-character name keeps at
        // most 255 bytes of text.
        QCOMPARE(p.toBytes().at(255), '\0');
    }

    // A save into a missing file creates it with the one record, whatever
    // the level; the temporary file is gone afterwards.
    void saveIntoAMissingFile_data()
    {
        QTest::addColumn<int>("niva");
        QTest::newRow("level 1") << 1;
        QTest::newRow("level 9") << 9;
    }
    void saveIntoAMissingFile()
    {
        QFETCH(int, niva);
        MessageRecorder meddelanden;
        // With no file present, the save writes exactly one record and reports success.
        QVERIFY(sparaStegNiva(kFil, QStringLiteral("Jörg"), niva));
        QCOMPARE(innehall(), post("J\xF6rg", niva));
        QCOMPARE(QDir(m_course->path(QStringLiteral("RESULTAT"))).entryList(QDir::Files), QStringList{kFil});
        // A successful save shows no message.
        QCOMPARE(meddelanden.count(), 0);
    }

    // Saving raises the records of the name (letter case ignored) and
    // otherwise adds one; records of level 1 and nameless ones are left out;
    // every other record keeps its bytes.
    void saveRules_data()
    {
        QTest::addColumn<QByteArray>("fore");
        QTest::addColumn<QString>("namn");
        QTest::addColumn<int>("niva");
        QTest::addColumn<QByteArray>("efter");
        // A record of another name with junk after its name. Every row expects it back byte for
        // byte, junk included.
        const QByteArray annan = post("Lisa", 4, "rest of an old name");
        // Matching ignores letter case: "åsa" matches the stored "ÅSA". The stored spelling stays
        // and only the level goes from 3 to 5, so no record is added.
        QTest::newRow("raised, no record added")
            << (annan + post("\xC5SA", 3)) << "åsa" << 5 << (annan + post("\xC5SA", 5));
        // The stored 5 is higher than the new 2, so it stays, and a new record with the name as
        // passed is appended at the end.
        QTest::newRow("lower level appends")
            << (post("\xC5SA", 5) + annan) << "Åsa" << 2 << (post("\xC5SA", 5) + annan + post("\xC5sa", 2));
        // An equal level is not a raise: a second Per 4 record is appended.
        QTest::newRow("equal level appends")
            << post("Per", 4) << "Per" << 4 << (post("Per", 4) + post("Per", 4));
        // Only records below the new level are raised: Per 6 stays and Per 2 becomes 3. Because a
        // record was raised, nothing is appended.
        QTest::newRow("every lower record of the name is raised")
            << (post("Per", 6) + post("Per", 2)) << "Per" << 3 << (post("Per", 6) + post("Per", 3));
        // Saving level 1 for an unknown name writes no record. The save also drops Ola's level-1
        // record and the nameless level-7 one, leaving only the other record.
        QTest::newRow("level 1 adds nothing, drops level 1 and nameless records")
            << (post("Ola", 1) + annan + post("", 7)) << "Kim" << 1 << annan;
        // A level-1 record of the saved name is raised to 3 and so is not dropped.
        QTest::newRow("a level-1 record is raised and kept")
            << post("Ola", 1) << "Ola" << 3 << post("Ola", 3);
    }
    void saveRules()
    {
        QFETCH(QByteArray, fore);
        QFETCH(QString, namn);
        QFETCH(int, niva);
        QFETCH(QByteArray, efter);
        // Seeds the file with the row's starting bytes.
        skriv(fore);
        MessageRecorder meddelanden;
        QVERIFY(sparaStegNiva(kFil, namn, niva));
        QCOMPARE(innehall(), efter);
        // No temporary file is left.
        QCOMPARE(QDir(m_course->path(QStringLiteral("RESULTAT"))).entryList(QDir::Files), QStringList{kFil});
        QCOMPARE(meddelanden.count(), 0);
    }

    void fetch_data()
    {
        QTest::addColumn<QByteArray>("fil");
        QTest::addColumn<QString>("namn");
        QTest::addColumn<int>("antalNivaer");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<int>("niva");
        // The enum is carried through the data table as plain ints.
        const int hittad = int(StegHamtning::Hittad);
        const int inte = int(StegHamtning::InteHittad);
        // ÅSA has two records, level 5 first and then level 2.
        const QByteArray fil = post("Kim", 4) + post("\xC5SA", 5) + post("\xC5SA", 2);
        // The row expects 5, the level of the first matching record.
        QTest::newRow("first record of the name") << fil << "åsa" << 10 << hittad << 5;
        // An unknown name gives InteHittad and leaves the caller's starting level of 8 untouched.
        QTest::newRow("unknown name keeps the level") << fil << "Bo" << 10 << inte << 8;
        // A stored 5 with antalNivaer 5 is returned unchanged, so the top level itself counts as
        // valid.
        QTest::newRow("the top level is fetched") << fil << "Åsa" << 5 << hittad << 5;
        // A stored 5 with only 3 levels is cut to 3 and is still reported as Hittad.
        QTest::newRow("above the top gives the top") << fil << "Åsa" << 3 << hittad << 3;
        // The stored name is exactly 20 letters and is matched ignoring case.
        QTest::newRow("cut to 20 before it was saved") << post("Abcdefghijklmnopqrst", 6)
                                                       << "abcdefghijklmnopqrst" << 10 << hittad << 6;
    }
    void fetch()
    {
        QFETCH(QByteArray, fil);
        QFETCH(QString, namn);
        QFETCH(int, antalNivaer);
        QFETCH(int, resultat);
        QFETCH(int, niva);
        skriv(fil);
        // The starting value 8 shows which outcomes leave the caller's level alone.
        qint32 steg = 8;
        // The level comes back through the reference argument; the return value tells the outcome.
        QCOMPARE(int(hamtaStegNiva(kFil, namn, antalNivaer, steg)), resultat);
        QCOMPARE(steg, niva);
    }

    // The level ladder saves the level it climbed to, and a later run goes
    // on from the level fetched: up after three right, down after a wrong one.
    void theLadderGoesOnFromTheSavedLevel()
    {
        using Ovningsrunda::Nivastege;
        constexpr qint32 nivaer = 6;
        qint32 steg = 0;
        // The ladder works on steg by reference, so the test reads steg directly.
        Nivastege stege(steg, Nivastege::Toppen::BorjarOm);
        stege.borjaOm();
        // Six right answers leave steg at 3, which is the level then saved.
        for (int i = 0; i < 6; ++i)
            stege.ratt(nivaer);
        QCOMPARE(steg, 3);
        QVERIFY(sparaStegNiva(kFil, QStringLiteral("Kim"), steg));

        qint32 sedan = 0;
        Nivastege nasta(sedan, Nivastege::Toppen::BorjarOm);
        nasta.borjaOm();
        // The lower-case "kim" finds the record saved as "Kim".
        QCOMPARE(hamtaStegNiva(kFil, QStringLiteral("kim"), nivaer, sedan), StegHamtning::Hittad);
        QCOMPARE(sedan, 3);
        // ratt returns true only on the answer that changes the level. The first two return false,
        // and the third raises sedan from 3 to 4.
        QVERIFY(!nasta.ratt(nivaer));
        QVERIFY(!nasta.ratt(nivaer));
        QVERIFY(nasta.ratt(nivaer));
        QCOMPARE(sedan, 4);
        // A single wrong answer drops the level back to 3, and fel reports the change.
        QVERIFY(nasta.fel());
        QCOMPARE(sedan, 3);
        QCOMPARE(int(nasta.rad()), 0);
    }

    void fetchWithoutAFileKeepsTheLevel()
    {
        qint32 steg = 6;
        MessageRecorder meddelanden;
        // A missing file has its own result, IngenFil, and is not reported to the pupil.
        QCOMPARE(hamtaStegNiva(kFil, QStringLiteral("Kim"), 10, steg), StegHamtning::IngenFil);
        QCOMPARE(steg, 6);
        QCOMPARE(meddelanden.count(), 0);
    }

    // A file cut off inside a record, or holding a record the program never
    // writes: the whole records are used, and a save first puts the old
    // file aside unchanged.
    void damagedFileLosesNothing_data()
    {
        QTest::addColumn<QByteArray>("fil");
        // The second record is cut to 100 of its 260 bytes, so only the first record is whole.
        QTest::newRow("cut off") << (post("Kim", 4) + post("Ulla", 6).left(100));
        // These 260 bytes of 'x' hold no zero anywhere in the name field.
        QTest::newRow("name without its zero byte") << (post("Kim", 4) + QByteArray(260, 'x'));
        // Level 9999 stands in a whole record that the program never writes.
        QTest::newRow("level out of range") << (post("Kim", 4) + post("Ulla", 9999));
    }
    void damagedFileLosesNothing()
    {
        QFETCH(QByteArray, fil);
        skriv(fil);
        MessageRecorder meddelanden;
        qint32 steg = 1;
        // The whole record before the damage is still found, with its level 4.
        QCOMPARE(hamtaStegNiva(kFil, QStringLiteral("kim"), 10, steg), StegHamtning::Hittad);
        QCOMPARE(steg, 4);
        // Exactly one message is shown, and it names the damage.
        QCOMPARE(meddelanden.count(), 1);
        QVERIFY2(meddelanden.last().contains(QStringLiteral("är skadad")), qPrintable(meddelanden.last()));

        // The save keeps only the good records plus the new one. The damaged bytes survive
        // unchanged in a copy with ".bad" appended to the file name, and the last message names
        // that copy.
        QVERIFY(sparaStegNiva(kFil, QStringLiteral("Bo"), 3));
        QCOMPARE(innehall(), post("Kim", 4) + post("Bo", 3));
        QFile kopia(sokvag() + QStringLiteral(".bad"));
        QVERIFY(kopia.open(QIODevice::ReadOnly));
        QCOMPARE(kopia.readAll(), fil);
        QVERIFY(meddelanden.last().contains(kFil + QStringLiteral(".bad")));
    }

    // When the new file cannot be written, the old one stays as it was and
    // the pupil is told.
    void failedSaveKeepsTheOldFile()
    {
        const QByteArray fore = post("Kim", 4);
        skriv(fore);
        // ClosedDirectory stops new files from being made in RESULTAT while it exists. Where the
        // file system cannot do that, the test is skipped.
        ClosedDirectory stangd(m_course->path(QStringLiteral("RESULTAT"))); // no new file can be made
        if (!stangd.isClosed())
            QSKIP("this file system cannot keep a directory from taking new files");
        MessageRecorder meddelanden;
        // The save returns false and leaves the old record in place. A single message names the
        // file and the directory and says that the old file is unchanged.
        QVERIFY(!sparaStegNiva(kFil, QStringLiteral("Kim"), 9));
        QCOMPARE(innehall(), fore);
        QCOMPARE(meddelanden.texts(), QStringList{QStringLiteral("Nivån kunde inte sparas i filen ") + sokvag()
                                                  + QStringLiteral(": ingen ny fil kan skapas i katalogen ")
                                                  + m_course->path(QStringLiteral("RESULTAT"))
                                                  + QStringLiteral(". Den gamla nivåfilen är oförändrad.")});
    }

    void unreadableFileIsNeverReplaced()
    {
        // A directory with the file's name stands where the progress file should be, so the file
        // cannot be read.
        m_course->mkdir(QStringLiteral("RESULTAT/") + kFil);
        MessageRecorder meddelanden;
        // The save fails instead of replacing it: the directory survives and one "kan inte läsas"
        // message is shown.
        QVERIFY(!sparaStegNiva(kFil, QStringLiteral("Kim"), 9));
        QVERIFY(QFileInfo(sokvag()).isDir());
        QCOMPARE(meddelanden.count(), 1);
        QVERIFY(meddelanden.last().contains(QStringLiteral("kan inte läsas")));
        qint32 steg = 2;
        // A fetch from it gives Fel and leaves the caller's level at 2.
        QCOMPARE(hamtaStegNiva(kFil, QStringLiteral("Kim"), 10, steg), StegHamtning::Fel);
        QCOMPARE(steg, 2);
    }
};

VARMIKO_TEST_MAIN(TestStegfil)
#include "test_stegfil.moc"
