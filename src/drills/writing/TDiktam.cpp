/*
 * A dictation window built on the typed-answer window. It adds buttons, labels, show-time arrows
 * and two timers, then places them under the lamp button once the base layout is done. It picks a
 * display mode from the exercise's Diktamsort and the sound setting. For each new item, Timer5
 * waits out the pause and then calls presentera, which plays the item's sound file, flashes the
 * word in BlinkLabel, or both. BlinkTimer hides the word after SeTid milliseconds and gives the
 * answer box back. Pressing Enter in the answer box stops both timers and disables the
 * presentation controls until efterNyPost enables them for the next item.
 */
#include "drills/writing/TDiktam.h"

#include "frame/Ovningsrunda.h"
#include "frame/TAster.h"
#include "frame/answercheck.h"
#include "frame/catalogue/ovningsdrag.h"
#include "frame/fields.h"
#include "frame/scale.h"
#include "frame/sound.h"
#include "frame/vrsku1.h"
#include "platform/ArrowButton.h"
#include "platform/DesignTimer.h"
#include "platform/ShapeWidget.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Ovningsrunda;

namespace {

// Display modes of DiktamVisning.
constexpr quint8 BaraHora = 0;
constexpr quint8 BaraSe = 1;
constexpr quint8 SeOchHora = 2;

// True only when LjudInst is 1 or 3. Every sound-dependent choice reads it afresh rather than
// keeping a copy.
bool ljudPa()
{
    return LjudInst == 1 || LjudInst == 3;
}

} // namespace

// Only the components are built here. Their positions depend on lampknapp, which FormCreate places
// before it calls efterSkapandet.
TDiktam::TDiktam(QWidget *parent)
    : TSKRIV(parent)
{
    setObjectName(QStringLiteral("Diktam"));
    byggDiktamen();
}

// Every widget made here is left unplaced, and several are hidden. efterSkapandet gives them their
// places and their visibility.
void TDiktam::byggDiktamen()
{
    // Each button is as wide as its text plus a margin on each side, and skala(30) high. It is not
    // auto-default, so it never becomes the dialog's default button that Enter would press.
    auto knapp = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setFont(skaladArialPunkter(11));
        b->resize(b->fontMetrics().horizontalAdvance(text) + 2 * Marginal, skala(30));
        return b;
    };
    // Colours both the label text role and the button text role with the given colour.
    auto etikett = [this](const char *name, int punkter, const QColor &c) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFont(skaladArialPunkter(punkter));
        fargRoller(l, {QPalette::WindowText, QPalette::ButtonText}, c);
        return l;
    };

    // The question labels and the shown word use the large letters that the
    // line wrapping measures for these programs.
    FrageLabel1->setFont(skaladArialPunkter(22));
    FrageLabel2->setFont(skaladArialPunkter(22));

    UpprepaButton = knapp("UpprepaButton", QStringLiteral("&Wort wiederholen -- F2"));
    BaraHoraButton = knapp("BaraHoraButton", QStringLiteral("&Nur hören"));
    BaraseordetButton = knapp("BaraseordetButton", QStringLiteral("Nur &sehen"));
    SeochHoraButton = knapp("SeochHoraButton", QStringLiteral("Hören &und sehen"));
    NextButton = knapp("NextButton", QStringLiteral("&Nächster Satz"));
    // Only the listening sort shows this button; efterSkapandet decides.
    NextButton->hide();
    connect(UpprepaButton, &QPushButton::clicked, this, &TDiktam::UpprepaButtonClick);
    connect(BaraHoraButton, &QPushButton::clicked, this, &TDiktam::BaraHoraButtonClick);
    connect(BaraseordetButton, &QPushButton::clicked, this, &TDiktam::BaraseordetButtonClick);
    connect(SeochHoraButton, &QPushButton::clicked, this, &TDiktam::SeochHoraButtonClick);
    connect(NextButton, &QPushButton::clicked, this, &TDiktam::NextButtonClick);

    BlinkLabel = etikett("BlinkLabel", 22, bgrFarg(0x800000));
    sattText(BlinkLabel, QStringLiteral("Das Wort ist zu sehen"));
    BlinkLabel->hide();

    SeIntervalLabel = etikett("SeIntervalLabel", 12, Qt::black);
    sattText(SeIntervalLabel, QStringLiteral("Das Wort ist zu sehen "));
    SeTidPanel = etikett("SeTidPanel", 12, Qt::black);
    SeTidPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    SeTidPanel->setAlignment(Qt::AlignCenter);
    SeTidPanel->resize(skala(40), SeIntervalLabel->height());
    // A plain container for the two arrows: the upper half goes up, the lower half goes down. The
    // lower half takes height - height/2, so an odd height is fully covered. For a height of 21,
    // the up arrow gets 10 pixels and the down arrow starts at 10 with 11 pixels.
    TidSpinButton = new QWidget(this);
    TidSpinButton->setObjectName(QStringLiteral("TidSpinButton"));
    TidSpinButton->resize(skala(20), SeIntervalLabel->height());
    TidSpinUpp = new ArrowButton(Qt::UpArrow, TidSpinButton);
    TidSpinUpp->setObjectName(QStringLiteral("TidSpinButtonUp"));
    TidSpinUpp->setGeometry(0, 0, TidSpinButton->width(), TidSpinButton->height() / 2);
    TidSpinNed = new ArrowButton(Qt::DownArrow, TidSpinButton);
    TidSpinNed->setObjectName(QStringLiteral("TidSpinButtonDown"));
    TidSpinNed->setGeometry(0, TidSpinButton->height() / 2, TidSpinButton->width(),
                            TidSpinButton->height() - TidSpinButton->height() / 2);
    connect(TidSpinUpp, &QToolButton::clicked, this, &TDiktam::TidSpinUppClick);
    connect(TidSpinNed, &QToolButton::clicked, this, &TDiktam::TidSpinNedClick);

    Svensklabel1 = etikett("Svensklabel1", 22, bgrFarg(0x008000));
    Svensklabel2 = etikett("Svensklabel2", 22, bgrFarg(0x008000));
    Svensklabel1->hide();
    Svensklabel2->hide();

    // Both timers start with interval 0. The handlers set interval 0 again to end a run, and
    // startaTimer5 and visaOrdet set the real interval when they arm them.
    BlinkTimer = new DesignTimer(this, 0, true);
    BlinkTimer->setObjectName(QStringLiteral("BlinkTimer"));
    Timer5 = new DesignTimer(this, 0, true);
    Timer5->setObjectName(QStringLiteral("Timer5"));
    connect(BlinkTimer, &DesignTimer::timeout, this, &TDiktam::BlinkTimerTimer);
    connect(Timer5, &DesignTimer::timeout, this, &TDiktam::Timer5Timer);

    Helpknapp1->setText(QStringLiteral("&Hilfe"));
}

// After the base hint, the second hint button is hidden and the first is disabled, so this window
// gives at most the one hint from here.
void TDiktam::Helpknapp1Click()
{
    TSKRIV::Helpknapp1Click();
    // One hint only: the typed-answer window's second hint button never
    // shows here.
    HelpKnapp2->hide();
    Helpknapp1->setEnabled(false);
}

// doljLampan runs after the base handler, so whatever the base did to the lamp, it stays hidden
// for the sorts that have none.
void TDiktam::Button1Click()
{
    TSKRIV::Button1Click();
    doljLampan(); // the programs without the lamp keep it hidden through new rounds
}

void TDiktam::Button2Click()
{
    TSKRIV::Button2Click();
    doljLampan();
}

// The question and the answer are both field 1: what is presented is exactly what must be typed.
QString TDiktam::fragaFalt() const
{
    return postFalt(1);
}

QString TDiktam::svarFalt() const
{
    return postFalt(1);
}

quint16 TDiktam::kontrollera(const QString &svar) const
{
    // Letter case counts in a dictation.
    return svarstest(rattSvar(), svar, 1);
}

void TDiktam::visaFragan()
{
    Ordet = postFalt(1);
    TSKRIV::visaFragan();
    if (sort() == Diktamsort::Lyssna) {
        // The Swedish meaning stands under the German sentence.
        Svensklabel1->show();
        Svensklabel2->show();
        dela_mening(Svensklabel2->x(), skarmStorlek().width() - Aster1->width() - 2 * Marginal, postFalt(2), 2,
                    Svensklabel2->font());
        sattText(Svensklabel1, QString());
        sattText(Svensklabel2, MeningsRader[1]);
        if (!MeningsRader[2].isEmpty()) {
            sattText(Svensklabel1, MeningsRader[1]);
            sattText(Svensklabel2, MeningsRader[2]);
        }
        return;
    }
    // What is to be written is heard or shown for a moment, never on show.
    FrageLabel1->clear();
    FrageLabel2->clear();
    FrageLabel1->hide();
    FrageLabel2->hide();
}

// Reads the diktam trait of the row for Programtal, which FormCreate sets before any layout step
// runs.
Diktamsort TDiktam::sort() const
{
    return ovningsdrag(Programtal).diktam;
}

bool TDiktam::baraHorsel() const
{
    return sort() == Diktamsort::Hora || sort() == Diktamsort::Bokstaver;
}

// True only for sorts other than Lyssna, Hora and Bokstaver.
bool TDiktam::harLampa() const
{
    return sort() != Diktamsort::Lyssna && !baraHorsel();
}

void TDiktam::doljLampan()
{
    if (!harLampa()) {
        lampknapp->hide();
        LampShape->hide();
    }
}

// Runs last in FormCreate, so lampknapp and FrageLabel2 already have their final places. The
// answer box is cut to 45 characters, down from the base's 70. Upprepa is set only when the sort
// is not Ingen and sound is on.
void TDiktam::efterSkapandet()
{
    Edit1->setMaxLength(45);
    GeLjudDirectory();
    Upprepa = sort() != Diktamsort::Ingen && ljudPa();

    const int M = Marginal;
    // One row of controls: button height plus half a margin. With Skalning 100 and Marginal 10
    // that is 30 + 5 = 35.
    const int rad = skala(30) + M / 2;
    BlinkLabel->move(FrageLabel2->x(), FrageLabel2->y());
    Svensklabel1->move(FrageLabel2->x(), Edit1->y());
    Svensklabel2->move(FrageLabel2->x(), Edit1->y() + Svensklabel1->sizeHint().height());
    int y = lampknapp->y() + lampknapp->height() + M;
    UpprepaButton->move(lampknapp->x(), y);
    NextButton->move(UpprepaButton->x() + UpprepaButton->width() + M, y);
    y += rad;
    int x = lampknapp->x();
    // The three display buttons sit side by side, each starting one margin after the previous
    // one's right edge.
    for (QPushButton *b : {BaraHoraButton, BaraseordetButton, SeochHoraButton}) {
        b->move(x, y);
        x += b->width() + M;
    }
    y += rad;
    SeIntervalLabel->move(lampknapp->x(), y);
    SeTidPanel->move(SeIntervalLabel->x() + SeIntervalLabel->width(), y);
    TidSpinButton->move(SeTidPanel->x() + SeTidPanel->width() + M / 2, y);

    const bool visningsknappar = sort() != Diktamsort::Lyssna && !baraHorsel();
    for (QPushButton *b : {BaraHoraButton, BaraseordetButton, SeochHoraButton})
        b->setVisible(visningsknappar);
    NextButton->setVisible(sort() == Diktamsort::Lyssna);
    // The listening sort has no answer box, correct-errors button or settings button, and it is
    // always heard.
    if (sort() == Diktamsort::Lyssna) {
        Button1->hide();
        BitBtn1->hide();
        Edit1->hide();
        DiktamVisning = BaraHora;
    } else {
        Svensklabel1->hide();
        Svensklabel2->hide();
        Edit1->show();
        if (baraHorsel())
            DiktamVisning = BaraHora;
    }
    doljLampan();
    // The longer letter-repeat text gets 4/3 of its text width, and NextButton is moved to follow
    // the widened button.
    if (sort() == Diktamsort::Bokstaver) {
        UpprepaButton->setText(QStringLiteral("&Buchstabe wiederholen -- F2"));
        UpprepaButton->resize(UpprepaButton->fontMetrics().horizontalAdvance(UpprepaButton->text()) * 4 / 3,
                              UpprepaButton->height());
        NextButton->move(UpprepaButton->x() + UpprepaButton->width() + M, NextButton->y());
    }

    // With sound, the show-time controls are hidden. Without sound, the show time is 300 ms: the
    // listening sort shows BlinkLabel and stays in hearing mode, while the others switch to
    // showing only, with the time controls visible.
    if (ljudPa()) {
        visaSeTid(false);
    } else if (sort() == Diktamsort::Lyssna) {
        SeTid = 300;
        BlinkLabel->show();
        DiktamVisning = BaraHora;
    } else {
        SeTid = 300;
        DiktamVisning = BaraSe;
        visaSeTid(true);
    }
    // Without sound there is nothing to repeat and nothing to choose.
    for (QPushButton *b : {UpprepaButton, BaraHoraButton, BaraseordetButton, SeochHoraButton})
        b->setEnabled(ljudPa());
    // The panel shows SeTid in hundreds of milliseconds: 300 ms reads "3".
    SeTidPanel->setText(QString::number(SeTid / 100));
    // From here on efterNyPost starts each item itself. The first item is started by the 100 ms
    // timer just below.
    m_skapad = true;
    // Every opening presents its first item, whether it is heard or seen.
    startaTimer5(100);
}

// Enables again the controls that Enter disabled in eventFilter. The four presentation buttons
// come back only when sound is on.
void TDiktam::efterNyPost()
{
    if (sort() == Diktamsort::Lyssna)
        Edit1->hide();
    TidSpinButton->setEnabled(true);
    if (ljudPa())
        for (QPushButton *b : {UpprepaButton, BaraHoraButton, BaraseordetButton, SeochHoraButton})
            b->setEnabled(true);
    // Each new item is presented at once: heard, or seen when there is no
    // sound. (At opening the creation starts the first presentation.)
    if (m_skapad)
        startaTimer5(2);
}

// nyPaus starts the pause count before the timer runs, so Timer5Timer's tick check begins from a
// fresh pause.
void TDiktam::startaTimer5(int ms)
{
    nyPaus();
    Timer5->setEnabled(true);
    Timer5->setInterval(ms);
}

void TDiktam::visaSeTid(bool synlig)
{
    SeIntervalLabel->setVisible(synlig);
    SeTidPanel->setVisible(synlig);
    TidSpinButton->setVisible(synlig);
    if (synlig)
        SeTidPanel->setText(QString::number(SeTid / 100));
}

// In an error round the item number is FelPost, otherwise SlumpPost. It is zero-padded to three
// digits, so 7 becomes LjudFilPrefix + "007.WAV". Numbers below 1 or above 999 give an empty name.
QString TDiktam::ljudFilNamn() const
{
    const qint32 nummer = FelRunda != 0 ? FelPost : qint32(SlumpPost);
    if (nummer < 1 || nummer > 999)
        return {};
    return LjudFilPrefix + QStringLiteral("%1").arg(nummer, 3, 10, QLatin1Char('0')) + QStringLiteral(".WAV");
}

// Nothing plays for an empty file name.
void TDiktam::spela()
{
    // A pupil who has switched the sounds off hears nothing.
    const QString fil = ljudFilNamn();
    if (fil.isEmpty() || !ljudPa())
        return;
    SpelaUppWavLjud(fil);
}

// The answer box is disabled while the word is on show. BlinkTimer fires after SeTid ms and hides
// it again.
void TDiktam::visaOrdet()
{
    sattText(BlinkLabel, Ordet);
    BlinkLabel->show();
    BlinkLabel->raise();
    Edit1->setEnabled(false);
    BlinkTimer->setEnabled(true);
    BlinkTimer->setInterval(SeTid);
}

// Hearing mode only plays. Showing mode only flashes the word. Both modes play, clear the answer
// box and flash the word. Any other value does nothing.
void TDiktam::presentera()
{
    switch (DiktamVisning) {
    case BaraHora:
        spela();
        break;
    case BaraSe:
        visaOrdet();
        break;
    case SeOchHora:
        spela();
        Edit1->clear();
        visaOrdet();
        break;
    default:
        break;
    }
}

void TDiktam::Timer5Timer()
{
    // The wait before the presentation counts PausTid ticks.
    if (!tick(1))
        return;
    // Setting interval 0 ends the timer's run, so each armed pause presents the item once.
    Timer5->setInterval(0);
    presentera();
}

// Hides the word. For sorts with an answer box, it enables and focuses that box.
void TDiktam::BlinkTimerTimer()
{
    BlinkLabel->hide();
    BlinkTimer->setInterval(0);
    if (sort() != Diktamsort::Lyssna) {
        Edit1->setEnabled(true);
        fokusera();
    }
}

void TDiktam::fokusera()
{
    // The listening exercise has no answer box.
    if (sort() != Diktamsort::Lyssna && Edit1->isEnabled())
        Edit1->setFocus();
}

// If the word is still on show after presenting, the box stays disabled and BlinkTimerTimer gives
// it back later. In hearing mode the box is shown and focused at once.
void TDiktam::UpprepaButtonClick()
{
    presentera();
    // While the word is on show the answer box waits until it is hidden.
    if (sort() != Diktamsort::Lyssna && !BlinkTimer->running()) {
        Edit1->show();
        Edit1->setEnabled(true);
        fokusera();
    }
}

// The three display buttons only set the mode for the next presentation; nothing is presented now.
// The show-time controls are visible exactly when the word will be shown.
void TDiktam::BaraHoraButtonClick()
{
    DiktamVisning = BaraHora;
    visaSeTid(false);
    fokusera();
}

void TDiktam::BaraseordetButtonClick()
{
    DiktamVisning = BaraSe;
    visaSeTid(true);
    fokusera();
}

void TDiktam::SeochHoraButtonClick()
{
    DiktamVisning = SeOchHora;
    visaSeTid(true);
    fokusera();
}

// SeTid moves in 100 ms steps between 100 and 3000. It starts at a multiple of 100, so it stays
// one: 1500 shows "15", and at 3000 it stays 3000.
void TDiktam::TidSpinUppClick()
{
    if (SeTid < StorstaSeTid)
        SeTid += 100;
    SeTidPanel->setText(QString::number(SeTid / 100));
}

void TDiktam::TidSpinNedClick()
{
    if (SeTid > MinstaSeTid)
        SeTid -= 100;
    SeTidPanel->setText(QString::number(SeTid / 100));
}

void TDiktam::NextButtonClick()
{
    // The next sentence of the listening exercise, heard at once.
    NyPost();
}

// The base installs this filter on Edit1. Enter in an enabled box counts as an answer, so the
// presentation controls are disabled until efterNyPost. The event always goes on to the base
// filter, which is never bypassed.
bool TDiktam::eventFilter(QObject *o, QEvent *e)
{
    if (o == Edit1 && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && Edit1->isEnabled()) {
            for (QWidget *w : {static_cast<QWidget *>(UpprepaButton), static_cast<QWidget *>(BaraHoraButton),
                               static_cast<QWidget *>(BaraseordetButton), static_cast<QWidget *>(SeochHoraButton),
                               TidSpinButton})
                w->setEnabled(false);
            // An answer ends the presentation of its item: nothing may show
            // the word or give the answer box back during the pause.
            Timer5->setInterval(0);
            BlinkTimer->setInterval(0);
            BlinkLabel->hide();
        }
    }
    return TSKRIV::eventFilter(o, e);
}

// F2 is always accepted, even when it repeats nothing, so the base never sees it. Space while
// Timer5 runs cuts the pause short through avbrytPaus.
void TDiktam::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F2) {
        // Only an item that awaits its answer can be repeated.
        if (Upprepa && ljudPa() && DiktamVisning != BaraSe && UpprepaButton->isEnabled())
            UpprepaButtonClick();
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Space && Timer5->running()) {
        avbrytPaus();
        e->accept();
        return;
    }
    TSKRIV::keyPressEvent(e);
}

// The window lives on the stack. FormCreate builds its layout before exec shows it modally.
void TDiktam_Visa()
{
    TDiktam w;
    w.FormCreate();
    w.exec();
}
