/*
 * Runs a mouse-only choice drill on top of TSKRIV: a sentence is shown with its gap as "?", and
 * the learner clicks one of a row of word panels to fill it. The constructor reads the answer
 * words from the data file and builds the panels. visaFragan splits each item's sentence into the
 * lines MeningsRader[1] and [2], fits the font, lays out the options below and lets efterCykeln
 * open them. Pointing at a panel previews its word in the gap, a left click is judged through
 * kontrollera and bedomSvaret, and visaRattelse shows the right word in place. The worksheet
 * methods print the same sentences with a blank for the gap.
 */
#include "drills/grammar/TFLERBAR.h"

#include "drills/grammar/panelmus.h"
#include "frame/Ovningsrunda.h"
#include "frame/TAster.h"
#include "frame/answercheck.h"
#include "frame/catalogue/ovningsdrag.h"
#include "frame/fields.h"
#include "frame/scale.h"
#include "frame/vrsku1.h"
#include "platform/DesignTimer.h"
#include "platform/Farger.h"
#include "platform/MessageBox.h"
#include "platform/ShapeWidget.h"
#include "results/diagnoskoppling.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

using namespace Ovningsrunda;

namespace {

// Lines and panels that the program places itself, in pixels.
constexpr int RadVanster = 30;
constexpr int RegelVanster = 50;

int radHojd(const QWidget *w)
{
    return w->fontMetrics().height();
}

// The top of the line one step below w.
int stegUnder(const QWidget *w)
{
    // Example: a label at y 100 with a 20-pixel line puts the next line at 130, leaving half a
    // line of space.
    return w->y() + 3 * radHojd(w) / 2;
}

int hogerKant(const QLabel *l)
{
    // This is the x where the label's text ends, not the label's right edge, since ordText makes
    // labels a little wider than their text.
    return l->x() + l->fontMetrics().horizontalAdvance(l->text());
}

} // namespace

TFLERBAR::TFLERBAR(QWidget *parent)
    : TSKRIV(parent)
{
    setObjectName(QStringLiteral("FLERBAR"));
    // Escapepanel is the base window's Panel1 under another name, not a new panel.
    Escapepanel = Panel1;
    Escapepanel->setObjectName(QStringLiteral("Escapepanel"));
    // Nothing is typed here: no answer box and no lamp.
    Edit1->hide();
    Edit1->setEnabled(false);
    lampknapp->hide();
    LampShape->hide();
    sattText(InstruktionsLabel, QStringLiteral(" Mit der Maus wählen, bitte. "));

    for (QLabel *l : {Label4, Label5, Label6, Label8})
        l->setFont(skaladArialPunkter(22));
    textfarg(Label4, kNavy);
    textfarg(Label5, kBlue);
    textfarg(Label6, kNavy);
    textfarg(Label8, kNavy);
    KorrektSvarLabel = new QLabel(this);
    KorrektSvarLabel->setObjectName(QStringLiteral("KorrektSvarLabel"));
    KorrektSvarLabel->setFont(skaladArialPunkter(22));
    textfarg(KorrektSvarLabel, kMaroon);
    KorrektSvarLabel->hide();
    EfterdelLabel = new QLabel(this);
    EfterdelLabel->setObjectName(QStringLiteral("EfterdelLabel"));
    EfterdelLabel->setFont(skaladArialPunkter(22));
    textfarg(EfterdelLabel, kNavy);
    EfterdelLabel->hide();
    // The gender rule's two lines start further right than the sentence's lines.
    Label9->move(RegelVanster, Label9->y());
    Label10->move(RegelVanster, Label10->y());

    byggOrdpaneler();

    // When this finds no answer words, TFLERBAR_Visa shows a message instead of the window.
    AntalSvarsord = HittaprepparFil(DataFilNamn, Svarsord);
    const Radindelning r = radindelning(AntalSvarsord);
    AntalRader = r.AntalRader;
    ForstaRadensAntal = r.ForstaRadensAntal;
    FragaText = fragaText(Svarsord, AntalSvarsord);
}

TFLERBAR::~TFLERBAR() = default;

void TFLERBAR::byggOrdpaneler()
{
    Svarspanel = new QFrame(this);
    Svarspanel->setObjectName(QStringLiteral("Panel1"));
    Svarspanel->move(RadVanster, Svarspanel->y());
    // Panels are made once for the most words an item can offer; visaFragan shows only as many as
    // this item has.
    for (int k = 1; k <= MaxSvarsord; ++k) {
        auto *p = new QLabel(Svarspanel);
        // Object names start at Panel2, and the methods that take a panel number subtract one to
        // reach OrdPanel's index, so panel 2 means OrdPanel[1].
        p->setObjectName(QStringLiteral("Panel%1").arg(k + 1));
        p->setFont(skaladArial(19));
        p->setAlignment(Qt::AlignCenter);
        p->setAutoFillBackground(true);
        p->setMouseTracking(true);
        p->resize(skala(34), skala(32));
        p->installEventFilter(this);
        p->hide();
        OrdPanel[k] = p;
    }
    markera(0);
}

QList<QLabel *> TFLERBAR::meningensEtiketter() const
{
    // These are the labels that show part of the sentence, so a font change reaches all of its
    // lines alike.
    return {Label4, Label5, Label6, Label8, KorrektSvarLabel, EfterdelLabel};
}

void TFLERBAR::passaMeningen(const QString &andraRaden)
{
    // The gap row with the longest word it can show in its gap, and the
    // sentence's other line, must end before the score squares; a sentence
    // too long for that is drawn smaller, all its lines alike.
    const int rum = Aster1->x() - Marginal / 2 - RadVanster;
    QStringList gap{QStringLiteral("?"), PrepDelar[2]};
    for (qint32 k = 1; k <= AntalSvarsord; ++k)
        gap << Svarsord[k + SvarsordBas];
    QFont f = Label4->font();
    auto langst = [&](const QFont &font) {
        const QFontMetrics fm(font);
        int ord = 0;
        // Each candidate gets one average character of extra width, as ordText gives its labels.
        for (const QString &g : std::as_const(gap))
            ord = qMax(ord, fm.horizontalAdvance(g) + fm.averageCharWidth());
        const int rad = fm.horizontalAdvance(PrepDelar[1]) + ord + fm.horizontalAdvance(PrepDelar[3])
                        + 2 * fm.averageCharWidth();
        return qMax(rad, fm.horizontalAdvance(andraRaden) + fm.averageCharWidth());
    };
    // The font drops one point at a time until the widest line fits the room or the size reaches 8
    // points, the smallest taken; at 22 points a row slightly too wide may end at 20.
    while (langst(f) > rum && f.pointSize() > 8)
        f.setPointSize(f.pointSize() - 1);
    // An unchanged font needs no relayout. Otherwise Label8, already sized for the old font, is
    // sized again, while the gap row's labels are sized by visaFragan after this call.
    if (f == Label4->font())
        return;
    for (QLabel *l : meningensEtiketter())
        l->setFont(f);
    ordText(Label8, Label8->text());
}

void TFLERBAR::ordText(QLabel *label, const QString &text)
{
    label->setText(text);
    const QFontMetrics fm = label->fontMetrics();
    // a little wider than the text, so that no letter is clipped; the next
    // label of the row starts where the text ends
    label->resize(fm.horizontalAdvance(text) + fm.averageCharWidth(), fm.height());
}

void TFLERBAR::markera(int k)
{
    // Panel k is highlighted and every other panel is drawn plain; k of 0 clears them all.
    for (int i = 1; i <= MaxSvarsord; ++i)
        markeraPanel(OrdPanel[i], i == k, kYellow, kPanelFarg);
}

QString TFLERBAR::panelOrd(int panel) const
{
    const int k = panel - 1;
    if (k < 1 || k > MaxSvarsord)
        return QString();
    return Svarsord[k + SvarsordBas];
}

QString TFLERBAR::fragaFalt() const
{
    return postFalt(1);
}

QString TFLERBAR::svarFalt() const
{
    return m_svar;
}

quint16 TFLERBAR::kontrollera(const QString &svar) const
{
    // A panel shows at most SvarsordLangd letters of a word; the word it
    // shows stands for the answer.
    return svarstest(kortad(m_svar, SvarsordLangd), svar, 1);
}

void TFLERBAR::raknaLedtradar()
{
    AntalLedtradar = 0;
}

void TFLERBAR::visaFragan()
{
    KorrektSvarLabel->clear();
    KorrektSvarLabel->hide();
    EfterdelLabel->clear();
    EfterdelLabel->hide();
    FrageLabel1->clear();
    FrageLabel2->clear();

    const QString mening = postFalt(1);
    LetaPrep(mening);
    // m_svar takes the gap of the whole sentence before it is split; the second LetaPrep below
    // sees only the gap's line.
    m_svar = PrepDelar[2];
    for (QLabel *l : meningensEtiketter())
        l->setFont(skaladArialPunkter(22));

    InstruktionsLabel->move(InstruktionsLabel->x(), OverskriftYtterShape->y() + OverskriftYtterShape->height() + 4);
    FrageLabel2->move(RadVanster, stegUnder(InstruktionsLabel));
    FrageLabel1->move(RadVanster, stegUnder(FrageLabel2));
    int radTopp = stegUnder(FrageLabel1);

    // An empty MeningsRader[2] is taken as a sentence on one line, which keeps the whole sentence
    // as the gap row.
    dela_mening(FrageLabel2->x(), skarmStorlek().width() - Aster1->width() - 2 * Marginal, mening, 2, Label4->font());
    QString gapRad = mening;
    QString andraRaden; // the sentence's line without the gap
    QWidget *sistaRaden = Label4;
    if (!MeningsRader[2].isEmpty()) {
        // With the gap on the first line, the other line goes 1.5 line heights below it; otherwise
        // the other line comes first and the gap row moves down one step.
        if (MeningsRader[1].contains(QLatin1Char('<'))) {
            gapRad = MeningsRader[1];
            ordText(Label8, MeningsRader[2]);
            Label8->move(RadVanster, radTopp + 3 * radHojd(Label4) / 2);
        } else {
            ordText(Label8, MeningsRader[1]);
            Label8->move(RadVanster, radTopp);
            radTopp = stegUnder(Label8);
            gapRad = MeningsRader[2];
        }
        Label8->show();
        andraRaden = Label8->text();
        // sistaRaden records which line ends lower, so the options can be placed under it.
        if (Label8->y() > radTopp)
            sistaRaden = Label8;
    }

    LetaPrep(gapRad);
    // SvarsordBas is derived from this answer and gives where its words start in Svarsord, so
    // every index into Svarsord adds it.
    SvarsordBas = svarsordBas(m_svar);
    passaMeningen(andraRaden);
    ordText(Label4, PrepDelar[1]);
    ordText(Label5, QStringLiteral("?"));
    ordText(Label6, PrepDelar[3]);
    ordText(KorrektSvarLabel, PrepDelar[2]);
    ordText(EfterdelLabel, PrepDelar[3]);

    // The options below the sentence, never over its lines.
    const int sistaKant = (sistaRaden == Label8 ? Label8->y() : radTopp) + radHojd(Label4);
    // The options go at least five lines below FrageLabel1's top and at least half a margin below
    // the sentence's last line.
    Svarspanel->move(RadVanster,
                     qMax(FrageLabel1->y() + 5 * radHojd(FrageLabel1), sistaKant + Marginal / 2));

    const QFontMetrics fm = OrdPanel[1]->fontMetrics();
    QList<int> bredder;
    for (qint32 k = 1; k <= AntalSvarsord; ++k)
        bredder.append(fm.horizontalAdvance(Svarsord[k + SvarsordBas]));
    // panellayout returns each panel's left, top and width and the size of the whole block, which
    // the loop and the resize below use.
    const Panellayout l = panellayout(bredder, fm.horizontalAdvance(QStringLiteral("n")),
                                      fm.horizontalAdvance(QStringLiteral("AA")), skala(32), Marginal);
    for (int k = 1; k <= MaxSvarsord; ++k) {
        QLabel *p = OrdPanel[k];
        if (k > AntalSvarsord) {
            PanelBredd[k] = 0;
            PanelVanster[k] = 0;
            p->hide();
            continue;
        }
        const Panelplats &plats = l.paneler[k - 1];
        PanelBredd[k] = plats.bredd;
        PanelVanster[k] = plats.vanster;
        p->setText(Svarsord[k + SvarsordBas]);
        p->setGeometry(plats.vanster, plats.topp, plats.bredd, skala(32));
        p->show();
    }
    Svarspanel->resize(l.bredd, l.hojd);
    markera(0);

    Label4->move(RadVanster, radTopp);
    Label5->move(hogerKant(Label4), radTopp);
    Label6->move(hogerKant(Label5), radTopp);
    // The correct word and the rest of the line sit exactly where the gap and its ending are,
    // ready for visaRattelse to show them instead.
    KorrektSvarLabel->move(Label5->pos());
    EfterdelLabel->move(hogerKant(KorrektSvarLabel), radTopp);
    FrageLabel1->show();
    Label4->show();
    Label5->show();
    Label6->show();
    Svarspanel->show();
    Svarspanel->raise();

    // On a worksheet nothing is clicked. Instead, the longest word's length sets the width of the
    // printed blank, capped at 255 to fit a quint8.
    if (OvningsLage == Arbetsblad)
        MaxOrdLangd = quint8(qMin(255, maxOrdLangd(Svarsord, AntalSvarsord)));
    else
        setFocus(); // keys reach the window: Space, Esc
    efterCykeln();
}

void TFLERBAR::efterCykeln()
{
    // The options answer only while an item is asked: not in its pause,
    // not under the pause panel, not after the round.
    Svarspanel->setEnabled(svarTas());
}

void TFLERBAR::RaettTest(int panel, int knapp)
{
    const int k = panel - 1;
    // Clicks are ignored outside this item's panels and whenever svarTas() says no answer is
    // taken.
    if (k < 1 || k > AntalSvarsord || !svarTas())
        return;
    if (knapp == 1) {
        // A right click ends a test as "Abbrechen" does; elsewhere it pauses
        // the round as Esc does.
        if (OvningsLage == DiagnosTest)
            Button3Click();
        else
            avbrytRundan();
        return;
    }
    setFocus();
    // FelVisas goes back to 0 before judging, so a later pointing may preview a word again.
    FelVisas = 0;
    bedomSvaret(kontrollera(panelOrd(panel)));
}

void TFLERBAR::visaRattelse()
{
    Label5->hide();
    Label6->hide();
    Svarspanel->hide();
    // FelVisas 1 keeps PanelMouseMove from writing a previewed word into the gap once.
    FelVisas = 1;
    KorrektSvarLabel->show();
    EfterdelLabel->show();
    if (ovningsdrag(Programtal).genusRegel)
        visaGenusRegel();
}

void TFLERBAR::visaGenusRegel()
{
    const Genusregel g = genusRegel(postFalt(2));
    sattText(Label9, g.rad1);
    sattText(Label10, g.rad2);
    Label9->move(RegelVanster, Svarspanel->y());
    Label10->move(RegelVanster, Label9->y() + 6 * radHojd(Label9) / 5);
    Label9->show();
    Label10->show();
}

void TFLERBAR::PanelMouseMove(int panel)
{
    const int k = panel - 1;
    if (k < 1 || k > AntalSvarsord || !svarTas())
        return;
    markera(k);
    // The preview moves the line's ending so that it follows the previewed word's width.
    if (FelVisas == 0) {
        ordText(Label5, panelOrd(panel));
        Label6->move(hogerKant(Label5), Label6->y());
    }
    FelVisas = 0;
}

void TFLERBAR::Avslutning()
{
    TSKRIV::Avslutning();
    // the round is over: nothing to answer until the next one
    Svarspanel->hide();
}

void TFLERBAR::Button3Click()
{
    // A good round of diagnosis practice left by "Abbrechen" counts as one
    // of the two in a row; after the second the area is ready for its test,
    // and the window closes without reporting one.
    if (godOvningsrunda()) {
        // With DiagOvningNr at 0 no good round has been counted yet: this one becomes the first,
        // and the base class handles the click as usual.
        if (DiagOvningNr != 0) {
            omradetOvat(0);
            stangFonstret();
            return;
        }
        DiagOvningNr = 1;
    }
    TSKRIV::Button3Click();
}

void TFLERBAR::escPaSlutpanelen()
{
    // Esc twice leaves without a result.
    if (OvningsLage >= DiagnosTest)
        aktiveraProtokollet();
    // Modes from DiagnosTest up reopen the protocol before the window closes.
    stangFonstret();
}

void TFLERBAR::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    // Outside the panels a right click pauses the round, except on a worksheet.
    if (e->button() == Qt::RightButton && OvningsLage != Arbetsblad)
        avbrytRundan();
}

bool TFLERBAR::eventFilter(QObject *o, QEvent *e)
{
    // panelNummer gives 0 for an object that is not a word panel. Events that panelMus reports as
    // handled are consumed here, and everything else goes to TSKRIV.
    if (const int panel = panelNummer(o, OrdPanel);
        panel && panelMus(e, panel, [this](int n) { PanelMouseMove(n); },
                          [this](int n, int knapp) { RaettTest(n, knapp); }))
        return true;
    return TSKRIV::eventFilter(o, e);
}

void TFLERBAR::arbetsbladStart()
{
    TSKRIV::arbetsbladStart();
    UtskriftRubrik = ArbetsbladsLage::avsnittsRubrik();
    UtskriftInstruktion = kortad(versalForst(FragaText), KortStrang);
}

QList<TUtskrift::Rad> TFLERBAR::arbetsbladAvsnitt()
{
    // The word list as the instruction, without a colon, indented one blank
    // less when the teacher picks the items one by one.
    const bool klart = arbetsblad() && arbetsblad()->franKlart();
    // franKlart decides between an indent of six blanks and one of five.
    return ArbetsbladsLage::avsnitt(UtskriftInstruktion.isEmpty()
                                        ? QString()
                                        : QString(klart ? 6 : 5, QLatin1Char(' ')) + UtskriftInstruktion);
}

QList<TUtskrift::Rad> TFLERBAR::arbetsbladUppgift(const QString &prefix, bool)
{
    using K = TUtskrift::RadKlass;
    // For the printout the sentence is split at a fixed width of 650 from x 20, independent of the
    // screen.
    dela_mening(20, 650, postFalt(1), 2);
    const QStringList delar{MeningsRader[1], MeningsRader[2]};
    // The printed gap has two underscores per letter of the longest answer word: MaxOrdLangd 7
    // gives 14 underscores.
    const QString lucka = QStringLiteral("__").repeated(MaxOrdLangd);
    QList<TUtskrift::Rad> rader;
    for (int i = 0; i < delar.size(); ++i) {
        const QString &rad = delar[i];
        if (rad.isEmpty())
            continue;
        // The first line takes the item's prefix, and the second takes an indent of seven blanks.
        const QString borjan = i == 0 ? prefix : QString(7, QLatin1Char(' '));
        QString blad = borjan + rad;
        if (rad.contains(QLatin1Char('<'))) {
            LetaPrep(rad);
            blad = borjan + PrepDelar[1] + lucka + PrepDelar[3];
        }
        // Each row keeps the version with the blank as its second text and the line with its
        // marked gap as its third.
        rader.append({i == 0 ? K::Uppgift : K::Fortsattning, blad, borjan + rad});
    }
    return rader;
}

void TFLERBAR_Visa()
{
    TFLERBAR w;
    // With no answer words the message replaces the window, and FormCreate is not run.
    if (w.AntalSvarsord == 0) {
        MessageBox::showMessage(QStringLiteral("Filen ") + DataFilNamn + QStringLiteral(" finns inte eller är felaktig"));
        return;
    }
    w.FormCreate();
    w.exec();
}
