// The diagnosis protocol: its table, starting an area's test or practice in
// the real exercise window, the buttons, the layout on any screen and the
// printout.

#include "ClosedDirectory.h"
#include "FrageOvning.h"
#include "MessageRecorder.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "Typing.h"
#include "app/allafonster.h"
#include "drills/writing/TSKRIV.h"
#include "frame/TDiagnosPost.h"
#include "frame/catalogue/fonsterregister.h"
#include "frame/datafiles.h"
#include "frame/vrsku1.h"
#include "platform/Clock.h"
#include "platform/Printing.h"
#include "results/TDiag.h"
#include "results/TNLOS.h"
#include "results/Tdiaprot.h"
#include "results/diagnosregister.h"
#include "results/diagnosstatus.h"
#include "results/protokolltabell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Window class names of the exercise windows the protocol can open. standIns registers a recorder
// for each, and cleanup unregisters all four, so no registration carries over to the next test.
const QStringList fonsterKlasser{QStringLiteral("TSKRIV"), QStringLiteral("TFLERBAR"), QStringLiteral("TSkrivinf"),
                                 QStringLiteral("Tskriv2")};

// Answers one item of the exercise on screen.
void svara(TSKRIV *w, bool ratt)
{
    // QTRY_VERIFY polls until the answer field takes input. After an item or a pause it may still
    // be disabled.
    QTRY_VERIFY(w->Edit1->isEnabled());
    const QString q = w->FrageLabel2->text();
    // svarPa gives the right answer to the question shown. A wrong answer is a fixed text.
    typeAnswer(w->Edit1, ratt ? svarPa(q) : QStringLiteral("falsch"));
    // After a wrong answer the exercise pauses before the next item. A space ends the pause, but
    // only while the window is open and the round-end panel Panel1 is not shown yet.
    if (!ratt && w->isVisible() && !w->Panel1->isVisible())
        QTest::keyClick(w, Qt::Key_Space); // end the pause at the next tick
}

// A whole round: the first `fel` items wrongly, the rest rightly.
void runda(TSKRIV *w, int fel)
{
    // A round has AntalPoster items, 20 in these tests. Items 0 to fel-1 are answered wrongly, so
    // fel 4 gives 16 right. The loop stops early if the window closes.
    const int n = AntalPoster;
    for (int i = 0; i < n && w->isVisible(); ++i)
        svara(w, i >= fel);
    // The round is over once Panel1 shows or the window has closed, which a test window does after
    // its last answer.
    QTRY_VERIFY(w->Panel1->isVisible() || !w->isVisible());
}

// Reads the register as back-to-back records of DiagnosPostStorlek bytes each. A missing or
// unreadable file gives an empty list, and any bytes after the last whole record are ignored.
QList<TDiagnosPost> lasRegistret(const QString &path)
{
    QList<TDiagnosPost> poster;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return poster;
    const QByteArray b = f.readAll();
    for (int i = 0; i + DiagnosPostStorlek <= b.size(); i += DiagnosPostStorlek)
        poster << TDiagnosPost::fromBytes(b.mid(i, DiagnosPostStorlek));
    return poster;
}

// One word on a printed page with its bounding box.
struct Ord
{
    QString text;
    double xMin, yMin, xMax, yMax; // points
};

// Runs pdftotext with -bbox, which writes every word with its box as XHTML to standard output, and
// collects the words with a regular expression in the order listed. If the tool fails or is
// absent, the output and so the list are empty. The wait is capped at 30 seconds.
QList<Ord> pdfOrd(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Ord> ord;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        ord << Ord{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                   m.captured(4).toDouble()};
    }
    return ord;
}

// Converts PDF points to millimetres at 72 points per inch: 72 pt gives 25.4 mm, and the 195.5 mm
// limit used for the printout is about 554 pt.
double mm(double points)
{
    return points / 72.0 * 25.4;
}

} // namespace

class TestProtocol : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestCourse> m_course;
    // The protocol under test. Each oppna replaces it, and cleanup destroys it.
    std::unique_ptr<Tdiaprot> m_p;
    QStringList m_oppnade; // "class file mode" of the stand-in windows

    QString registerPath() const { return m_course->path(QStringLiteral("RESULTAT/TDIAG.DIA")); }

    // Makes a new protocol from the current AktivDiagnos, and assigning the unique_ptr destroys
    // any earlier one. It then shows the protocol, activates it and focuses the grid, so that key
    // clicks sent to StringGrid1 reach the row handling.
    Tdiaprot *oppna()
    {
        m_p = std::make_unique<Tdiaprot>();
        m_p->show();
        QApplication::setActiveWindow(m_p.get());
        m_p->StringGrid1->setFocus();
        return m_p.get();
    }

    // Text of a grid cell. Row 0 holds the headers, rows 1 to 17 the areas and row 18 the total.
    // The columns are number, area, result, time and status.
    QString cell(int r, int c) const { return m_p->StringGrid1->item(r, c)->text(); }

    void klickaRad(int rad)
    {
        // Clicks the centre of the result cell of a row, in viewport coordinates as QTableWidget
        // expects for mouse events. The click selects the row, and ProtokollRad follows it,
        // without starting anything.
        QTableWidget *g = m_p->StringGrid1;
        const QPoint pos = g->visualRect(g->model()->index(rad, 2)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, pos);
    }

    // Stand-ins for the exercise windows: they record what they were asked
    // to run and close at once.
    void standIns()
    {
        // Each class gets a recorder that notes "class file mode" and checks that the protocol is
        // disabled while an exercise runs. It opens no window, so control returns to the protocol
        // at once. k is captured by value for each class.
        for (const QString &k : fonsterKlasser)
            registreraFonster(k, [this, k] {
                m_oppnade << k + QLatin1Char(' ') + DataFilNamn + QLatin1Char(' ') + QString::number(OvningsLage);
                QVERIFY(!m_p->isEnabled());
            });
    }

    // Acts on the exercise window the protocol opens, from inside its modal
    // loop; a failed check closes the window so that the test goes on.
    static void iOvningen(std::function<void(TSKRIV *)> steg)
    {
        // A zero-time single shot fires once an event loop runs. Here that is the modal loop of
        // the exercise window the protocol has just opened, so activeModalWidget is that window.
        QTimer::singleShot(0, [steg] {
            // The QPointer tracks the window, since steg may close it. A failed check only returns
            // from this lambda, so the window is then rejected to end its modal loop and let the
            // test function continue.
            QPointer<TSKRIV> w = qobject_cast<TSKRIV *>(QApplication::activeModalWidget());
            QVERIFY(w);
            steg(w);
            if (w && w->isVisible())
                w->done(QDialog::Rejected);
        });
    }

    static void pupil(const QString &namn)
    {
        // A fresh record for a named pupil, as a new pupil would have.
        NollstallDiagnos();
        AktivDiagnos.Namn = namn;
    }

    // Björn's protocol, with a result below the pass mark in area 7.
    void bjornsProtokoll()
    {
        pupil(QStringLiteral("Björn"));
        // 3 is below the pass mark of area 7, so GeStatusTal gives Öva and area 8 stays Vänta,
        // which bjornArSparad checks after leaving.
        AktivDiagnos.Resultat[7] = 3;
        AktivDiagnos.Status[7] = GeStatusTal(7);
        oppna();
    }

    // Leaves the protocol by its button, Esc or the window's close.
    void avbryt(const QString &hur)
    {
        // The three ways of leaving are expected to behave alike. "close" goes through
        // QWidget::close, which sends a close event to the protocol.
        if (hur == QLatin1String("button"))
            QTest::mouseClick(m_p->AvbrytButton, Qt::LeftButton);
        else if (hur == QLatin1String("Esc"))
            QTest::keyClick(m_p->StringGrid1, Qt::Key_Escape);
        else
            m_p->close();
    }

    // The protocol has closed and the register holds Björn's record.
    void bjornArSparad()
    {
        // After leaving, DiagAvbruten is 1 and the mode is 0. The register, which did not exist
        // before, holds exactly Björn's record with area 7 at result 3 and Öva, and area 8 still
        // locked.
        QVERIFY(!m_p->isVisible());
        QCOMPARE(int(DiagAvbruten), 1);
        QCOMPARE(int(OvningsLage), 0);
        const QList<TDiagnosPost> reg = lasRegistret(registerPath());
        QCOMPARE(reg.size(), 1);
        QCOMPARE(reg[0].Namn, QStringLiteral("Björn"));
        QCOMPARE(reg[0].Resultat[7], 3);
        QCOMPARE(reg[0].Status[7], StatusOva);
        QCOMPARE(reg[0].Status[8], StatusVanta);
    }

private slots:
    void init()
    {
        // A fixed seed in the environment, so that each run sees the same exercise.
        qputenv("VARMIKO_SEED", "7");
        m_course = std::make_unique<TestCourse>();
        // Every area gets a test file and a practice file named by diagnosFilNamn, each with 24
        // question items. The tests expect a round of 20.
        for (int k = 1; k <= 17; ++k) {
            m_course->write(QStringLiteral("DATA/") + diagnosFilNamn(k, false), frageOvning(24, {QStringLiteral("$Diagnos")}));
            m_course->write(QStringLiteral("DATA/") + diagnosFilNamn(k, true), frageOvning(24, {QStringLiteral("$Diagnos")}));
        }
        m_course->mkdir(QStringLiteral("RESULTAT"));
        m_course->activate();
        // DiagnosPath points at the course's RESULTAT folder, where the register TDIAG.DIA is
        // written. The folder is created just above.
        DiagnosPath = m_course->root() + QStringLiteral("\\RESULTAT");
        PausTid = 0;
        BildInst = 0;
        OvningsLage = 2;
        // ProtokollRad 1 is the first area row. DiagRad 0 means no area has been started.
        ProtokollRad = 1;
        DiagRad = 0;
        DiagSpara = 0;
        DiagAvbruten = 0;
        DataFilNamn.clear();
        m_oppnade.clear();
        // Only TSKRIV gets its real window here. Tests that call standIns replace it with a
        // recorder.
        registreraFonster(QStringLiteral("TSKRIV"), TSKRIV_Visa);
        // The fixed clock time appears in the protocol as "240307 09:05": two digits each for
        // year, month and day, then hour and minute.
        Clock::setSource([] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5)); });
        pupil(QStringLiteral("Anna"));
    }
    void cleanup()
    {
        // The protocol is destroyed first, then the window registrations, the hooks and the print
        // setting are cleared, and the course directory goes last.
        m_p.reset();
        for (const QString &k : fonsterKlasser)
            avregistreraFonster(k);
        setShowProtocol({});
        Clock::setSource({});
        qunsetenv("VARMIKO_PRINT_PDF_DIR");
        m_course.reset();
        OvningsLage = 0;
    }

    void freshPupilShowsTheStartingProtocol()
    {
        oppna();
        // The title, the five headers, every area row and the total row are checked, and so is the
        // starting row 1 with both panels hidden.
        QCOMPARE(m_p->Label1->text(), QStringLiteral("Diagnosprotokoll för  Anna"));
        const QStringList rubriker{"  Nr", "                  Område", "    Resultat", "    Tidpunkt", "    Status"};
        for (int c = 0; c < 5; ++c)
            QCOMPARE(cell(0, c), rubriker[c]);
        const QList<int> vantar{2, 3, 4, 6, 8, 10, 12, 14};
        for (int k = 1; k <= 17; ++k) {
            // The number column pads to width four: three spaces before one digit, two before two.
            QCOMPARE(cell(k, 0), (k < 10 ? QStringLiteral("   ") : QStringLiteral("  ")) + QString::number(k));
            QCOMPARE(cell(k, 1), QStringLiteral("  ") + DiagOmraden[k]);
            QCOMPARE(cell(k, 2), QStringLiteral("          0"));
            QCOMPARE(cell(k, 3), QString());
            QCOMPARE(cell(k, 4), vantar.contains(k) ? QStringLiteral("    Vänta") : QStringLiteral("    Börja"));
        }
        // The total row has its label in the area column after 42 spaces.
        QCOMPARE(cell(18, 1), QString(42, QLatin1Char(' ')) + QStringLiteral("Summa:"));
        QCOMPARE(cell(18, 2), QStringLiteral("          0"));
        QCOMPARE(m_p->StringGrid1->currentRow(), 1);
        QVERIFY(!m_p->Panel2->isVisible());
        QVERIFY(!m_p->Panel1->isVisible());
    }

    void resultsTimesAndTotal_data()
    {
        // Result and total cells pad against a right edge, but their widths differ: 9 takes eleven
        // characters, 10 and 99 take ten, and 100 takes nine in the result cell but ten in the
        // total.
        QTest::addColumn<int>("resultat");
        QTest::addColumn<QString>("resultatCell");
        QTest::addColumn<QString>("summaCell");
        QTest::newRow("9") << 9 << "          9" << "          9";
        QTest::newRow("10") << 10 << "        10" << "        10";
        QTest::newRow("99") << 99 << "        99" << "        99";
        QTest::newRow("100") << 100 << "      100" << "       100";
    }
    void resultsTimesAndTotal()
    {
        QFETCH(int, resultat);
        QFETCH(QString, resultatCell);
        QFETCH(QString, summaCell);
        AktivDiagnos.Resultat[3] = resultat;
        AktivDiagnos.Ar[3] = 2009;
        AktivDiagnos.Manad[3] = 3;
        AktivDiagnos.Dag[3] = 7;
        AktivDiagnos.Timme[3] = 8;
        AktivDiagnos.Minut[3] = 5;
        AktivDiagnos.Ar[4] = 2010; // a time without a result is not shown
        oppna();
        QCOMPARE(cell(3, 2), resultatCell);
        // The time cell shows year, month and day as two digits each, then the time, so 2009,
        // month 3, day 7, 08:05 becomes "090307 08:05".
        QCOMPARE(cell(3, 3), QStringLiteral("  090307 08:05"));
        QCOMPARE(cell(4, 3), QString());
        QCOMPARE(cell(18, 2), summaCell);
    }

    void startingABorjaRowRunsTheTest_data()
    {
        // fel wrong answers out of 20. 4 and 5 give 16 and 15 right, which pass area 1 and open
        // area 2. 6 gives 14, which fails, so area 1 shows Öva and area 2 stays Vänta.
        QTest::addColumn<int>("fel");
        QTest::addColumn<QString>("status1");
        QTest::addColumn<QString>("status2");
        QTest::newRow("16 right passes") << 4 << "    Testa" << "    Testa";
        QTest::newRow("15 right passes") << 5 << "    Testa" << "    Testa";
        QTest::newRow("14 right fails") << 6 << "    Öva" << "    Vänta";
    }
    void startingABorjaRowRunsTheTest()
    {
        QFETCH(int, fel);
        QFETCH(QString, status1);
        QFETCH(QString, status2);
        oppna();
        bool sett = false;
        // Inside the exercise the test checks the test file and programtal of area 1, mode 2, a
        // round of 20, DiagRad taken from row 1, and a disabled protocol. Then it answers a full
        // round.
        iOvningen([&](TSKRIV *w) {
            QCOMPARE(DataFilNamn, QStringLiteral("VRDIAG01.DAT"));
            QCOMPARE(int(Programtal), 1);
            QCOMPARE(int(OvningsLage), 2);
            QCOMPARE(AntalPoster, 20);
            QCOMPARE(DiagRad, 1);
            QVERIFY(!m_p->isEnabled());
            sett = true;
            runda(w, fel);
            QVERIFY(!w->isVisible());
        });
        // Return on the current row 1 opens the exercise modally, so keyClick returns only after
        // iOvningen has closed it.
        QTest::keyClick(m_p->StringGrid1, Qt::Key_Return);
        QVERIFY(sett);
        const int ratt = 20 - fel;
        QVERIFY(m_p->isEnabled());
        // resultatText and summaText give the padded cell texts for a number.
        QCOMPARE(cell(1, 2), resultatText(ratt));
        QCOMPARE(cell(1, 3), QStringLiteral("  240307 09:05"));
        QCOMPARE(cell(1, 4), status1);
        QCOMPARE(cell(2, 4), status2);
        QCOMPARE(cell(18, 2), summaText(ratt));

        // The report saved the register at once: one record for Anna with the result, both
        // statuses and the clock time.
        const QList<TDiagnosPost> reg = lasRegistret(registerPath());
        QCOMPARE(reg.size(), 1);
        QCOMPARE(reg[0].Namn, QStringLiteral("Anna"));
        QCOMPARE(reg[0].Resultat[1], ratt);
        QCOMPARE(reg[0].Status[1], ratt >= 15 ? StatusTesta : StatusOva);
        QCOMPARE(reg[0].Status[2], ratt >= 15 ? StatusTesta : StatusVanta);
        QCOMPARE(reg[0].Ar[1], quint16(2024));
        QCOMPARE(reg[0].Manad[1], quint16(3));
        QCOMPARE(reg[0].Dag[1], quint16(7));
        QCOMPARE(reg[0].Timme[1], quint16(9));
        QCOMPARE(reg[0].Minut[1], quint16(5));
    }

    void leavingATestBeforeItsFirstAnswer_data()
    {
        // A passed test started again by mistake and left at once keeps its
        // row; once an answer is given the test counts.
        QTest::addColumn<QString>("hur");
        QTest::addColumn<int>("svar");
        QTest::newRow("Esc before the first answer") << "Esc" << 0;
        QTest::newRow("closed before the first answer") << "close" << 0;
        QTest::newRow("Esc after one answer") << "Esc" << 1;
    }
    void leavingATestBeforeItsFirstAnswer()
    {
        QFETCH(QString, hur);
        QFETCH(int, svar);
        // Area 1 holds a passed 19 with its own time.
        AktivDiagnos.Resultat[1] = 19;
        AktivDiagnos.Ar[1] = 2023;
        AktivDiagnos.Manad[1] = 1;
        AktivDiagnos.Dag[1] = 5;
        AktivDiagnos.Timme[1] = 10;
        AktivDiagnos.Minut[1] = 20;
        AktivDiagnos.Status[1] = GeStatusTal(1);
        const TDiagnosPost fore = AktivDiagnos;
        oppna();
        QCOMPARE(cell(1, 4), QStringLiteral("    Testa"));
        iOvningen([&](TSKRIV *w) {
            QCOMPARE(int(OvningsLage), 2);
            for (int i = 0; i < svar; ++i)
                svara(w, true);
            if (hur == QLatin1String("Esc"))
                QTest::keyClick(w->Edit1, Qt::Key_Escape);
            else
                w->close();
            QVERIFY(!w->isVisible());
        });
        QTest::keyClick(m_p->StringGrid1, Qt::Key_Return);
        QVERIFY(m_p->isEnabled());
        // Leaving before any answer must leave the row and the whole record byte-identical. After
        // one right answer the test counts as a result of 1, which fails, with the current time.
        if (svar == 0) {
            QCOMPARE(cell(1, 2), resultatText(19));
            QCOMPARE(cell(1, 3), QStringLiteral("  230105 10:20"));
            QCOMPARE(cell(1, 4), QStringLiteral("    Testa"));
            QCOMPARE(cell(2, 4), QStringLiteral("    Testa"));
            QCOMPARE(AktivDiagnos.toBytes(), fore.toBytes());
        } else {
            QCOMPARE(cell(1, 2), resultatText(1));
            QCOMPARE(cell(1, 3), QStringLiteral("  240307 09:05"));
            QCOMPARE(cell(1, 4), QStringLiteral("    Öva"));
        }
    }

    void practiceRoundsLeadToTheTest_data()
    {
        QTest::addColumn<bool>("felRundaEmellan");
        QTest::newRow("two good rounds") << false;
        QTest::newRow("an error round in between") << true;
    }
    void practiceRoundsLeadToTheTest()
    {
        QFETCH(bool, felRundaEmellan);
        // A failed 10 makes area 1 Öva, so Return starts its practice: file VROVN101.DAT,
        // programtal 101, mode 3. DiagOvningNr is set to 3 before and must be found at 0 inside.
        AktivDiagnos.Resultat[1] = 10;
        AktivDiagnos.Status[1] = GeStatusTal(1);
        QCOMPARE(AktivDiagnos.Status[1], StatusOva);
        DiagOvningNr = 3;
        oppna();
        QCOMPARE(cell(1, 4), QStringLiteral("    Öva"));
        QStringList lagen;
        iOvningen([&](TSKRIV *w) {
            QCOMPARE(DataFilNamn, QStringLiteral("VROVN101.DAT"));
            QCOMPARE(int(Programtal), 101);
            QCOMPARE(int(OvningsLage), 3);
            QCOMPARE(DiagOvningNr, 0);
            QCOMPARE(AntalPoster, 20);
            runda(w, 2); // 18 right: a good round
            // lagen records the mode after each step. A good round gives 4. In the other row,
            // Button1 gives 5, Button2 after a round gives 3, and a round with 12 errors gives 4
            // again, with the window still open.
            lagen << QString::number(OvningsLage);
            if (felRundaEmellan) {
                QVERIFY(w->Button1->isEnabled());
                QTest::mouseClick(w->Button1, Qt::LeftButton);
                lagen << QString::number(OvningsLage);
                runda(w, 0);
                QTest::mouseClick(w->Button2, Qt::LeftButton);
                lagen << QString::number(OvningsLage);
                runda(w, 12); // 8 right: good again, but only the first
                lagen << QString::number(OvningsLage);
                QVERIFY(w->isVisible());
            }
            // Button2 then starts the test round, whose end closes the window.
            QTest::mouseClick(w->Button2, Qt::LeftButton);
            runda(w, 12);
            QVERIFY(!w->isVisible());
            // Written by the exercise itself, before the protocol redraws.
            QCOMPARE(cell(1, 4), QStringLiteral("    Testa"));
            QVERIFY(m_p->isEnabled());
        });
        QTest::keyClick(m_p->StringGrid1, Qt::Key_Return);
        // The test checks the recorded modes, then that the protocol is back in mode 2 with
        // DiagOvningNr 5 and the help panel hidden.
        const QStringList vantat = felRundaEmellan ? QStringList{"4", "5", "3", "4"} : QStringList{"4"};
        QCOMPARE(lagen, vantat);
        QCOMPARE(cell(1, 4), QStringLiteral("    Testa"));
        QCOMPARE(int(OvningsLage), 2);
        QCOMPARE(DiagOvningNr, 5);
        QVERIFY(m_p->isEnabled());
        QVERIFY(!m_p->Panel2->isVisible());
        // The passed practice reaches the register; the result stays.
        const QList<TDiagnosPost> reg = lasRegistret(registerPath());
        QCOMPARE(reg.size(), 1);
        QCOMPARE(reg[0].Status[1], StatusTesta);
        QCOMPARE(reg[0].Resultat[1], 10);
    }

    void waitingRowTellsWhatComesFirst_data()
    {
        QTest::addColumn<int>("rad");
        QTest::addColumn<QString>("forst");
        QTest::newRow("2") << 2 << "Ordförrådet 1";
        QTest::newRow("6") << 6 << "Genus 1";
        QTest::newRow("14") << 14 << "Starka verb 1";
    }
    void waitingRowTellsWhatComesFirst()
    {
        // Rows 2, 6 and 14 are Vänta. Return there opens nothing and shows Panel2, naming the area
        // to do first. The panel must lie inside the window and not above the chosen row, and a
        // click on row 1 hides it.
        QFETCH(int, rad);
        QFETCH(QString, forst);
        standIns();
        oppna();
        klickaRad(rad);
        QCOMPARE(ProtokollRad, rad);
        QTest::keyClick(m_p->StringGrid1, Qt::Key_Return);
        QVERIFY(m_oppnade.isEmpty());
        QVERIFY(m_p->isEnabled());
        QVERIFY(m_p->Panel2->isVisible());
        QCOMPARE(m_p->Label2->text(), QStringLiteral("Du måste göra ") + forst);
        QCOMPARE(m_p->Label3->text(), QStringLiteral("innan du gör detta test."));
        QVERIFY(m_p->rect().contains(m_p->Panel2->geometry()));
        QVERIFY(m_p->Panel2->y() >= m_p->StringGrid1->y() + m_p->StringGrid1->rowViewportPosition(rad));
        klickaRad(1);
        QVERIFY(!m_p->Panel2->isVisible());
    }

    void eachAreaOpensItsWindow_data()
    {
        QTest::addColumn<int>("omrade");
        QTest::addColumn<bool>("ova");
        QTest::addColumn<QString>("oppnad");
        QTest::newRow("1 test") << 1 << false << "TSKRIV VRDIAG01.DAT 2";
        QTest::newRow("4 practice") << 4 << true << "TSKRIV VROVN104.DAT 3";
        QTest::newRow("5 test") << 5 << false << "TFLERBAR VRDIAG05.DAT 2";
        QTest::newRow("6 practice") << 6 << true << "TFLERBAR VROVN106.DAT 3";
        QTest::newRow("7 test") << 7 << false << "TSkrivinf VRDIAG07.DAT 2";
        QTest::newRow("9 test") << 9 << false << "Tskriv2 VRDIAG09.DAT 2";
        QTest::newRow("10 practice") << 10 << true << "Tskriv2 VROVN110.DAT 3";
        QTest::newRow("12 practice") << 12 << true << "TSkrivinf VROVN112.DAT 3";
        QTest::newRow("13 test") << 13 << false << "TSKRIV VRDIAG13.DAT 2";
        QTest::newRow("15 test") << 15 << false << "TSKRIV VRDIAG15.DAT 2";
        QTest::newRow("16 practice") << 16 << true << "TSKRIV VROVN116.DAT 3";
        QTest::newRow("17 test") << 17 << false << "TSkrivinf VRDIAG17.DAT 2";
    }
    void eachAreaOpensItsWindow()
    {
        // Status Öva starts the practice file VROVN1kk.DAT in mode 3, and Testa starts the test
        // file VRDIAGkk.DAT in mode 2. The window class depends on the area, and DiagRad must name
        // the area started.
        QFETCH(int, omrade);
        QFETCH(bool, ova);
        QFETCH(QString, oppnad);
        AktivDiagnos.Status[omrade] = ova ? StatusOva : StatusTesta;
        standIns();
        oppna();
        klickaRad(omrade);
        QTest::keyClick(m_p->StringGrid1, Qt::Key_Return);
        QCOMPARE(m_oppnade, QStringList{oppnad});
        QCOMPARE(DiagRad, omrade);
        QVERIFY(m_p->isEnabled());
    }

    void anAreaWithoutItsWindowSaysSo()
    {
        // With TFLERBAR unregistered, area 5 opens nothing and gives one message naming the area.
        // The protocol stays enabled.
        MessageRecorder rec;
        standIns();
        avregistreraFonster(QStringLiteral("TFLERBAR"));
        oppna();
        klickaRad(5);
        QTest::keyClick(m_p->StringGrid1, Qt::Key_Return);
        QVERIFY(m_oppnade.isEmpty());
        QCOMPARE(rec.texts(), QStringList{QStringLiteral("Övningsfönstret för Genus 1 finns inte i programmet än.")});
        QVERIFY(m_p->isEnabled());
    }

    void aRejectedFileOpensNothing()
    {
        // With area 13's test file removed, one message naming that file appears and no window
        // opens.
        MessageRecorder rec;
        standIns();
        QFile::remove(m_course->path(QStringLiteral("DATA/VRDIAG13.DAT")));
        oppna();
        klickaRad(13);
        QTest::keyClick(m_p->StringGrid1, Qt::Key_Return);
        QVERIFY(m_oppnade.isEmpty());
        QCOMPARE(rec.count(), 1);
        QVERIFY(rec.last().contains(QStringLiteral("VRDIAG13.DAT")));
        QVERIFY(m_p->isEnabled());
    }

    void onlyTheAreaRowsStartAnything()
    {
        // Row 3 is chosen first, so every later check can see that ProtokollRad did not move.
        standIns();
        oppna();
        QTableWidget *g = m_p->StringGrid1;
        klickaRad(3);
        QCOMPARE(ProtokollRad, 3);
        // The total and the headers cannot be chosen or started.
        for (int rad : {18, 0}) {
            const QPoint pos = g->visualRect(g->model()->index(rad, 1)).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, pos);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, pos);
            QCOMPARE(ProtokollRad, 3);
        }
        // A button release below the rows must not change the chosen row or start anything.
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, QPoint(10, g->viewport()->height() + 20));
        QCOMPARE(ProtokollRad, 3);
        QVERIFY(m_oppnade.isEmpty());
        // The keys stop at the first and the last area.
        klickaRad(17);
        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(ProtokollRad, 17);
        klickaRad(1);
        QTest::keyClick(g, Qt::Key_Up);
        QCOMPARE(ProtokollRad, 1);
        // A double click on an area row starts that area.
        const QPoint pos = g->visualRect(g->model()->index(7, 1)).center();
        // A single click only selects row 7. Only the double click starts the area's test.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, pos);
        QVERIFY(m_oppnade.isEmpty());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, pos);
        QCOMPARE(m_oppnade, QStringList{QStringLiteral("TSkrivinf VRDIAG07.DAT 2")});
    }

    void avbrytaSavesTheRecord_data()
    {
        QTest::addColumn<QString>("hur");
        QTest::newRow("button") << "button";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("window closed") << "close";
    }
    void avbrytaSavesTheRecord()
    {
        QFETCH(QString, hur);
        bjornsProtokoll();
        // The register does not exist before, and each way of leaving must create it with Björn's
        // record.
        QVERIFY(!QFile::exists(registerPath()));
        avbryt(hur);
        bjornArSparad();
    }

    // When "&Avbryta" cannot save, the protocol stays open with the reason,
    // and the results are saved once the register can be written; only the
    // pupil's "Ja" closes it without them.
    void failedSaveKeepsTheProtocolOpen_data()
    {
        QTest::addColumn<QString>("hur");
        QTest::addColumn<bool>("stangUtanAttSpara");
        QTest::newRow("button, then saved") << "button" << false;
        QTest::newRow("Esc, then saved") << "Esc" << false;
        QTest::newRow("window closed, then saved") << "close" << false;
        QTest::newRow("closed without saving") << "button" << true;
    }
    void failedSaveKeepsTheProtocolOpen()
    {
        QFETCH(QString, hur);
        QFETCH(bool, stangUtanAttSpara);
        bjornsProtokoll();
        // A directory at the register's path means the register can be neither read nor replaced.
        m_course->mkdir(QStringLiteral("RESULTAT/TDIAG.DIA")); // the register cannot be read or replaced
        MessageRecorder m;
        // The recorder answers the one question: Yes closes without saving, No keeps the protocol
        // open.
        m.answer(stangUtanAttSpara ? QMessageBox::Yes : QMessageBox::No);
        avbryt(hur);
        // Each way of leaving asks exactly one question. Its default button is No, and its text
        // names the RESULTAT folder and asks whether to close anyway.
        QCOMPARE(m.count(), 1);
        QCOMPARE(m.requests().first().kind, MessageBox::Kind::Question);
        QCOMPARE(m.requests().first().defaultButton, QMessageBox::No);
        QVERIFY(m.last().startsWith(QStringLiteral("Diagnosen kunde inte sparas i katalogen ")
                                    + m_course->path(QStringLiteral("RESULTAT"))));
        QVERIFY(m.last().contains(QStringLiteral("Vill du stänga det ändå?")));
        if (stangUtanAttSpara) {
            QVERIFY(!m_p->isVisible());
            QCOMPARE(int(DiagAvbruten), 1);
            QVERIFY(QFileInfo(registerPath()).isDir());
            return;
        }
        // On No, the protocol stays visible, DiagAvbruten stays 0 and the mode stays 2.
        QVERIFY(m_p->isVisible());
        QCOMPARE(int(DiagAvbruten), 0);
        QCOMPARE(int(OvningsLage), 2);

        // The register can be written again: the same way out saves.
        QDir().rmdir(registerPath());
        avbryt(hur);
        QCOMPARE(m.count(), 1);
        bjornArSparad();
    }

    // The pupil was deleted while the protocol was open. An untouched
    // protocol closes without a question and the pupil stays deleted; a
    // result reported after the delete asks once whether to keep it as a new
    // record, which then holds only that result; "&Avbryta" asks nothing
    // more and closes either way.
    void afterTheTeachersDeleteOnlyNewResultsAreAsked_data()
    {
        QTest::addColumn<int>("resultat"); // reported after the delete; 0 = none
        QTest::addColumn<bool>("yes");
        QTest::newRow("untouched") << 0 << true;
        QTest::newRow("a test, Ja") << 17 << true;
        QTest::newRow("a test, Nej") << 17 << false;
    }
    void afterTheTeachersDeleteOnlyNewResultsAreAsked()
    {
        QFETCH(int, resultat);
        QFETCH(bool, yes);
        TDiagnosPost bo;
        // The register holds Bo and then Björn. HaemtaDiagnos loads Björn before the protocol
        // opens, and afterwards the file is rewritten with Bo alone.
        bo.Namn = QStringLiteral("Bo");
        pupil(QStringLiteral("Björn"));
        AktivDiagnos.Resultat[7] = 3;
        AktivDiagnos.Status[7] = GeStatusTal(7);
        m_course->writeBytes(QStringLiteral("RESULTAT/TDIAG.DIA"), bo.toBytes() + AktivDiagnos.toBytes());
        HaemtaDiagnos(QStringLiteral("Björn"));
        oppna();
        m_course->writeBytes(QStringLiteral("RESULTAT/TDIAG.DIA"), bo.toBytes()); // the teacher's delete
        MessageRecorder m;
        m.answer(yes ? QMessageBox::Yes : QMessageBox::No);
        // A report in area 15 after the delete asks at once, with a text naming the pupil. The
        // answer decides whether a new record is kept.
        if (resultat > 0) {
            DiagRad = 15;
            diagnosback(resultat);
            QCOMPARE(m.count(), 1);
            QVERIFY(m.last().startsWith(QStringLiteral("Diagnosen för \"Björn\" har tagits bort ur diagnosfilen ")));
        }
        avbryt(QStringLiteral("button"));
        // Avbryta adds no question. The record is kept only for a report answered Yes, and it is
        // appended after Bo, holding only area 15's result.
        QCOMPARE(m.count(), resultat > 0 ? 1 : 0);
        QVERIFY(!m_p->isVisible());
        QCOMPARE(int(DiagAvbruten), 1);
        const QList<TDiagnosPost> reg = lasRegistret(registerPath());
        const bool sparad = resultat > 0 && yes;
        QCOMPARE(reg.size(), sparad ? 2 : 1);
        QCOMPARE(reg[0].Namn, QStringLiteral("Bo"));
        if (sparad) {
            QCOMPARE(reg[1].Namn, QStringLiteral("Björn"));
            QCOMPARE(reg[1].Resultat[15], resultat);
            QCOMPARE(reg[1].Resultat[7], 0); // the deleted record's result does not come back
        }
    }

    // A test whose result cannot be saved is told once, when it reports;
    // closing the exercise does not tell it again. "&Avbryta" asks whether
    // to close without the results, since they would be lost; a protocol
    // with nothing new closes without a word in the same folder.
    void aFailedSaveIsToldOnce()
    {
        standIns();
        // The TSKRIV recorder reports 18 for the chosen area before it returns, as a test's end
        // does while its window is still open.
        registreraFonster(QStringLiteral("TSKRIV"), [this] {
            m_oppnade << QStringLiteral("TSKRIV");
            diagnosback(18); // the test's end, with the window still open
        });
        // Anna's record is written and loaded, so a save has a record to replace.
        m_course->writeBytes(QStringLiteral("RESULTAT/TDIAG.DIA"), AktivDiagnos.toBytes());
        HaemtaDiagnos(QStringLiteral("Anna"));
        oppna();
        MessageRecorder m;
        {
            // A folder that takes no new file: the register cannot be replaced.
            ClosedDirectory closed(m_course->path(QStringLiteral("RESULTAT")));
            // The test is skipped where the file system cannot make a directory refuse new files.
            if (!closed.isClosed())
                QSKIP("this file system cannot keep a directory from taking new files");
            klickaRad(1);
            QTest::keyClick(m_p->StringGrid1, Qt::Key_Return);
            // The report warned once, and the protocol still shows the 18.
            QCOMPARE(m_oppnade, QStringList{QStringLiteral("TSKRIV")});
            QCOMPARE(m.count(), 1);
            QCOMPARE(m.requests().first().kind, MessageBox::Kind::Warning);
            QVERIFY(m.last().startsWith(QStringLiteral("Diagnosen kunde inte sparas i katalogen ")));
            QCOMPARE(cell(1, 2).trimmed(), QStringLiteral("18"));

            // Avbryta now asks, since the 18 would be lost. No keeps the protocol open.
            m.answer(QMessageBox::No);
            avbryt(QStringLiteral("button"));
            QCOMPARE(m.count(), 2);
            QCOMPARE(m.requests().last().kind, MessageBox::Kind::Question);
            QVERIFY(m.last().contains(QStringLiteral("Vill du stänga det ändå?")));
            QVERIFY(m_p->isVisible());
        }
        // Leaving the scope opens the folder again, so the same button saves and closes, and area
        // 1 holds 18 in the register.
        avbryt(QStringLiteral("button"));
        QVERIFY(!m_p->isVisible());
        QCOMPARE(lasRegistret(registerPath()).value(0).Resultat[1], 18);

        // Nothing new: no save, no question, also where none can be made.
        HaemtaDiagnos(QStringLiteral("Anna"));
        oppna();
        ClosedDirectory closed(m_course->path(QStringLiteral("RESULTAT")));
        avbryt(QStringLiteral("button"));
        QVERIFY(!m_p->isVisible());
        QCOMPARE(m.count(), 2);
    }

    // A result reported while another program has saved for the same pupil:
    // the register and the redrawn protocol hold both.
    void theProtocolShowsWhatAnotherProgramSaved()
    {
        m_course->writeBytes(QStringLiteral("RESULTAT/TDIAG.DIA"), AktivDiagnos.toBytes());
        HaemtaDiagnos(QStringLiteral("Anna"));
        oppna();
        // After loading, the register is rewritten with area 16 at 18 and Testa. The report of 12
        // in area 15 must keep both: cells 12 and 18, total 30, and a single register record.
        TDiagnosPost andra = AktivDiagnos;
        andra.Resultat[16] = 18;
        andra.Status[16] = StatusTesta;
        m_course->writeBytes(QStringLiteral("RESULTAT/TDIAG.DIA"), andra.toBytes());
        DiagRad = 15;
        diagnosback(12);
        QCOMPARE(cell(15, 2).trimmed(), QStringLiteral("12"));
        QCOMPARE(cell(16, 2).trimmed(), QStringLiteral("18"));
        QCOMPARE(cell(16, 4).trimmed(), QStringLiteral("Testa"));
        QCOMPARE(cell(18, 2).trimmed(), QStringLiteral("30"));
        const QList<TDiagnosPost> reg = lasRegistret(registerPath());
        QCOMPARE(reg.size(), 1);
        QCOMPARE(reg[0].Resultat[15], 12);
        QCOMPARE(reg[0].Resultat[16], 18);
    }

    void theRegisterDialogOpensTheProtocolAndClosesWithIt()
    {
        // All real windows are registered. The outer single shot runs inside TDiag's modal loop
        // and types a new name. Return opens the protocol, and inside its modal loop the inner
        // single shot reads the title and clicks Avbryta. If TDiag is still open after that, its
        // Avbryta handler closes it so that TDiag_Visa returns.
        registreraAllaFonster();
        DiagnosPathKlar = 1;
        QString rubrik;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<TDiag *>(QApplication::activeModalWidget());
            QVERIFY(d);
            typeText(d->Edit1, QStringLiteral("Carla"));
            QTimer::singleShot(0, [&] {
                auto *p = qobject_cast<Tdiaprot *>(QApplication::activeModalWidget());
                QVERIFY(p);
                rubrik = p->Label1->text();
                QTest::mouseClick(p->AvbrytButton, Qt::LeftButton);
            });
            QTest::keyClick(d->Edit1, Qt::Key_Return);
            if (d->isVisible())
                d->AvbrytButtonClick();
        });
        TDiag_Visa();
        // Afterwards no modal window remains, DiagAvbruten is 1, the mode is 0, and the register
        // holds a record for Carla although she reported nothing.
        QCOMPARE(rubrik, QStringLiteral("Diagnosprotokoll för  Carla"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(int(DiagAvbruten), 1);
        QCOMPARE(int(OvningsLage), 0);
        const QList<TDiagnosPost> reg = lasRegistret(registerPath());
        QCOMPARE(reg.size(), 1);
        QCOMPARE(reg[0].Namn, QStringLiteral("Carla"));
    }

    void helpPanelAndNewPassword()
    {
        oppna();
        // The help panel lies inside the window. A key move or a click on a row hides it.
        QTest::mouseClick(m_p->HjalpButton, Qt::LeftButton);
        QVERIFY(m_p->Panel1->isVisible());
        QCOMPARE(m_p->Label4->text(), QStringLiteral("Flytta till önskad rad och dubbelklicka"));
        QCOMPARE(m_p->Label5->text(), QStringLiteral("eller tryck enter så kommer diagnosen."));
        QVERIFY(m_p->rect().contains(m_p->Panel1->geometry()));
        QTest::keyClick(m_p->StringGrid1, Qt::Key_Down);
        QVERIFY(!m_p->Panel1->isVisible());
        QTest::mouseClick(m_p->HjalpButton, Qt::LeftButton);
        klickaRad(4);
        QVERIFY(!m_p->Panel1->isVisible());

        // "&Nytt lösen": the new password typed twice; it is saved at once.
        bool fragat = false;
        // TNLOS takes the new password twice, each time with Enter, and is rejected if still open
        // so that the button click returns. The password must then be in AktivDiagnos and at once
        // in the register, focus must be back on the grid, and leaving must keep the single
        // record.
        QTimer::singleShot(0, [&] {
            auto *n = qobject_cast<TNLOS *>(QApplication::activeModalWidget());
            QVERIFY(n);
            fragat = true;
            for (int i = 0; i < 2; ++i) {
                typeAndEnter(n->maskedit1, QStringLiteral("neu"));
            }
            if (n->isVisible())
                n->reject();
        });
        QTest::mouseClick(m_p->LosenButton, Qt::LeftButton);
        QVERIFY(fragat);
        QCOMPARE(AktivDiagnos.Losen, QStringLiteral("neu"));
        QCOMPARE(m_p->focusWidget(), m_p->StringGrid1);
        QList<TDiagnosPost> reg = lasRegistret(registerPath());
        QCOMPARE(reg.size(), 1);
        QCOMPARE(reg[0].Losen, QStringLiteral("neu"));
        QTest::mouseClick(m_p->AvbrytButton, Qt::LeftButton);
        reg = lasRegistret(registerPath());
        QCOMPARE(reg.size(), 1);
        QCOMPARE(reg[0].Losen, QStringLiteral("neu"));
    }

    void layoutFitsEveryScreen_data()
    {
        QTest::addColumn<QSize>("skarm");
        QTest::newRow("160x120") << QSize(160, 120);
        QTest::newRow("320x240") << QSize(320, 240);
        QTest::newRow("640x480") << QSize(640, 480);
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("3840x1200") << QSize(3840, 1200);
        QTest::newRow("1080x1920") << QSize(1080, 1920);
    }
    void layoutFitsEveryScreen()
    {
        QFETCH(QSize, skarm);
        oppna();
        // layOut is given a screen size from 160x120 up to a tall portrait size. The grid must fit
        // the window and start below Label1. Every row and column must be at least one pixel, the
        // rows must fit the grid's height and the columns the screen's width.
        m_p->layOut(skarm);
        const QRect fonster(QPoint(0, 0), skarm);
        QTableWidget *g = m_p->StringGrid1;
        QVERIFY(fonster.contains(g->geometry()));
        QVERIFY(g->y() >= m_p->Label1->geometry().bottom());
        int rader = 0;
        for (int r = 0; r < g->rowCount(); ++r) {
            QVERIFY(g->rowHeight(r) >= 1);
            rader += g->rowHeight(r);
        }
        QVERIFY(rader <= g->height());
        int kolumner = 0;
        for (int c = 0; c < g->columnCount(); ++c) {
            QVERIFY2(g->columnWidth(c) >= 1, qPrintable(QString::number(c)));
            kolumner += g->columnWidth(c);
        }
        QVERIFY(kolumner <= skarm.width());
        // The grid ends above EscapePanel, and the panel ends on the last pixel row, height - 1.
        QVERIFY(g->geometry().bottom() < m_p->EscapePanel->y());
        QCOMPARE(m_p->EscapePanel->geometry().bottom(), skarm.height() - 1);
        // The buttons must lie inside the panel and each must not overlap the one before. forra
        // starts as an empty rectangle, so the first button passes that check.
        QRect forra;
        for (QPushButton *b : {m_p->AvbrytButton, m_p->LosenButton, m_p->HjalpButton, m_p->SkrivutButton}) {
            QVERIFY(QRect(QPoint(0, 0), m_p->EscapePanel->size()).contains(b->geometry()));
            QVERIFY(!b->geometry().intersects(forra));
            forra = b->geometry();
        }
        int forraPos = 0;
        // The four values of KolumnProcent must rise strictly and stay below 100.
        for (int c = 1; c <= 4; ++c) {
            QVERIFY2(KolumnProcent[c] > forraPos, qPrintable(QString::number(c)));
            forraPos = KolumnProcent[c];
        }
        QVERIFY(forraPos < 100);
    }

    void printedProtocolReadsBack_data()
    {
        QTest::addColumn<QList<int>>("procent"); // empty: as the window laid out
        QTest::newRow("window's columns") << QList<int>{};
        QTest::newRow("wide screen") << QList<int>{2, 94, 96, 98};
        QTest::newRow("wide number column") << QList<int>{45, 55, 70, 85};
    }
    void printedProtocolReadsBack()
    {
        QFETCH(QList<int>, procent);
        QTemporaryDir pdfDir;
        // VARMIKO_PRINT_PDF_DIR makes the print write a PDF into the temporary folder, and
        // Printing::lastPdfFile gives its path.
        qputenv("VARMIKO_PRINT_PDF_DIR", pdfDir.path().toLocal8Bit());
        AktivDiagnos.Resultat[1] = 17;
        // A passed 17 makes areas 1 and 2 Testa, leaves 7 areas Vänta (3, 4, 6, 8, 10, 12, 14) and
        // 8 areas Börja (5, 7, 9, 11, 13, 15, 16, 17), which are the counts checked below.
        AktivDiagnos.Status[1] = GeStatusTal(1); // also unlocks area 2
        AktivDiagnos.Ar[1] = 2024;
        AktivDiagnos.Manad[1] = 1;
        AktivDiagnos.Dag[1] = 2;
        AktivDiagnos.Timme[1] = 3;
        AktivDiagnos.Minut[1] = 4;
        oppna();
        // Non-empty rows overwrite KolumnProcent[1..4] after the window's layout, so the printout
        // is also checked with extreme column splits.
        for (int c = 1; c <= procent.size(); ++c)
            KolumnProcent[c] = procent[c - 1];
        QTest::mouseClick(m_p->SkrivutButton, Qt::LeftButton);
        const QString pdf = Printing::lastPdfFile();
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(m_p->focusWidget(), m_p->StringGrid1);

        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(30000);
        // pdfinfo must report exactly one page.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));

        const QList<Ord> ord = pdfOrd(pdf);
        QStringList texter;
        for (const Ord &o : ord)
            texter << o.text;
        const QString allt = texter.join(QLatin1Char(' '));
        QVERIFY(allt.startsWith(QStringLiteral("Diagnosprotokoll från Varmiko för Anna.")));
        for (int k = 1; k <= 17; ++k)
            QVERIFY2(allt.contains(DiagOmraden[k]), qPrintable(DiagOmraden[k]));
        QVERIFY(allt.contains(QStringLiteral("240102 03:04")));
        QVERIFY(allt.contains(QStringLiteral("Summa: 17")));
        QCOMPARE(texter.count(QStringLiteral("Testa")), 2);
        QCOMPARE(texter.count(QStringLiteral("Vänta")), 7);
        QCOMPARE(texter.count(QStringLiteral("Börja")), 8);

        // Every text stays inside the ruled box, and the header columns do
        // not run into each other.
        QMap<QString, Ord> rubrik;
        // Every word must lie between 14.5 mm and 195.5 mm from the left edge. rubrik keeps the
        // first occurrence of each text, and those occurrences are used as the header words.
        for (const Ord &o : ord) {
            QVERIFY2(mm(o.xMax) <= 195.5, qPrintable(o.text));
            QVERIFY2(mm(o.xMin) >= 14.5, qPrintable(o.text));
            if (!rubrik.contains(o.text))
                rubrik.insert(o.text, o);
        }
        const QStringList ordning{"Nr", "Område", "Resultat", "Tidpunkt", "Status"};
        for (int i = 1; i < ordning.size(); ++i)
            QVERIFY2(rubrik.value(ordning[i]).xMin > rubrik.value(ordning[i - 1]).xMax, qPrintable(ordning[i]));

        // The rules: 19 rows 8 mm apart under the title, and the closing line.
        const QString png = pdfDir.filePath(QStringLiteral("sida"));
        QProcess ppm;
        // The page is rendered at 100 dpi in grey. The scan column is int(16 / 25.4 * 100) = 62
        // px, about 16 mm from the edge.
        ppm.start(QStringLiteral("pdftoppm"), {"-r", "100", "-gray", "-png", "-singlefile", pdf, png});
        ppm.waitForFinished(30000);
        const QImage bild(png + QStringLiteral(".png"));
        QVERIFY(!bild.isNull());
        const int x = int(16.0 / 25.4 * 100);
        QList<double> linjer;
        bool morkt = false;
        // Each change from light to dark (grey below 200) starts a rule, and its y in mm is y *
        // 25.4 / 100.
        for (int y = 0; y < bild.height(); ++y) {
            const bool m = qGray(bild.pixel(x, y)) < 200;
            if (m && !morkt)
                linjer << y * 25.4 / 100;
            morkt = m;
        }
        // There must be 20 rules: the first near 12 mm, then 18 gaps of 8 mm and a last gap of 10
        // mm, each within 0.6 mm.
        QCOMPARE(linjer.size(), 20);
        QVERIFY(qAbs(linjer[0] - 12) < 1);
        for (int i = 1; i < 19; ++i)
            QVERIFY(qAbs(linjer[i] - linjer[i - 1] - 8) < 0.6);
        QVERIFY(qAbs(linjer[19] - linjer[18] - 10) < 0.6);
    }

    void theCourseHasBothFilesOfEveryArea()
    {
        // The test runs only when VARMIKO_COURSE names a course folder. PCPath points there and
        // CDPath is cleared.
        const QString kurs = qEnvironmentVariable("VARMIKO_COURSE");
        if (kurs.isEmpty())
            QSKIP("no course directory given");
        PCPath = kurs;
        CDPath.clear();
        MessageRecorder rec;
        // For each area, both files must pass Kolla, hold at least 20 items in
        // PostAntal[ListNummer] and carry programtal k for the test or 100 + k for the practice.
        // No message may appear.
        for (int k = 1; k <= 17; ++k) {
            for (bool ova : {false, true}) {
                const QString fil = diagnosFilNamn(k, ova);
                QVERIFY2(Kolla(fil), qPrintable(fil));
                QVERIFY2(PostAntal[ListNummer] >= 20, qPrintable(fil));
                QCOMPARE(int(GeProgramtal(fil)), ova ? 100 + k : k);
            }
        }
        QCOMPARE(rec.count(), 0);
    }
};

VARMIKO_TEST_MAIN(TestProtocol)
#include "test_protocol.moc"
