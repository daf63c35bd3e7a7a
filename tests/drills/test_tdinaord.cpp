// The word-list trainer "Dina ord", driven as a pupil and a teacher would:
// choosing a list, the name, a round against the stopwatch with its score,
// the pause, the error round, Esc, the record table and the worksheet.

#include "MessageRecorder.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "TestUtskrift.h"
#include "Typing.h"
#include "WorksheetPanels.h"
#include "drills/vocabulary/TDinaOrd.h"
#include "drills/vocabulary/dinaordlistor.h"
#include "frame/scale.h"
#include "frame/vrsku1.h"
#include "platform/ShapeWidget.h"
#include "results/TUtskrift.h"
#include "results/rekordtabell.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Twelve words "Wort A".."Wort L" with the answers "ord A".."ord L" (five
// letters each: a right answer in 5 seconds earns 95 points).
QStringList ordlista(int n, const QStringList &huvud = {})
{
    // Starts from the given header lines, so a list file can carry its instruction and comment
    // lines before the word pairs. Each pair is written as question, '#', answer; with n = 3 the
    // lines are "Wort A#ord A", "Wort B#ord B" and "Wort C#ord C".
    QStringList l = huvud;
    for (int i = 0; i < n; ++i)
        l << QStringLiteral("Wort %1#ord %1").arg(QChar(u'A' + i));
    return l;
}

// Derives the right answer from the question's last character alone, so "Wort C" gives "ord C".
// This holds only for questions built by ordlista.
QString svarPa(const QString &fraga)
{
    return QStringLiteral("ord ") + fraga.right(1);
}

// A sentence too long for one worksheet line at the line width set in worksheetLinesOfAList. It is
// the single item of VRSK2, so the worksheet has to wrap it.
const QString kLang = QStringLiteral(
    "ein sehr langer Satz mit vielen Wörtern, der auf keinen Fall auf eine einzige Zeile des Blattes passt");

} // namespace

// Drives a TDinaOrd window through key and mouse events. Every test slot starts from the course
// files and globals set in init, and the fake clock m_ms times each answer exactly without
// waiting.
class TestTDinaOrd : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestCourse> m_course;
    // The window under test; oppna replaces it, so at most one window exists at a time.
    std::unique_ptr<TDinaOrd> m_w;
    // Created only by worksheetLinesOfAList; the printed lines are then read back through
    // Utskrift.
    std::unique_ptr<TestUtskrift> m_utskrift;
    // Fake time in milliseconds, returned by the stopwatch installed in init. A test advances it
    // before an answer to set that answer's time, for example += 5000 for a five-second answer.
    qint64 m_ms = 0;

    // Programtal and OvningsLage are globals read by the window, so they are set before
    // construction and FormCreate. lage 1 opens the worksheet mode used in worksheetLinesOfAList.
    TDinaOrd *oppna(quint16 programtal, quint8 lage = 0)
    {
        // The earlier window is destroyed first, so its state cannot carry over into the new one.
        m_w.reset();
        Programtal = programtal;
        OvningsLage = lage;
        m_w = std::make_unique<TDinaOrd>();
        m_w->FormCreate();
        m_w->show();
        // Key clicks go to the focused widget, so the window is made active and the list is given
        // focus before any key is sent.
        QApplication::setActiveWindow(m_w.get());
        m_w->ListBox1->setFocus();
        return m_w.get();
    }

    // Returns false without pressing anything when no row has exactly this text, so callers can
    // wrap the choice in QVERIFY.
    bool valjLista(const QString &namn)
    {
        const auto hittade = m_w->ListBox1->findItems(namn, Qt::MatchExactly);
        if (hittade.isEmpty())
            return false;
        m_w->ListBox1->setCurrentItem(hittade.first());
        m_w->ListBox1->setFocus();
        // Return on the list confirms the choice; selecting the row alone is not enough.
        QTest::keyClick(m_w->ListBox1, Qt::Key_Return);
        return true;
    }

    void angeNamn(const QString &namn)
    {
        // The name box comes up filled with the stored name ("Anna" from init), so it is cleared
        // before typing.
        m_w->Edit2->clear();
        typeAndEnter(m_w->Edit2, namn);
    }

    // List chosen and name given: the first item is on screen.
    bool borja(const QString &lista = QStringLiteral("Mycket lätta glosor"), quint16 programtal = AllmannaGlosor)
    {
        oppna(programtal);
        // Returns false at the first step that fails, so a broken setup surfaces as one failed
        // QVERIFY in the caller rather than as later widget errors.
        if (!valjLista(lista) || !m_w->namnruta->isVisible())
            return false;
        angeNamn(QStringLiteral("Bertil"));
        // The round counts as started only when the answer box is both shown and enabled.
        return m_w->Edit1->isVisible() && m_w->Edit1->isEnabled();
    }

    void svara(const QString &text)
    {
        typeAnswer(m_w->Edit1, text);
    }

    QString fraga() const { return m_w->FrageLabel2->text(); }

    // Answers the rest of the round in 5 seconds an item: wrongly at the
    // item numbers in fel.
    void spelaRunda(const QList<int> &fel)
    {
        // AntalPoster is read once. The loop starts at PostNummer, so a round already under way is
        // finished from its current item.
        const int antal = AntalPoster;
        for (int i = PostNummer; i <= antal; ++i) {
            const QString q = fraga();
            m_ms += 5000;
            if (fel.contains(i)) {
                svara(QStringLiteral("falsch"));
                // After a wrong answer the box stays disabled while the right answer is shown, so
                // the next item can only be typed once it is enabled again. No wait is made after
                // the last item, because the round then ends.
                if (i < antal)
                    QTRY_VERIFY(m_w->Edit1->isEnabled());
            } else {
                svara(svarPa(q));
            }
        }
        // Panel1 is the end panel; it appearing marks the end of the round.
        QTRY_VERIFY(m_w->Panel1->isVisible());
    }

    // Answers the next modal window when it opens.
    void svaraModal(std::function<void(QWidget *)> svar)
    {
        auto *t = new QTimer(this);
        t->setInterval(10);
        // The modal window is opened by a call that does not return until it closes, so the answer
        // has to be set up beforehand and run from the event loop. Polling every 10 ms picks the
        // window up once it is the active modal widget.
        connect(t, &QTimer::timeout, this, [t, svar] {
            if (QWidget *m = QApplication::activeModalWidget()) {
                // The timer is stopped and scheduled for deletion before svar runs, so a second
                // modal opened by svar is not answered by this timer as well.
                t->stop();
                t->deleteLater();
                svar(m);
            }
        });
        t->start();
    }

private slots:
    void init()
    {
        qputenv("VARMIKO_SEED", "3");
        m_course = std::make_unique<TestCourse>();
        // VRSK1 holds twelve words behind a "$§" line and a ";" line. choosingAListAndAName checks
        // that the "$§" line's text appears in InstruktionsLabel.
        m_course->write(QStringLiteral("DATA/VRSK1.vr1"),
                        ordlista(12, {QStringLiteral("$§Übersetze ins Schwedische."), QStringLiteral("; Wörter")}));
        m_course->write(QStringLiteral("DATA/tidsordf.vr1"), ordlista(2));
        // VRSK2 has a single item, the long sentence, whose answer is "svar".
        m_course->write(QStringLiteral("DATA/VRSK2.vr1"), {kLang + QStringLiteral("#svar")});
        // GRUNDZAH has only three words, fewer than the ten items of a round.
        m_course->write(QStringLiteral("DATA/GRUNDZAH.vr2"), ordlista(3));
        m_course->activate();
        ScoreDirectoryOk = 1;
        // A test that needs a pause after a wrong answer sets PausTid itself, as
        // aWrongLastAnswerEndsTheRoundAfterThePause does.
        PausTid = 0;
        BildInst = 0;
        SpelarNamn[1] = QStringLiteral("Anna");
        m_ms = 1000;
        // Every read of the stopwatch returns m_ms at that moment, so answer times come only from
        // the increments the tests make.
        setStoppur([this] { return m_ms; });
    }
    void cleanup()
    {
        // A svaraModal timer whose window never opened would still be polling and could answer a
        // modal in a later test; deleting every child timer stops it.
        qDeleteAll(findChildren<QTimer *>()); // answers for modal windows that never opened
        m_w.reset();
        m_utskrift.reset();
        m_course.reset();
        // The stopwatch, the line-width function and OvningsLage are restored, so code run after
        // this test does not see the values set here.
        setStoppur({});
        setRadBredd({});
        OvningsLage = 0;
    }

    void choosingAListAndAName()
    {
        oppna(AllmannaGlosor);
        // AllmannaGlosor offers exactly these two lists, with the first preselected.
        QCOMPARE(listRader(m_w->ListBox1), QStringList({QStringLiteral("Mycket lätta glosor"), QStringLiteral("Lätta glosor")}));
        QCOMPARE(m_w->ListBox1->currentRow(), 0);
        QCOMPARE(m_w->Overs1Label->text(), QStringLiteral("Wortschatz"));
        QCOMPARE(m_w->Overs2Label->text(), QStringLiteral("Alltäglich"));
        QVERIFY(m_w->Panel2->isVisible());
        QVERIFY(!m_w->Edit1->isVisible());

        QVERIFY(valjLista(QStringLiteral("Mycket lätta glosor")));
        QVERIFY(m_w->namnruta->isVisible());
        QVERIFY(!m_w->Panel2->isVisible());
        QCOMPARE(m_w->Edit2->text(), QStringLiteral("Anna"));
        // Choosing the first list sets Programtal to 1000.
        QCOMPARE(Programtal, quint16(1000));
        angeNamn(QStringLiteral("Bertil Åström"));
        QCOMPARE(SpelarNamn[1], QStringLiteral("Bertil Åström"));
        QCOMPARE(m_w->DinaOrdLage, quint8(TDinaOrd::Ovar));
        QVERIFY(!m_w->namnruta->isVisible());
        QVERIFY(m_w->Edit1->hasFocus());
        QVERIFY(fraga().startsWith(QStringLiteral("Wort ")));
        QVERIFY(!m_w->SvarsLabel->isVisible());
        QCOMPARE(m_w->FilPanel->text(), QStringLiteral("Mycket lätta glosor"));
        QVERIFY(m_w->FilPanel->isVisible());
        QCOMPARE(m_w->InstruktionsLabel->text(), QStringLiteral("Übersetze ins Schwedische."));
        // Item 1 of a round of ten, although the list holds twelve words.
        QCOMPARE(m_w->DiagLabel3->text(), QStringLiteral("1/10"));
        QCOMPARE(m_w->DiagLabel5->text(), QStringLiteral("0"));
        QVERIFY(m_w->lampknapp->isVisible());
        // The record file is named after the list file VRSK1, with the ending TNR.
        QCOMPARE(RekordFilNamn, ScoreDirectory + QStringLiteral("VRSK1.TNR"));
    }

    void escapeStepsBack()
    {
        oppna(AllmannaGlosor);
        QVERIFY(valjLista(QStringLiteral("Lätta glosor")));
        // Escape goes back one stage at a time: from the name box to the list choice, then from
        // the list choice out of the window.
        QTest::keyClick(m_w->Edit2, Qt::Key_Escape);
        QVERIFY(!m_w->namnruta->isVisible());
        QVERIFY(m_w->Panel2->isVisible());
        QCOMPARE(m_w->DinaOrdLage, quint8(TDinaOrd::ValjerLista));
        QVERIFY(m_w->isVisible());
        QTest::keyClick(m_w->ListBox1, Qt::Key_Escape);
        QVERIFY(!m_w->isVisible());
    }

    void closingTheWindowAtARoundsEndNeverOpensTheTable()
    {
        QVERIFY(borja());
        spelaRunda({});
        QVERIFY(m_w->Button3->isEnabled());
        bool tabell = false;
        svaraModal([&tabell](QWidget *m) {
            tabell = true;
            m->close();
        });
        // The table button is enabled here, yet closing the window must not open the table. The
        // modal answer set up above would record a table dialog if one opened within the 50 ms
        // wait.
        m_w->close(); // as the window manager closes it
        QTest::qWait(50);
        QVERIFY(!m_w->isVisible());
        QVERIFY(!tabell);
    }

    void aListThatCannotBeReadKeepsTheChoiceOpen()
    {
        oppna(AllmannaGlosor);
        // With VRSK2 deleted, choosing "Lätta glosor" must give exactly one message and leave the
        // list choice open, with ListaKlar still 0.
        QFile::remove(m_course->path(QStringLiteral("DATA/VRSK2.vr1")));
        MessageRecorder m;
        QVERIFY(valjLista(QStringLiteral("Lätta glosor")));
        QCOMPARE(m.count(), 1);
        QVERIFY(m.last().endsWith(QStringLiteral("VRSK2.vr1 finns inte eller är felaktig")));
        QVERIFY(m_w->Panel2->isVisible());
        QVERIFY(!m_w->namnruta->isVisible());
        QCOMPARE(m_w->ListaKlar, quint8(0));
    }

    void aRoundScoresRightAnswersByTime()
    {
        QVERIFY(borja());
        // Letter case counts; one punctuation mark at the end does not.
        const QString q = fraga();
        m_ms += 5000;
        svara(svarPa(q) + QLatin1Char('.'));
        QCOMPARE(m_w->DiagLabel5->text(), QStringLiteral("95"));
        QCOMPARE(m_w->DiagLabel3->text(), QStringLiteral("2/10"));
        const QString q2 = fraga();
        // The clock is not advanced. The answer in upper case counts as wrong, so the right
        // spelling is shown and AntalFel becomes 1.
        svara(svarPa(q2).toUpper());
        QVERIFY(m_w->SvarsLabel->isVisible());
        QCOMPARE(m_w->SvarsLabel->text(), svarPa(q2));
        QCOMPARE(int(AntalFel), 1);
        // The right answer stays shown until the answer box is enabled again, and then it is
        // hidden.
        QTRY_VERIFY(m_w->Edit1->isEnabled());
        QVERIFY(!m_w->SvarsLabel->isVisible());

        // With the lamp on, a right answer earns half.
        QTest::mouseClick(m_w->lampknapp, Qt::LeftButton);
        QVERIFY(m_w->LampShape->isVisible());
        // The lamp colour and LampTillstand change as the typed text changes: "x" gives one colour
        // and state 2, while "ord", the start of the answer, gives the other colour.
        typeText(m_w->Edit1, QStringLiteral("x"));
        QCOMPARE(m_w->LampShape->brushColor(), bgrFarg(0x0000FF));
        QCOMPARE(m_w->LampTillstand(), quint8(2));
        m_w->Edit1->clear();
        typeText(m_w->Edit1, QStringLiteral("ord"));
        QCOMPARE(m_w->LampShape->brushColor(), bgrFarg(0x00FF00));
        m_w->Edit1->clear();
        // Finishes the round from item 3, which is answered wrongly.
        spelaRunda({3});
        // 95 + 7 right answers at 47.5 (the item answered wrongly earns nothing)
        QCOMPARE(m_w->DinaOrdPoang, 95 + 7 * 47.5);
        // 95 + 7 × 47.5 = 427.5, and the label shows "428".
        QCOMPARE(m_w->DiagLabel5->text(), QStringLiteral("428"));
        // Item 1 plus the seven items 4 to 10.
        QCOMPARE(int(AntalRatt), 8);
        // Item 2 (upper case) and item 3 (lamp on, wrong answer) were both queued as wrong.
        QCOMPARE(DinaOrdFelAntal[DinaOrdLista], 2);
        QVERIFY(m_w->Button1->isEnabled());
        QVERIFY(m_w->Button1->hasFocus());
        QVERIFY(m_w->Button3->isEnabled());
        QVERIFY(!m_w->Edit1->isEnabled());
    }

    void theErrorRoundRepeatsWrongWordsWithoutPoints()
    {
        QVERIFY(borja());
        QStringList falska;
        for (int i = 1; i <= 10; ++i) {
            const QString q = fraga();
            m_ms += 5000;
            if (i == 4 || i == 8) {
                falska << q;
                svara(QStringLiteral("falsch"));
                // After a wrong answer, the loop waits for the answer box to come back, or for the
                // end panel after item 10.
                QTRY_VERIFY(m_w->Edit1->isEnabled() || m_w->Panel1->isVisible());
            } else {
                svara(svarPa(q));
            }
        }
        QTRY_VERIFY(m_w->Panel1->isVisible());
        // Eight right answers in 5 seconds each: 8 × 95 = 760.
        QCOMPARE(m_w->DinaOrdPoang, 8 * 95.0);

        // Button1 starts the error round. Panel13 replaces the score panel, and Label17 and
        // AntalPoster both count the two queued words.
        QTest::mouseClick(m_w->Button1, Qt::LeftButton);
        QVERIFY(!m_w->Panel1->isVisible());
        QVERIFY(m_w->Panel13->isVisible());
        QVERIFY(!m_w->DiagPanel1->isVisible());
        QCOMPARE(m_w->Label17->text(), QStringLiteral("2"));
        QCOMPARE(AntalPoster, 2);
        QVERIFY(!m_w->Button3->isEnabled());
        QCOMPARE(fraga(), falska[0]);
        // The repeated wrong answer sends the first word to the back of the queue, so the second
        // word is asked next.
        svara(QStringLiteral("falsch")); // wrong again: to the end of the queue
        QTRY_VERIFY(m_w->Edit1->isEnabled());
        QCOMPARE(fraga(), falska[1]);
        m_ms += 1000;
        svara(svarPa(falska[1]));
        QTRY_VERIFY(m_w->Panel1->isVisible());
        // One word is still queued; the right answer in the error round earned no points.
        QCOMPARE(m_w->Label17->text(), QStringLiteral("1"));
        QCOMPARE(DinaOrdFelAntal[DinaOrdLista], 1);
        QCOMPARE(m_w->DinaOrdPoang, 0.0);
        QVERIFY(m_w->Button1->isEnabled());

        // Button2 starts a normal round again, so the error-round flag is back at 0 and the score
        // starts from 0.
        QTest::mouseClick(m_w->Button2, Qt::LeftButton); // a new round, scored from 0
        QCOMPARE(FelRunda, quint8(0));
        QVERIFY(m_w->DiagPanel1->isVisible());
        QVERIFY(!m_w->Panel13->isVisible());
        QCOMPARE(m_w->DiagLabel3->text(), QStringLiteral("1/10"));
        QCOMPARE(m_w->DiagLabel5->text(), QStringLiteral("0"));
        QVERIFY(m_w->Edit1->isEnabled());
        QVERIFY(m_w->Edit1->hasFocus());
    }

    void escapeInMidRound_data()
    {
        QTest::addColumn<bool>("felrunda");
        QTest::addColumn<int>("besvarade");
        QTest::addColumn<bool>("sammaPost");
        // besvarade is the number of items answered before Escape, and sammaPost tells whether
        // resuming returns to the same item. With 9 answered, Escape falls on item 10, and Button2
        // then starts a new round.
        QTest::newRow("normal round") << false << 3 << true;
        QTest::newRow("error round") << true << 1 << true;
        QTest::newRow("last item") << false << 9 << false;
    }
    void escapeInMidRound()
    {
        QFETCH(bool, felrunda);
        QFETCH(int, besvarade);
        QFETCH(bool, sammaPost);
        QVERIFY(borja());
        if (felrunda) {
            // Items 2, 5 and 6 wrong, so the error round has three queued words.
            spelaRunda({2, 5, 6});
            QTest::mouseClick(m_w->Button1, Qt::LeftButton);
        }
        for (int i = 0; i < besvarade; ++i)
            svara(svarPa(fraga()));
        const QString q = fraga();
        QTest::keyClick(m_w->Edit1, Qt::Key_Escape);
        QVERIFY(m_w->Panel1->isVisible());
        QVERIFY(!m_w->Edit1->isEnabled());
        QVERIFY(!m_w->Button3->isEnabled()); // the table only at a round's end
        QTest::mouseClick(m_w->Button2, Qt::LeftButton);
        QVERIFY(!m_w->Panel1->isVisible());
        QVERIFY(m_w->Edit1->isEnabled());
        QVERIFY(m_w->lampknapp->isEnabled());
        if (sammaPost) {
            QCOMPARE(fraga(), q);
            // The round resumes at the item where Escape was pressed.
            QCOMPARE(int(PostNummer), besvarade + 1);
            QCOMPARE(FelRunda, quint8(felrunda ? 1 : 0));
            QCOMPARE(m_w->Panel13->isVisible(), felrunda);
            svara(svarPa(q));
            if (felrunda)
                QCOMPARE(m_w->Label17->text(), QStringLiteral("1"));
        } else {
            QCOMPARE(int(PostNummer), 1);
            QCOMPARE(m_w->DiagLabel3->text(), QStringLiteral("1/10"));
        }
    }

    // The end panel by keyboard: Tab goes round its buttons in the order
    // shown and stops nowhere else, and the focus comes back to
    // "Einstellungen" when the settings dialog closes.
    void theEndPanelTabsThroughItsButtonsOnly()
    {
        QVERIFY(borja());
        // One wrong answer leaves the round ending normally, with the table button enabled.
        spelaRunda({2});
        QCOMPARE(QApplication::focusWidget(), m_w->Button1);
        QStringList stopp;
        // Six Tab presses visit the five buttons and land on Button1 again, which shows the cycle
        // is closed.
        for (int i = 0; i < 6; ++i) {
            QWidget *f = QApplication::focusWidget();
            QVERIFY(f && f->isVisible());
            stopp << f->objectName();
            QTest::keyClick(f, Qt::Key_Tab);
        }
        QCOMPARE(stopp, QStringList({"Button1", "Button2", "Button3", "Button5", "Button4", "Button1"}));

        // Return on Button5 opens the settings dialog, and Escape closes it; focus must then be
        // back on Button5.
        svaraModal([](QWidget *m) { QTest::keyClick(m, Qt::Key_Escape); });
        m_w->Button5->setFocus();
        QTest::keyClick(m_w->Button5, Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), m_w->Button5);
        QVERIFY(m_w->Panel1->isVisible());
    }

    void theErrorRoundAsksAtMostTenWords()
    {
        // The exercises' error round over the trainer's own queue: the
        // queued words, at most ten of them.
        QVERIFY(borja());
        // Ten wrong answers, then a new round with two more wrong, queue twelve words.
        spelaRunda({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QTest::mouseClick(m_w->Button2, Qt::LeftButton);
        spelaRunda({1, 2});
        QCOMPARE(DinaOrdFelAntal[DinaOrdLista], 12);
        QTest::mouseClick(m_w->Button1, Qt::LeftButton);
        QCOMPARE(int(FelRunda), 1);
        // Label17 reports all twelve queued words, but the error round asks only ten of them.
        QCOMPARE(AntalPoster, 10);
        QCOMPARE(int(PostNummer), 1);
        QCOMPARE(int(AntalRatt), 0);
        QCOMPARE(m_w->Label17->text(), QStringLiteral("12"));
        QCOMPARE(m_w->DinaOrdPoang, 0.0);
    }

    void aWrongLastAnswerEndsTheRoundAfterThePause()
    {
        // A pause follows the wrong answer, so the end panel must not appear until the pause ends.
        PausTid = 9;
        QVERIFY(borja());
        for (int i = 1; i < 10; ++i)
            svara(svarPa(fraga()));
        svara(QStringLiteral("falsch"));
        QVERIFY(m_w->SvarsLabel->isVisible());
        QTest::qWait(300);
        QVERIFY(!m_w->Panel1->isVisible()); // the pause goes on
        // Space sent to the window ends the pause, and the end panel appears within a second.
        QTest::keyClick(m_w.get(), Qt::Key_Space);
        QTRY_VERIFY_WITH_TIMEOUT(m_w->Panel1->isVisible(), 1000);
        QVERIFY(m_w->Button1->isEnabled());
    }

    void theTableTakesTheNameAndTheScore()
    {
        QVERIFY(borja());
        spelaRunda({1});
        // Item 1 wrong, nine right at 95: 855, which is the Resultat stored in the table.
        QCOMPARE(m_w->DinaOrdPoang, 9 * 95.0);
        svaraModal([](QWidget *m) {
            // Return in the grid accepts the entry with the pupil's name and closes the table
            // dialog.
            QTest::keyClick(m->findChild<QTableWidget *>(QStringLiteral("StringGrid1")), Qt::Key_Return);
        });
        QTest::mouseClick(m_w->Button3, Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QList<TRekordRad> tabell;
        QCOMPARE(readRecordFile(recordFilePath(RekordFilNamn), tabell), RecordFileState::Read);
        QCOMPARE(tabell.size(), 1);
        QCOMPARE(tabell[0].Namn, QStringLiteral("Bertil"));
        QCOMPARE(int(tabell[0].Resultat), 855);
        QVERIFY(!m_w->Button3->isEnabled()); // once per round end
        QVERIFY(m_w->Panel1->isVisible());
    }

    void aShortListRepeatsWordsWithinARound()
    {
        // GRUNDZAH has three words for a round of ten items, so the words must repeat.
        QVERIFY(borja(QStringLiteral("Grundtalen"), SpeciellaGlosor));
        QCOMPARE(m_w->Overs2Label->text(), QStringLiteral("Speziell"));
        QMap<QString, int> sedda;
        for (int i = 1; i <= 10; ++i) {
            ++sedda[fraga()];
            svara(svarPa(fraga()));
        }
        // Ten items over three words, each seen at least three times (3 + 3 + 4).
        QCOMPARE(sedda.size(), 3);
        for (int n : sedda)
            QVERIFY(n >= 3);
    }

    void germanLettersInTheAnswerBox()
    {
        QVERIFY(borja());
        typeText(m_w->Edit1, QStringLiteral("Stra"));
        // Alt+S puts ß into the answer box.
        QTest::keyClick(m_w->Edit1, Qt::Key_S, Qt::AltModifier);
        typeText(m_w->Edit1, QStringLiteral("e"));
        QCOMPARE(m_w->Edit1->text(), QStringLiteral("Straße"));
        QStringList menyn;
        for (QAction *a : m_w->PopupMenu1->actions())
            menyn << a->text();
        QCOMPARE(menyn, QStringList({QStringLiteral("Klistra in ß"), QStringLiteral("Klistra in ü"),
                                     QStringLiteral("Klistra in Ü")}));
    }

    void worksheetLinesOfAList()
    {
        m_utskrift = std::make_unique<TestUtskrift>();
        // A fake line width of 10 per character that ignores the second argument, so the places
        // where lines wrap are predictable.
        setRadBredd([](const QString &text, int) { return int(text.size()) * 10; });
        oppna(AllmannaGlosor, 1);
        QVERIFY(!m_w->SkrivutHelaPanelen->isVisible());
        QVERIFY(valjLista(QStringLiteral("Mycket lätta glosor")));
        QVERIFY(m_w->SkrivutHelaPanelen->isVisible());
        QVERIFY(m_w->Panel2->isVisible()); // another list can be chosen
        QVERIFY(!m_w->Edit1->isVisible());
        QVERIFY(m_w->SvarsLabel->isVisible());
        // In worksheet mode there is no answer box; the right answer is shown under the question.
        QCOMPARE(m_w->SvarsLabel->text(), svarPa(fraga()));

        ArbetsbladsLage *a = m_w->arbetsblad();
        QTest::mouseClick(a->SkrivutAntalButton, Qt::LeftButton);
        for (int i = 0; i < 20; ++i)
            QTest::mouseClick(a->SkrivutSpinUpp, Qt::LeftButton);
        // Twenty presses of "up" stop at the twelve words of the list, and ten presses of "down"
        // then leave 2.
        QCOMPARE(a->SkrivutAntalLabel->text(), QStringLiteral("12")); // no more than the list holds
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(a->SkrivutSpinNer, Qt::LeftButton);
        const QString forsta = fraga();
        // Klart takes the two counted words, and ValjaUt then adds the word shown next as item 3.
        QTest::mouseClick(a->SkrivutKlartButton, Qt::LeftButton);
        QTest::mouseClick(a->ValjaUtButton, Qt::LeftButton);
        const QString tredje = fraga();
        QTest::mouseClick(a->SkrivutSkickaButton, Qt::LeftButton);

        const QString rubrik = QStringLiteral("1.  Ordförrådet ---Mycket lätta glosor");
        const QString instruktion = QStringLiteral("     Översätt följande ord:");
        const QStringList blad = listRader(Utskrift->ListBox1);
        const QStringList facit = listRader(Utskrift->ListBox2);
        // Heading, instruction, and three items, each followed by a line of underscores for the
        // answer.
        QCOMPARE(blad.size(), 8);
        QCOMPARE(blad.mid(0, 3), QStringList({rubrik, instruktion, QStringLiteral("   1. ") + forsta}));
        QCOMPARE(blad[3], QString(7, QLatin1Char(' ')) + QString(36, QLatin1Char('_')));
        QCOMPARE(blad[7], QString(7, QLatin1Char(' ')) + QString(37, QLatin1Char('_')));
        // The answer sheet repeats the heading with ". Facit." and gives each answer indented
        // under its question.
        QCOMPARE(facit.mid(0, 4), QStringList({rubrik + QStringLiteral(". Facit."), instruktion,
                                               QStringLiteral("   1. ") + forsta,
                                               QStringLiteral("       ") + svarPa(forsta)}));
        QVERIFY(facit[4].startsWith(QStringLiteral("   2. Wort ")));
        QCOMPARE(facit[6], QStringLiteral("   3. ") + tredje);
        QCOMPARE(facit[7], QStringLiteral("       ") + svarPa(tredje));

        // Up and Down choose the list; words of another list start a section.
        QTest::mouseClick(a->SkrivutAvbryt2Button, Qt::LeftButton);
        // Down on the count button moves the list choice to the next row.
        QTest::keyClick(a->SkrivutAntalButton, Qt::Key_Down);
        QCOMPARE(m_w->ListBox1->currentRow(), 1);
        m_w->ListBox1->setFocus();
        QTest::keyClick(m_w->ListBox1, Qt::Key_Return);
        QVERIFY(m_w->FrageLabel1->isVisible()); // a long word is shown on two lines
        QTest::mouseClick(a->ValjaUtButton, Qt::LeftButton);
        QTest::mouseClick(a->SkrivutSkickaButton, Qt::LeftButton);
        // Skips the eight lines of the first section. The second section has a heading, an
        // instruction, item 4 wrapped over two lines and one answer line.
        const QStringList mer = listRader(Utskrift->ListBox1).mid(8);
        QCOMPARE(mer.size(), 5);
        QCOMPARE(mer[0], QStringLiteral("2.  Ordförrådet ---Lätta glosor"));
        QVERIFY(mer[2].startsWith(QStringLiteral("   4. ein sehr")));
        QVERIFY(mer[3].startsWith(QStringLiteral("      ")) && mer[3][6] != QLatin1Char(' '));
        // Joining the two lines restores the whole sentence, so the wrap falls at a space and
        // loses no word.
        QCOMPARE((mer[2].mid(6) + QLatin1Char(' ') + mer[3].mid(6)).simplified(), kLang);
        // The answer sheet ends with the long item's answer, indented.
        QCOMPARE(listRader(Utskrift->ListBox2).last(), QStringLiteral("       svar"));
    }
};

VARMIKO_TEST_MAIN(TestTDinaOrd)
#include "test_tdinaord.moc"
