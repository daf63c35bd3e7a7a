/*
 * Runs a mouse-only drill on top of TSKRIV: a sentence is shown, with any marked part in green,
 * and the learner clicks the right option in a row of panels below it. visaFragan splits the
 * sentence into at most two lines, fills PassAktAlternativ from passAktAlternativ() and lays out
 * one panel per option. Pointing highlights a panel, a left click is judged with kontrollera
 * against passAktRattSvar(), and visaRattelse highlights the right option. efterSkapandet gives
 * the buttons Swedish captions, and the worksheet methods print each item with a writing line and
 * its answer.
 */
#include "drills/grammar/TPassAkt.h"

#include "drills/grammar/panelmus.h"
#include "drills/writing/ArbetsbladsLage.h"
#include "frame/Ovningsrunda.h"
#include "frame/TAster.h"
#include "frame/answercheck.h"
#include "frame/fields.h"
#include "frame/scale.h"
#include "frame/vrsku1.h"
#include "platform/Farger.h"
#include "platform/ShapeWidget.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

using namespace Ovningsrunda;

namespace {

int radHojd(const QWidget *w)
{
    return w->fontMetrics().height();
}

int hogerKant(const QLabel *l)
{
    return l->x() + l->fontMetrics().horizontalAdvance(l->text());
}

} // namespace

TPassAkt::TPassAkt(QWidget *parent)
    : TSKRIV(parent)
{
    setObjectName(QStringLiteral("PassAkt"));
    // Panel9 is the base window's Panel1 under another name.
    Panel9 = Panel1;
    Panel9->setObjectName(QStringLiteral("Panel9"));
    // Nothing is typed here: no answer box and no lamp.
    Edit1->hide();
    Edit1->setEnabled(false);
    lampknapp->hide();
    LampShape->hide();
    sattText(InstruktionsLabel, QStringLiteral(" Mit der Maus wählen, bitte. "));

    // Label3 carries a line of the sentence without the marked part, in Label4's font.
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(Label4->font());
    textfarg(Label3, kBlue);
    textfarg(Label4, kBlue);
    textfarg(Label5, kGreen);
    textfarg(Label6, kBlue);

    byggAlternativ();
}

TPassAkt::~TPassAkt() = default;

void TPassAkt::byggAlternativ()
{
    Alternativrad = new QFrame(this);
    Alternativrad->setObjectName(QStringLiteral("Panel1"));
    QFont f(QStringLiteral("Arial"));
    // Skalning is a percentage: 16 pixels at 125 becomes 20, and the size never goes below 1
    // pixel.
    f.setPixelSize(qMax(1, 16 * Skalning / 100));
    f.setBold(true);
    // A panel is 25 scaled pixels high, or taller when the font's height plus 4 needs more.
    const int h = qMax(skala(25), QFontMetrics(f).height() + 4);
    for (int k = 1; k <= PassAktPaneler; ++k) {
        auto *p = new QLabel(Alternativrad);
        p->setObjectName(QStringLiteral("Panel%1").arg(k + 1));
        p->setFont(f);
        p->setAlignment(Qt::AlignCenter);
        p->setAutoFillBackground(true);
        p->setMouseTracking(true);
        p->resize(skala(40), h);
        p->installEventFilter(this);
        p->hide();
        AlternativPanel[k] = p;
    }
    Alternativrad->resize(skala(40), h);
    Alternativrad->hide();
    markera(0);
}

void TPassAkt::markera(int k)
{
    for (int i = 1; i <= PassAktPaneler; ++i) {
        QLabel *p = AlternativPanel[i];
        QPalette pal = p->palette();
        // Only the highlighted panel is yellow and sunken; the rest are raised in the panel
        // colour, and k of 0 highlights none.
        pal.setColor(QPalette::Window, i == k ? kYellow : kPanelFarg);
        pal.setColor(QPalette::WindowText, kMaroon);
        p->setPalette(pal);
        p->setFrameStyle(QFrame::Panel | (i == k ? QFrame::Sunken : QFrame::Raised));
        p->setLineWidth(2);
    }
}

bool TPassAkt::HarMarkering(const QString &mening)
{
    return mening.contains(QLatin1Char('<'));
}

QString TPassAkt::fragaFalt() const
{
    return postFalt(1);
}

QString TPassAkt::svarFalt() const
{
    return postFalt(2);
}

quint16 TPassAkt::kontrollera(const QString &svar) const
{
    // The panel shows the answer cut to its length; that is what is clicked.
    return svarstest(passAktRattSvar(), svar, 1);
}

void TPassAkt::raknaLedtradar()
{
    AntalLedtradar = 0;
}

QString TPassAkt::regelknappText() const
{
    return QStringLiteral("&Regler");
}

void TPassAkt::efterSkapandet()
{
    UtskriftRubrik = ArbetsbladsLage::avsnittsRubrik();
    // SvenskaKnappar 1 together with these captions puts the base window's buttons in Swedish for
    // this drill.
    SvenskaKnappar = 1;
    Button1->setText(QStringLiteral("&Rätta felen"));
    Button2->setText(QStringLiteral("&Fortsätta"));
    Button3->setText(QStringLiteral("&Avbryt"));
    BitBtn1->setText(QStringLiteral("&Inställningar"));
    if (OvningsLage == Arbetsblad)
        Label4->setVisible(!Label4->text().isEmpty());
}

void TPassAkt::visaFragan()
{
    FrageLabel1->hide();
    FrageLabel2->hide();
    Label7->hide();
    Label3->clear();
    Label3->hide();

    const int vanster = OverskriftYtterShape->x();
    InstruktionsLabel->move(vanster, OverskriftYtterShape->y() + OverskriftYtterShape->height()
                                         + radHojd(InstruktionsLabel) / 2);
    Label3->move(vanster, Label3->y());

    const QString mening = postFalt(1);
    dela_mening(vanster, width() - Aster1->width() - 2 * Marginal, mening, 2, Label4->font());
    const QString rad1 = MeningsRader[1];
    const QString rad2 = MeningsRader[2];
    const int h = radHojd(Label4);
    // The first line sits four instruction lines below the instruction, and the second sits 1.5
    // Label4 lines under it. For example, an instruction at 120 with 20-pixel lines and Label4
    // lines of 24 gives 200 and 236, and sistaTopp is the lower one in use.
    const int topp1 = InstruktionsLabel->y() + 4 * radHojd(InstruktionsLabel);
    const int topp2 = topp1 + 3 * h / 2;
    int sistaTopp = rad2.isEmpty() ? topp1 : topp2;

    auto rad = [&](QLabel *l, const QString &text, int x, int y) {
        sattText(l, text);
        l->move(x, y);
        l->show();
    };
    if (HarMarkering(mening)) {
        // The marked line is the first one when it holds the '<' or when there is no second line;
        // the other line then goes into Label3 at the remaining position.
        const bool forstaRaden = HarMarkering(rad1) || rad2.isEmpty();
        const int toppMark = forstaRaden ? topp1 : topp2;
        LetaPrep(forstaRaden ? rad1 : rad2);
        rad(Label4, PrepDelar[1], vanster, toppMark);
        rad(Label5, PrepDelar[2], hogerKant(Label4), toppMark);
        rad(Label6, PrepDelar[3], hogerKant(Label5), toppMark);
        if (!rad2.isEmpty())
            rad(Label3, forstaRaden ? rad2 : rad1, vanster, forstaRaden ? topp2 : topp1);
    } else {
        // Without a mark, a single line goes into Label3, and two lines go into Label4 and Label3.
        Label5->hide();
        Label6->hide();
        if (rad2.isEmpty()) {
            rad(Label3, rad1, vanster, topp1);
        } else {
            rad(Label4, rad1, vanster, topp1);
            rad(Label3, rad2, vanster, topp2);
        }
    }

    // The options, sorted: the right answer's place depends on the alphabet.
    const QList<QString> alt = passAktAlternativ();
    AntalPassAktAlternativ = qint32(alt.size());
    // Slots past the option count are emptied, so no option of an earlier item stays in them.
    for (int k = 1; k <= 8; ++k)
        PassAktAlternativ[k] = k <= alt.size() ? alt[k - 1] : QString();
    const QFontMetrics fm = AlternativPanel[1]->fontMetrics();
    QList<int> bredder;
    for (const QString &a : alt)
        bredder.append(fm.horizontalAdvance(a));
    // passAktLayout returns each option's width and left edge from the text widths and the margin,
    // and the width of the whole row.
    const PassAktLayout l = passAktLayout(bredder, Marginal);
    for (int k = 1; k <= PassAktPaneler; ++k) {
        QLabel *p = AlternativPanel[k];
        if (k > AntalPassAktAlternativ) {
            PanelBredd[k] = 0;
            PanelVanster[k] = 0;
            p->hide();
            continue;
        }
        PanelBredd[k] = l.bredd[k - 1];
        PanelVanster[k] = l.vanster[k - 1];
        p->setText(PassAktAlternativ[k]);
        p->setGeometry(PanelVanster[k], 0, PanelBredd[k], p->height());
        p->show();
    }
    // The row goes 1.5 Label4 lines below the last line's top, at the sentence's left edge.
    Alternativrad->setGeometry(vanster, sistaTopp + 3 * h / 2, l.radBredd, AlternativPanel[1]->height());
    markera(1);
    Alternativrad->show();
    Alternativrad->raise();

    efterCykeln();
    setFocus(); // keys reach the window: Space, Esc
}

void TPassAkt::efterCykeln()
{
    // Options take an answer only while an item is asked: never during the
    // correction, under the pause panel or after the round.
    Alternativrad->setEnabled(svarTas());
}

void TPassAkt::RaettTest(int panel, int knapp)
{
    const int k = panel - 1;
    // Clicks outside the options, or while svarTas() is false, are ignored; a right click (knapp
    // 1) pauses the round here in every mode.
    if (k < 1 || k > AntalPassAktAlternativ || !svarTas())
        return;
    if (knapp == 1) {
        avbrytRundan();
        return;
    }
    setFocus();
    bedomSvaret(kontrollera(PassAktAlternativ[k]));
}

void TPassAkt::visaRattelse()
{
    // The right option stands out until the next item.
    const QString ratt = passAktRattSvar();
    int k = 0;
    // If the right answer is not among the options, k stays 0 and markera clears every highlight.
    for (int i = 1; i <= AntalPassAktAlternativ && k == 0; ++i)
        if (PassAktAlternativ[i] == ratt)
            k = i;
    markera(k);
}

void TPassAkt::PanelMouseMove(int panel)
{
    const int k = panel - 1;
    if (k < 1 || k > AntalPassAktAlternativ || !svarTas())
        return;
    markera(k);
}

void TPassAkt::Avslutning()
{
    TSKRIV::Avslutning();
    // the round is over: nothing to answer until the next one
    Alternativrad->hide();
}

void TPassAkt::arbetsbladStart()
{
    TSKRIV::arbetsbladStart();
    // A worksheet has no score squares or rule button, and the print panel reaches to 10 pixels
    // from each side.
    Aster1->hide();
    regelknapp->hide();
    const QRect g = SkrivutHelaPanelen->geometry();
    SkrivutHelaPanelen->setGeometry(10, g.y(), width() - 20, g.height());
}

QList<TUtskrift::Rad> TPassAkt::arbetsbladAvsnitt()
{
    // Each section gets the next number, shown before the heading as "3.  ".
    ++UtskriftAvsnitt;
    UtskriftRubrik = ArbetsbladsLage::avsnittsRubrik();
    const QString rubrik = QString::number(UtskriftAvsnitt) + QStringLiteral(".  ") + UtskriftRubrik;
    // Each row carries two texts, which are the same here.
    QList<TUtskrift::Rad> rader{{TUtskrift::RadKlass::Rubrik, rubrik, rubrik}};
    if (!UtskriftInstruktion.isEmpty()) {
        const QString instruktion = QString(6, QLatin1Char(' ')) + UtskriftInstruktion;
        rader.append({TUtskrift::RadKlass::Fortsattning, instruktion, instruktion});
    }
    return rader;
}

QList<TUtskrift::Rad> TPassAkt::arbetsbladUppgift(const QString &prefix, bool)
{
    const QString falt2 = postFalt(2);
    // The printout splits at width 700 from x 20, not at the screen's width.
    dela_mening(20, 700, postFalt(1), 2);
    const QString forsta = prefix + MeningsRader[1];
    QList<TUtskrift::Rad> rader{{TUtskrift::RadKlass::Uppgift, forsta, forsta}};
    if (!MeningsRader[2].isEmpty()) {
        const QString andra = QString(7, QLatin1Char(' ')) + MeningsRader[2];
        rader.append({TUtskrift::RadKlass::Fortsattning, andra, andra});
    }
    // Under the sentence comes a writing line of 28 as the second text, and as the third the
    // answer from field 2, indented seven blanks.
    rader.append({TUtskrift::RadKlass::Fortsattning, ArbetsbladsLage::skrivLinje(28),
                  QString(7, QLatin1Char(' ')) + TolkaForkortning(falt2, true)});
    return rader;
}

void TPassAkt::arbetsbladNastaPost()
{
    TSKRIV::arbetsbladNastaPost();
    Label4->setVisible(!Label4->text().isEmpty());
}

void TPassAkt::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    if (e->button() == Qt::RightButton && OvningsLage != Arbetsblad)
        avbrytRundan();
}

bool TPassAkt::eventFilter(QObject *o, QEvent *e)
{
    // Word-panel events that panelMus handles are consumed; the rest go to TSKRIV.
    if (const int panel = panelNummer(o, AlternativPanel);
        panel && panelMus(e, panel, [this](int n) { PanelMouseMove(n); },
                          [this](int n, int knapp) { RaettTest(n, knapp); }))
        return true;
    return TSKRIV::eventFilter(o, e);
}

void TPassAkt_Visa()
{
    TPassAkt w;
    w.FormCreate();
    w.exec();
}
