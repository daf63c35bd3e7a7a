// The status rules of the diagnosis areas, the result report of a test and
// the area lookup of the praise texts.

#include "TestMain.h"
#include "frame/diagnosnummer.h"
#include "frame/vrsku1.h"
#include "platform/Clock.h"
#include "results/diagnosregister.h"
#include "results/diagnossession.h"
#include "results/diagnosstatus.h"

class TestDiagnosisStatus : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test row. It gives a fresh record with a pupil name and sets mode 2,
    // because reportNeedsARunningTestForAPupil shows that a report needs both. It also clears the
    // saved mark and the redraw callback, and fixes the clock so that the time fields of a report
    // can be compared exactly.
    void init()
    {
        NollstallDiagnos();
        AktivDiagnos.Namn = QStringLiteral("Anna");
        OvningsLage = 2;
        DiagRad = 0;
        DiagSpara = 0;
        setProtocolRedraw({});
        Clock::setSource([] { return QDateTime(QDate(2002, 12, 1), QTime(8, 23, 41)); });
    }
    // Clears the clock and redraw hooks set in init and puts the mode back to 0, so that neither
    // hook outlives the test.
    void cleanup()
    {
        setProtocolRedraw({});
        Clock::setSource({});
        OvningsLage = 0;
    }

    void freshRecordLocksTheSecondAreaOfEveryChain()
    {
        // Each area's status number indexes StatusNamn, and only its first letter is kept, so the
        // string has one character per area from 1 to 17.
        QString shown;
        for (int k = 1; k <= 17; ++k)
            shown += StatusNamn[AktivDiagnos.Status[k]].left(1);
        // Börja for 1, 5, 7, 9, 11, 13, 15, 16, 17; Vänta for the rest.
        QCOMPARE(shown, QStringLiteral("BVVVBVBVBVBVBVBBB"));
    }

    // A test of area k reports a result; (stored result, stored status) of k
    // and (result, status) of the area after it decide.
    void reportFollowsTheChains_data()
    {
        // The rows use status numbers 0 for Börja, 1 for Vänta (locked), 2 for Testa (passed,
        // which opens the next area) and 3 for Öva (failed or practising), as the other tests here
        // confirm through StatusTesta and the letters shown.
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("storedResult");
        QTest::addColumn<int>("storedStatus");
        QTest::addColumn<int>("nextResult");
        QTest::addColumn<int>("nextStatus");
        QTest::addColumn<int>("newResult");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("nextStatusAfter"); // -1: area k ends its chain

        //                                     area  res st  nres nst  new  res st  next
        QTest::newRow("1: 15 passes, unlocks 2")  << 1 << 0 << 0 << 0 << 1 << 15 << 15 << 2 << 2;
        // The stored 18 of area 2 does not keep it open: a failure in area 1 sets the next status
        // to 1, whatever result the next area holds itself.
        QTest::newRow("1: 14 fails, locks 2 though it has passed") << 1 << 0 << 0 << 18 << 2 << 14 << 14 << 3 << 1;
        // A 0 reported after a stored result keeps 0 as the result and sets status 3, while area 2
        // keeps its 2.
        QTest::newRow("1: 0 after a result means practise; 2 untouched") << 1 << 17 << 2 << 0 << 2 << 0 << 0 << 3 << 2;
        // Without a stored result, a 0 sets status 0. The next area is then locked (2 becomes 1)
        // unless it holds a result of its own, as in the next row, where 16 keeps it at 2.
        QTest::newRow("1: 0 without a result, 2 stays locked") << 1 << 0 << 0 << 0 << 2 << 0 << 0 << 0 << 1;
        QTest::newRow("1: 0 without a result, 2 keeps its own result") << 1 << 0 << 0 << 16 << 2 << 0 << 0 << 0 << 2;
        QTest::newRow("2: 20 passes, unlocks 3") << 2 << 0 << 2 << 0 << 1 << 20 << 20 << 2 << 2;
        // For a 0 report, area 2's new status follows its stored one: a locked 1 stays 1 and an
        // open 2 becomes 0. Area 3 stays locked in both rows.
        QTest::newRow("2: 0 while locked stays Vänta") << 2 << 0 << 1 << 0 << 1 << 0 << 0 << 1 << 1;
        QTest::newRow("2: 0 while unlocked is Börja") << 2 << 0 << 2 << 0 << 1 << 0 << 0 << 0 << 1;
        QTest::newRow("3: 15 unlocks 4") << 3 << 0 << 2 << 0 << 1 << 15 << 15 << 2 << 2;
        // 14 after a stored 9 is still a failure, since 15 is the passing row for area 3 above, so
        // the status is 3 and area 4 stays 1.
        QTest::newRow("3: improvement to 14 still practises") << 3 << 9 << 3 << 0 << 1 << 14 << 14 << 3 << 1;
        QTest::newRow("5: 15 unlocks 6") << 5 << 0 << 0 << 0 << 1 << 15 << 15 << 2 << 2;
        QTest::newRow("7: 16 unlocks 8") << 7 << 0 << 0 << 0 << 1 << 16 << 16 << 2 << 2;
        // Each area has its own pass mark, and a row shows only one result of an area. 15, 16, 19
        // and 20 pass the areas above, while 1 fails area 9.
        QTest::newRow("9: 1 keeps 10 locked") << 9 << 0 << 0 << 0 << 1 << 1 << 1 << 3 << 1;
        QTest::newRow("11: 19 unlocks 12") << 11 << 0 << 0 << 0 << 1 << 19 << 19 << 2 << 2;
        // A stored pass (18, status 2, next 2) followed by a new 3 turns the area to 3 and locks
        // the next area again.
        QTest::newRow("13: a fail after a pass locks 14 again") << 13 << 18 << 2 << 0 << 2 << 3 << 3 << 3 << 1;
        // Chain ends and lone areas carry -1, so the test neither sets nor checks the area after
        // them. That area belongs to another chain and must stay unchanged under the loop below.
        QTest::newRow("4: pass, end of its chain") << 4 << 0 << 2 << 0 << 0 << 15 << 15 << 2 << -1;
        QTest::newRow("6: fail, end of its chain") << 6 << 0 << 2 << 0 << 0 << 10 << 10 << 3 << -1;
        QTest::newRow("14: 0 after a result") << 14 << 16 << 2 << 0 << 0 << 0 << 0 << 3 << -1;
        QTest::newRow("15 stands alone") << 15 << 0 << 0 << 0 << 0 << 20 << 20 << 2 << -1;
        QTest::newRow("16 stands alone") << 16 << 0 << 0 << 0 << 0 << 14 << 14 << 3 << -1;
        QTest::newRow("17 stands alone") << 17 << 0 << 0 << 0 << 0 << 15 << 15 << 2 << -1;
    }
    void reportFollowsTheChains()
    {
        QFETCH(int, area);
        QFETCH(int, storedResult);
        QFETCH(int, storedStatus);
        QFETCH(int, nextResult);
        QFETCH(int, nextStatus);
        QFETCH(int, newResult);
        QFETCH(int, result);
        QFETCH(int, status);
        QFETCH(int, nextStatusAfter);

        // The stored result and status of the area are set directly. A chain end leaves its next
        // area as init made it.
        AktivDiagnos.Resultat[area] = storedResult;
        AktivDiagnos.Status[area] = quint8(storedStatus);
        if (nextStatusAfter >= 0) {
            AktivDiagnos.Resultat[area + 1] = nextResult;
            AktivDiagnos.Status[area + 1] = quint8(nextStatus);
        }
        // Snapshot taken before the report, so every area the report must not touch can be
        // compared field by field.
        const TDiagnosPost before = AktivDiagnos;

        // DiagRad names the area that diagnosback records the result for.
        DiagRad = area;
        diagnosback(newResult);

        QCOMPARE(AktivDiagnos.Resultat[area], result);
        QCOMPARE(int(AktivDiagnos.Status[area]), status);
        if (nextStatusAfter >= 0)
            QCOMPARE(int(AktivDiagnos.Status[area + 1]), nextStatusAfter);
        // Areas 1 to 20 are checked, skipping only the reported area and, inside a chain, the area
        // after it.
        for (int k = 1; k <= 20; ++k) {
            if (k == area || (k == area + 1 && nextStatusAfter >= 0))
                continue;
            QCOMPARE(AktivDiagnos.Status[k], before.Status[k]);
            QCOMPARE(AktivDiagnos.Resultat[k], before.Resultat[k]);
        }
        // The report stamps the area with the fixed time from init.
        QCOMPARE(AktivDiagnos.Ar[area], quint16(2002));
        QCOMPARE(AktivDiagnos.Manad[area], quint16(12));
        QCOMPARE(AktivDiagnos.Dag[area], quint16(1));
        QCOMPARE(AktivDiagnos.Timme[area], quint16(8));
        QCOMPARE(AktivDiagnos.Minut[area], quint16(23));
        // DiagSpara 1 marks the record as changed.
        QCOMPARE(DiagSpara, quint8(1));
    }

    void reportRedrawsOnlyAnOpenProtocol()
    {
        // With no callback set, a report only changes the record and marks it. Once a callback is
        // set, the next report calls it exactly once. The 16 reported for area 5 also passes it,
        // so area 6 opens.
        DiagRad = 5;
        diagnosback(12); // no protocol open: the record is marked, nothing else
        QCOMPARE(AktivDiagnos.Resultat[5], 12);
        QCOMPARE(DiagSpara, quint8(1));

        int redraws = 0;
        setProtocolRedraw([&] { ++redraws; });
        diagnosback(16);
        QCOMPARE(redraws, 1);
        QCOMPARE(AktivDiagnos.Status[6], quint8(StatusTesta));
    }

    void reportNeedsARunningTestForAPupil_data()
    {
        // Each row breaks one precondition of a report: mode 0 or 3 instead of 2, area 0, area 18
        // (the total row), or an empty pupil name.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("pupil");
        QTest::newRow("practice from the menus") << 0 << 3 << QStringLiteral("Anna");
        QTest::newRow("diagnosis practice round") << 3 << 3 << QStringLiteral("Anna");
        QTest::newRow("no area started") << 2 << 0 << QStringLiteral("Anna");
        QTest::newRow("area without a protocol row") << 2 << 18 << QStringLiteral("Anna");
        QTest::newRow("no pupil chosen") << 2 << 3 << QString();
    }
    void reportNeedsARunningTestForAPupil()
    {
        QFETCH(int, mode);
        QFETCH(int, area);
        QFETCH(QString, pupil);
        OvningsLage = quint8(mode);
        DiagRad = area;
        AktivDiagnos.Namn = pupil;
        // The byte image of the whole record, the saved mark and the redraw count must all stay as
        // they were, so diagnosback(17) changes nothing at all.
        const QByteArray before = AktivDiagnos.toBytes();
        int redraws = 0;
        setProtocolRedraw([&] { ++redraws; });

        diagnosback(17);

        QCOMPARE(AktivDiagnos.toBytes(), before);
        QCOMPARE(DiagSpara, quint8(0));
        QCOMPARE(redraws, 0);
    }

    // The register merge: a save writes into the stored record (which
    // another program may have changed since this one read the pupil) the
    // areas tested here, and with each the status that its result gives the
    // next area of its chain: a passed area opens the next, a failed one
    // closes it again, whatever the stored record says. Nothing else of the
    // stored record changes.
    void mergeFollowsTheChains_data()
    {
        QTest::addColumn<QString>("before");    // "k:r …": tests in the record as this program read it
        QTest::addColumn<QString>("elsewhere"); // "k:r …": tests saved by another program since
        QTest::addColumn<QString>("here");      // "k:r …": tests reported here
        QTest::addColumn<QString>("expected");  // fields of the merged record
        QTest::newRow("a pass opens the next") << "" << "" << "5:16" << "R5=16 S5=2 S6=2";
        QTest::newRow("a pass opens the next that another program locked")
            << "" << "5:3" << "5:16" << "R5=16 S5=2 S6=2";
        QTest::newRow("a pass opens the next again, as it was when read")
            << "5:16" << "5:3" << "5:17" << "R5=17 S5=2 S6=2";
        QTest::newRow("a failure closes the next again") << "" << "5:17" << "5:4" << "R5=4 S5=3 S6=1";
        QTest::newRow("a failure closes the next again, as it was when read")
            << "5:3" << "5:17" << "5:4" << "R5=4 S5=3 S6=1";
        QTest::newRow("a failure closes the next whatever its result")
            << "" << "5:17 6:18" << "5:4" << "R5=4 S5=3 R6=18 S6=1";
        QTest::newRow("a pass at a chain's end opens nothing")
            << "" << "5:3" << "4:19" << "R4=19 S4=2 R5=3 S5=3 S6=1";
        QTest::newRow("an area alone opens nothing") << "" << "16:5" << "15:18" << "R15=18 S15=2 R16=5 S16=3";
        QTest::newRow("the area before stays as stored")
            << "" << "1:16" << "2:18" << "R1=16 S1=2 R2=18 S2=2 S3=2";
        QTest::newRow("an area not tested here leaves its next as stored")
            << "9:3" << "9:17 11:3" << "15:16" << "R9=17 S10=2 R11=3 S12=1 R15=16 S15=2";
        QTest::newRow("a chain tested here and elsewhere")
            << "" << "1:16 3:18" << "1:9 13:15" << "R1=9 S1=3 S2=1 R3=18 S3=2 S4=2 R13=15 S13=2 S14=2";
    }
    void mergeFollowsTheChains()
    {
        QFETCH(QString, before);
        QFETCH(QString, elsewhere);
        QFETCH(QString, here);
        QFETCH(QString, expected);
        // Applies a space-separated list of "area:result" reports in order to a copy of a record,
        // through the global AktivDiagnos, and returns the outcome. AktivDiagnos is left changed,
        // and each later call overwrites it.
        auto tested = [](TDiagnosPost p, const QString &tests) {
            AktivDiagnos = p;
            for (const QString &t : tests.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                DiagRad = t.section(QLatin1Char(':'), 0, 0).toInt();
                diagnosback(t.section(QLatin1Char(':'), 1).toInt());
            }
            return AktivDiagnos;
        };
        // read is the record as this program loaded it, with the "before" reports already in it.
        const TDiagnosPost read = tested(AktivDiagnos, before);
        // The session holds the name, the fact that the pupil is in the register, the record as
        // read (bas) and the set of areas tested here (provade).
        DiagnosSession session;
        session.namn = read.Namn;
        session.iRegistret = true;
        session.bas = read;
        for (const QString &t : here.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            session.provade.insert(t.section(QLatin1Char(':'), 0, 0).toInt());
        // stored is what the register holds now, after the other program's reports.
        const TDiagnosPost stored = tested(read, elsewhere);
        // aktiv is this program's record with its own reports applied to what it read.
        const TDiagnosPost aktiv = tested(read, here);

        // Example from the row "a failure closes the next whatever its result": stored has R5=17
        // and R6=18, and here 5:4 is reported. merged then takes R5=4 and S5=3 from aktiv, keeps
        // R6=18 as stored, and sets S6 to 1 because area 5 failed.
        const TDiagnosPost merged = withSessionChanges(stored, aktiv, session);

        // Every field not named is as stored.
        TDiagnosPost want = stored;
        // A token such as "S6=2" is split like this: mid(1) drops the letter, the part before '='
        // is the area (6) and the part after is the value (2). The letter chooses result or
        // status.
        for (const QString &f : expected.split(QLatin1Char(' '))) {
            const int k = f.mid(1).section(QLatin1Char('='), 0, 0).toInt();
            const int v = f.section(QLatin1Char('='), 1).toInt();
            if (f.startsWith(QLatin1Char('R')))
                want.Resultat[k] = v;
            else
                want.Status[k] = quint8(v);
        }
        // The time fields of the areas tested here come from aktiv, because the merge takes them
        // together with the result. All other times stay as stored.
        for (const QString &t : here.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int k = t.section(QLatin1Char(':'), 0, 0).toInt();
            want.Ar[k] = aktiv.Ar[k];
            want.Manad[k] = aktiv.Manad[k];
            want.Dag[k] = aktiv.Dag[k];
            want.Timme[k] = aktiv.Timme[k];
            want.Minut[k] = aktiv.Minut[k];
        }
        // The field-by-field checks run first, so that a mismatch names the area and both values.
        // The byte comparison after them also covers the name, the times and every other field.
        for (int k = 1; k <= DiagnosOmradesAntal; ++k) {
            QVERIFY2(merged.Resultat[k] == want.Resultat[k],
                     qPrintable(QStringLiteral("R%1=%2, but %3").arg(k).arg(want.Resultat[k]).arg(merged.Resultat[k])));
            QVERIFY2(merged.Status[k] == want.Status[k],
                     qPrintable(QStringLiteral("S%1=%2, but %3").arg(k).arg(want.Status[k]).arg(merged.Status[k])));
        }
        QCOMPARE(merged.toBytes(), want.toBytes());
    }

    void areaOfAPracticeExercise_data()
    {
        // GeDiagnosNummer gives an area only for the practice exercise numbers 42000 (area 14) and
        // 45000 (area 12). Diagnosis tests 1 to 17, diagnosis practices 101 to 117, a neighbouring
        // number, an ordinary exercise and 0 all give 0.
        QTest::addColumn<int>("programtal");
        QTest::addColumn<int>("area");
        QTest::newRow("42000") << 42000 << 14;
        QTest::newRow("45000") << 45000 << 12;
        QTest::newRow("diagnosis test 1") << 1 << 0;
        QTest::newRow("diagnosis test 17") << 17 << 0;
        QTest::newRow("diagnosis practice 101") << 101 << 0;
        QTest::newRow("diagnosis practice 117") << 117 << 0;
        QTest::newRow("next to 42000") << 42001 << 0;
        QTest::newRow("ordinary exercise") << 52100 << 0;
        QTest::newRow("none") << 0 << 0;
    }
    void areaOfAPracticeExercise()
    {
        QFETCH(int, programtal);
        QFETCH(int, area);
        QCOMPARE(int(GeDiagnosNummer(quint16(programtal))), area);
    }
};

VARMIKO_TEST_MAIN(TestDiagnosisStatus)
#include "test_diagnosisstatus.moc"
