// Esc in the pause after a wrong answer, in every exercise window built on
// the typed-answer window: the end panel comes up over the item and stays,
// and no item is asked behind it, long after the pause would have ended.

#include "ExerciseWindow.h"
#include "FakeSound.h"
#include "FrageOvning.h"
#include "MessageRecorder.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "Typing.h"
#include "WordLists.h"
#include "drills/grammar/TFLERBAR.h"
#include "drills/grammar/TPassAkt.h"
#include "drills/grammar/TSats.h"
#include "drills/grammar/TStegran.h"
#include "drills/vocabulary/TBilden.h"
#include "drills/vocabulary/TBildvis.h"
#include "drills/vocabulary/TDinaOrd.h"
#include "drills/vocabulary/TFalska.h"
#include "drills/vocabulary/dinaordlistor.h"
#include "drills/writing/TDiktam.h"
#include "drills/writing/TKlockan.h"
#include "drills/writing/TSKRIV.h"
#include "drills/writing/TSkrivinf.h"
#include "drills/writing/Tskriv2.h"
#include "frame/fields.h"
#include "frame/vrsku1.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

// Returns the header lines followed by n rows, each the pattern with %1 replaced by its index from
// 1; for example med(kopf, "Wort %1#ord %1", 2) gives the two header lines, then "Wort 1#ord 1"
// and "Wort 2#ord 2". With n of 0 only the header comes back.
QStringList med(const QStringList &huvud, const QString &rad, int n)
{
    QStringList l = huvud;
    for (int i = 1; i <= n; ++i)
        l << rad.arg(i);
    return l;
}

// Drops part del of the sentence on box ruta, as the mouse would.
bool slapp(TSats *w, int del, int ruta)
{
    // The drag data comes from the window itself for part Men[del], so the box sees the same
    // format a real drag carries. The unique_ptr frees it after the three events, which only
    // borrow it.
    std::unique_ptr<QMimeData> mime(w->delMimeData(w->Men[del]));
    QWidget *mal = w->Memo[ruta];
    const QPoint p = mal->rect().center();
    // Enter, move and drop go to the centre of the box in the order a mouse drag sends them. Only
    // the drop's acceptance is returned.
    QDragEnterEvent in(p, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mal, &in);
    QDragMoveEvent over(p, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mal, &over);
    QDropEvent drop(QPointF(p), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mal, &drop);
    return drop.isAccepted();
}

// The box that takes part del.
int rutaFor(const TSats *w, int del)
{
    // Boxes are numbered from 1 through AntalRutor. The first box whose RutaDel holds del wins,
    // and 0 comes back when no box takes that part.
    for (int k = 1; k <= w->AntalRutor; ++k)
        if (w->RutaDel[k] == del)
            return k;
    return 0;
}

} // namespace

class TestEscapeInThePause : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestCourse> m_course;
    // Holds whichever window the current row opened, through its TSKRIV base, because every row's
    // step returns a TSKRIV pointer. cleanup releases it first, before the fake sound and the
    // course.
    std::unique_ptr<TSKRIV> m_w;
    // Created fresh in init and kept until cleanup.
    std::unique_ptr<FakeSound> m_ljud;

    // Opens fil in state 0 through openExercise and moves ownership into m_w. The pointer comes
    // back with its own type so each row can reach members of its subclass. On failure null is
    // returned and m_w keeps its old value.
    template <class W>
    W *oppna(const QString &fil)
    {
        std::unique_ptr<W> w;
        if (!openExercise(w, fil, 0))
            return nullptr;
        W *p = w.get();
        m_w = std::move(w);
        return p;
    }

    // Opens the window of the row and answers its first item wrongly.
    using Steg = std::function<TSKRIV *(TestEscapeInThePause &)>;
    // Maps each row name to a step that opens that window and answers its first item wrongly. The
    // data function takes its rows from these keys, so they come out in QMap's sorted order. The
    // map is built anew on each call.
    static QMap<QString, Steg> fonster()
    {
        // Waits until the edit is enabled, then types the wrong word "falsch". If the QTRY times
        // out, only this lambda returns, so the test method checks currentTestFailed afterwards.
        const auto skriv = [](QLineEdit *e) {
            QTRY_VERIFY(e->isEnabled());
            typeAnswer(e, QStringLiteral("falsch"));
        };
        return {
            {QStringLiteral("TSKRIV"),
             [skriv](TestEscapeInThePause &t) -> TSKRIV * {
                 auto *w = t.oppna<TSKRIV>(QStringLiteral("VRS41000.DAT"));
                 skriv(w->Edit1);
                 return w;
             }},
            {QStringLiteral("Tskriv2"),
             [](TestEscapeInThePause &t) -> TSKRIV * {
                 auto *w = t.oppna<Tskriv2>(QStringLiteral("VRS52100.DAT"));
                 // This window takes the answer in two edits. Only the second is finished with
                 // Enter.
                 typeAnswer(w->Edit1, QStringLiteral("falsch"));
                 typeAndEnter(w->Edit2, QStringLiteral("falsch"));
                 return w;
             }},
            {QStringLiteral("TSkrivinf"),
             [skriv](TestEscapeInThePause &t) -> TSKRIV * {
                 auto *w = t.oppna<TSkrivinf>(QStringLiteral("VRS53200.DAT"));
                 skriv(w->Edit1);
                 return w;
             }},
            {QStringLiteral("TDiktam"),
             [skriv](TestEscapeInThePause &t) -> TSKRIV * {
                 auto *w = t.oppna<TDiktam>(QStringLiteral("VRS43000.DAT"));
                 skriv(w->Edit1);
                 return w;
             }},
            {QStringLiteral("TKlockan"),
             [skriv](TestEscapeInThePause &t) -> TSKRIV * {
                 auto *w = t.oppna<TKlockan>(QStringLiteral("VRS53300.DAT"));
                 skriv(w->Edit1);
                 return w;
             }},
            {QStringLiteral("TStegran"),
             [](TestEscapeInThePause &t) -> TSKRIV * {
                 auto *w = t.oppna<TStegran>(QStringLiteral("VRS53100.DAT"));
                 // Typed with Enter at once, without the wait for an enabled edit that the other
                 // typed rows use.
                 typeAndEnter(w->Edit1, QStringLiteral("falsch"));
                 return w;
             }},
            {QStringLiteral("TBilden"),
             [skriv](TestEscapeInThePause &t) -> TSKRIV * {
                 auto *w = t.oppna<TBilden>(QStringLiteral("VRS21304.DAT"));
                 skriv(w->Edit1);
                 return w;
             }},
            {QStringLiteral("TFLERBAR"),
             [](TestEscapeInThePause &t) -> TSKRIV * {
                 auto *w = t.oppna<TFLERBAR>(QStringLiteral("VRS55110.DAT"));
                 // Clicks the first word panel, from 1 through AntalSvarsord, whose text differs
                 // from KorrektSvarLabel's, so the choice is wrong. If every panel matches,
                 // nothing is clicked.
                 for (int k = 1; k <= w->AntalSvarsord; ++k)
                     if (w->OrdPanel[k]->text() != w->KorrektSvarLabel->text()) {
                         QTest::mouseClick(w->OrdPanel[k], Qt::LeftButton);
                         break;
                     }
                 return w;
             }},
            {QStringLiteral("TPassAkt"),
             [](TestEscapeInThePause &t) -> TSKRIV * {
                 auto *w = t.oppna<TPassAkt>(QStringLiteral("VRS56710.DAT"));
                 // Clicks the first alternative whose text differs from postFalt(2) of the current
                 // item, giving a wrong pick.
                 for (int k = 1; k <= w->AntalPassAktAlternativ; ++k)
                     if (w->AlternativPanel[k]->text() != postFalt(2)) {
                         QTest::mouseClick(w->AlternativPanel[k], Qt::LeftButton);
                         break;
                     }
                 return w;
             }},
            {QStringLiteral("TSats"),
             [](TestEscapeInThePause &t) -> TSKRIV * {
                 // A part dropped on a wrong box first: the item counts wrong.
                 auto *w = t.oppna<TSats>(QStringLiteral("VRS57300.DAT"));
                 // Part 1 first goes onto the box of part 2. Then parts 1 through 4 go onto their
                 // own boxes, one per field S, P, DO and AO of the fixture sentence, so the item
                 // is finished with one wrong drop on record.
                 slapp(w, 1, rutaFor(w, 2));
                 for (int del = 1; del <= 4; ++del)
                     slapp(w, del, rutaFor(w, del));
                 return w;
             }},
            {QStringLiteral("TBildvis"),
             [](TestEscapeInThePause &t) -> TSKRIV * {
                 auto *w = t.oppna<TBildvis>(QStringLiteral("VRS21520.DAT"));
                 // Presses 1, or 2 when RattPosition is 1, so the key never names the right
                 // position.
                 QTest::keyClick(w, Qt::Key(Qt::Key_1 + (w->RattPosition == 1 ? 1 : 0)));
                 return w;
             }},
            {QStringLiteral("TDinaOrd"),
             [skriv](TestEscapeInThePause &t) -> TSKRIV * {
                 // The word lists are not opened through oppna, so ownership is moved into m_w by
                 // hand below. A name goes into Edit2 before the wrong answer goes into Edit1.
                 auto w = openWordLists(AllmannaGlosor, 0);
                 typeAndEnter(w->Edit2, QStringLiteral("Anna"));
                 skriv(w->Edit1);
                 t.m_w = std::move(w);
                 return t.m_w.get();
             }},
            {QStringLiteral("TFalska"),
             [](TestEscapeInThePause &t) -> TSKRIV * {
                 // A wrong count: the round waits for "Weiter".
                 auto *w = t.oppna<TFalska>(QStringLiteral("VRS22000.DAT"));
                 // The name is typed without Enter. The count key is 0, or 1 when RattAntal is 0,
                 // so it never equals the right count.
                 typeAnswer(w->Edit1, QStringLiteral("Anna"));
                 QTest::keyClick(w, Qt::Key(Qt::Key_0 + (w->RattAntal == 0 ? 1 : 0)));
                 return w;
             }},
        };
    }

private slots:
    void init()
    {
        // A fixed value is set before the course and any window exist, so every run starts from
        // the same setting.
        qputenv("VARMIKO_SEED", "5");
        m_course = std::make_unique<TestCourse>();
        // Two header lines head every fixture except the sentence-parts file, which gets only its
        // own heading.
        const QStringList kopf{QStringLiteral("$Übung"), QStringLiteral("$§Tut es.")};
        m_course->write(QStringLiteral("DATA/VRS41000.DAT"), frageOvning(12, kopf));
        m_course->write(QStringLiteral("DATA/VRS52100.DAT"), med(kopf, QStringLiteral("Wort %1#erste %1#zweite %1#ord %1"), 12));
        m_course->write(QStringLiteral("DATA/VRS53200.DAT"),
                        med(kopf, QStringLiteral("Mening %1 med <ord>.#Satz %1 mit <Wort%1> hier."), 12));
        m_course->write(QStringLiteral("DATA/VRS43000.DAT"), med(kopf, QStringLiteral("Wort %1#ord %1"), 12));
        // Writes one sound file per dictation item, each holding only the four bytes "RIFF". The
        // index is padded to three digits, so i = 7 gives LJUD/T430/T430007.WAV.
        for (int i = 1; i <= 12; ++i)
            m_course->writeBytes(QStringLiteral("LJUD/T430/T430%1.WAV").arg(i, 3, 10, QLatin1Char('0')), "RIFF");
        m_course->write(QStringLiteral("DATA/VRS53300.DAT"), med(kopf, QStringLiteral("Uhr %1#&Zeit %1"), 12));
        // This file has only six rows.
        m_course->write(QStringLiteral("DATA/VRS53100.DAT"), med(kopf, QStringLiteral("1Aufgabe %1#antwort %1"), 6));
        m_course->write(QStringLiteral("DATA/VRS21304.DAT"), med(kopf, QStringLiteral("Was ist Nummer %1?#die Antwort %1"), 12));
        // Twelve sentences, four for each of three articles, so the word panels hold different
        // articles.
        m_course->write(QStringLiteral("DATA/VRS55110.DAT"),
                        med(kopf, QStringLiteral("Hier ist <der> Tisch %1."), 4)
                            + med({}, QStringLiteral("Wo ist <die> Lampe %1?"), 4)
                            + med({}, QStringLiteral("Da liegt <das> Buch %1."), 4));
        m_course->write(QStringLiteral("DATA/VRS56710.DAT"),
                        med(kopf, QStringLiteral("Der Brief %1 wird geschrieben.#passiv#aktiv"), 12));
        m_course->write(QStringLiteral("DATA/VRS57300.DAT"),
                        med({QStringLiteral("$Satzglieder")},
                            QStringLiteral("<Frau %1> <gibt> <dem Kind> <einen Ball>.#S#P#DO#AO"), 12));
        m_course->write(QStringLiteral("DATA/VRS21520.DAT"),
                        med(kopf, QStringLiteral("das Tier%1#der Falsch%1#die Falsch%1#djur%1"), 12));
        m_course->write(QStringLiteral("DATA/VRSK1.vr1"), med({}, QStringLiteral("Wort %1#ord %1"), 12));
        // Six rows marked F with a third field, then six marked R.
        m_course->write(QStringLiteral("DATA/VRS22000.DAT"),
                        med(kopf, QStringLiteral("das Wort%1 = ord%1#F#Sinn%1"), 6)
                            + med({}, QStringLiteral("die Sache%1 = sak%1#R"), 6));
        // RESULTAT is created before the course is activated.
        m_course->mkdir(QStringLiteral("RESULTAT"));
        m_course->activate();
        m_ljud = std::make_unique<FakeSound>();
        // A one-second pause after a wrong answer. The test waits (PausTid + 1) seconds, so its
        // wait outlasts the pause.
        PausTid = 1;
        BildInst = 0;
        LjudInst = 1;
        DiktamVisning = 0;
        DiagnosPathKlar = 0;
        ScoreDirectoryOk = 1;
        // The player name starts empty in every row.
        SpelarNamn[1].clear();
    }
    void cleanup()
    {
        // Teardown runs window, then sound, then course. OvningsLage goes back to 0 for the next
        // row.
        m_w.reset();
        m_ljud.reset();
        m_course.reset();
        OvningsLage = 0;
    }

    void thePanelStaysAndNoItemIsAsked_data()
    {
        QTest::addColumn<QString>("fonster");
        // Makes one data row per key of fonster(), named by the key.
        for (const QString &namn : fonster().keys())
            QTest::newRow(qPrintable(namn)) << namn;
    }
    void thePanelStaysAndNoItemIsAsked()
    {
        QFETCH(QString, fonster);
        MessageRecorder meddelanden;
        // Runs this row's step on the test object. It returns the opened window already answered
        // wrongly.
        TSKRIV *w = TestEscapeInThePause::fonster().value(fonster)(*this);
        QVERIFY(w);
        // A QTRY failure inside a step ends only that lambda, so this stops the row before it
        // checks a window in the wrong state.
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(w->isVisible());
        QVERIFY(!w->Panel1->isVisible());
        // The wrong answer is taken, and its pause runs (the sentence-parts
        // window has none inside a round: its next item is asked at once).
        QCOMPARE(int(RattSvarFlagga), 0);
        // The pause must be running for every row except TSats.
        QCOMPARE(w->cykel().pausPagar(), fonster != QLatin1String("TSats"));

        // Esc goes to the focused control, as a real key press would, or to the window when
        // nothing has focus.
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : w, Qt::Key_Escape);
        QVERIFY(w->Panel1->isVisible());
        QCOMPARE(w->cykel().lage(), Postcykel::Lage::Avbrott);
        // The item text and number at the moment of Esc are kept, to compare after the wait.
        const QString post = PostRad;
        const quint16 nummer = PostNummer;

        // Past the end of the pause the panel is still up over the same item.
        QTest::qWait((PausTid + 1) * 1000);
        QVERIFY(w->isVisible());
        QVERIFY(w->Panel1->isVisible());
        QCOMPARE(w->cykel().lage(), Postcykel::Lage::Avbrott);
        // Unchanged PostRad and PostNummer show that no later item was posted behind the panel.
        QCOMPARE(PostRad, post);
        QCOMPARE(PostNummer, nummer);
    }
};

VARMIKO_TEST_MAIN(TestEscapeInThePause)
#include "test_escapeinthepause.moc"
