// The typed-answer exercise window in worksheet mode, driven by its buttons
// as a teacher would: the lines handed to the sheet and its answer key, the
// count, the panels, printing, and the sheet living on from one exercise to
// the next.

#include "ExerciseWindow.h"
#include "FitCheck.h"
#include "FrageOvning.h"
#include "PdfPages.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "TestUtskrift.h"
#include "WorksheetPanels.h"
#include "app/allafonster.h"
#include "drills/writing/TSKRIV.h"
#include "frame/TForm1.h"
#include "frame/datafiles.h"
#include "frame/vrsku1.h"
#include "platform/ArrowButton.h"
#include "platform/Printing.h"
#include "results/TUtskrift.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

#include <memory>

namespace {

// Opens TSKRIV exercises from small course files written for each test, then drives the worksheet
// panels as a teacher would, by clicking their buttons or sending keys. It checks what lands in
// the global Utskrift: ListBox1 holds the pupil's sheet and ListBox2 the answer key. Each test
// starts from the four files written in init and a fresh TestUtskrift, and cleanup tears these
// down in reverse order. The helpers find panels and buttons by object name. The printing tests
// set VARMIKO_PRINT_PDF_DIR and read the written PDF pages back as text. kLinje is the writing
// line each sheet item gets: seven blanks, then 57 underscores.
const QString kLinje = QString(7, QLatin1Char(' ')) + QString(57, QLatin1Char('_'));

} // namespace

class TestTSKRIVWorksheet : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestCourse> m_course;
    // Created after the course in init and released before it in cleanup; the tests themselves
    // read the sheet through the global Utskrift, not through this member.
    std::unique_ptr<TestUtskrift> m_utskrift;
    // The exercise under test. Only one is alive at a time, because oppna resets it before opening
    // the next.
    std::unique_ptr<TSKRIV> m_w;

    // Destroys the previous window before calling openExercise, so the old window is gone before
    // the new one opens. It returns whatever openExercise gives, and every caller checks that with
    // QVERIFY.
    TSKRIV *oppna(const QString &fil)
    {
        m_w.reset();
        return openExercise(m_w, fil, 1);
    }

    // The panel the teacher sees: the topmost of the visible ones.
    QString framst() const { return framstaPanel(m_w.get()); }

    // Looks the button up by object name anywhere in the window, including panels that are hidden.
    QPushButton *knapp(const QString &namn) const
    {
        return m_w->findChild<QPushButton *>(namn);
    }

    // Clicks a button of the panel in front, as the teacher can.
    bool klicka(const QString &namn) { return klickaPanelknapp(m_w.get(), namn); }

    // A key as the teacher presses it: to the widget with the focus.
    void tangent(Qt::Key key)
    {
        // Falls back to the window itself when nothing in it has the focus, so the key never goes
        // to a widget outside the exercise.
        QWidget *f = QApplication::focusWidget();
        QTest::keyClick(f && m_w->isAncestorOf(f) ? f : m_w.get(), key);
    }

    // The widget that takes the teacher's keys.
    QWidget *fokus() const
    {
        // Uses the same fallback as tangent, so the Tab walk in keysActOnThePanelShown always
        // records a widget of the window.
        QWidget *f = QApplication::focusWidget();
        return f && m_w->isAncestorOf(f) ? f : m_w.get();
    }

    // The count panel's number as shown. countStaysWithinTheFile compares it with UtskriftAntal to
    // see that the label and the global move together.
    QString antal() const { return m_w->findChild<QLabel *>(QStringLiteral("SkrivutAntalLabel"))->text(); }

private slots:
    void init()
    {
        // A fixed VARMIKO_SEED is set before any exercise opens. The four files give a 12-item
        // file with a title and an instruction, a one-item file whose key line carries
        // alternatives, a 100-item file with a title only, and a 3-item file with no headers.
        qputenv("VARMIKO_SEED", "11");
        m_course = std::make_unique<TestCourse>();
        m_course->write(QStringLiteral("DATA/VRS41000.DAT"),
                        frageOvning(12, {QStringLiteral("$Wörter"), QStringLiteral("$%Schreibe auf Deutsch")}));
        // Only "das Haus" is asked here. Its answers Haus, Hütte and Heim come out on the key as
        // "Haus eller Hütte, Heim." in firstItemOfANewSheet.
        m_course->write(QStringLiteral("DATA/VRS41100.DAT"),
                        {QStringLiteral("$Tiere"), QStringLiteral("$Haustiere"), QStringLiteral("$%Übersetze"),
                         QStringLiteral("$§Schreibe das Wort."), QStringLiteral("das Haus#Haus#&Hütte#Heim")});
        m_course->write(QStringLiteral("DATA/VRS41200.DAT"), frageOvning(100, {QStringLiteral("$Hundert")}));
        m_course->write(QStringLiteral("DATA/VRS41300.DAT"), frageOvning(3, {}));
        m_course->activate();
        m_utskrift = std::make_unique<TestUtskrift>();
        // UtskriftNyRubrik is a global that outlives each test. Zeroing it lets
        // viewBesideTheExerciseAndBackToTheMenu see that closing the window leaves it at 0.
        UtskriftNyRubrik = 0;
    }
    void cleanup()
    {
        // The window goes first, then the sheet fixture, then the course: the reverse of init.
        m_w.reset();
        m_utskrift.reset();
        m_course.reset();
        // mainWindowToggleStartsANewSheet leaves worksheet mode at 1, so it is put back to 0 for
        // the next test.
        OvningsLage = 0;
        // The printing tests point this at a QTemporaryDir that is removed when they end.
        // Unsetting it keeps later tests from printing into a folder that is gone.
        qunsetenv("VARMIKO_PRINT_PDF_DIR");
    }

    void firstItemOfANewSheet()
    {
        // On a fresh sheet the answer field is hidden and the worksheet heading is shown. Viewing,
        // printing and clearing are off because nothing has been collected yet.
        QVERIFY(oppna(QStringLiteral("VRS41100.DAT")));
        QVERIFY(!m_w->Edit1->isVisible());
        QVERIFY(m_w->SkrivutOverskriftLabel->isVisible());
        QCOMPARE(m_w->FrageLabel2->text(), QStringLiteral("das Haus"));
        QCOMPARE(framst(), QStringLiteral("SkrivutPanel1"));
        for (const char *n : {"VisaUtSkriftListaButton", "Skrivut1Button", "RensaButton"})
            QVERIFY2(!knapp(QLatin1String(n))->isEnabled(), n);

        // Pick, then send: the file's one item goes to the sheet and to the key together.
        QVERIFY(klicka(QStringLiteral("ValjaUtButton")));
        QVERIFY(klicka(QStringLiteral("SkrivutSkickaButton")));
        // The section number, then the file's two title lines joined by a space. The $% line
        // becomes the instruction, indented six blanks with a colon added.
        const QString rubrik = QStringLiteral("1.  Tiere Haustiere");
        const QString instruktion = QStringLiteral("      Übersetze:");
        // On the sheet the item is followed by kLinje; on the key, the same row is followed by the
        // answers instead.
        QCOMPARE(listRader(Utskrift->ListBox1), QStringList({rubrik, instruktion, QStringLiteral("   1. das Haus"), kLinje}));
        QCOMPARE(listRader(Utskrift->ListBox2), QStringList({rubrik, instruktion, QStringLiteral("   1. das Haus"),
                                                         QStringLiteral("       Haus eller Hütte, Heim.")}));
        using K = TUtskrift::RadKlass;
        // The classes of the four key rows, in order: heading, continuation, task, continuation.
        const QList<K> klasser{K::Rubrik, K::Fortsattning, K::Uppgift, K::Fortsattning};
        for (int i = 0; i < klasser.size(); ++i)
            QCOMPARE(Utskrift->radKlass(2, i), klasser[i]);
        // The pick panel's view and print buttons come on as soon as the sheet holds rows.
        for (const char *n : {"VisaUtskriftLista2Button", "Skrivut2Button"})
            QVERIFY2(knapp(QLatin1String(n))->isEnabled(), n);
    }

    void numberPrefixesLineUp()
    {
        // The count starts at 1, so 99 presses of Up reach 100, the file's full length.
        QVERIFY(oppna(QStringLiteral("VRS41200.DAT")));
        QVERIFY(klicka(QStringLiteral("SkrivutAntalButton")));
        for (int i = 1; i < 100; ++i)
            tangent(Qt::Key_Up);
        QCOMPARE(antal(), QStringLiteral("100"));
        // Klart adds that many items and goes back to the main panel.
        QVERIFY(klicka(QStringLiteral("SkrivutKlartButton")));
        QCOMPARE(framst(), QStringLiteral("SkrivutPanel1"));

        const QStringList blad = listRader(Utskrift->ListBox1);
        // One title row, then each item followed by its writing line: 1 + 2 × 100 = 201 rows.
        QCOMPARE(blad.size(), 1 + 2 * 100); // no instruction line in this file
        QCOMPARE(blad.first(), QStringLiteral("1.  Hundert"));
        QSet<QString> fragorna;
        for (int k = 1; k <= 100; ++k) {
            // Item k sits at row 1 + 2(k−1), with its line right after it. So k = 1 is at rows 1
            // and 2, and k = 100 at rows 199 and 200.
            const QString rad = blad[1 + 2 * (k - 1)];
            // Three blanks before 1..9, one before 10..99, none from 100 on:
            // in the printed font the numbers up to 99 line up.
            static const QRegularExpression form(QStringLiteral("^(   \\d| \\d\\d|\\d\\d\\d)\\. (Frage \\d+)$"));
            const QRegularExpressionMatch m = form.match(rad);
            QVERIFY2(m.hasMatch(), qPrintable(rad));
            // The numbers run 1..100 in sheet order, even though the items themselves are drawn in
            // the file's random order.
            QCOMPARE(m.captured(1).trimmed().toInt(), k);
            fragorna.insert(m.captured(2));
            QCOMPARE(blad[2 + 2 * (k - 1)], kLinje);
            QCOMPARE(Utskrift->radKlass(1, 1 + 2 * (k - 1)), TUtskrift::RadKlass::Uppgift);
        }
        QCOMPARE(fragorna.size(), 100); // the file's random order: every item once
    }

    void countStaysWithinTheFile_data()
    {
        // The same checks run twice: once clicking the drawn spin halves, once pressing the arrow
        // keys.
        QTest::addColumn<bool>("tangenter");
        QTest::newRow("spin button") << false;
        QTest::newRow("Up and Down") << true;
    }
    void countStaysWithinTheFile()
    {
        QFETCH(bool, tangenter);
        QVERIFY(oppna(QStringLiteral("VRS41000.DAT")));
        QVERIFY(klicka(QStringLiteral("SkrivutAntalButton")));
        QCOMPARE(framst(), QStringLiteral("SkrivutAntalPanel"));
        // The count panel opens at 1.
        QCOMPARE(antal(), QStringLiteral("1"));
        // The two halves carry drawn arrows, each half at least half a line
        // of the count high.
        for (const char *halv : {"SkrivutSpinUpp", "SkrivutSpinNer"}) {
            auto *pil = m_w->findChild<ArrowButton *>(QLatin1String(halv));
            QVERIFY2(pil && pil->isVisible(), halv);
            auto *rad = m_w->findChild<QLabel *>(QStringLiteral("SkrivutAntalLabel"));
            QVERIFY(pil->height() * 2 >= QFontMetrics(rad->font()).height());
        }
        // upp and ner choose the input for the data row, so the clamping below is checked for both
        // ways of changing the count.
        auto upp = [&] {
            if (tangenter)
                tangent(Qt::Key_Up);
            else
                QTest::mouseClick(m_w->findChild<QToolButton *>(QStringLiteral("SkrivutSpinUpp")), Qt::LeftButton);
        };
        auto ner = [&] {
            if (tangenter)
                tangent(Qt::Key_Down);
            else
                QTest::mouseClick(m_w->findChild<QToolButton *>(QStringLiteral("SkrivutSpinNer")), Qt::LeftButton);
        };
        // Fifteen steps up from 1 stop at 12, the number of items in VRS41000.DAT, and the global
        // UtskriftAntal follows the label.
        for (int i = 0; i < 15; ++i)
            upp();
        QCOMPARE(antal(), QStringLiteral("12"));
        QCOMPARE(UtskriftAntal, 12);
        // Fifteen steps down stop at 0, not at 1: a count of none is allowed.
        for (int i = 0; i < 15; ++i)
            ner();
        QCOMPARE(antal(), QStringLiteral("0"));
        QCOMPARE(UtskriftAntal, 0);

        // "Klart" with nothing to add opens the section only.
        QVERIFY(klicka(QStringLiteral("SkrivutKlartButton")));
        // With a count of 0 the section still gets its title and instruction rows, and
        // UtskriftPostNr stays 0.
        QCOMPARE(listRader(Utskrift->ListBox1),
                 QStringList({QStringLiteral("1.  Wörter"), QStringLiteral("      Schreibe auf Deutsch:")}));
        QCOMPARE(UtskriftPostNr, 0);
        // Up and Down belong to the count panel only.
        tangent(Qt::Key_Up);
        // After the stray Up on the main panel, the count panel reads 1 when it is opened again.
        QVERIFY(klicka(QStringLiteral("SkrivutAntalButton")));
        QCOMPARE(antal(), QStringLiteral("1"));
    }

    void panelsReturnWhereTheyCameFrom_data()
    {
        // Each row is a click path plus the panel that must be in front after it. Every cancel has
        // to return to the panel its own panel was opened from.
        QTest::addColumn<QStringList>("klick");
        QTest::addColumn<QString>("panel");
        QTest::newRow("count, cancel") << QStringList{"SkrivutAntalButton", "SkrivutAvbryt4Button"}
                                       << "SkrivutPanel1";
        QTest::newRow("pick, cancel") << QStringList{"ValjaUtButton", "SkrivutAvbryt2Button"} << "SkrivutPanel1";
        QTest::newRow("view from main") << QStringList{"VisaUtSkriftListaButton", "SkrivutAvbryt5Button"}
                                        << "SkrivutPanel1";
        QTest::newRow("view from pick")
            << QStringList{"ValjaUtButton", "VisaUtskriftLista2Button", "SkrivutAvbryt5Button"} << "SkrivutValPanel";
        QTest::newRow("print from main") << QStringList{"Skrivut1Button", "SkrivutAvbryt3Button"} << "SkrivutPanel1";
        QTest::newRow("print from pick") << QStringList{"ValjaUtButton", "Skrivut2Button", "SkrivutAvbryt3Button"}
                                         << "SkrivutValPanel";
        // Picking and cancelling first must not make the later print cancel return to the pick
        // panel. The return goes by where the print panel was opened last.
        QTest::newRow("print from main after picking")
            << QStringList{"ValjaUtButton", "SkrivutAvbryt2Button", "Skrivut1Button", "SkrivutAvbryt3Button"}
            << "SkrivutPanel1";
    }
    void panelsReturnWhereTheyCameFrom()
    {
        QFETCH(QStringList, klick);
        QFETCH(QString, panel);
        // A sheet collected by an earlier exercise: viewing and printing are offered at once.
        Utskrift->LaggTill({TUtskrift::RadKlass::Rubrik, QStringLiteral("1.  Alt"), QStringLiteral("1.  Alt")});
        QVERIFY(oppna(QStringLiteral("VRS41000.DAT")));
        for (const QString &k : klick)
            QVERIFY(klicka(k));
        QCOMPARE(framst(), panel);
        // None of the cancels may close the exercise window.
        QVERIFY(m_w->isVisible());
    }

    void viewBesideTheExerciseAndBackToTheMenu()
    {
        QVERIFY(oppna(QStringLiteral("VRS41000.DAT")));
        QVERIFY(klicka(QStringLiteral("SkrivutAntalButton")));
        // The count goes from 1 to 2, so Klart adds two items. With the title and instruction that
        // makes 2 + 2 × 2 = 6 rows, the figure checked at the end.
        tangent(Qt::Key_Up);
        QVERIFY(klicka(QStringLiteral("SkrivutKlartButton")));
        QVERIFY(klicka(QStringLiteral("VisaUtSkriftListaButton")));
        // Viewing without answers shows Utskrift as a non-modal child of the exercise window, with
        // the sheet list in front. Viewing with answers swaps in the key list.
        QVERIFY(klicka(QStringLiteral("SeListUtanButton")));
        QVERIFY(Utskrift->isVisible());
        QVERIFY(!Utskrift->isModal());
        QCOMPARE(Utskrift->parentWidget(), m_w.get());
        QCOMPARE(Utskrift->listaIFronten(), Utskrift->ListBox1);
        QVERIFY(Utskrift->ListBox1->isVisible() && !Utskrift->ListBox2->isVisible());
        QVERIFY(klicka(QStringLiteral("SelistMedButton")));
        QCOMPARE(Utskrift->listaIFronten(), Utskrift->ListBox2);
        QVERIFY(Utskrift->ListBox2->isVisible() && !Utskrift->ListBox1->isVisible());
        // Avbryt5 hides the sheet window again.
        QVERIFY(klicka(QStringLiteral("SkrivutAvbryt5Button")));
        QVERIFY(!Utskrift->isVisible());

        // Esc on the count panel is not the way to the menu.
        QVERIFY(klicka(QStringLiteral("SkrivutAntalButton")));
        tangent(Qt::Key_Escape);
        // The window is still open after Esc; Avbryt4 then leaves the count panel.
        QVERIFY(m_w->isVisible());
        QVERIFY(klicka(QStringLiteral("SkrivutAvbryt4Button")));

        // The window manager's close while the sheet is shown over the window.
        QVERIFY(klicka(QStringLiteral("VisaUtSkriftListaButton")));
        QVERIFY(klicka(QStringLiteral("SeListUtanButton")));
        QVERIFY(Utskrift->isVisible());
        // Closing the exercise window hides the shown sheet along with it and leaves
        // UtskriftNyRubrik at 0.
        m_w->close();
        QVERIFY(!m_w->isVisible());
        QVERIFY(!Utskrift->isVisible());
        QCOMPARE(int(UtskriftNyRubrik), 0);

        // The QPointer tells whether Utskrift was deleted along with its parent. After the window
        // is destroyed it must still exist, unparented, with its six rows.
        QPointer<TUtskrift> kvar(Utskrift);
        m_w.reset();
        QVERIFY(kvar);
        QVERIFY(!Utskrift->parentWidget());
        QCOMPARE(Utskrift->ListBox1->count(), 2 + 2 * 2);
    }

    void nextExerciseOpensTheNextSection()
    {
        // Two sends with a Next between them give two items in one section: title, instruction and
        // 2 × (item + line) = 6 rows.
        QVERIFY(oppna(QStringLiteral("VRS41100.DAT")));
        QVERIFY(klicka(QStringLiteral("ValjaUtButton")));
        QVERIFY(klicka(QStringLiteral("SkrivutSkickaButton")));
        QVERIFY(klicka(QStringLiteral("SkrivutNextButton"))); // moves on, adds nothing
        QVERIFY(klicka(QStringLiteral("SkrivutSkickaButton")));
        QVERIFY(klicka(QStringLiteral("SkrivutAvbryt2Button")));
        // Esc on the main panel ends the exercise as accepted, and the sheet keeps its rows for
        // the next exercise.
        tangent(Qt::Key_Escape); // "Till menyn"
        QVERIFY(!m_w->isVisible());
        QCOMPARE(m_w->result(), int(QDialog::Accepted));
        QCOMPARE(Utskrift->ListBox1->count(), 2 + 2 * 2);

        // A file without a title opens its own section with an empty title.
        QVERIFY(oppna(QStringLiteral("VRS41300.DAT")));
        // Print is live at once, because the sheet from the previous exercise is kept.
        QVERIFY(knapp(QStringLiteral("Skrivut1Button"))->isEnabled());
        QVERIFY(klicka(QStringLiteral("ValjaUtButton")));
        QVERIFY(klicka(QStringLiteral("SkrivutSkickaButton")));
        const QStringList blad = listRader(Utskrift->ListBox1);
        // The earlier 6 rows, a new heading, and one item with its line: 6 + 1 + 2 = 9. There is
        // no instruction row, because this file has no headers.
        QCOMPARE(blad.size(), 2 + 2 * 2 + 1 + 2);
        // The second section is numbered 2, and its empty title leaves only the number.
        QCOMPARE(blad[6], QStringLiteral("2.  "));
        // Item numbering goes on across sections: after items 1 and 2 comes 3.
        QVERIFY2(blad[7].startsWith(QStringLiteral("   3. Frage ")), qPrintable(blad[7]));
        // Key row 8 is the answer under item 3, indented seven blanks like kLinje.
        QCOMPARE(listRader(Utskrift->ListBox2)[8].left(15), QStringLiteral("       Antwort "));

        // "Rensa" starts the sheet again, with nothing left to view or print.
        QVERIFY(klicka(QStringLiteral("Skrivut2Button")));
        QVERIFY(klicka(QStringLiteral("SkrivutAvbryt3Button")));
        QVERIFY(klicka(QStringLiteral("SkrivutAvbryt2Button")));
        QVERIFY(klicka(QStringLiteral("RensaButton")));
        QCOMPARE(Utskrift->ListBox1->count(), 0);
        QCOMPARE(Utskrift->ListBox2->count(), 0);
        // With both lists empty, every view, print and clear button on both panels is off again.
        for (const char *n : {"VisaUtSkriftListaButton", "Skrivut1Button", "RensaButton", "VisaUtskriftLista2Button",
                              "Skrivut2Button"})
            QVERIFY2(!knapp(QLatin1String(n))->isEnabled(), n);
        // After clearing, both the section number and the item number start from 1 again.
        QVERIFY(klicka(QStringLiteral("ValjaUtButton")));
        QVERIFY(klicka(QStringLiteral("SkrivutSkickaButton")));
        QCOMPARE(Utskrift->ListBox1->item(0)->text(), QStringLiteral("1.  "));
        QVERIFY(Utskrift->ListBox1->item(1)->text().startsWith(QStringLiteral("   1. Frage ")));
    }

    void printSheetAndKeyFromTheWindow()
    {
        QTemporaryDir pdf;
        // The sheet and the key are printed to PDFs in this temporary folder, and
        // skrivUtBladOchFacit returns the paths of the two files.
        qputenv("VARMIKO_PRINT_PDF_DIR", pdf.path().toLocal8Bit());
        QVERIFY(oppna(QStringLiteral("VRS41100.DAT")));
        QVERIFY(klicka(QStringLiteral("ValjaUtButton")));
        QVERIFY(klicka(QStringLiteral("SkrivutSkickaButton")));
        QString bladFil, facitFil;
        QVERIFY(skrivUtBladOchFacit(m_w.get(), bladFil, facitFil));
        QVERIFY(bladFil != facitFil);
        // The print panel's buttons stay live after both prints.
        for (const char *n : {"SkrivutUtanButton", "SkrivutMedButton", "SkrivutAvbryt3Button"})
            QVERIFY2(knapp(QLatin1String(n))->isEnabled(), n);

        // The sheet is a single page. It has the worksheet heading, the section, the instruction,
        // the item and the writing line, but none of the answers.
        const QStringList blad = pdfPages(bladFil);
        QCOMPARE(blad.size(), 1);
        QVERIFY(blad[0].contains(QStringLiteral("Arbetsblad från Varmiko.")));
        QVERIFY(!blad[0].contains(QStringLiteral("Facit")));
        QVERIFY(blad[0].contains(QStringLiteral("1. Tiere Haustiere")));
        QVERIFY(blad[0].contains(QStringLiteral("Übersetze:")));
        QVERIFY(blad[0].contains(QStringLiteral("1. das Haus")));
        QVERIFY(blad[0].contains(QString(57, QLatin1Char('_'))));
        QVERIFY(!blad[0].contains(QStringLiteral("Hütte")));

        // The key has the "Facit." heading and the answers, and no writing line: it contains no
        // underscore at all.
        const QStringList facit = pdfPages(facitFil);
        QCOMPARE(facit.size(), 1);
        QVERIFY(facit[0].contains(QStringLiteral("Arbetsblad från Varmiko. Facit.")));
        QVERIFY(facit[0].contains(QStringLiteral("1. das Haus")));
        QVERIFY(facit[0].contains(QStringLiteral("Haus eller Hütte, Heim.")));
        QVERIFY(!facit[0].contains(QLatin1Char('_')));
    }

    // The teacher by keyboard: only the panel on show takes the keys, and
    // Esc on the view and print panels goes back as their "Avbryt" does.
    void keysActOnThePanelShown()
    {
        QTemporaryDir pdf;
        qputenv("VARMIKO_PRINT_PDF_DIR", pdf.path().toLocal8Bit());
        QVERIFY(oppna(QStringLiteral("VRS41100.DAT")));
        // Mnemonic keys only reach the window once it is active.
        m_w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
        // Through the window, as the window system delivers a key, so that
        // the mnemonics are looked up; a mnemonic presses its button a moment
        // later, as a click is seen.
        const auto alt = [this](Qt::Key k) {
            QTest::keyClick(m_w->windowHandle(), k, Qt::AltModifier);
            QTest::qWait(150);
        };

        alt(Qt::Key_U); // "Välja &ut"
        // QTRY_COMPARE waits out the delayed press.
        QTRY_COMPARE(framst(), QStringLiteral("SkrivutValPanel"));
        alt(Qt::Key_T); // "Skickas &till utskrift"
        // Sending the one item of VRS41100.DAT gives four sheet rows: title, instruction, item and
        // line.
        QTRY_COMPARE(Utskrift->ListBox1->count(), 4);
        alt(Qt::Key_V); // "Se ditt &val"
        QTRY_COMPARE(framst(), QStringLiteral("SkrivutListValPanel"));
        // The list panel replaces the pick panel rather than covering it, and FitCheck::keyFaults
        // reports nothing on it.
        QVERIFY(!m_w->findChild<QFrame *>(QStringLiteral("SkrivutValPanel"))->isVisible());
        QCOMPARE(FitCheck::keyFaults(m_w.get()), QStringList());
        // Tab goes round the three buttons on show.
        QSet<QWidget *> stopp;
        // Six presses of Tab over three buttons go round twice. Each widget must be visible, and
        // the set must end with exactly three of them.
        for (int i = 0; i < 6; ++i) {
            QVERIFY(fokus()->isVisible());
            stopp.insert(fokus());
            QTest::keyClick(fokus(), Qt::Key_Tab);
        }
        QCOMPARE(stopp.size(), 3);
        // The last PDF path before any print in this test, so each later print shows up as a
        // change of path.
        const QString tidigare = Printing::lastPdfFile();
        alt(Qt::Key_S); // no "&Skriv ut" on this panel
        QCOMPARE(framst(), QStringLiteral("SkrivutListValPanel"));
        // Esc on the list panel goes back to the pick panel, as its cancel button does.
        QTest::keyClick(fokus(), Qt::Key_Escape);
        QCOMPARE(framst(), QStringLiteral("SkrivutValPanel"));

        alt(Qt::Key_S); // "&Skriv ut"
        QTRY_COMPARE(framst(), QStringLiteral("SkrivutSvarPanel"));
        QCOMPARE(FitCheck::keyFaults(m_w.get()), QStringList());
        alt(Qt::Key_U); // "Skriv ut &utan svaren"
        // Waits for a new path. The key's print must then give a path different from the sheet's.
        QTRY_VERIFY(Printing::lastPdfFile() != tidigare);
        const QString bladFil = Printing::lastPdfFile();
        alt(Qt::Key_M); // "Skriv ut &med svaren"
        QTRY_VERIFY(Printing::lastPdfFile() != bladFil);
        const QString facitFil = Printing::lastPdfFile();
        const QStringList blad = pdfPages(bladFil);
        QCOMPARE(blad.size(), 1);
        QVERIFY(blad[0].contains(QStringLiteral("1. das Haus")));
        QVERIFY(blad[0].contains(QString(57, QLatin1Char('_'))));
        QVERIFY(!blad[0].contains(QStringLiteral("Facit")));
        const QStringList facit = pdfPages(facitFil);
        QVERIFY(facit.value(0).contains(QStringLiteral("Arbetsblad från Varmiko. Facit.")));
        QVERIFY(facit.value(0).contains(QStringLiteral("Haus eller Hütte, Heim.")));
        // Esc on the print panel also goes back to the pick panel and leaves the exercise open.
        QTest::keyClick(fokus(), Qt::Key_Escape);
        QCOMPARE(framst(), QStringLiteral("SkrivutValPanel"));
        QVERIFY(m_w->isVisible());
    }

    void mainWindowToggleStartsANewSheet()
    {
        // The main window empties the printing window through the hook the
        // start fills.
        registreraAllaFonster();
        // TForm1 is shown beside the exercise, so its toggle can still be clicked after the
        // exercise is gone.
        TForm1 form;
        form.show();
        QVERIFY(oppna(QStringLiteral("VRS41000.DAT")));
        QVERIFY(klicka(QStringLiteral("ValjaUtButton")));
        QVERIFY(klicka(QStringLiteral("SkrivutSkickaButton")));
        // Two sends with no Next between them; UtskriftPostNr reads 2 once the window is
        // destroyed.
        QVERIFY(klicka(QStringLiteral("SkrivutSkickaButton")));
        QVERIFY(klicka(QStringLiteral("SkrivutAvbryt2Button")));
        // Leaves through the cancels of the pick panel and the main panel.
        QVERIFY(klicka(QStringLiteral("SkrivutAvbryt1Button")));
        m_w.reset();
        QCOMPARE(UtskriftPostNr, 2);

        auto *toggle = form.findChild<QPushButton *>(QStringLiteral("Button8"));
        // With the mode at 0, Button8 switches to worksheet mode 1 and empties both lists.
        OvningsLage = 0;
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(int(OvningsLage), 1);
        QCOMPARE(Utskrift->ListBox1->count(), 0);
        QCOMPARE(Utskrift->ListBox2->count(), 0);

        // A new exercise then starts the sheet from section 1, and item 1 is row 2, after the
        // title and instruction.
        QVERIFY(oppna(QStringLiteral("VRS41000.DAT")));
        QVERIFY(klicka(QStringLiteral("ValjaUtButton")));
        QVERIFY(klicka(QStringLiteral("SkrivutSkickaButton")));
        QCOMPARE(Utskrift->ListBox1->item(0)->text(), QStringLiteral("1.  Wörter"));
        QVERIFY(Utskrift->ListBox1->item(2)->text().startsWith(QStringLiteral("   1. Frage ")));
    }
};

VARMIKO_TEST_MAIN(TestTSKRIVWorksheet)
#include "test_tskriv_worksheet.moc"
