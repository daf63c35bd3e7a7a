// Every window that lays panels over each other, brought by clicks and keys
// to a state in which one panel covers another: none of the covered
// buttons can take a key (a mnemonic, Tab or Enter), and no two buttons on
// show share a mnemonic.

#include "ExerciseWindow.h"
#include "FitCheck.h"
#include "TestCourse.h"
#include "TestMain.h"
#include "TestUtskrift.h"
#include "Typing.h"
#include "WordLists.h"
#include "WorksheetPanels.h"
#include "drills/vocabulary/TDinaOrd.h"
#include "drills/vocabulary/TFalska.h"
#include "drills/vocabulary/Thoroskop.h"
#include "drills/writing/TSKRIV.h"
#include "drills/writing/Tberaetta.h"
#include "frame/vrsku1.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Opens a window and brings it to the state of a row; returns it, or null
// when it could not be opened.
using Oppna = std::function<QWidget *(std::unique_ptr<QWidget> &)>;

// Opens fil in state lage, hands ownership to agare as a plain QWidget and returns the typed
// pointer. On failure it returns null and leaves agare untouched.
template <class W>
W *skapa(std::unique_ptr<QWidget> &agare, const QString &fil, quint8 lage)
{
    std::unique_ptr<W> w;
    if (!openExercise(w, fil, lage))
        return nullptr;
    W *r = w.get();
    agare = std::move(w);
    return r;
}

// The typed-answer window in worksheet mode after the buttons named.
Oppna arbetsblad(const QStringList &knappar)
{
    // Opens VRS23000.DAT in state 1 and clicks the named panel buttons in order. It yields null if
    // the window did not open or any click failed, so a row that cannot reach its state fails at
    // QVERIFY2 instead of checking a different state.
    return [knappar](std::unique_ptr<QWidget> &agare) -> QWidget * {
        QWidget *w = skapa<TSKRIV>(agare, QStringLiteral("VRS23000.DAT"), 1);
        for (const QString &k : knappar)
            if (!w || !klickaPanelknapp(w, k))
                return nullptr;
        return w;
    };
}

TDinaOrd *ordlistan(std::unique_ptr<QWidget> &agare, quint8 lage)
{
    // Opens word list 1001 in state lage and moves its ownership into agare.
    std::unique_ptr<TDinaOrd> w = openWordLists(1001, lage);
    TDinaOrd *r = w.get();
    agare = std::move(w);
    return r;
}

} // namespace

// Registers the opener type so it can serve as a QTest data column.
Q_DECLARE_METATYPE(Oppna)

class TestPanelKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUtskrift> m_utskrift;

private slots:
    // Activates the bundled course once for all rows and turns the pause, picture and sound
    // settings to 0.
    void initTestCase()
    {
        activateBundledCourse();
        PausTid = 0;
        BildInst = 0;
        LjudInst = 0;
    }
    void init()
    {
        // Each row gets a fresh print sheet holding one heading line, so the viewing and printing
        // buttons have something to offer.
        m_utskrift = std::make_unique<TestUtskrift>();
        // A sheet from an earlier exercise: viewing and printing are offered.
        Utskrift->LaggTill({TUtskrift::RadKlass::Rubrik, QStringLiteral("1.  Alt"), QStringLiteral("1.  Alt")});
        // The same name the word-list and duel rows type.
        SpelarNamn[1] = QStringLiteral("Bertil");
    }
    void cleanup()
    {
        // The worksheet rows open in state 1, so the state is reset after each row.
        m_utskrift.reset();
        OvningsLage = 0;
    }

    void coveredButtonsTakeNoKeys_data()
    {
        QTest::addColumn<Oppna>("oppna");
        QTest::newRow("worksheet: the count panel") << arbetsblad({"SkrivutAntalButton"});
        QTest::newRow("worksheet: the view panel from the pick panel")
            << arbetsblad({"ValjaUtButton", "VisaUtskriftLista2Button"});
        QTest::newRow("worksheet: the print panel from the pick panel")
            << arbetsblad({"ValjaUtButton", "Skrivut2Button"});
        QTest::newRow("worksheet: the view panel from the main panel") << arbetsblad({"VisaUtSkriftListaButton"});
        QTest::newRow("worksheet: the print panel from the main panel") << arbetsblad({"Skrivut1Button"});
        QTest::newRow("worksheet: back from printing to picking")
            << arbetsblad({"ValjaUtButton", "Skrivut2Button", "SkrivutAvbryt3Button"});
        // A plain round in state 0. Esc in Edit1 must bring up Panel1, or the row counts as not
        // reached.
        QTest::newRow("end panel of a round") << Oppna([](std::unique_ptr<QWidget> &a) -> QWidget * {
            TSKRIV *w = skapa<TSKRIV>(a, QStringLiteral("VRS23000.DAT"), 0);
            if (w)
                QTest::keyClick(w->Edit1, Qt::Key_Escape);
            return w && w->Panel1->isVisible() ? w : nullptr;
        });
        QTest::newRow("word lists: the name box") << Oppna([](std::unique_ptr<QWidget> &a) -> QWidget * {
            // The row is reached only if the name box shows right after opening.
            TDinaOrd *w = ordlistan(a, 0);
            return w->namnruta->isVisible() ? w : nullptr;
        });
        QTest::newRow("word lists: the end panel") << Oppna([](std::unique_ptr<QWidget> &a) -> QWidget * {
            TDinaOrd *w = ordlistan(a, 0);
            // The name is entered first so that Esc reaches the answer edit.
            typeAndEnter(w->Edit2, QStringLiteral("Bertil"));
            QTest::keyClick(w->Edit1, Qt::Key_Escape);
            return w->Panel1->isVisible() ? w : nullptr;
        });
        QTest::newRow("word lists: the worksheet's view panel")
            << Oppna([](std::unique_ptr<QWidget> &a) -> QWidget * {
                   TDinaOrd *w = ordlistan(a, 1);
                   for (const char *k : {"ValjaUtButton", "VisaUtskriftLista2Button"})
                       if (!klickaPanelknapp(w, QLatin1String(k)))
                           return nullptr;
                   return w;
               });
        // The story window is built by hand, so DataFilNamn is set before it is made and
        // FormCreate runs. A false FormCreate ends the row as not reached.
        QTest::newRow("story: the finished story") << Oppna([](std::unique_ptr<QWidget> &a) -> QWidget * {
            DataFilNamn = QStringLiteral("VRS41000.DAT");
            auto w = std::make_unique<Tberaetta>();
            if (!w->FormCreate())
                return nullptr;
            w->show();
            // Clicking BitBtn1 and pressing Return in Edit1 must leave Panel6 showing.
            w->BitBtn1->click();
            QTest::keyClick(w->Edit1, Qt::Key_Return);
            Tberaetta *r = w.get();
            a = std::move(w);
            return r->Panel6->isVisible() ? r : nullptr;
        });
        QTest::newRow("duel: the pause panel") << Oppna([](std::unique_ptr<QWidget> &a) -> QWidget * {
            TFalska *w = skapa<TFalska>(a, QStringLiteral("VRS22000.DAT"), 0);
            if (!w)
                return nullptr;
            // After the name is entered, Esc on the window must show Escapepanel.
            typeAndEnter(w->Edit1, QStringLiteral("Bertil"));
            QTest::keyClick(w, Qt::Key_Escape);
            return w->Escapepanel->isVisible() ? w : nullptr;
        });
        QTest::newRow("horoscope: the text") << Oppna([](std::unique_ptr<QWidget> &a) -> QWidget * {
            // Unlike the story row, this one ignores FormCreate's result. Reaching the state is
            // judged only by Panel1.
            auto w = std::make_unique<Thoroskop>();
            w->FormCreate();
            w->show();
            w->ListBox3DblClick();
            Thoroskop *r = w.get();
            a = std::move(w);
            return r->Panel1->isVisible() ? r : nullptr;
        });
        QTest::newRow("horoscope: the vocabulary over the text")
            << Oppna([](std::unique_ptr<QWidget> &a) -> QWidget * {
                   auto w = std::make_unique<Thoroskop>();
                   w->FormCreate();
                   w->show();
                   w->ListBox3DblClick();
                   // Button3 brings the vocabulary up over the horoscope text.
                   w->Button3->click();
                   Thoroskop *r = w.get();
                   a = std::move(w);
                   return r->ordlista->isVisible() ? r : nullptr;
               });
    }
    void coveredButtonsTakeNoKeys()
    {
        QFETCH(Oppna, oppna);
        std::unique_ptr<QWidget> agare;
        // agare keeps the window alive until this method returns.
        QWidget *w = oppna(agare);
        QVERIFY2(w, "the window did not reach the state");
        // keyFaults gives one message per fault, and an empty list passes. The messages are joined
        // into the failure text.
        const QStringList fel = FitCheck::keyFaults(w);
        QVERIFY2(fel.isEmpty(), qPrintable(fel.join(QStringLiteral("; "))));
        // The keys are with a control on show.
        if (QWidget *f = QApplication::focusWidget(); f && w->isAncestorOf(f))
            QVERIFY2(f->isVisible() && f->isEnabled(), qPrintable(f->objectName()));
    }
};

VARMIKO_TEST_MAIN(TestPanelKeys)
#include "test_panelkeys.moc"
