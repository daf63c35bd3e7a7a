// The item cycle without any window: rounds answered right and wrong, the
// pause and Space, the last item's pause, hints and the lamp in each run
// mode, which end-panel buttons are live, and the level ladder with its
// waits. Only QtCore runs here.

#include "TestEnvironment.h"
#include "frame/Ovningsrunda.h"
#include "frame/Postcykel.h"
#include "frame/randomorder.h"
#include "frame/vrsku1.h"

#include <QCoreApplication>
#include <QTest>

using E = Postcykel::Efter;
using L = Postcykel::Lage;

// Registers Postcykel::Lage with Qt's meta-type system so that the data rows can carry it in a
// column and QFETCH can read it back.
Q_DECLARE_METATYPE(Postcykel::Lage)

namespace {

// Every round here uses this list number, and the tests read FelPerLista[Lista] to count how many
// wrong items were queued for it.
constexpr qint32 Lista = 7;

// An empty error queue and a round of n items in run mode lage.
void nyRunda(quint8 lage, qint32 n)
{
    // Resets the error queue and the per-list counts, so queued items from an earlier test never
    // add to this test's counts; init calls this before every test.
    for (TFelPar &p : FelKo)
        p = TFelPar();
    for (qint32 &k : FelPerLista)
        k = 0;
    ListNummer = Lista;
    DataFilNamn = QStringLiteral("VRS52300.DAT");
    OvningsLage = lage;
    // The default pause. pauseTicks shows that 3 gives 30 ticks, and tickIntervall reports 100 ms
    // for a round's pause.
    PausTid = 3;
    // Called last, after the mode, list and pause globals are set.
    Ovningsrunda::borja(n);
}

// What follows each answer, one letter per answer: N next item, P pause,
// V pause before the round end, S round end.
QChar bokstav(E e)
{
    switch (e) {
    case E::NastaPost: return QLatin1Char('N');
    case E::Paus: return QLatin1Char('P');
    case E::PausForeSlut: return QLatin1Char('V');
    case E::Slut: return QLatin1Char('S');
    }
    // Reached only by a value outside the four enumerators. It also gives the function a return on
    // every path.
    return QLatin1Char('?');
}

// Answers a round as the template does: each item is shown, answered ("r"
// right, "f" wrong) and its pause waited out.
QString svaraRundan(Postcykel &c, const QString &svar, bool pausMittIRundan = true)
{
    // Collects one letter per answer. For example, "rfr" in a three-item practice round gives
    // "NPS".
    QString foljd;
    for (const QChar s : svar) {
        c.nyPost();
        // Without a new number, each answer would reuse the same item number for the queue.
        ++SlumpPost; // a new item number for the queue
        const bool ratt = s == QLatin1Char('r');
        c.svara(ratt);
        // A wrong answer asks for a pause. With pausMittIRundan false, a wrong item mid-round
        // yields N, but a wrong last item still yields V.
        const E e = c.gaVidare(!ratt, pausMittIRundan);
        foljd += bokstav(e);
        // Drives the pause by hand instead of with a timer. tick returns true on the call that
        // ends the pause, so the empty body just spins until then. When no pause is running, the
        // loop is skipped.
        while (c.pausPagar() && !c.tick()) {
        }
    }
    return foljd;
}

} // namespace

class TestPostcykel : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so every test starts from an empty queue and a ten-item
    // practice round unless it calls nyRunda itself.
    void init() { nyRunda(Ovningsrunda::Ovning, 10); }

    void roundAnswered_data()
    {
        QTest::addColumn<int>("lage");
        QTest::addColumn<int>("poster");
        QTest::addColumn<QString>("svar");
        QTest::addColumn<bool>("pausMittIRundan");
        QTest::addColumn<QString>("foljd");
        QTest::addColumn<int>("ratt");
        QTest::addColumn<int>("fel");
        QTest::addColumn<int>("koade");
        QTest::addColumn<Postcykel::Lage>("slut");

        QTest::newRow("all right") << 0 << 3 << "rrr" << true << "NNS" << 3 << 0 << 0 << L::Slut;
        // The wrong middle item pauses (P) and is queued once. The last right item ends the round
        // (S).
        QTest::newRow("a wrong one pauses") << 0 << 3 << "rfr" << true << "NPS" << 2 << 1 << 1 << L::Slut;
        QTest::newRow("a wrong last one waits before the end")
            << 0 << 3 << "rrf" << true << "NNV" << 2 << 1 << 1 << L::Slut;
        // A two-item round answered wrong twice: P for the first, V for the last. Both are queued,
        // so koade is 2.
        QTest::newRow("every one wrong") << 0 << 2 << "ff" << true << "PV" << 0 << 2 << 2 << L::Slut;
        // Without mid-round pauses, the two wrong items still count in AntalFel and are queued,
        // but each one just goes on (N).
        QTest::newRow("no pause inside the round") << 0 << 3 << "ffr" << false << "NNS" << 1 << 2 << 2 << L::Slut;
        QTest::newRow("no pause inside, but before the end")
            << 0 << 3 << "rrf" << false << "NNV" << 2 << 1 << 1 << L::Slut;
        // A test round (mode 2) of twenty items. Only the twentieth is wrong, so only the last
        // answer waits before the end.
        QTest::newRow("test of 20") << 2 << 20 << "rrrrrrrrrrrrrrrrrrrf" << true << "NNNNNNNNNNNNNNNNNNNV" << 19 << 1
                                    << 1 << L::Slut;
    }

    void roundAnswered()
    {
        QFETCH(int, lage);
        QFETCH(int, poster);
        QFETCH(QString, svar);
        QFETCH(bool, pausMittIRundan);
        QFETCH(QString, foljd);
        QFETCH(int, ratt);
        QFETCH(int, fel);
        QFETCH(int, koade);
        QFETCH(Postcykel::Lage, slut);

        nyRunda(quint8(lage), poster);
        Postcykel c;
        QCOMPARE(svaraRundan(c, svar, pausMittIRundan), foljd);
        QCOMPARE(int(AntalRatt), ratt);
        QCOMPARE(int(AntalFel), fel);
        QCOMPARE(FelPerLista[Lista], koade);
        QCOMPARE(c.lage(), slut);
        // Once the round ends, the end panel is open.
        QVERIFY(c.slutpanelen());
        // avbryt returns false here, since the round is already over.
        QVERIFY(!c.avbryt()); // Esc after the round changes nothing
    }

    void errorRoundEmptiesTheQueue()
    {
        Postcykel c;
        // Three wrong among ten answers: three items queued for the list.
        svaraRundan(c, QStringLiteral("frfrfrrrrr"));
        QCOMPARE(FelPerLista[Lista], 3);
        // kanRattaFel with a count of 3 offers the error round in practice mode.
        QVERIFY(Postcykel::kanRattaFel(FelPerLista[Lista]));
        // startaFelRunda builds a round from the queued items, so AntalPoster becomes the queue
        // length, 3.
        QVERIFY(Ovningsrunda::startaFelRunda());
        QCOMPARE(AntalPoster, 3);
        // One wrong again goes to the end of the queue; the right ones leave it.
        QCOMPARE(svaraRundan(c, QStringLiteral("rfr")), QStringLiteral("NPS"));
        // Two right answers leave the queue and the wrong one is queued again: 3 − 2 = 1.
        QCOMPARE(FelPerLista[Lista], 1);
        // AntalRatt counts only the error round's answers, 2, not the ten of the earlier round.
        QCOMPARE(int(AntalRatt), 2);
    }

    void pauseTicks_data()
    {
        QTest::addColumn<int>("pausTid");
        QTest::addColumn<int>("tickar");
        // Ten ticks per second of PausTid: 3 seconds take 30 tick calls, and 9 seconds take 90.
        QTest::newRow("3 seconds") << 3 << 30;
        QTest::newRow("9 seconds") << 9 << 90;
        // A pause time of zero ends at the very first tick.
        QTest::newRow("no pause: the first tick") << 0 << 1;
    }

    void pauseTicks()
    {
        QFETCH(int, pausTid);
        QFETCH(int, tickar);
        PausTid = pausTid;
        Postcykel c;
        c.nyPost();
        c.svara(false);
        QCOMPARE(c.gaVidare(true), E::Paus);
        QCOMPARE(c.lage(), L::Rattelse);
        // n counts tick calls, including the one that returns true, so it starts at 1 before the
        // loop.
        int n = 1;
        while (!c.tick())
            ++n;
        QCOMPARE(n, tickar);
    }

    void spaceEndsThePauseAtTheNextTick()
    {
        Postcykel c;
        c.nyPost();
        c.svara(false);
        c.gaVidare(true);
        // The pause is still running after its first tick.
        QVERIFY(!c.tick());
        c.mellanslag();
        // After mellanslag, the next tick ends the pause, however much of PausTid is left.
        QVERIFY(c.tick());
        // Space outside a pause does nothing.
        c.nyPost();
        c.mellanslag();
        // Space with no pause running leaves TimerTick at 0.
        QCOMPARE(TimerTick, 0);
    }

    void lastPauseEndsInTheEndPanel()
    {
        nyRunda(Ovningsrunda::Ovning, 1);
        Postcykel c;
        c.nyPost();
        c.svara(false);
        // In a one-item round, a wrong answer on the only item gives the pause before the end, not
        // the end itself.
        QCOMPARE(c.gaVidare(true), E::PausForeSlut);
        QVERIFY(c.pausPagar());
        QVERIFY(!c.slutpanelen());
        // A window may show its choices over the pause; the pause runs on.
        c.oppnaSlutpanelen();
        QVERIFY(c.slutpanelen());
        QCOMPARE(c.lage(), L::SlutPaus);
        while (!c.tick()) {
        }
        QCOMPARE(c.lage(), L::Slut);
        QVERIFY(c.slutpanelen());
    }

    void escapeInMidRound()
    {
        Postcykel c;
        c.nyPost();
        // Esc while an item is being asked opens the end panel in Avbrott. fortsatt returns to
        // Fragar and closes the panel.
        QVERIFY(c.avbryt());
        QCOMPARE(c.lage(), L::Avbrott);
        QVERIFY(c.slutpanelen());
        c.fortsatt();
        QCOMPARE(c.lage(), L::Fragar);
        QVERIFY(!c.slutpanelen());
    }

    void escapeInThePause()
    {
        // Esc in the pause stops it under the end panel; the item has its
        // answer, so what goes on is the next item.
        Postcykel c;
        c.nyPost();
        c.svara(false);
        QCOMPARE(c.gaVidare(true), E::Paus);
        // Esc during the answered item's pause stops the pause. postBesvarad stays true until the
        // next nyPost clears it.
        QVERIFY(c.avbryt());
        QCOMPARE(c.lage(), L::Avbrott);
        QVERIFY(!c.pausPagar());
        QVERIFY(c.postBesvarad());
        c.nyPost();
        QVERIFY(!c.postBesvarad());
        // A pause of the window's own (the first of two answers) goes on
        // after the panel, the item still waiting for its answer.
        c.borjaPaus();
        QVERIFY(c.avbryt());
        c.fortsatt();
        QCOMPARE(c.lage(), L::Rattelse);
        QVERIFY(!c.postBesvarad());
    }

    void goodPracticeRound_data()
    {
        QTest::addColumn<int>("lage");
        QTest::addColumn<int>("felRunda");
        QTest::addColumn<int>("ratt");
        QTest::addColumn<bool>("god");
        // Modes 3 and 4 need at least 8 right. 7 is too few.
        QTest::newRow("first practice, 8 right") << 3 << 0 << 8 << true;
        QTest::newRow("second practice, 8 right") << 4 << 0 << 8 << true;
        QTest::newRow("7 right") << 3 << 0 << 7 << false;
        QTest::newRow("20 right") << 4 << 0 << 20 << true;
        // A nonzero FelRunda makes the round not good, even with 10 right in mode 3.
        QTest::newRow("in an error round") << 3 << 1 << 10 << false;
        QTest::newRow("the error round's mode") << 5 << 0 << 10 << false;
        QTest::newRow("practice outside diagnosis") << 0 << 0 << 10 << false;
        QTest::newRow("a test") << 2 << 0 << 20 << false;
    }
    void goodPracticeRound()
    {
        QFETCH(int, lage);
        QFETCH(int, felRunda);
        QFETCH(int, ratt);
        QFETCH(bool, god);
        nyRunda(quint8(lage), 20);
        // FelRunda and AntalRatt are set directly after nyRunda, since godOvningsrunda is checked
        // only against these globals and the mode.
        FelRunda = quint8(felRunda);
        AntalRatt = quint16(ratt);
        QCOMPARE(Ovningsrunda::godOvningsrunda(), god);
    }

    void helpCostsTheCount_data()
    {
        QTest::addColumn<int>("lage");
        QTest::addColumn<QString>("hjalp"); // 1, 2: hints; l: the lamp
        QTest::addColumn<bool>("raknas");
        QTest::addColumn<bool>("nastaRaknas"); // the next item, the lamp left on

        // In plain practice (mode 0), hints and the lamp never cost the item its count.
        QTest::newRow("practice, both hints") << 0 << "12" << true << true;
        QTest::newRow("practice, lamp") << 0 << "l" << true << true;
        // In a test, the first hint costs the count but the second one alone does not.
        QTest::newRow("test, first hint") << 2 << "1" << false << true;
        QTest::newRow("test, second hint only") << 2 << "2" << true << true;
        QTest::newRow("diagnosis practice, first hint") << 3 << "1" << false << true;
        QTest::newRow("diagnosis practice, second hint") << 4 << "2" << false << true;
        // In modes 3 and 4, a lamp left on also costs the next item its count.
        QTest::newRow("diagnosis practice, lamp") << 3 << "l" << false << false;
        QTest::newRow("later practice round, lamp") << 4 << "l" << false << false;
        QTest::newRow("error round, lamp") << 5 << "l" << true << true;
    }

    void helpCostsTheCount()
    {
        QFETCH(int, lage);
        QFETCH(QString, hjalp);
        QFETCH(bool, raknas);
        QFETCH(bool, nastaRaknas);

        nyRunda(quint8(lage), 10);
        Postcykel c;
        // Two hints exist, so both visaForstaLedtraden and visaAndraLedtraden have something to
        // show.
        c.AntalLedtradar = 2;
        c.nyPost();
        // A fresh item counts before any help is asked for.
        QVERIFY(c.raknas());
        for (const QChar h : hjalp) {
            if (h == QLatin1Char('1'))
                c.visaForstaLedtraden();
            else if (h == QLatin1Char('2'))
                c.visaAndraLedtraden();
            else
                c.slaPaLampan();
        }
        QCOMPARE(c.raknas(), raknas);
        c.svara(true);
        // A right answer adds to AntalRatt only if the item still counts.
        QCOMPARE(int(AntalRatt), raknas ? 1 : 0);
        c.gaVidare(false);
        c.nyPost();
        QCOMPARE(c.raknas(), nastaRaknas);
        // Switched off, the lamp costs no later item.
        c.slackLampan();
        c.nyPost();
        QVERIFY(c.raknas());
    }

    void hintButtonForOneOrTwoHints_data()
    {
        QTest::addColumn<int>("ledtradar");
        QTest::addColumn<bool>("knapp");
        // The hint button is offered for one or two hints only. Zero or three give none.
        QTest::newRow("none") << 0 << false;
        QTest::newRow("one") << 1 << true;
        QTest::newRow("two") << 2 << true;
        QTest::newRow("three offer none") << 3 << false;
    }

    void hintButtonForOneOrTwoHints()
    {
        QFETCH(int, ledtradar);
        QFETCH(bool, knapp);
        Postcykel c;
        c.AntalLedtradar = ledtradar;
        QCOMPARE(c.ledtradKnapp(), knapp);
    }

    void levelLadder_data()
    {
        QTest::addColumn<bool>("passeras"); // the top is passed, else its run starts again
        QTest::addColumn<int>("nivaer");
        QTest::addColumn<int>("fran");      // the level at the start, fetched or 1
        QTest::addColumn<int>("franRad");   // the run kept with it
        QTest::addColumn<QString>("svar");
        QTest::addColumn<int>("niva");
        QTest::addColumn<int>("rad");
        QTest::addColumn<QString>("flyttad"); // per answer: + up, - down, . stays

        // From level 1 with no run, the third right answer moves up, and the run starts again at
        // 0.
        QTest::newRow("three right go up") << false << 5 << 1 << 0 << "rrr" << 2 << 0 << "..+";
        QTest::newRow("six right go up twice") << false << 5 << 1 << 0 << "rrrrrr" << 3 << 0 << "..+..+";
        QTest::newRow("a wrong one goes down") << false << 5 << 3 << 0 << "rrf" << 2 << 0 << "..-";
        // A wrong answer moves down from 3 to 2 and clears the run. The next right answer starts a
        // run of 1.
        QTest::newRow("down, then the run again") << false << 5 << 3 << 0 << "rrfr" << 2 << 1 << "..-.";
        // At level 1 there is nowhere lower to go, so the wrong answer moves nothing and the run
        // of 2 stays.
        QTest::newRow("a wrong one at level 1 keeps the run") << false << 5 << 1 << 0 << "rrf" << 1 << 2 << "...";
        // With BorjarOm at the top (3 of 3), three right answers restart the run instead of
        // climbing. The fourth starts a new run of 1.
        QTest::newRow("the top starts its run again") << false << 3 << 3 << 0 << "rrrr" << 3 << 1 << "....";
        QTest::newRow("the top is passed") << true << 3 << 3 << 0 << "rrr" << 4 << 0 << "..+";
        // Once past the top with Passeras, the level stays at 4 and the run just grows to 4.
        QTest::newRow("past the top the run only counts") << true << 3 << 4 << 0 << "rrrr" << 4 << 4 << "....";
        // Starting at 4 with a saved run of 2, one right answer completes three and moves up to 5.
        QTest::newRow("a saved level fetched, its run kept") << false << 5 << 4 << 2 << "r" << 5 << 0 << "+";
        QTest::newRow("a saved level fetched, then wrong") << false << 5 << 4 << 2 << "ff" << 2 << 0 << "--";
        // With a single level, the first wrong answer changes nothing at level 1. Three right
        // answers then pass the top to level 2.
        QTest::newRow("one level only") << true << 1 << 1 << 0 << "frrr" << 2 << 0 << "...+";
    }

    void levelLadder()
    {
        QFETCH(bool, passeras);
        QFETCH(int, nivaer);
        QFETCH(int, fran);
        QFETCH(int, franRad);
        QFETCH(QString, svar);
        QFETCH(int, niva);
        QFETCH(int, rad);
        QFETCH(QString, flyttad);

        qint32 steg = 0;
        using T = Ovningsrunda::Nivastege::Toppen;
        // stege writes its level into the test's steg. borjaOm sets steg to 1 and clears
        // AntalRatt, as the two checks below show.
        Ovningsrunda::Nivastege stege(steg, passeras ? T::Passeras : T::BorjarOm);
        stege.borjaOm();
        QCOMPARE(steg, 1);
        QCOMPARE(int(AntalRatt), 0);
        steg = fran;
        // The run is held in AntalRatt, so a saved run is set there directly.
        AntalRatt = quint16(franRad);
        AntalFel = 0;
        Postcykel c;
        QString foljd;
        for (const QChar s : svar) {
            c.nyPost();
            const bool ratt = s == QLatin1Char('r');
            const int fore = steg;
            // svaraSteg returns true only when the level moved. Comparing with the level before
            // the answer tells up from down.
            foljd += c.svaraSteg(stege, ratt, nivaer) ? (steg > fore ? QLatin1Char('+') : QLatin1Char('-'))
                                                      : QLatin1Char('.');
            // Each ladder answer sets RattSvarFlagga to 1 for right and 0 for wrong.
            QCOMPARE(int(RattSvarFlagga), ratt ? 1 : 0);
        }
        QCOMPARE(foljd, flyttad);
        QCOMPARE(steg, niva);
        QCOMPARE(int(stege.rad()), rad);
        QCOMPARE(int(AntalFel), int(svar.count(QLatin1Char('f'))));
        // klattrad is true only when the level has gone past the ladder's nivaer.
        QCOMPARE(stege.klattrad(nivaer), niva > nivaer);
        QCOMPARE(FelPerLista[Lista], 0); // the ladder queues nothing
    }

    void levelLadderWaits_data()
    {
        QTest::addColumn<bool>("ratt");
        QTest::addColumn<int>("intervall");
        QTest::newRow("right: three ticks of 100 ms") << true << 100;
        QTest::newRow("wrong: three ticks of a second") << false << 1000;
    }

    void levelLadderWaits()
    {
        QFETCH(bool, ratt);
        QFETCH(int, intervall);
        PausTid = 9;
        // sattFastPaus replaces the 9 seconds with FastPausTid.
        Ovningsrunda::sattFastPaus();
        QCOMPARE(PausTid, Ovningsrunda::FastPausTid);
        qint32 steg = 1;
        Ovningsrunda::Nivastege stege(steg, Ovningsrunda::Nivastege::Toppen::BorjarOm);
        Postcykel c;
        c.nyPost();
        // The interval is 100 ms before any answer.
        QCOMPARE(c.tickIntervall(), 100);
        c.svaraSteg(stege, ratt, 5);
        QVERIFY(c.pausPagar());
        // The ladder's wait ticks every 100 ms after a right answer and every second after a wrong
        // one. Either way it ends on the third tick.
        QCOMPARE(c.tickIntervall(), intervall);
        int n = 1;
        while (!c.tick())
            ++n;
        QCOMPARE(n, 3);
        // Space ends the wait at the next tick; the next item is a round's
        // item again.
        c.nyPost();
        c.svaraSteg(stege, ratt, 5);
        c.mellanslag();
        // Space ends the ladder's wait at the next tick, as it does a round's pause.
        QVERIFY(c.tick());
        c.nyPost();
        // After the ladder's wait, a new item goes back to 100 ms ticks. Its ordinary wrong-answer
        // pause then takes the 30 ticks of the fixed pause time.
        QCOMPARE(c.tickIntervall(), 100);
        c.svara(false);
        c.gaVidare(true);
        n = 1;
        while (!c.tick())
            ++n;
        QCOMPARE(n, 30);
    }

    void rulesOfTheRunModes_data()
    {
        QTest::addColumn<int>("lage");
        QTest::addColumn<bool>("aster");
        QTest::addColumn<bool>("lampknapp");
        QTest::addColumn<bool>("fargas");
        QTest::addColumn<bool>("installningar");
        QTest::addColumn<bool>("rattaFel"); // with errors queued

        // The run-mode rules: columns for asterRaknas, lampknappErbjuds, lampanFargas,
        // harInstallningar and kanRattaFel with two errors queued.
        QTest::newRow("practice") << 0 << true << true << true << true << true;
        QTest::newRow("worksheet") << 1 << false << false << false << false << false;
        QTest::newRow("test") << 2 << false << false << false << true << false;
        QTest::newRow("diagnosis practice") << 3 << false << true << true << true << true;
        QTest::newRow("second practice round") << 4 << false << true << true << true << true;
        QTest::newRow("error round of diagnosis practice") << 5 << true << true << false << true << true;
    }

    void rulesOfTheRunModes()
    {
        QFETCH(int, lage);
        QFETCH(bool, aster);
        QFETCH(bool, lampknapp);
        QFETCH(bool, fargas);
        QFETCH(bool, installningar);
        QFETCH(bool, rattaFel);

        OvningsLage = quint8(lage);
        QCOMPARE(Postcykel::asterRaknas(), aster);
        QCOMPARE(Postcykel::lampknappErbjuds(), lampknapp);
        QCOMPARE(Postcykel::lampanFargas(), fargas);
        QCOMPARE(Postcykel::harInstallningar(), installningar);
        QCOMPARE(Postcykel::kanRattaFel(2), rattaFel);
        // With no errors queued, kanRattaFel is false in every mode.
        QVERIFY(!Postcykel::kanRattaFel(0)); // nothing to correct
    }
};

int main(int argc, char **argv)
{
    setTestEnvironment();
    QCoreApplication app(argc, argv);
    TestPostcykel tc;
    // qExec runs each private slot in turn, calling init before each one and expanding the _data
    // rows.
    return QTest::qExec(&tc, argc, argv);
}

#include "test_postcykel.moc"
