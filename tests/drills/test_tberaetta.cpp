// The story window: browsing the story beginnings, writing a story line by
// line, and printing it.

#include "FitCheck.h"
#include "MessageRecorder.h"
#include "PdfText.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "Typing.h"
#include "drills/writing/Tberaetta.h"
#include "frame/fields.h"
#include "frame/vrsku1.h"
#include "platform/ArrowButton.h"
#include "platform/Printing.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {

// n stories: story k has the lines "Anfang k.1" .. "Anfang k.3".
QStringList geschichten(int n)
{
    // Each story is three lines closed by a "#" line, so n stories take 4n lines of the file.
    QStringList l;
    for (int k = 1; k <= n; ++k)
        l << QStringLiteral("Anfang %1.1").arg(k) << QStringLiteral("Anfang %1.2").arg(k)
          << QStringLiteral("Anfang %1.3").arg(k) << QStringLiteral("#");
    return l;
}

} // namespace

// Drives the story window through its widgets, keys and mouse clicks. Each test writes a story
// file into a fresh course and opens the window over it.
class TestTberaetta : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestCourse> m_course;
    // Owned here so that cleanup can destroy the window before the course it reads from.
    std::unique_ptr<Tberaetta> m_w;

    Tberaetta *oppna(const QStringList &rader)
    {
        // Writes the lines as DATA/VRS41000.DAT and points the global DataFilNamn at it.
        // FormCreate reads the file that DataFilNamn names.
        m_course->write(QStringLiteral("DATA/VRS41000.DAT"), rader);
        DataFilNamn = QStringLiteral("VRS41000.DAT");
        m_w = std::make_unique<Tberaetta>();
        // FormCreate returns false when the file is missing or faulty, and the helper then returns
        // nullptr so the caller's QVERIFY fails.
        if (!m_w->FormCreate())
            return nullptr;
        // Showing and activating the window lets focus and key events behave as they do for a
        // pupil.
        m_w->show();
        QApplication::setActiveWindow(m_w.get());
        return m_w.get();
    }

    // The three story lines on show, top to bottom.
    QStringList visade() const
    {
        return {m_w->Label1->text(), m_w->Label2->text(), m_w->Label3->text()};
    }

    void skriv(const QString &rad)
    {
        // Typing a line and pressing Enter adds it to the story.
        typeAndEnter(m_w->Edit1, rad);
    }

private slots:
    void init()
    {
        m_course = std::make_unique<TestCourse>();
        m_course->activate();
    }
    void cleanup()
    {
        // The window goes first so that it never outlives the course files.
        m_w.reset();
        m_course.reset();
    }

    void browsingStaysWithinTheStories()
    {
        QVERIFY(oppna(geschichten(16)));
        // While browsing, the counter reads "current  /  total" with two spaces on each side of
        // the slash.
        QCOMPARE(m_w->Label8->text(), QStringLiteral("1  /  16"));
        QCOMPARE(visade(), QStringList({"Anfang 1.1", "Anfang 1.2", "Anfang 1.3"}));
        // Memo1 holds three lines per story plus one more, here the number of the last story: 16 *
        // 3 + 1 = 49 entries.
        QCOMPARE(m_w->Memo1().size(), 16 * 3 + 1);
        QCOMPARE(m_w->Memo1().last(), QStringLiteral("16"));
        // The entry stays hidden until a beginning is chosen.
        QVERIFY(!m_w->Edit1->isVisible());

        // SpeedButton2 goes back and stops at story 1. SpeedButton1 goes forward, so 20 clicks
        // stop at 16.
        QTest::mouseClick(m_w->SpeedButton2, Qt::LeftButton);
        QCOMPARE(m_w->Label8->text(), QStringLiteral("1  /  16"));
        for (int i = 0; i < 20; ++i)
            QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
        QCOMPARE(m_w->Label8->text(), QStringLiteral("16  /  16"));
        QCOMPARE(visade(), QStringList({"Anfang 16.1", "Anfang 16.2", "Anfang 16.3"}));
        // Page Up and Page Down leaf as well, but they write the counter as "15 von 16".
        QTest::keyClick(m_w.get(), Qt::Key_PageUp);
        QCOMPARE(m_w->Label8->text(), QStringLiteral("15 von 16"));
        QCOMPARE(m_w->Label1->text(), QStringLiteral("Anfang 15.1"));
        QTest::keyClick(m_w.get(), Qt::Key_PageDown);
        // Two Page Downs from story 15 stop at 16.
        QTest::keyClick(m_w.get(), Qt::Key_PageDown);
        QCOMPARE(m_w->Label8->text(), QStringLiteral("16 von 16"));
    }

    void oddStoryFilesShowWhatTheyHave_data()
    {
        QTest::addColumn<QStringList>("rader");
        QTest::addColumn<QStringList>("forsta");
        QTest::addColumn<QString>("raknare");
        // A single line with no "#" is still shown, padded with empty lines. The total reads 0
        // because no story is closed.
        QTest::newRow("one line, no end mark") << QStringList{"Es war einmal"}
                                               << QStringList{"Es war einmal", "", ""} << "1  /  0";
        // The labels fill from the file's lines with the "#" marks left out, so "Zwei" of the
        // second story shows under "Eins".
        QTest::newRow("two short stories")
            << QStringList{"Eins", "#", "Zwei", "#"} << QStringList{"Eins", "Zwei", ""} << "1  /  2";
        // A line scrambled with kryptrad is shown as plain text.
        QTest::newRow("scrambled line") << QStringList{kryptrad("Im Wald"), "stand", "ein Haus.", "#"}
                                        << QStringList{"Im Wald", "stand", "ein Haus."} << "1  /  1";
    }
    void oddStoryFilesShowWhatTheyHave()
    {
        QFETCH(QStringList, rader);
        QVERIFY(oppna(rader));
        QTEST(visade(), "forsta");
        QTEST(m_w->Label8->text(), "raknare");
        // Leafing, choosing and ending with an empty line must reach the finished view (Panel6)
        // even with these files.
        QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
        QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
        QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        QTest::keyClick(m_w->Edit1, Qt::Key_Return);
        QVERIFY(m_w->Panel6->isVisible());
    }

    void missingFileIsReported()
    {
        MessageRecorder m;
        DataFilNamn = QStringLiteral("VRS41000.DAT");
        Tberaetta w;
        // With no data file, FormCreate fails, and one message names the file.
        QVERIFY(!w.FormCreate());
        QCOMPARE(m.texts(), QStringList{QStringLiteral("Filen VRS41000.DAT finns inte eller är felaktig")});
    }

    void writingAStory()
    {
        QVERIFY(oppna(geschichten(3)));
        // One click forward moves to story 2, and BitBtn1 then chooses it.
        QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
        QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        QVERIFY(m_w->Edit1->isVisible());
        QCOMPARE(QApplication::focusWidget(), m_w->Edit1);
        // Choosing disables BitBtn1 and shows the focused entry and Panel5. The story then starts
        // with the beginning's three lines.
        QVERIFY(!m_w->BitBtn1->isEnabled());
        QVERIFY(m_w->Panel5->isVisible());
        QCOMPARE(m_w->berattelsensRader(), QStringList({"Anfang 2.1", "Anfang 2.2", "Anfang 2.3"}));

        skriv(QStringLiteral("Dann kam der Wolf."));
        // Each line entered scrolls the view by one: the top line leaves, the new line appears at
        // the bottom, and the entry is cleared.
        QCOMPARE(visade(), QStringList({"Anfang 2.2", "Anfang 2.3", "Dann kam der Wolf."}));
        QVERIFY(m_w->Edit1->text().isEmpty());
        skriv(QStringLiteral("Alle liefen weg."));
        QCOMPARE(visade(), QStringList({"Anfang 2.3", "Dann kam der Wolf.", "Alle liefen weg."}));

        QTest::keyClick(m_w->Edit1, Qt::Key_Return); // an empty line ends the story
        QVERIFY(m_w->Panel6->isVisible());
        QVERIFY(!m_w->Edit1->isVisible());
        // The finished view writes the counter with single spaces, unlike the browsing form.
        QCOMPARE(m_w->Label8->text(), QStringLiteral("2 / 3"));
        // The view goes back to the start of the story, with the label below it left empty.
        QCOMPARE(visade(), QStringList({"Anfang 2.1", "Anfang 2.2", "Anfang 2.3"}));
        QVERIFY(m_w->Label4->text().isEmpty()); // nothing of the next story
        // berattelsensRader keeps every line in order, the beginning first and then the pupil's
        // lines.
        QCOMPARE(m_w->berattelsensRader(), QStringList({"Anfang 2.1", "Anfang 2.2", "Anfang 2.3",
                                                        "Dann kam der Wolf.", "Alle liefen weg."}));

        // A new story starts afresh from the beginning chosen.
        m_w->Button2->click();
        QVERIFY(!m_w->Panel6->isVisible());
        QVERIFY(!m_w->Panel5->isVisible());
        QVERIFY(m_w->BitBtn1->isEnabled());
        // Button2 clears the story and makes choosing possible again. The browser is still at
        // story 2, so one click forward chooses story 3.
        QVERIFY(m_w->berattelsensRader().isEmpty());
        QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
        QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        QTest::keyClick(m_w->Edit1, Qt::Key_Return);
        QCOMPARE(m_w->berattelsensRader(), QStringList({"Anfang 3.1", "Anfang 3.2", "Anfang 3.3"}));
    }

    void aLongLineIsSplitAndNothingIsLost()
    {
        QVERIFY(oppna(geschichten(1)));
        // Narrows the text panel to twelve margins so the line cannot fit on one label.
        m_w->Panel2->resize(12 * Marginal, m_w->Panel2->height());
        QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        const QString zeile = QStringLiteral("Der alte Mann ging langsam durch den dunklen Wald nach Hause.");
        typeText(m_w->Edit1, zeile);
        // The entry takes at most 60 characters, so the 61-character line loses its final period.
        QCOMPARE(m_w->Edit1->text(), zeile.left(60));
        QTest::keyClick(m_w->Edit1, Qt::Key_Return);
        const QString erste = m_w->Label3->text();
        QVERIFY(!erste.isEmpty());
        QVERIFY(erste.size() < 60);
        // The shown part fits within the panel, less a margin on each side.
        QVERIFY(m_w->Label3->width() <= m_w->Panel2->width() - 2 * Marginal);
        QCOMPARE(m_w->berattelsensRader().last(), erste);
        // The rest waits in the entry; going on until it is used up gives
        // back the whole line.
        QStringList teile{erste};
        // The limit of 20 presses stops the loop if the entry never empties.
        for (int i = 0; i < 20 && !m_w->Edit1->text().isEmpty(); ++i) {
            QTest::keyClick(m_w->Edit1, Qt::Key_Return);
            teile << m_w->Label3->text();
        }
        QVERIFY(m_w->Edit1->text().isEmpty());
        QVERIFY(teile.size() > 2);
        // Spaces are removed before comparing because a split may drop or move the space at a
        // break. Apart from spaces, all 60 characters must come back in order.
        QCOMPARE(teile.join(QString()).remove(QLatin1Char(' ')), zeile.left(60).remove(QLatin1Char(' ')));
        // After the three beginning lines, the story holds exactly the parts shown.
        QCOMPARE(m_w->berattelsensRader().mid(3), teile);
    }

    void printingTheStory_data()
    {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("seiten");
        QTest::newRow("short") << 2 << 1;
        QTest::newRow("longer than a page") << 50 << 2;
    }
    void printingTheStory()
    {
        if (!havePdfTools())
            QSKIP("pdftotext is not installed");
        QFETCH(int, zeilen);
        QFETCH(int, seiten);
        QTemporaryDir pdf;
        // Printing writes its PDF into the temporary directory while this variable is set. It is
        // cleared again before the file is read.
        qputenv("VARMIKO_PRINT_PDF_DIR", pdf.path().toLocal8Bit());
        QVERIFY(oppna(geschichten(1)));
        QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        for (int i = 1; i <= zeilen; ++i)
            skriv(QStringLiteral("Zeile %1 der Geschichte.").arg(i));
        QTest::keyClick(m_w->Edit1, Qt::Key_Return);
        m_w->BitBtn2->click();
        qunsetenv("VARMIKO_PRINT_PDF_DIR");

        const QString fil = pdf.path() + QStringLiteral("/utskrift-001.pdf");
        // pdfPageLines gives the text lines of each page. The rows expect 50 written lines to
        // spill onto a second page.
        const QList<QStringList> sidor = pdfPageLines(fil);
        QCOMPARE(int(sidor.size()), seiten);
        QStringList text;
        for (const QStringList &s : sidor)
            for (const QString &r : s)
                if (!r.trimmed().isEmpty())
                    text << r.trimmed();
        // The first non-empty line is the heading, followed by the beginning and then every
        // written line in order.
        QCOMPARE(text.value(0), QStringLiteral("Erzählen"));
        QStringList erwartet{"Anfang 1.1", "Anfang 1.2", "Anfang 1.3"};
        for (int i = 1; i <= zeilen; ++i)
            erwartet << QStringLiteral("Zeile %1 der Geschichte.").arg(i);
        QCOMPARE(text.mid(1), erwartet);
        const QList<PdfWord> worte = pdfWords(fil);
        QVERIFY(!worte.isEmpty());
        // The first word starts less than 20 mm from the left edge of the page.
        QVERIFY(worte.first().xMm < 20);

        // No two printed lines overlap, the heading included, whatever the
        // printer's resolution (the PDF printer has 1200 dpi).
        struct Zeile
        {
            // Page number of the line, taken from its words.
            int seite;
            // Top and bottom of the line in mm, with the bottom widened to its lowest word.
            double oben, unten;
            QString text;
        };
        QList<Zeile> zeilen_;
        for (const PdfWord &w : worte) {
            // Words on the same page whose tops lie within 0.5 mm of each other are merged into
            // one line.
            if (!zeilen_.isEmpty() && zeilen_.last().seite == w.page && qAbs(zeilen_.last().oben - w.yMm) < 0.5) {
                zeilen_.last().unten = qMax(zeilen_.last().unten, w.bottomMm);
                zeilen_.last().text += QLatin1Char(' ') + w.text;
                continue;
            }
            zeilen_.append({w.page, w.yMm, w.bottomMm, w.text});
        }
        // One heading line, three beginning lines and one line per written line.
        QCOMPARE(int(zeilen_.size()), 1 + 3 + zeilen);
        for (qsizetype i = 0; i < zeilen_.size(); ++i) {
            // Each line stays at least 5 mm inside the top and the bottom of an A4 page.
            QVERIFY(zeilen_[i].oben >= 5 && zeilen_[i].unten <= Printing::A4HojdMm - 5); // on the paper
            // Two lines on one page are apart when one ends at or above the point where the other
            // starts.
            for (qsizetype j = i + 1; j < zeilen_.size(); ++j)
                if (zeilen_[i].seite == zeilen_[j].seite)
                    QVERIFY2(zeilen_[i].unten <= zeilen_[j].oben || zeilen_[j].unten <= zeilen_[i].oben,
                             qPrintable(zeilen_[i].text + QStringLiteral(" / ") + zeilen_[j].text));
        }
    }

    // By keyboard: the window opens on the next arrow, Enter leafs on and
    // Tab reaches "OK"; the arrows carry names; while the finished story
    // shows, its "Abbrechen" is the only one.
    void keysFromTheFirstBeginningToTheFinishedStory()
    {
        QVERIFY(oppna(geschichten(3)));
        for (QToolButton *b : {m_w->SpeedButton1, m_w->SpeedButton2}) {
            // Both arrows are ArrowButton instances and carry an accessible name.
            QVERIFY(qobject_cast<ArrowButton *>(b));
            QVERIFY(!b->accessibleName().isEmpty());
        }
        // On opening, the forward arrow has focus, so Enter on it leafs to story 2.
        QCOMPARE(QApplication::focusWidget(), m_w->SpeedButton1);
        QTest::keyClick(m_w->SpeedButton1, Qt::Key_Return);
        QCOMPARE(visade().first(), QStringLiteral("Anfang 2.1"));
        m_w->BitBtn1->setFocus();
        QTest::keyClick(m_w->BitBtn1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_w->Edit1);
        // keyFaults returns an empty list when the window's keyboard setup has no faults. It is
        // checked in each state the window passes through.
        QCOMPARE(FitCheck::keyFaults(m_w.get()), QStringList());
        QTest::keyClick(m_w->Edit1, Qt::Key_Return);
        QVERIFY(m_w->Panel6->isVisible());
        // In the finished view Button3 shows and the bar's Button1 is hidden.
        QVERIFY(m_w->Button3->isVisible());
        QVERIFY(!m_w->Button1->isVisible());
        QCOMPARE(FitCheck::keyFaults(m_w.get()), QStringList());
        m_w->Button2->click(); // "Neue Geschichte": the bar's "Abbrechen" is back
        QVERIFY(m_w->Button1->isVisible());
        QCOMPARE(FitCheck::keyFaults(m_w.get()), QStringList());
    }

    // Once a beginning is chosen, the lines on show are the pupil's story:
    // the arrows and Page Up/Down rest until "Neue Geschichte".
    void leafingRestsWhileThePupilWrites()
    {
        QVERIFY(oppna(geschichten(3)));
        QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        skriv(QStringLiteral("Dann kam der Wolf."));
        const QStringList geschrieben{"Anfang 1.2", "Anfang 1.3", "Dann kam der Wolf."};
        QCOMPARE(visade(), geschrieben);
        // After the first line both arrows are disabled. Page Down in the entry or the window, and
        // a click on an arrow, leave the view and the chosen story alone.
        QVERIFY(!m_w->SpeedButton1->isEnabled());
        QVERIFY(!m_w->SpeedButton2->isEnabled());
        QTest::keyClick(m_w->Edit1, Qt::Key_PageDown);
        QTest::keyClick(m_w.get(), Qt::Key_PageDown);
        QTest::mouseClick(m_w->SpeedButton1, Qt::LeftButton);
        QCOMPARE(visade(), geschrieben);
        QCOMPARE(m_w->berattelse(), 1);

        QTest::keyClick(m_w->Edit1, Qt::Key_Return); // the finished story
        const QStringList fertig = visade();
        // In the finished view Page Down changes nothing either.
        QTest::keyClick(m_w.get(), Qt::Key_PageDown);
        QCOMPARE(visade(), fertig);
        QCOMPARE(m_w->Label8->text(), QStringLiteral("1 / 3"));

        m_w->Button2->click();
        // After Button2 the arrows work again, and Page Down moves on to story 2.
        QVERIFY(m_w->SpeedButton1->isEnabled());
        QTest::keyClick(m_w.get(), Qt::Key_PageDown);
        QCOMPARE(visade().first(), QStringLiteral("Anfang 2.1"));
    }

    void escapeCloses()
    {
        QVERIFY(oppna(geschichten(2)));
        QTest::mouseClick(m_w->BitBtn1, Qt::LeftButton);
        // Escape in the entry closes the window even while the pupil is writing.
        QTest::keyClick(m_w->Edit1, Qt::Key_Escape);
        QVERIFY(!m_w->isVisible());
    }
};

VARMIKO_TEST_MAIN(TestTberaetta)
#include "test_tberaetta.moc"
