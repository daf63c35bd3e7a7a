// The duel against the computer: the name, the counts, the score squares,
// the end of a game, the pronunciation sounds and the pause panel, driven
// with keys and clicks as a pupil would.

#include "FakeSound.h"
#include "MessageRecorder.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "Typing.h"
#include "drills/vocabulary/TFalska.h"
#include "frame/TStallin.h"
#include "frame/datafiles.h"
#include "frame/fields.h"
#include "frame/randomorder.h"
#include "frame/startup.h"
#include "frame/vrsku1.h"
#include "platform/Cp1252.h"
#include "platform/ProgramPath.h"
#include "platform/ShapeWidget.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

// Fill of a won score square; gula() counts squares of this colour to read the scores off the
// screen.
const QColor kGul = bgrFarg(0x00FFFF);
// Fill that the last computer square, Shape[40], shows again once "Fortsetzen" has started a new
// game.
const QColor kBla = bgrFarg(0xFF0000);

// Twelve false-friend items; every third one is marked, once in small letters.
QStringList falskaVanner()
{
    // The second header line, marked with §, becomes the instruction label, as
    // nameIsAskedUntilGiven checks.
    QStringList l{QStringLiteral("$Falska vänner"), QStringLiteral("$§Wie viele falsche Freunde?")};
    for (int i = 1; i <= 12; ++i) {
        // Items 3, 6, 9 and 12 get the mark and the rest get "R", so 4 of 12 are marked; item 6
        // gets "f" so that oppna's upper-casing is put to use.
        const QString mark = i % 3 ? QStringLiteral("R") : (i == 6 ? QStringLiteral("f") : QStringLiteral("F"));
        // The multi-argument arg fills %2 and %3 together, e.g. i = 3 gives "das Wort3 =
        // ord3#F#Sinn3" and i = 1 gives "das Wort1 = ord1#R#" with an empty third field.
        l << QStringLiteral("das Wort%1 = ord%1#%2#%3").arg(i).arg(mark, i % 3 ? QString() : QStringLiteral("Sinn%1").arg(i));
    }
    return l;
}

// Pronunciation items: every second one is spoken with the mark.
QStringList uttal(const QString &mark, int n, bool alla)
{
    // With alla every item carries the mark; otherwise only odd items do, e.g. n = 9 gives items
    // 1, 3, 5, 7 and 9 marked and the four even ones "X".
    QStringList l{QStringLiteral("$Uttal"), QStringLiteral("$§Wie oft hört ihr es?")};
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("Wort%1#%2#svenska%1").arg(i).arg(alla || i % 2 ? mark : QStringLiteral("X"));
    return l;
}

// Counts the paint events of a widget.
struct PaintCounter : QObject
{
    // Installs itself on the widget so every event of it passes through eventFilter first.
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        // Returning false lets the paint reach the widget; the counter only watches.
        return false;
    }
    // Number of paint events seen since construction; compared before and after an update() to
    // prove the window repainted.
    int count = 0;
};

} // namespace

// Each test builds its own course in init and opens a fresh TFalska through oppna; both are
// dropped in cleanup, and the globals the window reads are set back there.
class TestTFalska : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestCourse> m_course;
    // Reset before a second oppna in one test, so only one window is alive at a time.
    std::unique_ptr<TFalska> m_w;
    QSet<QString> m_markerade; // the words that carry the mark

    // Sets the globals DataFilNamn and OvningsLage before Kolla, and returns nullptr when Kolla
    // refuses the file so callers can QVERIFY the result. The marked words are read straight from
    // the data file, apart from the window, so the tests can compute each round's right count
    // themselves.
    TFalska *oppna(const QString &fil)
    {
        DataFilNamn = fil;
        OvningsLage = 0;
        if (!Kolla(fil))
            return nullptr;
        // Cleared because one test can call oppna twice.
        m_markerade.clear();
        const QString sokvag = hittaDataFil(fil);
        QStringList rader;
        lasDataFil(sokvag, rader);
        // The mark depends on the program number of the file; for VRS31100 the items say "p" but
        // the window's Markor is "P".
        const QString mark = falskaMarkor(GeProgramtal(fil));
        for (const QString &r : rader) {
            if (!arPostRad(r))
                continue;
            str_postarray(r);
            // Upper-casing makes item 6's "f" count against the mark "F"; field 1 is the word as
            // Ord[] shows it.
            if (Cp1252::upper(postFalt(2)) == mark)
                m_markerade.insert(postFalt(1));
        }
        m_w = std::make_unique<TFalska>();
        m_w->FormCreate();
        m_w->show();
        // Keys sent with QTest::keyClick to the window need it to be the active one.
        QApplication::setActiveWindow(m_w.get());
        return m_w.get();
    }

    void namn(const QString &text)
    {
        // Cleared first because Edit1 may already hold the name offered from a previous game, and
        // typing would append to it.
        m_w->Edit1->clear();
        typeAnswer(m_w->Edit1, text);
    }

    // The right count of the round on screen.
    int ratt() const
    {
        // Ord[] is 1-based with five words per round; e.g. Ord texts "das Wort3 = ord3" and "das
        // Wort6 = ord6" among three unmarked ones give 2.
        int n = 0;
        for (int k = 1; k <= 5; ++k)
            if (m_markerade.contains(m_w->Ord[k]->text()))
                ++n;
        return n;
    }

    void tangent(Qt::Key key) { QTest::keyClick(m_w.get(), key); }
    // Digit keys 0 to 5 are the possible counts of a round of five.
    void svara(int n) { tangent(Qt::Key(Qt::Key_0 + n)); }
    // Answers 1 when the right count is 0 and 0 otherwise, so the answer always differs from the
    // right one.
    void svaraFel() { svara(ratt() == 0 ? 1 : 0); }

    // Squares 1 to 20 fill for the pupil and 21 to 40 for the computer, as the score tests show;
    // the range is inclusive at both ends.
    int gula(int fran, int till) const
    {
        int n = 0;
        for (int t = fran; t <= till; ++t)
            if (m_w->Shape[t]->brushColor() == kGul)
                ++n;
        return n;
    }

    static void installningarStangs()
    {
        // The click that opens the settings does not return while the modal dialog is open; the
        // zero timer runs inside the dialog's event loop and cancels it, so callers must call this
        // before the click.
        QTimer::singleShot(0, [] {
            if (auto *d = qobject_cast<TStallin *>(QApplication::activeModalWidget()))
                d->AvbrytButton->click();
        });
    }

private slots:
    void init()
    {
        // The same seed for every test, so the rounds the tests step through come in the same
        // order on each run.
        qputenv("VARMIKO_SEED", "3");
        m_course = std::make_unique<TestCourse>();
        m_course->write(QStringLiteral("DATA/VRS22000.DAT"), falskaVanner());
        m_course->write(QStringLiteral("DATA/VRS31100.DAT"), uttal(QStringLiteral("p"), 8, true));
        m_course->write(QStringLiteral("DATA/VRS31200.DAT"), uttal(QStringLiteral("T"), 9, false));
        // Nine sound files T312001.WAV to T312009.WAV, one per VRS31200 item: arg(i, 3, 10, '0')
        // pads 7 to "007", and the folder follows 31200 / 100 = 312.
        for (int i = 1; i <= 9; ++i)
            m_course->writeBytes(QStringLiteral("LJUD/T312/T312%1.WAV").arg(i, 3, 10, QLatin1Char('0')), "RIFF");
        m_course->write(QStringLiteral("DATA/VROM9001.LOV"), {QStringLiteral("Gut#gemacht#!")});
        m_course->activate();
        // An empty name makes the window ask for one; SpelarNamn outlives the window.
        SpelarNamn[1].clear();
        BildInst = 0;
        // Sound on and BildInst off for every test; cleanup sets both to 1 again since they are
        // globals.
        LjudInst = 1;
    }
    void cleanup()
    {
        m_w.reset();
        m_course.reset();
        LjudInst = 1;
        BildInst = 1;
    }

    void nameIsAskedUntilGiven()
    {
        QVERIFY(oppna(QStringLiteral("VRS22000.DAT")));
        QVERIFY(m_w->Panel3->isVisible());
        QVERIFY(!m_w->AntalPanel->isVisible());
        QCOMPARE(m_w->Overs1Label->text(), QStringLiteral("Falsche Freunde"));
        QCOMPARE(m_w->InstruktionsLabel->text(), QStringLiteral("Wie viele falsche Freunde?"));
        // Blank input counts as no name: the prompt grows by one "!" three times, then stays on
        // the Escape hint however often it is repeated.
        const QStringList vantade{QStringLiteral("Ditt namn tack!"), QStringLiteral("Ditt namn tack!!"),
                                  QStringLiteral("Ditt namn tack!!!"), QStringLiteral("Avbryt med Escape."),
                                  QStringLiteral("Avbryt med Escape.")};
        for (const QString &v : vantade) {
            namn(QStringLiteral("  "));
            QCOMPARE(m_w->Label3->text(), v);
        }
        namn(QStringLiteral("Jörg"));
        // The given name lands in the global, which is what the reopened window offers below.
        QCOMPARE(SpelarNamn[1], QStringLiteral("Jörg"));
        QCOMPARE(m_w->Label2->text(), QStringLiteral("Jörg"));
        QVERIFY(!m_w->Panel3->isVisible());
        QVERIFY(m_w->Poangpanel->isVisible() && m_w->AntalPanel->isVisible());
        QVERIFY(m_w->svarsknapparAktiva());
        // SvenskaButton shows in the pronunciation files; gameEnd and
        // pronunciationIsHeardAfterAWrongCount see it there.
        QVERIFY(!m_w->SvenskaButton->isVisible()); // only the pronunciation duel has it
        for (int k = 1; k <= 5; ++k)
            QVERIFY(m_w->Ord[k]->isVisible() && !m_w->Forklaring[k]->isVisible());

        // The name is offered again next time; Esc in the name box leaves.
        m_w.reset();
        QVERIFY(oppna(QStringLiteral("VRS22000.DAT")));
        QCOMPARE(m_w->Edit1->text(), QStringLiteral("Jörg"));
        QTest::keyClick(m_w->Edit1, Qt::Key_Escape);
        QVERIFY(!m_w->isVisible());
    }

    void countScoresForPupilOrComputer_data()
    {
        QTest::addColumn<bool>("rattSvar");
        QTest::newRow("right count") << true;
        QTest::newRow("wrong count") << false;
    }
    void countScoresForPupilOrComputer()
    {
        QFETCH(bool, rattSvar);
        QVERIFY(oppna(QStringLiteral("VRS22000.DAT")));
        namn(QStringLiteral("Anna"));
        // A round worth something shows what a right and a wrong count give.
        for (int i = 0; i < 10 && ratt() == 0; ++i) {
            svara(0);
            QVERIFY(m_w->svarsknapparAktiva());
        }
        const int n = ratt();
        QVERIFY(n > 0);
        QCOMPARE(m_w->RattAntal, n);
        if (rattSvar) {
            svara(n);
            // A right count adds n to the pupil and fills the first n pupil squares, e.g. n = 2
            // fills squares 1 and 2.
            QCOMPARE(m_w->SpelarPoang, n);
            QCOMPARE(gula(1, 20), n);
            QCOMPARE(gula(1, n), n);
            QCOMPARE(m_w->DatorPoang, 0);
            QVERIFY(m_w->svarsknapparAktiva()); // the next round at once
            QVERIFY(!m_w->NextButton->isVisible());
        } else {
            // A count one too high, except 5, which has no higher key and gets 4.
            svara(n == 5 ? 4 : n + 1);
            // A wrong count gives the computer the round's value n, filling squares 21 to 20 + n.
            QCOMPARE(m_w->DatorPoang, n);
            QCOMPARE(gula(21, 40), n);
            QCOMPARE(gula(21, 20 + n), n);
            QCOMPARE(m_w->SpelarPoang, 0);
            QVERIFY(m_w->SpeedPanel1->isVisible());
            QCOMPARE(m_w->SpeedPanel1->text(), QString::number(n));
            // SpeedButton[1] stands for the answer 0, so the panel with the right count n sits
            // over button n + 1, e.g. 2 over SpeedButton[3].
            QCOMPARE(m_w->SpeedPanel1->geometry(), m_w->SpeedButton[n + 1]->geometry());
            QVERIFY(!m_w->svarsknapparAktiva());
            QVERIFY(m_w->NextButton->isVisible());
            QVERIFY(!m_w->HoraButton->isVisible()); // no sounds for the false friends

            // The false friends show their meaning, the others stay.
            for (int k = 1; k <= 5; ++k) {
                const QString ord = m_w->RSvar[k]->text();
                QVERIFY(!m_w->Ord[k]->isVisible());
                if (m_markerade.contains(ord)) {
                    // The German half up to and including "=", e.g. "das Wort3 =" from "das Wort3
                    // = ord3".
                    const QString tysk = ord.left(ord.indexOf(QLatin1Char('=')) + 1);
                    QVERIFY(m_w->Forklaring[k]->isVisible());
                    QVERIFY2(m_w->Forklaring[k]->text().startsWith(tysk), qPrintable(m_w->Forklaring[k]->text()));
                    QVERIFY(m_w->Forklaring[k]->text().contains(QStringLiteral("Sinn")));
                } else {
                    QVERIFY(m_w->RSvar[k]->isVisible());
                }
            }

            // Digits are over for this round; "n" goes on.
            svara(n);
            QCOMPARE(m_w->SpelarPoang, 0);
            const qint32 fore = SlumpPosition[ListNummer];
            tangent(Qt::Key_N);
            QVERIFY(m_w->svarsknapparAktiva());
            QVERIFY(!m_w->SpeedPanel1->isVisible());
            // "n" moves the random position on by one round of five items.
            QCOMPARE(SlumpPosition[ListNummer], fore + 5);
        }
    }

    void roundsAreNotSkippedOrAnsweredTwice()
    {
        QVERIFY(oppna(QStringLiteral("VRS22000.DAT")));
        namn(QStringLiteral("Anna"));
        // "n" before the count does not skip the round.
        const qint32 fore = SlumpPosition[ListNummer];
        tangent(Qt::Key_N);
        QCOMPARE(SlumpPosition[ListNummer], fore);
        QVERIFY(m_w->svarsknapparAktiva());

        // Pausing an answered round does not open it for a second count.
        svaraFel();
        const int dator = m_w->DatorPoang;
        tangent(Qt::Key_Escape);
        QVERIFY(m_w->Escapepanel->isVisible());
        m_w->FortsattButton->click();
        QVERIFY(!m_w->Escapepanel->isVisible());
        QVERIFY(!m_w->svarsknapparAktiva());
        // Even the right count is refused once the round has its answer, so neither score moves.
        svara(ratt());
        QCOMPARE(m_w->SpelarPoang, 0);
        QCOMPARE(m_w->DatorPoang, dator);

        // Nor do the settings; they bring no sound button to the false friends.
        tangent(Qt::Key_Escape);
        // Cancels the settings dialog that BitBtn1 opens; must come before the click.
        installningarStangs();
        m_w->BitBtn1->click();
        QVERIFY(!m_w->Escapepanel->isVisible());
        QVERIFY(!m_w->svarsknapparAktiva());
        QVERIFY(!m_w->HoraButton->isVisible());
        // The decided round waits for "Weiter"; only its click opens the next one.
        m_w->NextButton->click();
        QVERIFY(m_w->svarsknapparAktiva());

        // An unanswered round paused and continued takes its count.
        tangent(Qt::Key_Escape);
        // The pause panel takes the answer buttons away; continuing gives them back because this
        // round had no count yet.
        QVERIFY(!m_w->svarsknapparAktiva());
        m_w->FortsattButton->click();
        QVERIFY(m_w->svarsknapparAktiva());
        tangent(Qt::Key_Escape);
        // The first Esc opened the pause panel; another Esc there leaves the window.
        tangent(Qt::Key_Escape); // the second one leaves
        QVERIFY(!m_w->isVisible());
    }

    // Whenever the round waits for "Weiter" the button has the focus, so
    // that Enter or Space goes on: after a wrong count, after the pause
    // panel and after the settings.
    void weiterHasTheFocusWhileTheRoundWaits()
    {
        QVERIFY(oppna(QStringLiteral("VRS22000.DAT")));
        namn(QStringLiteral("Anna"));
        // Keys go to the focused widget, or to the window if none, as a real keyboard would send
        // them.
        const auto fokus = [] { return QApplication::focusWidget(); };
        const auto tryck = [&](Qt::Key k) { QTest::keyClick(fokus() ? fokus() : m_w.get(), k); };

        // A wrong count, so the round stops and waits for "Weiter".
        tryck(Qt::Key(Qt::Key_0 + (ratt() == 0 ? 1 : 0)));
        QCOMPARE(fokus(), m_w->NextButton);
        tryck(Qt::Key_Return);
        QVERIFY(m_w->svarsknapparAktiva());
        QVERIFY(!m_w->NextButton->isVisible());

        tryck(Qt::Key(Qt::Key_0 + (ratt() == 0 ? 1 : 0)));
        QCOMPARE(fokus(), m_w->NextButton);
        tryck(Qt::Key_Escape);
        QVERIFY(m_w->Escapepanel->isVisible());
        QCOMPARE(fokus(), m_w->FortsattButton);
        tryck(Qt::Key_Return);
        QVERIFY(!m_w->Escapepanel->isVisible());
        QCOMPARE(fokus(), m_w->NextButton);

        tryck(Qt::Key_Escape);
        installningarStangs();
        m_w->BitBtn1->click();
        // Focus comes back to NextButton only after the cancelled dialog has closed, hence the
        // retrying compare.
        QTRY_COMPARE(fokus(), m_w->NextButton);
        tryck(Qt::Key_Space);
        QVERIFY(m_w->svarsknapparAktiva());

        // The game's keys still reach the window from the button.
        tryck(Qt::Key(Qt::Key_0 + (ratt() == 0 ? 1 : 0)));
        QCOMPARE(fokus(), m_w->NextButton);
        // "n" pressed on the focused button still reaches the game and starts the next round.
        tryck(Qt::Key_N);
        QVERIFY(m_w->svarsknapparAktiva());
    }

    void gameEnd_data()
    {
        QTest::addColumn<bool>("vinner");
        QTest::addColumn<QString>("text");
        QTest::newRow("won") << true << QStringLiteral("Herzlichen Glückwunsch, Anna! Du hast gewonnen.");
        QTest::newRow("lost") << false << QStringLiteral("Schade, Anna. Du hast gegen den Computer verloren.");
    }
    void gameEnd()
    {
        QFETCH(bool, vinner);
        QFETCH(QString, text);
        // Every item carries the mark ("p" counts as "P"): each round is worth 5.
        QVERIFY(oppna(QStringLiteral("VRS31100.DAT")));
        namn(QStringLiteral("Anna"));
        QCOMPARE(m_w->Markor, QStringLiteral("P"));
        QVERIFY(m_w->SvenskaButton->isVisible());
        // Starting the pupil at 18 lets one right round end the game: 18 + 5 = 23.
        m_w->SpelarPoang = 18;
        // At most four rounds: a lost game needs 4 × 5 = 20 computer points, and the loop stops as
        // soon as SpelSlut is set.
        for (int i = 0; i < 4 && !m_w->SpelSlut; ++i) {
            QCOMPARE(m_w->RattAntal, 5);
            if (vinner) {
                svara(5);
            } else {
                svara(3);
                // Only a running game has a next round to start.
                if (!m_w->SpelSlut)
                    m_w->NextButton->click();
            }
        }
        QVERIFY(m_w->SpelSlut);
        QCOMPARE(int(m_w->SpelarVann), vinner ? 1 : 0);
        if (vinner) {
            QCOMPARE(m_w->SpelarPoang, 23);
            // With 23 points only squares up to 20 exist, so of squares 19 and 20 both are filled
            // and nothing spills into the computer's row.
            QCOMPARE(gula(19, 20), 2); // the squares end at 20
            QCOMPARE(gula(21, 40), 0);
        } else {
            QCOMPARE(m_w->DatorPoang, 20);
            QCOMPARE(gula(21, 40), 20);
        }
        QVERIFY(m_w->LovordPanel->isVisible());
        QCOMPARE(m_w->LovordLabel1->text(), text);
        QVERIFY(!m_w->SvenskaButton->isVisible());
        QVERIFY(m_w->Escapepanel->isVisible());
        // At the end the pause panel opens with AvbrytButton focused, so Enter leaves.
        QCOMPARE(QApplication::focusWidget(), m_w->AvbrytButton);
        QVERIFY(!m_w->svarsknapparAktiva());
        QVERIFY(!m_w->NextButton->isVisible());

        // The settings keep the finished game behind its panel.
        installningarStangs();
        // Cancelled by the timer queued just before.
        m_w->BitBtn1->click();
        QVERIFY(m_w->Escapepanel->isVisible());
        QVERIFY(!m_w->svarsknapparAktiva());

        // "Fortsetzen" starts a new game.
        m_w->FortsattButton->click();
        QCOMPARE(m_w->SpelarPoang, 0);
        QCOMPARE(m_w->DatorPoang, 0);
        QCOMPARE(gula(1, 40), 0);
        QCOMPARE(m_w->Shape[40]->brushColor(), kBla);
        QVERIFY(!m_w->LovordPanel->isVisible());
        QVERIFY(m_w->SvenskaButton->isVisible());
        QVERIFY(m_w->svarsknapparAktiva());
    }

    void pronunciationIsHeardAfterAWrongCount()
    {
        FakeSound ljud;
        QVERIFY(oppna(QStringLiteral("VRS31200.DAT")));
        // The sound folder comes from the program number: 31200 / 100 = 312 gives "T312".
        QCOMPARE(LjudFilPrefix, QStringLiteral("T312"));
        namn(QStringLiteral("Anna"));
        QVERIFY(m_w->RegelButton->isVisible());
        svaraFel();
        QVERIFY(m_w->HoraButton->isVisible());
        // "H" repeats the last word heard; before any was played it plays nothing.
        tangent(Qt::Key_H); // nothing heard yet: nothing to repeat
        QVERIFY(ljud.calls().isEmpty());

        QTest::mouseClick(m_w->HoraButton, Qt::LeftButton);
        // HoraButton plays the round's five words in order, one call each.
        QCOMPARE(ljud.calls().size(), 5);
        for (int k = 1; k <= 5; ++k) {
            const QString vantad = ProgramPath::resolve(
                PCPath, QStringLiteral("\\LJUD\\T312\\T312%1.WAV").arg(m_w->OmgangsPoster[k], 3, 10, QLatin1Char('0')));
            QCOMPARE(ljud.calls()[k - 1].file, vantad);
            // Each word waits for the previous one to finish.
            QVERIFY(ljud.calls()[k - 1].wait); // one word after the other
        }
        QVERIFY(m_w->NextButton->isEnabled() && m_w->HoraButton->isEnabled());
        QVERIFY(!m_w->svarsknapparAktiva());
        tangent(Qt::Key_H);
        // "H" plays the last word again, the same file as the fifth call.
        QCOMPARE(ljud.calls().size(), 6);
        QCOMPARE(ljud.calls().last().file, ljud.calls()[4].file);

        // "&Schwedisch" shows the translations right of the widest word.
        m_w->SvenskaButton->click();
        int bredast = 0;
        for (int k = 1; k <= 5; ++k)
            bredast = qMax(bredast, m_w->Ord[k]->width());
        for (int k = 1; k <= 5; ++k) {
            QVERIFY(m_w->Forklaring[k]->isVisible());
            QVERIFY(m_w->Forklaring[k]->text().startsWith(QStringLiteral("svenska")));
            QCOMPARE(m_w->Forklaring[k]->x(), m_w->Ord[1]->x() + bredast + 100);
        }

        // With the sound off there is nothing to hear.
        tangent(Qt::Key_N);
        QVERIFY(!m_w->HoraButton->isVisible());
        // With the sound setting off a wrong count brings no HoraButton and plays nothing.
        LjudInst = 0;
        svaraFel();
        QVERIFY(m_w->NextButton->isVisible());
        QVERIFY(!m_w->HoraButton->isVisible());
        QCOMPARE(ljud.calls().size(), 6);
    }

    // While a word of "Hören" is waited for, the window repaints and takes
    // keys; Esc, or closing the window, stops it at once, and the other four
    // words are not played.
    void escOrClosingEndsTheWaitForTheWords_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("Esc") << false;
        QTest::newRow("closing the window") << true;
    }
    void escOrClosingEndsTheWaitForTheWords()
    {
        QFETCH(bool, closing);
        FakeSound ljud;
        // The fake sound keeps each wait open, so the first word never ends on its own and the
        // test can act during it.
        ljud.holdWaits(true);
        QVERIFY(oppna(QStringLiteral("VRS31200.DAT")));
        namn(QStringLiteral("Anna"));
        svaraFel();
        PaintCounter malningar(m_w.get());
        int malningarUnderVantan = -1;
        QTimer underVantan;
        // Runs inside the wait's event loop: the first tick after the first call records the paint
        // count and asks for a repaint, a later tick that sees the count grown proves the window
        // painted during the wait, and only then ends the wait.
        connect(&underVantan, &QTimer::timeout, m_w.get(), [&] {
            if (ljud.calls().size() != 1)
                return; // the first word is not yet asked for
            if (malningarUnderVantan < 0) {
                malningarUnderVantan = malningar.count;
                m_w->update();
                return;
            }
            if (malningar.count == malningarUnderVantan)
                return;
            underVantan.stop();
            if (closing)
                m_w->close();
            else
                tangent(Qt::Key_Escape);
        });
        // Started before the click, because the click does not return until the wait ends.
        underVantan.start(0);
        QTest::mouseClick(m_w->HoraButton, Qt::LeftButton);
        // The timer having stopped shows the check ran inside the wait.
        QVERIFY(!underVantan.isActive());
        // One call only: ending the wait drops the four remaining words.
        QCOMPARE(ljud.calls().size(), 1);
        QVERIFY(ljud.calls()[0].stopped);
        if (closing) {
            QVERIFY(!m_w->isVisible());
            return;
        }
        QVERIFY(m_w->Escapepanel->isVisible());
        QCOMPARE(QApplication::focusWidget(), m_w->FortsattButton);
        // Back in the game the words can be heard again, or the next round had.
        m_w->FortsattButton->click();
        QVERIFY(m_w->NextButton->isEnabled() && m_w->HoraButton->isEnabled());
        // Waits end at once from here, so all five words play.
        ljud.holdWaits(false);
        QTest::mouseClick(m_w->HoraButton, Qt::LeftButton);
        // One stopped call plus a full five gives six.
        QCOMPARE(ljud.calls().size(), 6);
    }

    void bundledDuels_data()
    {
        QTest::addColumn<QString>("fil");
        QTest::newRow("false friends") << "VRS22000.DAT";
        QTest::newRow("b") << "VRS31100.DAT";
        QTest::newRow("d") << "VRS31200.DAT";
        QTest::newRow("g") << "VRS31300.DAT";
        QTest::newRow("s") << "VRS31400.DAT";
    }
    void bundledDuels()
    {
        QFETCH(QString, fil);
        // Uses the data files shipped with the program rather than fixtures; MessageRecorder
        // collects any message they cause.
        activateBundledCourse();
        MessageRecorder meddelanden;
        QVERIFY(Kolla(fil));
        const qint32 antal = PostAntal[ListNummer];
        // At least 14 items, so a game has enough distinct rounds of five.
        QVERIFY(antal >= 14);
        const quint16 tal = GeProgramtal(fil);
        const QString mark = falskaMarkor(tal);
        // Sound lengths are checked only where espeak-ng is on the PATH.
        const bool ljud = !QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty();
        int markerade = 0;
        for (qint32 n = 1; n <= antal; ++n) {
            QVERIFY(haemtaord(fil, n));
            str_postarray(PostRad);
            // The same test of the mark as oppna uses, upper-casing so small letters count.
            const bool markerad = Cp1252::upper(postFalt(2)) == mark;
            markerade += markerad ? 1 : 0;
            QVERIFY2(!postFalt(2).isEmpty(), qPrintable(PostRad));
            // The false-friend file needs "word = word" in field 1 and a meaning for each marked
            // item; the pronunciation files need a translation in field 3.
            if (tal == 22000) {
                QVERIFY2(postFalt(1).contains(QStringLiteral(" = ")), qPrintable(PostRad));
                QVERIFY2(!markerad || !postFalt(3).isEmpty(), qPrintable(PostRad));
            } else {
                QVERIFY2(!postFalt(3).isEmpty(), qPrintable(PostRad));
                if (ljud) {
                    const QString wav = ProgramPath::resolve(
                        PCPath, QStringLiteral("\\LJUD\\T%1\\T%1%2.WAV").arg(tal / 100).arg(n, 3, 10, QLatin1Char('0')));
                    QVERIFY2(Sound::wavLength(wav) > 100, qPrintable(postFalt(1)));
                }
            }
        }
        // Rounds of five must be worth something and not always everything.
        QVERIFY(markerade >= antal / 3 && markerade <= antal * 2 / 3);
        // Loading the files may show no message at all.
        QCOMPARE(meddelanden.texts(), QStringList());
    }
};

VARMIKO_TEST_MAIN(TestTFalska)
#include "test_tfalska.moc"
