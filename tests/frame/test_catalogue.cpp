// The exercise catalogue: the menu tree, its buttons, the files they test and
// the windows they open, driven through the real modal menus; and the
// exercise traits beside it.

#include "TestCourse.h"
#include "TestMain.h"
#include "app/allafonster.h"
#include "frame/catalogue/fonsterregister.h"
#include "frame/catalogue/katalog.h"
#include "frame/catalogue/meny.h"
#include "frame/catalogue/ovningsdrag.h"
#include "frame/datafiles.h"
#include "frame/randomorder.h"
#include "frame/startup.h"
#include "frame/vrsku1.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

// ---- The tree as the program is to show it ------------------------------

struct Btn
{
    // Checks the menu tree against the table tree(), which gives each menu's name, title, fonts,
    // geometry, colour rule and buttons, and the routine that shows it modally. Fake windows are
    // registered under every class in the table; instead of opening anything, each records the
    // file, argument, program number and open menu it was started with. Because each show routine
    // blocks in a modal loop, Driver queues steps and runs them from a 1 ms timer inside that
    // loop. It retries a step until it holds or five seconds pass, and closes every menu on
    // failure so that the start call returns. A second group of tests checks the catalogue, the
    // exercise traits and the bundled course against one another.
    const char *caption;
    // A name starting with T is a window class (see isWindowClass); any other non-empty name is a
    // menu instance. Empty marks the Main or Back button.
    const char *opens = "";  // "F212" a menu, "TSKRIV" a window, "" back
    // Set only for exercises that read a data file. Pages and list windows leave it empty and must
    // open with DataFilNamn left as it was.
    const char *file = "";
    // eachLiveButtonOpensItsWindowOnItsFile expects this as the argument for TRegList1, and as
    // Programtal for the other windows when it is non-zero.
    int number = 0;          // Programtal set by a page, or the list of TRegList1
    bool off = false;        // disabled in worksheet mode
};

struct Menu
{
    // The menu widget's object name, which openMenuName reports.
    const char *instans;
    const char *title;
    // Pixel sizes of the bold title font and button font at 100 % scaling.
    int titlePx;
    int buttonPx;
    // Compared exactly with the window's geometry while Skalning is 100.
    QRect design;            // position and client size
    bool maroon;             // turns maroon in worksheet mode
    // In on-screen order: entry i is the widget named Button<i+1>.
    std::vector<Btn> buttons;
    // Opens this menu modally and returns once it closes; used as the start for DRIVE.
    void (*visa)();
};

// Shorthands for the table: OFF fills Btn::off, and Main and Back are the captions of the two ways
// out.
constexpr bool OFF = true;
constexpr const char *Main = "Till huvudmenyn";
constexpr const char *Back = "Till föregående meny";

const std::vector<Menu> &tree()
{
    // Built on the first call. F1 to F6 are reached by no button, and every other menu is named by
    // exactly one button, which is what pathTo relies on.
    static const std::vector<Menu> t = {
        {"F1", "Tyskland", 24, 19, {200, 99, 261, 165}, true,
         {{"Karta", "TKarta"}, {"Flagga", "TFlagga"}, {"Nationalsång", "THymn"}, {Main}}, TF1_Visa},
        {"F2", "Dina ord", 19, 19, {316, 177, 238, 160}, true,
         {{"Ordförrådet", "F21"}, {"Falska vänner", "TFalska", "VRS22000.DAT", 0, OFF},
          {"Rubrik", "TSKRIV", "VRS23000.DAT"}, {Main}}, TF2_Visa},
        {"F21", "Ordförrådet", 24, 19, {351, 146, 243, 205}, true,
         {{"Allmänna glosor", "TDinaOrd", "", 1001}, {"Speciella glosor", "TDinaOrd", "", 1002},
          {"Nya stavningsregler", "F212", "", 0, OFF}, {"Lite biologi", "F213", "", 0, OFF}, {Back}}, TF21_Visa},
        {"F212", "Nya stavningsregler", 24, 19, {200, 102, 379, 162}, false,
         {{"Nya regler", "TRegler", "", 63000}, {"Exempel på ändringar", "TRegList1", "", 1},
          {"Exempel på alternativa stavningar", "TRegList1", "", 2}, {Back}}, TF212_Visa},
        {"F213", "Lite biologi", 27, 20, {200, 99, 273, 194}, false,
         {{"Människa", "F2131"}, {"Växter", "F2132"}, {"Djur", "F2133"}, {Back}}, TF213_Visa},
        {"F2131", "Människa", 27, 20, {200, 99, 271, 315}, false,
         {{"Kroppen", "TBilden", "VRS21301.DAT"}, {"Huvudet", "TBilden", "VRS21302.DAT"},
          {"Andningsorganen", "TBilden", "VRS21303.DAT"}, {"Njurarna", "TBilden", "VRS21304.DAT"},
          {"Matsmältningen", "TBilden", "VRS21305.DAT"}, {"Tänderna", "TBilden", "VRS21306.DAT"},
          {"Skelettet", "TBilden", "VRS21307.DAT"}, {Back}}, TF2131_Visa},
        {"F2132", "Växter", 27, 20, {200, 99, 367, 222}, false,
         {{"Vilda växter", "TBildvis", "VRS21410.DAT"}, {"Växter från trädgården", "TBildvis", "VRS21420.DAT"},
          {"Träd och buskar", "TBildvis", "VRS21430.DAT"}, {"Frukter och bär", "TBildvis", "VRS21440.DAT"},
          {Back}}, TF2132_Visa},
        {"F2133", "Djur", 27, 20, {200, 99, 368, 281}, false,
         {{"Fåglar", "TBildvis", "VRS21510.DAT"}, {"Däggdjur", "TBildvis", "VRS21520.DAT"},
          {"Tamdjur", "TBildvis", "VRS21530.DAT"}, {"Fiskar och reptiler", "TBildvis", "VRS21540.DAT"},
          {"Insekter och spindlar", "TBildvis", "VRS21550.DAT"}, {"Småkryp", "TSKRIV", "VRS21560.DAT"},
          {Back}}, TF2133_Visa},
        {"F3", "Tala", 19, 19, {317, 183, 254, 124}, true,
         {{"Uttal", "F31"}, {"Intonation", "TDiktam", "VRS32000.DAT"}, {Main}}, TF3_Visa},
        {"F31", "Duell", 27, 20, {203, 127, 289, 221}, true,
         {{"Uttalet av b", "TFalska", "VRS31100.DAT"}, {"Uttalet av d", "TFalska", "VRS31200.DAT"},
          {"Uttalet av g", "TFalska", "VRS31300.DAT"}, {"Uttalet av s", "TFalska", "VRS31400.DAT"}, {Back}},
         TF31_Visa},
        {"F4", "Skriva", 19, 19, {209, 94, 329, 302}, true,
         {{"Berätta", "Tberaetta", "VRS41000.DAT", 0, OFF}, {"Avstava", "TSKRIV", "VRS42000.DAT"},
          {"Diktamen 1", "TDiktam", "VRS43000.DAT", 0, OFF}, {"Diktamen 2", "TDiktam", "VRS44000.DAT", 0, OFF},
          {"Alfabetet", "TDiktam", "VRS45000.DAT", 0, OFF},
          {"Skriv ordet som stavas", "TDiktam", "VRS46000.DAT", 0, OFF},
          {"Telefonnummer", "TDiktam", "VRS47000.DAT", 0, OFF}, {Main}}, TF4_Visa},
        {"F5", "Grammatik", 24, 19, {249, 135, 282, 305}, true,
         {{"Substantiv", "F51"}, {"Adjektiv", "F52"}, {"Räkneord", "F53"}, {"Pronomen", "F54"},
          {"Prepositioner", "F55"}, {"Verb", "F56"}, {"Satslösning", "F57"}, {Main}}, TF5_Visa},
        {"F51", "Substantiv", 25, 20, {263, 149, 317, 228}, true,
         {{"Genus", "TFLERBAR", "VRS51100.DAT"}, {"Genitiv", "F512"}, {"Plural", "TSkrivinf", "VRS51300.DAT"},
          {"Kasus", "F514"}, {Back}}, TF51_Visa},
        {"F512", "Genitiv", 21, 19, {260, 243, 290, 141}, true,
         {{"Övning, lätt", "TSkrivinf", "VRS51210.DAT"}, {"Övning, svår", "TSkrivinf", "VRS51220.DAT"}, {Back}},
         TF512_Visa},
        {"F514", "Kasus", 24, 19, {178, 143, 469, 299}, true,
         {{"Dativobjekt", "TSkrivinf", "VRS51410.DAT"}, {"Substantiv i ackusativ", "TSkrivinf", "VRS51420.DAT"},
          {"Substantiv och pronomen som ackusativ", "TSkrivinf", "VRS51430.DAT"},
          {"Prepositioner med ackusativ", "TSkrivinf", "VRS51450.DAT"},
          {"Prepositioner med dativ/ackusativ", "TSkrivinf", "VRS51460.DAT"},
          {"Prepositioner med dativ", "TSKRIV", "VRS51470.DAT"},
          {"Verb som styr dativ", "TSkrivinf", "VRS51480.DAT"}, {Back}}, TF514_Visa},
        {"F52", "Adjektiv", 24, 19, {201, 199, 359, 244}, true,
         {{"Komparation, lätt", "Tskriv2", "VRS52100.DAT"}, {"Komparation, svår", "Tskriv2", "VRS52200.DAT"},
          {"Nominativ / ackusativ", "TSKRIV", "VRS52300.DAT"}, {"Genitiv / dativ", "TSKRIV", "VRS52400.DAT"},
          {"Utan bestämningsord", "TSkrivinf", "VRS52500.DAT"}, {Back}}, TF52_Visa},
        {"F53", "Räkneord", 24, 19, {280, 152, 293, 174}, true,
         {{"X-akt", "TStegran", "VRS53100.DAT"}, {"Tidsuttryck", "TSkrivinf", "VRS53200.DAT"},
          {"Klockan", "TKlockan", "VRS53300.DAT", 0, OFF}, {Back}}, TF53_Visa},
        {"F54", "Pronomen", 24, 19, {189, 146, 410, 326}, true,
         {{"Personliga - den, det", "TSkrivinf", "VRS54100.DAT"},
          {"Personliga - objektsform", "TSkrivinf", "VRS54200.DAT"},
          {"Ein, mein, dein", "TSKRIV", "VRS54300.DAT"}, {"Possessiva, 3:e person", "TSkrivinf", "VRS54400.DAT"},
          {"Possessiva, 1:a och 2:a person", "TSkrivinf", "VRS54500.DAT"},
          {"Relativa bisatser (nom och ack)", "TSkrivinf", "VRS54600.DAT"},
          {"Relativa bisatser (dativ)", "TSkrivinf", "VRS54700.DAT"},
          {"Bisatsordföljd", "TSkrivinf", "VRS54800.DAT"}, {Back}}, TF54_Visa},
        {"F55", "Prepositioner", 24, 19, {222, 149, 262, 177}, true,
         {{"På", "F551"}, {"Av", "F552"}, {"I", "TFLERBAR", "VRS55300.DAT"}, {Back}}, TF55_Visa},
        {"F551", "På", 24, 19, {276, 188, 238, 173}, true,
         {{"Lätt", "TFLERBAR", "VRS55110.DAT"}, {"Medel", "TFLERBAR", "VRS55120.DAT"},
          {"Svår", "TFLERBAR", "VRS55130.DAT"}, {Back}}, TF551_Visa},
        {"F552", "Av", 24, 19, {272, 224, 258, 145}, true,
         {{"Lätt", "TFLERBAR", "VRS55210.DAT"}, {"Svår", "TFLERBAR", "VRS55220.DAT"}, {Back}}, TF552_Visa},
        {"F56", "Verb", 24, 19, {189, 121, 384, 354}, true,
         {{"Starka verb", "F561"}, {"Svaga verb", "F562"}, {"Mera om verb", "F563"},
          {"Modala hjälpverb och wissen", "F564"}, {"Temporala hjälpverb", "F565"},
          {"Sein-spelet", "F566", "", 0, OFF}, {"Passivum", "F567"}, {"Imperativ", "TSkrivinf", "VRS56800.DAT"},
          {"Infinitiv", "TSKRIV", "VRS56900.DAT"}, {Back}}, TF56_Visa},
        {"F561", "Starka verb", 24, 19, {193, 164, 318, 231}, true,
         {{"Tema", "TStegran", "VRS56110.DAT"}, {"Presens", "TSkrivinf", "VRS56120.DAT"},
          {"Imperfekt", "TSkrivinf", "VRS56130.DAT"}, {"Perfekt", "TSkrivinf", "VRS56140.DAT"},
          {"Pluskvamperfekt", "TSkrivinf", "VRS56150.DAT"}, {Back}}, TF561_Visa},
        {"F562", "Svaga verb", 24, 19, {214, 180, 305, 234}, true,
         {{"Tema", "TStegran", "VRS56210.DAT"}, {"Presens", "TSkrivinf", "VRS56220.DAT"},
          {"Imperfekt", "TSkrivinf", "VRS56230.DAT"}, {"Perfekt", "TSkrivinf", "VRS56240.DAT"},
          {"Pluskvamperfekt", "TSkrivinf", "VRS56250.DAT"}, {Back}}, TF562_Visa},
        {"F563", "Mera om verb", 24, 19, {206, 203, 338, 142}, true,
         {{"Oregelbundna verb", "TSKRIV", "VRS56310.DAT"}, {"Löst sammansatta verb", "TSKRIV", "VRS56320.DAT"},
          {Back}}, TF563_Visa},
        {"F564", "Modala hjälpverb och wissen", 24, 19, {178, 160, 461, 208}, true,
         {{"Presens", "TSKRIV", "VRS56410.DAT"}, {"Imperfekt", "TSKRIV", "VRS56420.DAT"},
          {"Perfekt / Pluskvamperfekt", "TSKRIV", "VRS56430.DAT"}, {"Skall", "TSKRIV", "VRS56440.DAT"}, {Back}},
         TF564_Visa},
        {"F565", "Temporala hjälpverb", 24, 19, {204, 159, 326, 296}, true,
         {{"Sein, presens", "TSkrivinf", "VRS56510.DAT"}, {"Sein, imperfekt", "TSkrivinf", "VRS56520.DAT"},
          {"Haben, presens", "TSkrivinf", "VRS56530.DAT"}, {"Haben, imperfekt", "TSkrivinf", "VRS56540.DAT"},
          {"Werden, presens", "TSkrivinf", "VRS56550.DAT"}, {"Werden, imperfekt", "TSkrivinf", "VRS56560.DAT"},
          {"Sein eller haben", "TSkrivinf", "VRS56570.DAT"}, {Back}}, TF565_Visa},
        {"F566", "Sein-spelet", 24, 19, {203, 150, 315, 264}, true,
         {{"Sein, presens", "TSEIN", "VRS56610.DAT"}, {"Sein, imperfekt", "TSEIN", "VRS56620.DAT"},
          {"Haben, presens", "TSEIN", "VRS56630.DAT"}, {"Haben, imperfekt", "TSEIN", "VRS56640.DAT"},
          {"Werden, presens", "TSEIN", "VRS56650.DAT"}, {"Werden, imperfekt", "TSEIN", "VRS56660.DAT"}, {Back}},
         TF566_Visa},
        {"F567", "Passivum", 24, 19, {196, 139, 335, 293}, true,
         {{"Passiv / Aktiv ?", "TPassAkt", "VRS56710.DAT"}, {"Dela upp verbet A", "TSkrivinf", "VRS56720.DAT"},
          {"Passiv till aktiv", "TSKRIV", "VRS56730.DAT"}, {"Aktiv  till  passiv", "TSKRIV", "VRS56740.DAT"},
          {"Imperfekt", "TSKRIV", "VRS56750.DAT"}, {"Dela upp verbet B", "TSkrivinf", "VRS56760.DAT"},
          {"Översätt alla tempus", "TSkrivinf", "VRS56770.DAT"}, {Back}}, TF567_Visa},
        {"F57", "Satslösning", 24, 19, {145, 159, 422, 205}, true,
         {{"Predikat eller subjekt?", "TSats", "VRS57100.DAT"}, {"Ackusativobjekt?", "TSats", "VRS57200.DAT"},
          {"Ackusativ eller dativ?", "TSats", "VRS57300.DAT"},
          {"Ackusativ, dativ eller predikatsfyllnad?", "TPassAkt", "VRS57400.DAT"}, {Back}}, TF57_Visa},
        {"F6", "Läsa", 19, 19, {289, 199, 251, 175}, true,
         {{"Lästräning", "TSpeed", "VRS61000.DAT"}, {"Horoskopet", "Thoroskop", "VRS62000.DAT"},
          {"Avslöja", "Tavsloj", "VRS63000.DAT"}, {Main}}, TF6_Visa},
    };
    return t;
}

QString u8(const char *s)
{
    // The table's literals hold UTF-8 text such as "Växter", so they are read as UTF-8 before
    // being compared with widget texts.
    return QString::fromUtf8(s);
}

const Menu &menu(const QString &instans)
{
    // A linear search by instance name. An unknown name ends the whole run through qFatal, not
    // just the current test.
    for (const Menu &m : tree())
        if (u8(m.instans) == instans)
            return m;
    qFatal("no menu %s", qPrintable(instans));
}

bool isWindowClass(const Btn &b)
{
    // Menu names start with F, and Main and Back have an empty string whose first char is the
    // terminator, so only window classes pass.
    return b.opens[0] == 'T';
}

// The menus from a top menu down to instans, each with the button (from 1)
// that opens the next.
QList<QPair<QString, int>> pathTo(const QString &instans)
{
    QList<QPair<QString, int>> path{{instans, 0}};
    // Keeps prepending the menu whose button opens the current first entry, until no button does.
    // For F212 this gives (F2,1), (F21,3), (F212,0); for a top menu it gives just (F1,0).
    for (bool found = true; found;) {
        found = false;
        for (const Menu &m : tree())
            for (size_t i = 0; i < m.buttons.size(); ++i)
                if (u8(m.buttons[i].opens) == path.first().first) {
                    path.prepend({u8(m.instans), int(i) + 1});
                    found = true;
                }
    }
    return path;
}

void (*topVisa(const QString &instans))()
{
    // The top menu's show routine, the start call from which instans is reached by clicking down.
    return menu(pathTo(instans).first().first).visa;
}

// ---- Windows that record what they were opened with ---------------------

struct Opened
{
    // Filled from the globals DataFilNamn and Programtal at the moment of opening, plus the
    // argument the factory receives.
    QString klass;
    QString file;
    qint32 argument = 0;
    quint16 programtal = 0;
    QString over; // the menu open below it
};
// Cleared by init; each fake window that opens appends one record.
QList<Opened> opened;

QStringList windowClasses()
{
    // Each class once, in table order, so registering and unregistering cover the same set.
    QStringList k;
    for (const Menu &m : tree())
        for (const Btn &b : m.buttons)
            if (isWindowClass(b) && !k.contains(u8(b.opens)))
                k << u8(b.opens);
    return k;
}

void registerFakes()
{
    for (const QString &k : windowClasses())
        registreraFonster(k, std::function<void(qint32)>([k](qint32 a) {
                              QWidget *w = QApplication::activeModalWidget();
                              opened.append({k, DataFilNamn, a, Programtal, w ? w->objectName() : QString()});
                          }));
}

void unregisterAll()
{
    for (const QString &k : windowClasses())
        avregistreraFonster(k);
}

// ---- Acting on the open menus from the event loop ------------------------

QString openMenuName()
{
    // Empty when no modal widget is active, which is how expectClosedTo sees that every menu is
    // gone.
    QWidget *w = QApplication::activeModalWidget();
    return w ? w->objectName() : QString();
}

// Runs steps one after another while the program sits in the menus' modal
// loops. A step returns false to be tried again on the next pass; a step that
// waits too long, or a failed check, closes every menu and fails the test.
class Driver
{
public:
    using Step = std::function<bool()>;

    // Steps run in the order they were queued; the name only appears in failure messages.
    void then(const QString &what, Step s) { m_steps.append({what, std::move(s)}); }

    void fail(const QString &why)
    {
        // Only the first failure is kept.
        if (m_failure.isEmpty())
            m_failure = why;
        // Dropping the queue and closing modal widgets ends the modal loops, so run's start call
        // returns. The count of 64 stops the loop even if a widget stays active after close.
        m_steps.clear();
        for (int i = 0; i < 64 && QApplication::activeModalWidget(); ++i)
            QApplication::activeModalWidget()->close();
    }

    // Calls start, which opens a menu modally, and returns the first failure.
    QString run(const std::function<void()> &start)
    {
        // The timer fires inside the modal loops that start enters, which is how steps act before
        // start has returned.
        QTimer t;
        t.setInterval(1);
        QObject::connect(&t, &QTimer::timeout, [this] { tick(); });
        t.start();
        start();
        t.stop();
        // The steps that follow the closing of the last menu.
        while (m_failure.isEmpty() && !m_steps.isEmpty()) {
            auto step = m_steps.takeFirst();
            if (!step.second())
                fail(QStringLiteral("the menus closed before: ") + step.first);
        }
        return m_failure;
    }

    // Waits for the menu instans to be the open one.
    void expectOpen(const QString &instans)
    {
        // tick retries this until instans is the name of the active modal widget.
        then(instans + QStringLiteral(" opens"), [instans] { return openMenuName() == instans; });
    }

    // Clicks button nr of the open menu.
    void click(int nr)
    {
        // The button is looked up now but clicked from a zero-delay timer, so tick returns before
        // any modal loop the click starts.
        then(QStringLiteral("click Button%1").arg(nr), [this, nr] {
            QPointer<QPushButton> b = button(nr);
            // With the button as context, the posted click is dropped if the button is destroyed
            // first.
            if (b)
                QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return true;
        });
    }

    void key(Qt::Key k)
    {
        then(QStringLiteral("key %1").arg(k), [this, k] {
            // The same posting as click, for a key. With no menu open there is nothing to send it
            // to, so the run fails.
            QPointer<QWidget> w = QApplication::activeModalWidget();
            if (!w) {
                fail(QStringLiteral("no menu open for a key"));
                return true;
            }
            QTimer::singleShot(0, w, [w, k] {
                // Keys go to the menu's focused widget, or to the menu itself when nothing has
                // focus.
                QWidget *f = w->focusWidget() ? w->focusWidget() : w.data();
                QTest::keyClick(f, k);
            });
            return true;
        });
    }

    // Waits for the menu closed to go, then expects instans (empty: none) open.
    void expectClosedTo(const QString &closed, const QString &instans)
    {
        then(closed + QStringLiteral(" closes"), [this, closed, instans] {
            // While the menu is still open this returns false, so tick retries until it closes or
            // the deadline passes.
            if (openMenuName() == closed)
                return false;
            if (openMenuName() != instans)
                fail(QStringLiteral("closing %1 left %2 open instead of %3")
                         .arg(closed, openMenuName().isEmpty() ? QStringLiteral("nothing") : openMenuName(),
                              instans.isEmpty() ? QStringLiteral("nothing") : instans));
            return true;
        });
    }

    void check(const QString &what, std::function<void()> f)
    {
        // Never retried; f reports its problems through fail.
        then(what, [f = std::move(f)] {
            f();
            return true;
        });
    }

    // Opens the menus from the top down to instans by clicking.
    void walkTo(const QString &instans)
    {
        const auto path = pathTo(instans);
        // The last entry carries 0, so the walk ends by waiting for instans without clicking in
        // it.
        for (const auto &[name, nr] : path) {
            expectOpen(name);
            if (nr)
                click(nr);
        }
    }

    // Esc from the open menu instans all the way out, one level at a time.
    void escapeOut(const QString &instans)
    {
        // Works from the bottom of the path. Each Esc must close exactly one menu and leave its
        // parent open; the top menu's Esc leaves none.
        auto path = pathTo(instans);
        while (!path.isEmpty()) {
            const QString closing = path.takeLast().first;
            key(Qt::Key_Escape);
            expectClosedTo(closing, path.isEmpty() ? QString() : path.last().first);
        }
    }

    QPushButton *button(int nr)
    {
        // Reports a failure itself when the button is missing, so callers only need to test for
        // null.
        QWidget *w = QApplication::activeModalWidget();
        QPushButton *b = w ? w->findChild<QPushButton *>(QStringLiteral("Button%1").arg(nr)) : nullptr;
        if (!b)
            fail(QStringLiteral("%1 has no Button%2").arg(openMenuName()).arg(nr));
        return b;
    }

private:
    void tick()
    {
        // One step per tick. The five-second deadline starts when a step is first tried and is
        // cleared on success, so each step gets its own five seconds.
        if (m_steps.isEmpty())
            return;
        auto step = m_steps.takeFirst();
        if (!m_waiting) {
            m_waiting = true;
            m_deadline = QDeadlineTimer(5000);
        }
        if (step.second()) {
            m_waiting = false;
            return;
        }
        // A step that is false but still in time goes back to the front, which keeps the queue's
        // order.
        if (m_deadline.hasExpired())
            fail(QStringLiteral("gave up waiting: %1 (open: %2)").arg(step.first, openMenuName()));
        else
            m_steps.prepend(step);
    }

    QList<QPair<QString, Step>> m_steps;
    QString m_failure;
    QDeadlineTimer m_deadline;
    // True while the front step has a running deadline.
    bool m_waiting = false;
};

// The do/while(0) makes this one statement. QVERIFY2 returns from the calling function on failure,
// so DRIVE belongs directly in a test function.
#define DRIVE(driver, start)                                                                       \
    do {                                                                                           \
        const QString failure = (driver).run(start);                                               \
        QVERIFY2(failure.isEmpty(), qPrintable(failure));                                          \
    } while (0)

QColor panelColour()
{
    // Panel1 of the menu open now; callers run inside a Driver step, where a menu is open.
    auto *p = QApplication::activeModalWidget()->findChild<QFrame *>(QStringLiteral("Panel1"));
    return p->palette().color(QPalette::Window);
}

// The two panel colours: navy, or maroon for menus the table marks when worksheet mode is on.
const QColor Navy(0, 0, 128);
const QColor Maroon(128, 0, 0);

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

    void menuRows()
    {
        // One data row per menu of the table, named by its instance.
        QTest::addColumn<QString>("instans");
        for (const Menu &m : tree())
            QTest::newRow(m.instans) << u8(m.instans);
    }

    // A window that stands for the main window behind the menus.
    struct MainStandIn
    {
        // The button covers the whole window, so a click at its centre lands on it; clicks counts
        // the clicks that got through.
        QWidget window;
        QPushButton *button = new QPushButton(QStringLiteral("Grammatik"), &window);
        int clicks = 0;
        MainStandIn()
        {
            window.resize(300, 200);
            button->setGeometry(0, 0, 300, 200);
            QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
            window.show();
        }
        // A click as the window system delivers it, which modal menus block.
        void clickFromOutside() { QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(150, 100)); }
    };

private slots:
    void init()
    {
        // Several tests change these globals. Each test starts with no records, the fake windows
        // registered, exercise mode 0, and 100 % scaling with a margin of 10.
        opened.clear();
        unregisterAll();
        registerFakes();
        OvningsLage = 0;
        Skalning = 100;
        Marginal = 10;
    }

    void cleanupTestCase()
    {
        // Removes the fake factories once every test has run.
        unregisterAll();
    }

    // The program has a window for every button of the tree: no button is
    // left disabled for want of one.
    void everyButtonHasItsWindow()
    {
        unregisterAll();
        // Registers the program's real windows. The fakes are put back after the comparison, so
        // later tests keep recording.
        registreraAllaFonster();
        QStringList saknas;
        // Only exercise and page buttons need a registered window; the result lists each missing
        // class once.
        for (const KatalogMeny &m : katalog())
            for (const KatalogKnapp &k : m.knappar)
                if ((k.sort == KnappSort::Ovning || k.sort == KnappSort::Sida) && !harFonster(k.mal)
                    && !saknas.contains(k.mal))
                    saknas << k.mal;
        QCOMPARE(saknas, QStringList());
        unregisterAll();
        registerFakes();
    }

    // Every row of the exercise traits is an exercise of the catalogue or a
    // diagnosis area's file, and each trait stands on exercises of the
    // window that reads it: a mistyped program number gives a trait to no
    // exercise, or to one whose window never asks for it.
    void eachTraitBelongsToTheWindowThatReadsIt()
    {
        // Maps the program number of each exercise's data file to the window class that shows it.
        QMap<int, QString> fonster;
        for (const KatalogMeny &m : katalog())
            for (const KatalogKnapp &k : m.knappar)
                if (k.sort == KnappSort::Ovning)
                    fonster.insert(GeProgramtal(k.datafil), k.mal);
        // ovningsdrag returns this shared entry for a number that has no row, so real rows are
        // told apart by address.
        const Ovningsdrag &ingen = ovningsdrag(0);
        QStringList fel;
        int rader = 0;
        // Every 16-bit number above 0 is tried, so no row can be missed.
        for (int tal = 1; tal <= 0xFFFF; ++tal) {
            const Ovningsdrag &d = ovningsdrag(quint16(tal));
            if (&d == &ingen)
                continue;
            ++rader;
            QCOMPARE(int(d.programtal), tal);
            // Numbers 1..17 and 101..117 belong to diagnosis areas and are checked under the name
            // "diagnos".
            const bool diagnos = (tal >= 1 && tal <= 17) || (tal >= 101 && tal <= 117);
            const QString w = diagnos ? QStringLiteral("diagnos") : fonster.value(tal);
            // bara adds an entry to fel when a trait is set on a row whose window is not among
            // those allowed to read it. For example, a row with tvaSvar whose number maps to
            // TSKRIV gives "<number> two answers (TSKRIV)".
            auto bara = [&](bool drag, const char *namn, QStringList tillatna) {
                if (drag && !tillatna.contains(w))
                    fel << QStringLiteral("%1 %2 (%3)").arg(tal).arg(QLatin1String(namn), w);
            };
            // Every row must map to one of these; a number that belongs to no exercise gives an
            // empty window name and is listed here.
            bara(true, "row", {"diagnos", "TSKRIV", "TSkrivinf", "Tskriv2", "TStegran", "TSats", "TFLERBAR",
                               "TKlockan", "TDiktam", "TFalska", "TSEIN", "TBildvis", "TBilden"});
            bara(d.frageSvarBytt || d.utanHjalp || d.fastRad || d.enMening, "diagnosis area", {"diagnos"});
            bara(d.tvaSvar, "two answers", {"diagnos", "Tskriv2"});
            bara(d.regelknapp, "rules button", {"TSKRIV", "TSkrivinf", "Tskriv2", "TStegran"});
            bara(d.svenska, "Swedish captions", {"TSKRIV", "TSkrivinf"});
            bara(d.storText, "large text", {"TDiktam", "TSkrivinf"});
            bara(*d.ljudMapp != 0 || d.vantarPaLjud, "sound folder", {"TDiktam", "TFalska"});
            bara(d.uttal || *d.markor != 0 || d.visarBetydelse, "duel", {"TFalska"});
            bara(d.diktam != Diktamsort::Ingen, "dictation", {"TDiktam"});
            bara(d.diagnosOmrade != 0, "praise of an area", {"TSKRIV", "TDiktam"});
            bara(d.nivaFil, "level file", {"TSats"});
            bara(*d.stegFil != 0, "progress file", {"TStegran"});
            bara(d.genusRegel, "gender rule", {"TFLERBAR"});
            bara(d.klocka, "clock", {"TKlockan"});
            bara(d.harLoppRekord(), "race", {"TSEIN"});
            bara(*d.bildMapp != 0 || d.fagelsang, "picture choice", {"TBildvis"});
            bara(*d.kroppsbild != 0, "body picture", {"TBilden"});
        }
        QCOMPARE(fel, QStringList());
        // An empty trait table would otherwise pass the loop with nothing checked.
        QVERIFY(rader > 0);
        // Each race has its title and question; each exercise with a sound
        // folder of its own sits in it alone.
        QSet<QString> mappar;
        for (int tal = 1; tal <= 0xFFFF; ++tal) {
            const Ovningsdrag &d = ovningsdrag(quint16(tal));
            // The race title and the race question are either both null or both set.
            QCOMPARE(d.loppRubrik == nullptr, d.loppFraga == nullptr);
            // A non-empty sound folder may appear on one row only.
            if (*d.ljudMapp != 0) {
                QVERIFY2(!mappar.contains(QLatin1String(d.ljudMapp)), d.ljudMapp);
                mappar.insert(QLatin1String(d.ljudMapp));
            }
        }
    }

    void eachMenuOpensFromItsParentAndEscClosesOneLevel_data() { menuRows(); }
    void eachMenuOpensFromItsParentAndEscClosesOneLevel()
    {
        QFETCH(QString, instans);
        const Menu &m = menu(instans);
        Driver d;
        // Reaches the menu by clicking down from its top menu.
        d.walkTo(instans);
        d.check(QStringLiteral("contents"), [&] {
            auto *w = QApplication::activeModalWidget();
            auto *title = w->findChild<QLabel *>(QStringLiteral("Label1"));
            auto *panel = w->findChild<QFrame *>(QStringLiteral("Panel1"));
            if (!title || !panel)
                return d.fail(QStringLiteral("no Label1 or Panel1"));
            if (title->text() != u8(m.title) || title->font().pixelSize() != m.titlePx || !title->font().bold())
                return d.fail(QStringLiteral("title ") + title->text());
            // At the Skalning of 100 set by init, the geometry must equal the table's design rect
            // exactly.
            if (w->windowTitle() != QStringLiteral("Varmiko") || w->geometry() != m.design)
                return d.fail(QStringLiteral("window %1 at %2,%3 %4x%5").arg(w->windowTitle())
                                  .arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()));
            const auto all = panel->findChildren<QPushButton *>();
            // Counts only the buttons under Panel1.
            if (all.size() != qsizetype(m.buttons.size()))
                return d.fail(QStringLiteral("%1 buttons").arg(all.size()));
            QPushButton *previous = nullptr;
            for (size_t i = 0; i < m.buttons.size(); ++i) {
                QPushButton *b = d.button(int(i) + 1);
                if (!b)
                    return;
                if (b->text() != u8(m.buttons[i].caption))
                    return d.fail(QStringLiteral("Button%1 reads \"%2\"").arg(i + 1).arg(b->text()));
                if (b->font().pixelSize() != m.buttonPx || !b->font().bold())
                    return d.fail(QStringLiteral("Button%1 font").arg(i + 1));
                // A caption must be narrower than its button, and each button must end inside the
                // panel.
                if (QFontMetrics(b->font()).horizontalAdvance(b->text()) >= b->width()
                    || b->geometry().bottom() >= panel->height())
                    return d.fail(QStringLiteral("Button%1 does not fit").arg(i + 1));
                if (previous) {
                    const int pitch = b->y() - previous->y();
                    // The buttons form one column: the same x and width, with 28 to 33 px from one
                    // top edge to the next.
                    if (b->x() != previous->x() || b->width() != previous->width() || pitch < 28 || pitch > 33)
                        return d.fail(QStringLiteral("Button%1 out of the column").arg(i + 1));
                }
                previous = b;
            }
        });
        d.escapeOut(instans);
        // The top menu's show routine starts the run, and the steps above act inside it.
        DRIVE(d, topVisa(instans));

        // Its own show routine opens it too.
        Driver own;
        // Opened by its own routine, the menu stands alone, so one Esc leaves nothing open.
        own.expectOpen(instans);
        own.key(Qt::Key_Escape);
        own.expectClosedTo(instans, QString());
        DRIVE(own, m.visa);
    }

    void enterPressesTheFocusedButtonOnly()
    {
        Driver d;
        d.expectOpen(QStringLiteral("F5"));
        // Button2 of F5 ("Adjektiv") gets the focus, and Return must open F52 rather than
        // Button1's F51.
        d.check(QStringLiteral("focus"), [&] { d.button(2)->setFocus(); });
        d.key(Qt::Key_Return);
        d.expectOpen(QStringLiteral("F52"));
        d.escapeOut(QStringLiteral("F52"));
        DRIVE(d, TF5_Visa);
    }

    // The pupil opens a page from a menu by keyboard and closes it with
    // Esc: the keys go on from the button that opened it, not from the
    // menu's first button.
    void closingAWindowGivesTheFocusBackToItsButton_data()
    {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("form");
        QTest::newRow("Flagga") << 2 << "Flagga";
        QTest::newRow("Nationalsång") << 3 << "Hymn";
    }
    void closingAWindowGivesTheFocusBackToItsButton()
    {
        QFETCH(int, nr);
        QFETCH(QString, form);
        // The real pages read the bundled course, found through VARMIKO_BUILD_DIR.
        PCPath = qEnvironmentVariable("VARMIKO_BUILD_DIR"); // the bundled course's pages
        CDPath.clear();
        unregisterAll();
        registreraAllaFonster();
        MessageRecorder messages;
        Driver d;
        d.expectOpen(QStringLiteral("F1"));
        d.check(QStringLiteral("focus"), [&] { d.button(nr)->setFocus(); });
        d.key(Qt::Key_Return);
        d.expectOpen(form);
        d.key(Qt::Key_Escape);
        d.expectClosedTo(form, QStringLiteral("F1"));
        QString fokus;
        // Retried until F1 is the active window as well as the top modal widget. The focus name
        // read then is compared after DRIVE.
        d.then(QStringLiteral("the menu has the keys"), [&] {
            QWidget *m = QApplication::activeModalWidget();
            if (QApplication::activeWindow() != m)
                return false;
            fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            return true;
        });
        d.key(Qt::Key_Escape);
        DRIVE(d, TF1_Visa);
        // The fakes are restored before the comparison, so a failed comparison does not leave the
        // real windows registered.
        unregisterAll();
        registerFakes();
        QCOMPARE(fokus, QStringLiteral("Button%1").arg(nr));
    }

    void eachLiveButtonOpensItsWindowOnItsFile_data()
    {
        QTest::addColumn<QString>("instans");
        QTest::addColumn<int>("nr");
        for (const Menu &m : tree())
            for (size_t i = 0; i < m.buttons.size(); ++i)
                if (isWindowClass(m.buttons[i]))
                    QTest::addRow("%s %s", m.instans, m.buttons[i].caption) << u8(m.instans) << int(i) + 1;
    }
    void eachLiveButtonOpensItsWindowOnItsFile()
    {
        QFETCH(QString, instans);
        QFETCH(int, nr);
        const Btn &b = menu(instans).buttons[size_t(nr - 1)];
        TestCourse c;
        c.mkdir(QStringLiteral("DATA"));
        // The file gets a title and one item; buttons without a file of their own need none.
        if (*b.file)
            c.write(QStringLiteral("DATA/") + u8(b.file), {QStringLiteral("$Titel"), QStringLiteral("eins#ett")});
        c.activate();
        MessageRecorder messages;
        // Preset, so a button without a file of its own shows up by leaving these untouched.
        DataFilNamn = QStringLiteral("VRS99999.DAT");
        Programtal = 1;

        Driver d;
        d.walkTo(instans);
        d.click(nr);
        // Waits until a fake window records its opening.
        d.then(QStringLiteral("the window opens"), [] { return !opened.isEmpty(); });
        d.escapeOut(instans);
        DRIVE(d, topVisa(instans));

        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].klass, u8(b.opens));
        QCOMPARE(opened[0].over, instans);
        if (*b.file) {
            QCOMPARE(opened[0].file, u8(b.file));
        } else {
            QCOMPARE(opened[0].file, QStringLiteral("VRS99999.DAT"));
            // Without a file, TRegList1 gets its list number as the argument and Programtal stays
            // 1. Other windows set Programtal to their number when it is non-zero. "Nya regler"
            // records argument 0 and Programtal 63000; "Exempel på ändringar" records argument 1
            // and Programtal 1.
            const bool list = u8(b.opens) == QStringLiteral("TRegList1");
            QCOMPARE(opened[0].argument, list ? b.number : 0);
            QCOMPARE(int(opened[0].programtal), list || !b.number ? 1 : b.number);
        }
    }

    void refusedFileLeavesTheMenuOpen_data()
    {
        QTest::addColumn<QString>("instans");
        QTest::addColumn<int>("nr");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("opens");
        QTest::newRow("missing") << QStringLiteral("F2") << 3 << false << false;
        QTest::newRow("headers only") << QStringLiteral("F2") << 3 << true << false;
        QTest::newRow("deep, headers only") << QStringLiteral("F567") << 4 << true << false;
        QTest::newRow("reading, missing") << QStringLiteral("F6") << 1 << false << false;
        // Avslöja on F6 is the one row where a file of headers only still opens its window.
        QTest::newRow("reading, headers only") << QStringLiteral("F6") << 3 << true << true;
    }
    void refusedFileLeavesTheMenuOpen()
    {
        QFETCH(QString, instans);
        QFETCH(int, nr);
        QFETCH(bool, present);
        QFETCH(bool, opens);
        const QString file = u8(menu(instans).buttons[size_t(nr - 1)].file);
        TestCourse c;
        c.mkdir(QStringLiteral("DATA"));
        // Headers and a comment line only, with no item.
        if (present)
            c.write(QStringLiteral("DATA/") + file,
                    {QStringLiteral("$Titel"), QStringLiteral("$§Schreib."), QStringLiteral("; nichts")});
        c.activate();
        MessageRecorder messages;
        MainStandIn main;

        Driver d;
        d.walkTo(instans);
        d.click(nr);
        // The file counts as judged once a message was recorded or a fake window opened.
        d.then(QStringLiteral("the file is judged"), [&] { return messages.count() > 0 || !opened.isEmpty(); });
        d.check(QStringLiteral("still open, main blocked"), [&] {
            if (openMenuName() != instans)
                return d.fail(QStringLiteral("menu gone: ") + openMenuName());
            main.clickFromOutside();
            if (main.clicks)
                d.fail(QStringLiteral("the main window took a click"));
        });
        d.escapeOut(instans);
        DRIVE(d, topVisa(instans));

        // The single refusal message expected whenever the window does not open.
        const QStringList refusal{QStringLiteral("Filen ") + file + QStringLiteral(" finns inte eller är felaktig")};
        QCOMPARE(messages.texts(), opens ? QStringList() : refusal);
        QCOMPARE(opened.size(), opens ? 1 : 0);
        // DataFilNamn names the chosen file even when that file is refused.
        QCOMPARE(DataFilNamn, file);
        // Once all menus are closed the main window takes clicks again, which shows the earlier
        // click was blocked rather than lost.
        main.clickFromOutside();
        QCOMPARE(main.clicks, 1);
    }

    void mainWindowStaysBlockedUnderTheSpeakingMenu()
    {
        MainStandIn main;
        Driver d;
        // Goes into F31, back to F3 with Esc, then out through F3's Button3 ("Till huvudmenyn").
        // No click from outside may land while a menu is open.
        d.walkTo(QStringLiteral("F31"));
        d.key(Qt::Key_Escape);
        d.expectClosedTo(QStringLiteral("F31"), QStringLiteral("F3"));
        d.check(QStringLiteral("main blocked"), [&] { main.clickFromOutside(); });
        d.click(3);
        d.expectClosedTo(QStringLiteral("F3"), QString());
        DRIVE(d, TF3_Visa);
        QCOMPARE(main.clicks, 0);
        main.clickFromOutside();
        QCOMPARE(main.clicks, 1);
    }

    void worksheetModeColoursAndDisables_data() { menuRows(); }
    void worksheetModeColoursAndDisables()
    {
        QFETCH(QString, instans);
        const Menu &m = menu(instans);
        // Worksheet mode 1 and normal mode 0 are checked in turn on the same menu.
        for (const quint8 mode : {quint8(1), quint8(0)}) {
            OvningsLage = mode;
            Driver d;
            d.expectOpen(instans);
            d.check(QStringLiteral("look"), [&] {
                // Maroon only when worksheet mode is on and the table marks the menu; navy
                // otherwise.
                const QColor want = mode == 1 && m.maroon ? Maroon : Navy;
                if (panelColour() != want)
                    return d.fail(QStringLiteral("mode %1: panel %2").arg(mode).arg(panelColour().name()));
                auto *title = QApplication::activeModalWidget()->findChild<QLabel *>(QStringLiteral("Label1"));
                if (title->palette().color(QPalette::WindowText) != QColor(Qt::yellow))
                    return d.fail(QStringLiteral("title not yellow"));
                for (size_t i = 0; i < m.buttons.size(); ++i) {
                    QPushButton *b = d.button(int(i) + 1);
                    // A button is disabled exactly when worksheet mode is on and the table marks
                    // it off.
                    if (b && b->isEnabled() != !(mode == 1 && m.buttons[i].off))
                        return d.fail(QStringLiteral("mode %1: \"%2\" enabled %3").arg(mode).arg(b->text())
                                          .arg(b->isEnabled()));
                }
            });
            d.key(Qt::Key_Escape);
            d.expectClosedTo(instans, QString());
            DRIVE(d, m.visa);
            // Opening and closing the menu leaves mode 0 or 1 as it was.
            QCOMPARE(int(OvningsLage), int(mode));
        }
    }

    void buttonsOfMissingWindowsAreDisabled()
    {
        unregisterAll();
        // Now only TSKRIV has a window.
        registreraFonster(QStringLiteral("TSKRIV"), [] {});
        Driver d;
        d.expectOpen(QStringLiteral("F2"));
        d.check(QStringLiteral("buttons"), [&] {
            // F2 holds the submenu, Falska vänner (TFalska, unregistered), Rubrik (TSKRIV) and
            // Main, so only the second button is off.
            const QList<bool> want{true, false, true, true};
            for (int i = 0; i < want.size(); ++i)
                if (QPushButton *b = d.button(i + 1); b && b->isEnabled() != want[i])
                    return d.fail(QStringLiteral("\"%1\" enabled %2").arg(b->text()).arg(b->isEnabled()));
        });
        // walkTo first waits for F2, which is already open, then clicks down to F212.
        d.walkTo(QStringLiteral("F212"));
        // The three page buttons of F212 open TRegler and TRegList1, both unregistered, so all
        // three are off.
        d.check(QStringLiteral("pages"), [&] {
            for (int i = 1; i <= 3; ++i)
                if (QPushButton *b = d.button(i); b && b->isEnabled())
                    return d.fail(QStringLiteral("\"%1\" enabled").arg(b->text()));
        });
        d.escapeOut(QStringLiteral("F212"));
        DRIVE(d, TF2_Visa);
    }

    void grammarLeavesOnlyWorksheetMode_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // For modes 0..5, only mode 1 survives opening F5; every other mode reads 0 while the menu
        // is open.
        for (int m = 0; m <= 5; ++m)
            QTest::addRow("%d", m) << m << (m == 1 ? 1 : 0);
    }
    void grammarLeavesOnlyWorksheetMode()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        OvningsLage = quint8(before);
        int seen = -1;
        Driver d;
        d.expectOpen(QStringLiteral("F5"));
        d.check(QStringLiteral("mode"), [&] { seen = OvningsLage; });
        d.key(Qt::Key_Escape);
        d.expectClosedTo(QStringLiteral("F5"), QString());
        DRIVE(d, TF5_Visa);
        QCOMPARE(seen, after);
    }

    void menusScaleWithTheScreen_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("100 %") << 100;
        QTest::newRow("150 %") << 150;
        QTest::newRow("80 %") << 80;
    }
    void menusScaleWithTheScreen()
    {
        QFETCH(int, scale);
        // Skalning scales the menu. At 150 %, F1's 261×165 becomes 391×247 and the 24 px title
        // becomes 36 px. At 80 % they become 208×132 and 19 px. Each must match within 1 px.
        Skalning = scale;
        Marginal = 14;
        Driver d;
        d.expectOpen(QStringLiteral("F1"));
        d.check(QStringLiteral("scaled"), [&] {
            auto *w = QApplication::activeModalWidget();
            auto *panel = w->findChild<QFrame *>(QStringLiteral("Panel1"));
            auto *title = w->findChild<QLabel *>(QStringLiteral("Label1"));
            auto near = [](int a, int b) { return qAbs(a - b) <= 1; };
            if (!near(w->width(), 261 * scale / 100) || !near(w->height(), 165 * scale / 100)
                || !near(title->font().pixelSize(), 24 * scale / 100))
                return d.fail(QStringLiteral("size %1x%2").arg(w->width()).arg(w->height()));
            // With Marginal at 14, the title sits 7 px in, is 14 px narrower than the panel, and
            // is centred.
            if (title->x() != 7 || title->width() != panel->width() - 14
                || !(title->alignment() & Qt::AlignHCenter))
                return d.fail(QStringLiteral("title at %1 width %2").arg(title->x()).arg(title->width()));
            for (int i = 1; i <= 4; ++i)
                if (QPushButton *b = d.button(i);
                    b && QFontMetrics(b->font()).horizontalAdvance(b->text()) >= b->width())
                    return d.fail(b->text() + QStringLiteral(" does not fit"));
        });
        d.key(Qt::Key_Escape);
        d.expectClosedTo(QStringLiteral("F1"), QString());
        DRIVE(d, TF1_Visa);
    }

    void bundledCourseHoldsEveryLiveExercise()
    {
        const QString build = qEnvironmentVariable("VARMIKO_BUILD_DIR");
        QVERIFY(!build.isEmpty());
        PCPath = build;
        CDPath.clear();
        HaemtaDatFiler();
        NollstallSlump(1, MaxSlumptal);
        unregisterAll();
        registreraAllaFonster();
        MessageRecorder messages;

        int tskriv = 0;
        for (const KatalogMeny &m : katalog()) {
            for (const KatalogKnapp &k : m.knappar) {
                // Skips exercises in menus marked kolla2 and classes with no registered window.
                if (k.sort != KnappSort::Ovning || m.kolla2 || !harFonster(k.mal))
                    continue;
                if (k.mal == QStringLiteral("TSKRIV"))
                    ++tskriv;
                QVERIFY2(Kolla(k.datafil), qPrintable(k.datafil));
                // Each remaining file must pass Kolla, and PostAntal for the list in ListNummer
                // must be at least 12.
                QVERIFY2(PostAntal[ListNummer] >= 12, qPrintable(k.datafil));
            }
        }
        QCOMPARE(messages.texts(), QStringList());
        // The table above likewise has 17 TSKRIV buttons.
        QCOMPARE(tskriv, 17);
    }
};

VARMIKO_TEST_MAIN(TestCatalogue)
#include "test_catalogue.moc"
