/*
 * A typed-answer window built on TSKRIV for items with a word, two forms to type and a Swedish
 * meaning. The first form is typed into Edit1; Enter checks it and opens Edit2 for the second
 * form, and Enter there checks that one. The item counts as right only when both forms are right,
 * and the verdict goes to efterSvaret. The pause cycle m_cykel is started after a wrong first
 * form, keeps ticking while Edit2 is in use, and restarts for a wrong second form. Each box has
 * its own lamp that shows green or red while typing once the lamp is switched on.
 */
#include "drills/writing/Tskriv2.h"

#include "frame/Ovningsrunda.h"
#include "frame/TAster.h"
#include "frame/answercheck.h"
#include "frame/fields.h"
#include "frame/scale.h"
#include "frame/vrsku1.h"
#include "platform/DesignTimer.h"
#include "platform/Farger.h"
#include "platform/ShapeWidget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using namespace Ovningsrunda;

namespace {

// Fields of an item: the word, its two forms and its Swedish meaning.
constexpr int FaltFraga = 1;
constexpr int FaltForsta = 2;
constexpr int FaltAndra = 3;
constexpr int FaltSvenska = 4;

// The larger of the widget's height and its font's line height, so a label not yet sized still
// takes a full row.
int radHojd(const QWidget *w)
{
    return qMax(w->height(), w->fontMetrics().height());
}

} // namespace

// The font's pixel size scales 13 px by Skalning percent, with at least 1: Skalning 150 gives 19
// px.
Tskriv2::Tskriv2(QWidget *parent)
    : TSKRIV(parent)
{
    setObjectName(QStringLiteral("skriv2"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(qMax(1, 13 * Skalning / 100));
    setFont(f);

    Edit1->setMaxLength(40);
    // These fields are aliases for the template's own widgets under this window's names, not new
    // widgets.
    SvarsLabel1 = Label5;
    SvarsLabel1->setObjectName(QStringLiteral("SvarsLabel1"));
    LampShape1 = LampShape;
    LampShape1->setObjectName(QStringLiteral("LampShape1"));
    Lampknapp = lampknapp;
    Lampknapp->setObjectName(QStringLiteral("Lampknapp"));
    Regelknapp = regelknapp;
    Regelknapp->setObjectName(QStringLiteral("Regelknapp"));
    Button4 = BitBtn1;
    Button4->setObjectName(QStringLiteral("Button4"));

    SvenskaLabel = new QLabel(this);
    SvenskaLabel->setObjectName(QStringLiteral("SvenskaLabel"));
    SvenskaLabel->setFont(FrageLabel1->font());
    SvenskaLabel->setPalette(FrageLabel1->palette());

    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setFont(Edit1->font());
    Edit2->setPalette(Edit1->palette());
    Edit2->setMaxLength(40);
    Edit2->setContextMenuPolicy(Qt::CustomContextMenu);
    Edit2->installEventFilter(this);
    // The second box shares the template's popup menu.
    connect(Edit2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->popup(Edit2->mapToGlobal(p)); });
    // The second box stays hidden and disabled until the first answer has been given.
    Edit2->hide();
    Edit2->setEnabled(false);

    SvarsLabel2 = new QLabel(this);
    SvarsLabel2->setObjectName(QStringLiteral("SvarsLabel2"));
    SvarsLabel2->setFont(SvarsLabel1->font());
    SvarsLabel2->setPalette(SvarsLabel1->palette());
    SvarsLabel2->hide();

    // Two lime bars frame the answer labels.
    for (ShapeWidget **s : {&SkiljeShape1, &SkiljeShape2}) {
        *s = new ShapeWidget(ShapeWidget::Form::Rectangle, this);
        (*s)->setBrushColor(kLime);
        (*s)->setPenColor(kLime);
    }
    SkiljeShape1->setObjectName(QStringLiteral("SkiljeShape1"));
    SkiljeShape2->setObjectName(QStringLiteral("SkiljeShape2"));

    LampShape2 = new ShapeWidget(ShapeWidget::Form::Circle, this);
    LampShape2->setObjectName(QStringLiteral("LampShape2"));
    LampShape2->setToolTip(LampShape1->toolTip());
    LampShape2->setBrushColor(kLime);
    LampShape2->hide();

    // The second box's lamp, as the first box's (the template's).
    connect(Edit2, &QLineEdit::textChanged, this, &Tskriv2::KollaEdit2);
    // A click on the second lamp does what a click on the first does: it switches the lamp off.
    connect(LampShape2, &ShapeWidget::mousePressed, this, &Tskriv2::LampShape1MouseDown);
}

// Recolours the first lamp on each change of the first box.
void Tskriv2::Edit1Change()
{
    KollaEdit1();
}

void Tskriv2::LampShapeMouseDown()
{
    LampShape1MouseDown();
}

void Tskriv2::raknaLedtradar()
{
    AntalLedtradar = 0; // the two forms leave no room for hints
}

// The lamps colour only in practice, in diagnosis practice and in the diagnosis wrong-answer
// round.
bool Tskriv2::lampanKollar() const
{
    return OvningsLage == Ovning || arDiagnosOvning() || OvningsLage == DiagnosFelRunda;
}

// Restacks the template's layout below the heading: question, Edit1, Edit2, bar, both answer
// labels, bar and Swedish word, each 4/3 of a row below the last.
void Tskriv2::efterSkapandet()
{
    InstruktionsLabel->hide();
    const int M = Marginal;
    const int x = InstruktionsLabel->x();
    InstruktionsLabel->move(x, OverskriftYtterShape->y() + OverskriftYtterShape->height() + 4);
    FrageLabel1->move(x, InstruktionsLabel->y() + radHojd(InstruktionsLabel) * 3 / 2);
    Edit1->move(x, FrageLabel1->y() + radHojd(FrageLabel1) * 4 / 3);
    const int ruta = Edit1->height();
    Edit2->setGeometry(x, Edit1->y() + ruta * 4 / 3, Edit2->width(), ruta);
    // The bars run from x to the keyboard's left edge less 2M, and are at least M wide.
    const int bredd = qMax(M, width() - Aster1->width() - 2 * M - x);
    const int streck = qMax(2, skala(4));
    SkiljeShape1->setGeometry(x, Edit2->y() + ruta * 4 / 3, bredd, streck);
    const int etikett = radHojd(SvarsLabel1);
    SvarsLabel1->move(x, SkiljeShape1->y() + SkiljeShape1->height() + ruta / 3);
    SvarsLabel2->move(x, SvarsLabel1->y() + etikett * 4 / 3);
    SkiljeShape2->setGeometry(x, SvarsLabel2->y() + etikett * 4 / 3, bredd, streck);
    SvenskaLabel->move(FrageLabel1->x(), SkiljeShape2->y() + SkiljeShape2->height() + etikett / 3);

    // The button row under the Swedish word: the lamp button, then the rules
    // button (the hint buttons stay hidden in this window).
    lampknapp->move(SvarsLabel1->x(), SvenskaLabel->y() + lampknapp->height() * 3 / 2);
    for (QPushButton *b : {Helpknapp1, HelpKnapp2, regelknapp})
        b->setGeometry(lampknapp->x() + lampknapp->width() + M, lampknapp->y(), b->width(), lampknapp->height());
    // The lamp button appears only when Postcykel offers it.
    lampknapp->setVisible(Postcykel::lampknappErbjuds());
    LampShape1->hide();
    LampShape2->hide();
    placeraLampor();

    // Without a section title, the sheet uses the fixed heading.
    UtskriftRubrik = OvningsRubrik[1].isEmpty() ? QStringLiteral("Die Adjektive steigern")
                                                : ArbetsbladsLage::avsnittsRubrik();
    UtskriftInstruktion.clear();
}

QList<TUtskrift::Rad> Tskriv2::arbetsbladAvsnitt()
{
    // The title set at creation.
    return ArbetsbladsLage::avsnitt(QString());
}

// The word may wrap onto a second row, which is indented six spaces. The sheet gets a write line,
// and the key gets both forms with the Swedish word. For "schnell", "schneller", "am schnellsten"
// and "snabb", the key line reads "schneller, am schnellsten (snabb)" after seven spaces.
QList<TUtskrift::Rad> Tskriv2::arbetsbladUppgift(const QString &prefix, bool)
{
    using K = TUtskrift::RadKlass;
    dela_mening(20, 700, postFalt(FaltFraga), 2);
    const QString rad1 = prefix + MeningsRader[1];
    QList<TUtskrift::Rad> rader{{K::Uppgift, rad1, rad1}};
    if (!MeningsRader[2].isEmpty()) {
        const QString rad2 = QString(6, QLatin1Char(' ')) + MeningsRader[2];
        rader.append({K::Fortsattning, rad2, rad2});
    }
    QString svar = QString(7, QLatin1Char(' ')) + postFalt(FaltForsta) + QStringLiteral(", ") + postFalt(FaltAndra);
    // An item without its Swedish word gets no empty brackets.
    if (!postFalt(FaltSvenska).isEmpty())
        svar += QStringLiteral(" (") + postFalt(FaltSvenska) + QLatin1Char(')');
    rader.append({K::Fortsattning, ArbetsbladsLage::skrivLinje(), svar});
    return rader;
}

void Tskriv2::placeraLampor()
{
    // Each lamp beside its own box.
    const int M = Marginal;
    // Each lamp's side is the box height less 12, at least 8, placed 6 px down; a 30 px box gets
    // an 18 px lamp with 6 px above and below.
    const int sida = qMax(8, Edit1->height() - 12);
    LampShape1->setGeometry(Edit1->x() + Edit1->width() + M / 2, Edit1->y() + 6, sida, sida);
    LampShape2->setGeometry(Edit2->x() + Edit2->width() + M / 2, Edit2->y() + 6, sida, sida);
}

// Each new item resets to the first answer and fills the labels. Each box becomes as wide as its
// right answer plus 60 px.
void Tskriv2::visaFragan()
{
    sattFastPaus();
    SvarsSteg = 0;
    ForstaSvaretRatt = false;
    FrageLabel2->hide();
    sattText(FrageLabel1, postFalt(FaltFraga));
    FrageLabel1->show();
    sattText(SvarsLabel1, postFalt(FaltForsta));
    sattText(SvarsLabel2, postFalt(FaltAndra));
    sattText(SvenskaLabel, postFalt(FaltSvenska));
    SvenskaLabel->show();
    const QFontMetrics fm(Edit1->font());
    Edit1->resize(fm.horizontalAdvance(postFalt(FaltForsta)) + 60, Edit1->height());
    Edit2->resize(fm.horizontalAdvance(postFalt(FaltAndra)) + 60, Edit2->height());

    // On a worksheet both right forms stand and the Swedish word hides; otherwise the second row
    // is reset and both lamps start lime.
    if (OvningsLage == Arbetsblad) {
        SvenskaLabel->hide();
        SvarsLabel1->show();
        SvarsLabel2->show();
    } else {
        SvarsLabel2->hide();
        Edit2->hide();
        Edit2->setEnabled(false);
        Edit2->clear(); // a new item starts with both boxes empty
        LampShape2->hide();
        LampShape1->setBrushColor(kLime);
        LampShape2->setBrushColor(kLime);
    }
    placeraLampor();
}

// Returns true when the key is handled here. Esc ends the round only when m_cykel.avbryt() allows
// it.
bool Tskriv2::Edit1KeyPress(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        forstaSvaret();
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (m_cykel.avbryt()) {
            lampknapp->setEnabled(false);
            Edit1->setEnabled(false);
            Helpknapp1->hide();
            visaSlutpanelen();
        }
        return true;
    }
    return false;
}

bool Tskriv2::Edit2KeyPress(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        andraSvaret();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // The first answer's pause ends with the end panel.
        Edit2->setEnabled(false);
        if (m_cykel.avbryt()) {
            lampknapp->setEnabled(false);
            visaSlutpanelen();
        }
        return true;
    }
    return false;
}

// SvarsSteg 1 marks the second box as awaited. SvarsVariant selects which form svarstest and the
// lamp check compare against.
void Tskriv2::forstaSvaret()
{
    SvarsSteg = 1;
    SvarsVariant = 1;
    ForstaSvaretRatt = svarstest(postFalt(FaltForsta), Edit1->text(), 1) == SvarRatt;
    if (!ForstaSvaretRatt) {
        // The right first form stays shown, and its pause runs, while the
        // pupil goes on.
        SvarsLabel1->show();
        m_cykel.borjaPaus();
    }
    visaCykeln();
    Edit1->setEnabled(false);
    // The second lamp appears only while the lamp is on and this mode colours it.
    if (lampanKollar() && LampaPa == 1) {
        LampShape2->show();
        LampShape2->raise();
    }
    Edit2->setEnabled(true);
    Edit2->show();
    Edit2->setFocus();
}

// SvarsSteg goes back to 0, so Timer1Timer and Space act as after a complete item.
void Tskriv2::andraSvaret()
{
    lampknapp->setEnabled(false);
    SvarsSteg = 0;
    SvarsVariant = 2;
    m_andraSvaretRatt = svarstest(postFalt(FaltAndra), Edit2->text(), 1) == SvarRatt;
    Edit2->setEnabled(false);
    setFocus(); // keys now reach the window: Space ends the pause
    // The item is right when both forms are.
    const bool ratt = m_andraSvaretRatt && ForstaSvaretRatt;
    efterSvaret(ratt, !ratt);
}

// The rules button rests during the correction. A wrong second form shows its right form and
// restarts the pause.
void Tskriv2::visaRattelse()
{
    regelknapp->setEnabled(false);
    if (!m_andraSvaretRatt) {
        SvarsLabel2->show();
        m_cykel.borjaOmPausen(); // the right second form gets a whole pause of its own
    }
}

// Reopens the box of the answer awaited: Edit2 during the first step, otherwise Edit1.
void Tskriv2::aktiveraSvar()
{
    QLineEdit *ruta = SvarsSteg == 1 ? Edit2 : Edit1;
    ruta->setEnabled(true);
    ruta->show();
    ruta->setFocus();
}

void Tskriv2::Timer1Timer()
{
    if (SvarsSteg == 1) {
        // The first form's pause runs on while the second box is in use; the
        // count goes on into the pause after the second answer.
        m_cykel.tick();
        return;
    }
    // Outside the second step the template's timer handling applies.
    TSKRIV::Timer1Timer();
}

void Tskriv2::keyPressEvent(QKeyEvent *e)
{
    // Space ends the pause after the second answer at once.
    if (e->key() == Qt::Key_Space && SvarsSteg == 0 && m_cykel.lage() == Postcykel::Lage::Rattelse
        && !rundanSlut()) {
        mellanslagNu();
        e->accept();
        return;
    }
    TSKRIV::keyPressEvent(e);
}

bool Tskriv2::eventFilter(QObject *o, QEvent *e)
{
    // Keys in either box go first to that box's own handler.
    if ((o == Edit1 || o == Edit2) && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (o == Edit1 ? Edit1KeyPress(key) : Edit2KeyPress(key))
            return true;
        // Alt+S and Ctrl+S give "ß" in both boxes, as in the template's one.
        return TSKRIV::eventFilter(Edit1, e);
    }
    return TSKRIV::eventFilter(o, e);
}

// The lamp turns lime when GreenRedTest reports LampaGron for the text typed so far, red
// otherwise.
void Tskriv2::KollaEdit1()
{
    if (LampaPa != 1 || !lampanKollar())
        return;
    SvarsVariant = 1;
    LampShape1->setBrushColor(GreenRedTest(Edit1->text(), postFalt(FaltForsta)) == LampaGron ? kLime : kRed);
}

void Tskriv2::KollaEdit2()
{
    // The second lamp lights once the first answer is given.
    if (LampaPa != 1 || SvarsSteg != 1 || !lampanKollar())
        return;
    SvarsVariant = 2;
    LampShape2->setBrushColor(GreenRedTest(Edit2->text(), postFalt(FaltAndra)) == LampaGron ? kLime : kRed);
}

// Toggles the lamp. Switching it on hides the button and shows lamp 1, and lamp 2 only during the
// second step; both are coloured at once from the text already typed.
void Tskriv2::LampknappClick()
{
    if (LampaPa == 1) {
        m_cykel.slackLampan();
        LampShape1->hide();
        LampShape2->hide();
        return;
    }
    m_cykel.slaPaLampan();
    lampknapp->hide();
    LampShape1->show();
    LampShape1->raise();
    KollaEdit1();
    LampShape2->setVisible(SvarsSteg == 1);
    if (SvarsSteg == 1) {
        LampShape2->raise();
        KollaEdit2();
    }
    // The box of the answer awaited is enabled while it stands on screen.
    QLineEdit *ruta = SvarsSteg == 1 ? Edit2 : Edit1;
    if (ruta->isEnabled())
        ruta->setFocus();
}

// A click on a lamp switches it off and brings back the lamp button.
void Tskriv2::LampShape1MouseDown()
{
    m_cykel.slackLampan();
    LampShape1->hide();
    LampShape2->hide();
    lampknapp->show();
}

// The window lives on the stack and is shown modally after its setup.
void Tskriv2_Visa()
{
    Tskriv2 w;
    w.FormCreate();
    w.exec();
}
