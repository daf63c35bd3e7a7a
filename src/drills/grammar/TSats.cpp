/*
 * Runs a grammar drill in which the pupil drags the marked parts of a sentence onto boxes named by
 * their sentence function. FormCreate picks round or level mode, and NyPost fetches an item.
 * laggUtPosten cuts the sentence with delaUpp into connecting labels (Mell) and part labels (Men),
 * and lays out one box (Memo) per coded part. A left press on a part starts a QDrag that carries
 * the part number. A drop on a box goes through slapp, and once every box is filled Avklarad
 * either hands the result to the round machinery or moves the level ladder. In worksheet mode
 * nothing is dragged, and arbetsbladUppgift turns the same item into printed rows.
 */
#include "drills/grammar/TSats.h"

#include "drills/grammar/NivaRuta.h"
#include "drills/writing/ArbetsbladsLage.h"
#include "frame/Ovningsrunda.h"
#include "frame/TAster.h"
#include "frame/TStallin.h"
#include "frame/catalogue/ovningsdrag.h"
#include "frame/datafiles.h"
#include "frame/fields.h"
#include "frame/regelsidor.h"
#include "frame/scale.h"
#include "frame/vrsku1.h"
#include "platform/DesignTimer.h"
#include "platform/Farger.h"
#include "platform/MessageBox.h"
#include "platform/ShapeWidget.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

using namespace Ovningsrunda;

// Drag payloads carry the part number as decimal text under this format, so only drags from this
// window's parts are recognised by delIMime.
const QString TSats::MimeTyp = QStringLiteral("application/x-varmiko-satsdel");

namespace {

// One sentence function: the code written in the data file and the two lines of its box caption.
struct Satsdel
{
    const char *kod;
    const char *rubrik1;
    const char *rubrik2;
};

// Code numbers 1..6 in the order the boxes stand.
constexpr Satsdel kSatsdelar[] = {
    {"AO", "Ackusativ-", "objekt"}, {"DO", "Dativ-", "objekt"},     {"P", "Predikat", ""},
    {"PF", "Predikats-", "fyllnad"}, {"S", "Subjekt", ""},          {"NN", "", ""},
};
// Only codes 1..5 get boxes. The sixth entry has a code but no caption, and kodNummer never
// returns 6, so a part coded "NN" gets code 0 and no box.
constexpr int kAntalRutkoder = 5;

// The worksheet captions keep their blanks: they line up the "=" on paper.
const char *const kUtskrift[] = {"Ackusativobjekt  =", "Dativobjekt        =", "Predikat             =",
                                 "Predikatsfyllnad =", "Subjekt               ="};

// Hints 0..3 follow a drag from hovering the sentence to releasing over a box. Hjalptext only
// accepts these four indices.
const char *const kHjalp[] = {"Styr musen till meningen!", "Här kan du klicka med vänster musknapp.",
                              "Håll knappen nedtryckt och dra musen till satsdelsrutan!",
                              "Här kan du släppa upp knappen."};

// Also sets the Disabled group, so boxes and labels that memosenabled switches off keep their text
// colour instead of greying out.
void fastTextfarg(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Disabled, QPalette::WindowText, c);
    w->setPalette(p);
}

// An invalid colour turns off auto-fill, which makes the widget transparent again. NyPost and
// Menfarg pass QColor() to clear a highlight.
void bakgrund(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    if (c.isValid()) {
        p.setColor(QPalette::Window, c);
        w->setAutoFillBackground(true);
    } else {
        w->setAutoFillBackground(false);
    }
    w->setPalette(p);
}

// The sentence cut at its "<" ">" marks: connecting texts mell[1..6] and
// parts men[1..5]. False when the marks do not pair (a "<" inside a part, a
// ">" outside one, or a part left open). Parts after the fifth stay in the
// sentence as connecting text.
bool delaUpp(const QString &mening, Tabell<QString, 6> &mell, Tabell<QString, 5> &men, int &antal)
{
    for (auto &s : mell)
        s.clear();
    for (auto &s : men)
        s.clear();
    antal = 0;
    bool inne = false;
    QString del;
    // Example: "Jag <gav> honom <boken>." gives mell[1]="Jag ", men[1]="gav", mell[2]=" honom ",
    // men[2]="boken", mell[3]="." and antal=2.
    for (const QChar c : mening) {
        if (c == QLatin1Char('<')) {
            if (inne)
                return false;
            inne = true;
            del.clear();
        } else if (c == QLatin1Char('>')) {
            if (!inne)
                return false;
            inne = false;
            // Once MaxDelar parts are taken, a further part's text, without its marks, joins the
            // trailing connecting text in mell[6].
            if (antal < TSats::MaxDelar)
                men[++antal] = del;
            else
                mell[6] += del;
        } else if (inne) {
            del += c;
        } else {
            // Text outside marks goes to the slot after the last closed part, capped at 6, so
            // everything after the last part collects in mell[6].
            mell[qMin(antal + 1, 6)] += c;
        }
    }
    // Catches a part opened with "<" but never closed at the end of the string.
    return !inne;
}

} // namespace

// Accepts 1..6, including the box-less "NN", and returns an empty string outside that range.
QString TSats::SatsdelKod(int kod)
{
    return kod >= 1 && kod <= 6 ? QString::fromLatin1(kSatsdelar[kod - 1].kod) : QString();
}

// rad 1 gives the first caption line and any other value the second. Codes outside 1..5 give an
// empty string.
QString TSats::SatsdelRubrik(int kod, int rad)
{
    if (kod < 1 || kod > kAntalRutkoder)
        return {};
    return QString::fromLatin1(rad == 1 ? kSatsdelar[kod - 1].rubrik1 : kSatsdelar[kod - 1].rubrik2);
}

// Case and surrounding blanks are ignored, so " ao " gives 1. An unknown code or an empty field
// gives 0, and laggUtPosten treats that part as having no box.
int TSats::kodNummer(const QString &falt)
{
    const QString kod = falt.trimmed().toUpper();
    for (int c = 1; c <= kAntalRutkoder; ++c)
        if (kod == QLatin1String(kSatsdelar[c - 1].kod))
            return c;
    return 0;
}

TSats::TSats(QWidget *parent)
    : TSKRIV(parent)
{
    setObjectName(QStringLiteral("Sats"));
    byggKomponenter();
}

void TSats::byggKomponenter()
{
    // The template's pieces that this window has no use for.
    for (QWidget *w : std::initializer_list<QWidget *>{FrageLabel1, FrageLabel2, InstruktionsLabel, Edit1, Label4,
                                                       Label5, Label6, Label7, Label8, Label9, Label10, Label16,
                                                       lampknapp, LampShape, Helpknapp1, HelpKnapp2, DiagPanel1,
                                                       DiagPanel2})
        w->hide();
    // Zero interval: when this timer runs it fires on every pass of the event loop.
    Timer2->setInterval(0);
    setMouseTracking(true);
    setAcceptDrops(true);

    SvenskaKnappar = 1;
    Button1->setText(QStringLiteral("&Rätta felen"));
    Button2->setText(QStringLiteral("&Fortsätta"));
    Button3->setText(QStringLiteral("&Avbryta"));
    BitBtn1->setText(QStringLiteral("&Inställningar"));

    // Sentence labels track the mouse, so mouse moves reach the event filter for hover
    // highlighting without a button held.
    auto etikett = [this](const QString &namn, int px) {
        auto *l = new QLabel(this);
        l->setObjectName(namn);
        l->setFont(skaladArial(px));
        l->setMouseTracking(true);
        fastTextfarg(l, Qt::black);
        return l;
    };
    // Labels are 1-based: Mell[1..6] for connecting texts, Men[1..MaxDelar] for draggable parts,
    // Men[MaxDelar+1..10] for the copies that stay in the sentence.
    for (int k = 1; k <= 6; ++k)
        Mell[k] = etikett(QStringLiteral("Mell%1").arg(k), 17);
    for (int k = 1; k <= 10; ++k) {
        Men[k] = etikett(QStringLiteral("Men%1").arg(k), 17);
        Men[k]->hide();
    }
    // The part labels lie on top of their copies and are the ones dragged.
    for (int k = 1; k <= MaxDelar; ++k) {
        Men[k]->installEventFilter(this);
        Men[k]->raise();
    }
    for (int k = 1; k <= 6; ++k)
        Mell[k]->hide();

    // Box x positions before scaling. The y is set later in FormCreate, once the heights of the
    // panels below are known.
    static constexpr int rutaX[] = {68, 168, 268, 372, 478};
    for (int k = 1; k <= MaxDelar; ++k) {
        auto *m = new QLabel(this);
        m->setObjectName(QStringLiteral("Memo%1").arg(k));
        m->setFont(skaladArial(13));
        m->setAlignment(Qt::AlignCenter);
        m->setFrameShape(QFrame::Box);
        m->setAcceptDrops(true);
        m->setMouseTracking(true);
        m->installEventFilter(this);
        fastTextfarg(m, Qt::black);
        bakgrund(m, kYellow);
        // Boxes start disabled in effect; memosenabled switches them on only while the mouse is
        // over a part or a drag runs.
        m->setGeometry(skala(rutaX[k - 1]), 0, skala(85), skala(41));
        m->hide();
        Memo[k] = m;
    }
    Shape1 = new ShapeWidget(ShapeWidget::Form::Circle, this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setBrushColor(kLime);
    Shape1->setGeometry(skala(30), 0, skala(25), skala(25));

    FelPanel = new QFrame(this);
    FelPanel->setObjectName(QStringLiteral("FelPanel"));
    bakgrund(FelPanel, kMaroon);
    auto *fel = new QLabel(QStringLiteral("Fel. Gör ett nytt försök!"), FelPanel);
    fel->setObjectName(QStringLiteral("FelLabel"));
    fel->setFont(skaladArial(17));
    fastTextfarg(fel, kYellow);
    fel->adjustSize();
    // The panel is the label plus one margin on each side and half a margin in height, so the
    // label at (Marginal, Marginal/4) sits centred vertically.
    FelPanel->resize(fel->width() + 2 * Marginal, fel->height() + Marginal / 2);
    fel->move(Marginal, Marginal / 4);
    FelPanel->hide();

    Label3 = etikett(QStringLiteral("Label3"), 17);
    fastTextfarg(Label3, kGreen);

    NivPanel = new NivaRuta(QStringLiteral("Nivå"), NivaRuta::Siffra::NedreHalvan, Skalning, this);
    NivPanel->hide();

    for (int k = 1; k <= MaxDelar; ++k)
        SatsdelUtskrift[k] = QString::fromLatin1(kUtskrift[k - 1]);
}

void TSats::Inled()
{
    TSKRIV::Inled();
    const int M = Marginal;
    const int H = height();
    // Height is split into 48ths: the picture panel starts at 10/48 of the window and is 35/48
    // tall, stretched upward by a third of a margin.
    BildPanelen->setGeometry(BildPanelen->x(), (H / 48) * 10 - M / 3, BildPanelen->width(),
                             (H / 48) * 35 + M / 3);
    LovordPanel->raise();
    sattText(Label3, QStringLiteral("För musen över meningen."));
    Label3->move(OverskriftYtterShape->x(),
                 OverskriftYtterShape->y() + OverskriftYtterShape->height() + Label3->height());
    // Sentence rows: the first begins two hint-line heights below the hint, the next ones 1.5
    // heights apart. With Label3 at y=100 and height 20: rows at 140, 170, 200.
    RadTopp[1] = Label3->y() + 2 * Label3->height();
    RadTopp[2] = RadTopp[1] + (3 * Label3->height()) / 2;
    RadTopp[3] = RadTopp[2] + (3 * Label3->height()) / 2;
}

void TSats::FormCreate()
{
    // Programtal and m_nivaFil must be known before anything else, since the mode branches and the
    // rule-page check below depend on them.
    Programtal = GeProgramtal(DataFilNamn);
    m_nivaFil = ovningsdrag(Programtal).nivaFil;
    // Inled must come first: it places Label3, and both the level box clamping and RadTopp rely on
    // its position.
    Inled();
    FelPanel->hide();
    FelRunda = 0;
    NivaLage = 0;
    VansterKant = OverskriftYtterShape->x();
    Mell[1]->move(VansterKant, Mell[1]->y());
    NivPanel->move(skala(360), skala(5));
    // The level box stays above the hint line.
    klampaIn(NivPanel, hogerOmRubriken(Label3->y() - Marginal / 4));
    SkrivutOverskriftShape1->hide();
    SkrivutOverskriftShape2->hide();
    SkrivutOverskriftLabel->hide();

    if (OvningsLage == Arbetsblad) {
        RitaNivRutan(false);
        arbetsbladStart();
        RitaUtskriftOverskriftRuta(true);
        regelknapp->hide();
        OverskriftInnerShape->setBrushColor(kMaroon);
        NyStartaAster(false);
    } else {
        RitaUtskriftOverskriftRuta(false);
        SkrivutHelaPanelen->hide();
        RitaNivRutan(true);
        // Only an exercise with a rule page offers the button.
        regelknapp->setText(QStringLiteral("&Regeln"));
        regelknapp->setVisible(!regelSidaFor(Programtal).isEmpty());
        regelknapp->setEnabled(true);
        OverskriftInnerShape->setBrushColor(kNavy);
    }

    bool lasbar = true;
    // There are no levels in worksheet mode: the items of all levels are offered.
    if (m_nivaFil && OvningsLage != Arbetsblad) {
        // Level mode hides "Rätta felen" because levels have no error round; see kanRattaFel.
        NivaLage = 1;
        Button1->hide();
        m_stege.borjaOm();
        // lasbar only decides whether the missing-file message is shown further down when no
        // levels were loaded.
        lasbar = Nivaer.TestaStegreFilen(DataFilNamn);
        NivPanel->sattMaxValue(Nivaer.AntalNivaer);
        NivPanel->sattProgress(1);
        UppgraderaNivRutan(1, 0);
        Nivaer.slumpaAllaNivaer();
        m_senasteHjalp = -1;
    } else {
        // Hint 0 counts as already shown here, so the hint line keeps its text from Inled until
        // another hint has been shown.
        m_senasteHjalp = 0;
    }

    if (!OvningsRubrik[1].isEmpty()) {
        RitaOverskriften(OvningsRubrik[1], OvningsRubrik[2], OvningsRubrik[3]);
        UtskriftRubrik = ArbetsbladsLage::avsnittsRubrik();
    }
    // This window's worksheet sections have no instruction line.
    UtskriftInstruktion.clear();

    // Starts the round with the configured number of items per round before the first item is
    // fetched.
    borja(PosterPerOmgangInst);
    visaCykeln(); // asking: no pause, no bar

    if (NivaLage == 0) {
        if (OvningsLage == Ovning)
            NyStartaAster(true);
        NivPanel->hide();
    } else {
        NyStartaAster(false);
    }
    Shape1->setVisible(OvningsLage != Arbetsblad);
    Label3->setVisible(OvningsLage != Arbetsblad);

    // The box row above the error line, the rules button and the bar.
    const int M = Marginal;
    // The boxes are placed from the bottom up: window height minus one box, the error panel, the
    // rules button, the bar panel and six margins. With height 600, box 41, error 30, button 25,
    // bar 50 and margin 10: memoTop = 394.
    const int memoTop = height() - Memo[1]->height() - FelPanel->height() - regelknapp->height() - Panel1->height()
                        - 6 * M;
    for (int k = 1; k <= MaxDelar; ++k)
        Memo[k]->move(Memo[k]->x(), memoTop);
    Shape1->move(Shape1->x(), memoTop + (Memo[1]->height() - Shape1->height()) / 2);
    FelPanel->move(Memo[1]->x(), memoTop + Memo[1]->height() + M);
    regelknapp->move(Memo[1]->x(), FelPanel->y() + FelPanel->height() + M);

    // With no levels loaded there is nothing to ask. m_harPoster false makes TSats_Visa skip exec,
    // so the window is never shown.
    if (NivaLage == 1 && Nivaer.AntalNivaer == 0) {
        if (lasbar)
            MessageBox::showMessage(QStringLiteral("Filen ") + DataFilNamn
                                    + QStringLiteral(" finns inte eller är felaktig"));
        m_harPoster = false;
        return;
    }
    NyPost();
    setFocus();
}

void TSats::RitaNivRutan(bool visa)
{
    NivPanel->RitaNivRutan(visa);
}

void TSats::UppgraderaNivRutan(qint32 niva, qint32 rad)
{
    NivPanel->visaNiva(niva, rad);
}

void TSats::RitaUtskriftOverskriftRuta(bool visa)
{
    RitaUtskriftOverskriften(NivPanel->ytterYta(), visa);
}

void TSats::NyPost()
{
    for (int k = 1; k <= 6; ++k) {
        Mell[k]->clear();
        Mell[k]->hide();
        Mell[k]->move(Mell[k]->x(), RadTopp[1]);
    }
    for (int k = 1; k <= 10; ++k) {
        Men[k]->clear();
        Men[k]->hide();
        Men[k]->move(Men[k]->x(), RadTopp[1]);
        // Part labels are blue while they can be dragged. Copies and placed parts are black.
        fastTextfarg(Men[k], k <= MaxDelar ? kBlue : QColor(Qt::black));
        bakgrund(Men[k], QColor());
    }
    for (int k = 1; k <= MaxDelar; ++k) {
        bakgrund(Memo[k], kYellow);
        m_placerad[k] = false;
    }

    // An item whose sentence cannot be played is passed over (the file is
    // reported once), so that the pupil is never left with parts that no box
    // takes or boxes that no part fills.
    int kvar = NivaLage == 1 ? qMax(1, Nivaer.NivaAntal[AktuellNiva])
                             : qMax(1, ListNummer >= 1 && ListNummer <= MaxListor ? PostAntal[ListNummer] : 1);
    // kvar bounds the search to the number of items in the current level or list, at least one, so
    // a file of only unplayable sentences cannot loop forever.
    bool spelbar = false;
    QString felaktig;
    while (kvar-- > 0) {
        if (NivaLage == 1) {
            Nivaer.haemtaord(AktuellNiva);
        } else {
            hamtaPost();
            // Worksheets in a level file read the raw line, so it is decoded and its level field
            // removed before it is split into fields.
            if (OvningsLage == Arbetsblad && m_nivaFil)
                PostRad = NivaFil::utanNiva(dekryptrad(PostRad));
        }
        str_postarray(PostRad);
        spelbar = laggUtPosten();
        // Worksheet mode takes the first item whatever it holds, because it prints rather than
        // plays.
        if (spelbar || OvningsLage == Arbetsblad)
            break;
        if (felaktig.isEmpty())
            felaktig = postFalt(1);
    }
    // m_felMeddelat is never reset in the shown code, so the message appears once per window.
    if (!felaktig.isEmpty() && !m_felMeddelat) {
        m_felMeddelat = true;
        MessageBox::showMessage(QStringLiteral("Filen ") + DataFilNamn
                                + QStringLiteral(" har en mening som inte kan delas upp: ") + felaktig);
    }

    ForstaForsok = 1;
    AntalPlacerade = 0;
    Shape1->setBrushColor(kLime);
    m_las1 = false;
    m_las2 = false;
    for (int k = 1; k <= MaxDelar; ++k)
        RutaKlar[k] = 0;
    m_senasteFarg = -1;
    AktuellDel = 0;
    m_postKlar = false;
    FelPanel->hide();

    m_cykel.nyPost();
    visaCykeln();
}

// Steps 5..8 of a new item: the sentence in its labels, the boxes of its
// parts. False when the item cannot be played.
bool TSats::laggUtPosten()
{
    // Local tables are 1-based, like the label arrays they feed.
    Tabell<QString, 6> mell;
    Tabell<QString, 5> men;
    const bool hel = delaUpp(postFalt(1), mell, men, m_antalDelar);
    // A sentence whose marks don't pair yields no parts at all, so no box is built and the
    // function returns false.
    if (!hel)
        m_antalDelar = 0;
    for (int k = 1; k <= MaxDelar; ++k) {
        DelText[k] = men[k];
        // The part's code comes from the field after the sentence: part 1 from field 2, part 2
        // from field 3, and so on.
        m_delKod[k] = k <= m_antalDelar ? kodNummer(postFalt(k + 1)) : 0;
    }
    if (hel) {
        for (int k = 1; k <= 6; ++k) {
            if (!mell[k].isEmpty()) {
                sattText(Mell[k], mell[k]);
                Mell[k]->show();
            }
        }
        for (int k = 1; k <= m_antalDelar; ++k) {
            if (!men[k].isEmpty()) {
                sattText(Men[k], men[k]);
                Men[k]->show();
            }
        }
        placeraRaderna();
    }

    // Boxes in the fixed order of the codes, whatever the sentence's order.
    AntalRutor = 0;
    // Example: parts "gav"=P, "boken"=AO, "Jag"=S give box 1 AO (part 2), box 2 P (part 1), box 3
    // S (part 3). Parts with code 0 or empty text get no box.
    for (int k = 1; k <= MaxDelar; ++k) {
        RutaDel[k] = 0;
        RutaKod[k] = 0;
    }
    for (int c = 1; c <= kAntalRutkoder; ++c)
        for (int p = 1; p <= m_antalDelar; ++p)
            if (m_delKod[p] == c && !DelText[p].isEmpty()) {
                ++AntalRutor;
                RutaDel[AntalRutor] = p;
                RutaKod[AntalRutor] = c;
            }
    for (int k = 1; k <= MaxDelar; ++k) {
        Memo[k]->hide();
        Memo[k]->setEnabled(false);
    }
    // Captions with a second line are joined by a newline, e.g. "Ackusativ-" and "objekt".
    // "Predikat" stays on one line.
    for (int k = 1; k <= AntalRutor; ++k) {
        const QString rad2 = SatsdelRubrik(RutaKod[k], 2);
        Memo[k]->setText(rad2.isEmpty() ? SatsdelRubrik(RutaKod[k], 1)
                                        : SatsdelRubrik(RutaKod[k], 1) + QLatin1Char('\n') + rad2);
        Memo[k]->show();
    }
    // Playable needs well-paired marks and at least one box.
    return hel && AntalRutor >= 1;
}

void TSats::placeraRaderna()
{
    // Used to pull a connecting text that starts a new row one blank to the left, so its leading
    // space hangs in the margin.
    const int blank = Mell[1]->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const int steg = RadTopp[3] - RadTopp[2];
    // Rows past the third continue with the spacing between rows 2 and 3.
    auto radTopp = [&](int rad) { return rad <= 3 ? RadTopp[rad] : RadTopp[3] + (rad - 3) * steg; };
    // Reading order: Mell1, Men1, Mell2, Men2, … MellMaxDelar, MenMaxDelar, then Mell6.
    QList<QLabel *> ordning;
    for (int k = 1; k <= MaxDelar; ++k) {
        ordning << Mell[k] << Men[k];
    }
    ordning << Mell[6];
    int rad = 1;
    QLabel *forra = nullptr;
    for (QLabel *l : std::as_const(ordning)) {
        if (l->text().isEmpty())
            continue;
        int x = VansterKant;
        if (forra) {
            // Only the right edge of the previous label is checked, so a label that starts before
            // RadBredd may end past it.
            if (forra->x() + forra->width() < RadBredd) {
                x = forra->x() + forra->width();
            } else {
                // A sentence longer than three rows goes on below in the same steps.
                ++rad;
                // Parts start a new row at the left edge, while connecting texts start one blank
                // further left.
                const bool del = Men.end() != std::find(Men.begin() + 1, Men.begin() + 1 + MaxDelar, l);
                x = del ? VansterKant : VansterKant - blank;
            }
        }
        l->move(x, radTopp(rad));
        forra = l;
    }
    // Each part gets a copy underneath at the same spot, so the sentence stays whole when the part
    // itself is moved to a box.
    for (int k = 1; k <= MaxDelar; ++k) {
        QLabel *kopia = Men[k + MaxDelar];
        if (Men[k]->text().isEmpty())
            continue;
        sattText(kopia, Men[k]->text());
        kopia->move(Men[k]->pos());
        kopia->show();
        Men[k]->raise();
    }
}

bool TSats::kanDra() const
{
    // Dragging ends when the item is finished, so no drop can land between Avklarad and the next
    // item.
    return OvningsLage != Arbetsblad && !m_postKlar;
}

int TSats::delAv(const QObject *o) const
{
    for (int k = 1; k <= MaxDelar; ++k)
        if (Men[k] == o)
            return k;
    return 0;
}

int TSats::rutaAv(const QObject *o) const
{
    for (int k = 1; k <= MaxDelar; ++k)
        if (Memo[k] == o)
            return k;
    return 0;
}

// Returns null for a label that isn't a draggable part. The caller takes the new QMimeData.
QMimeData *TSats::delMimeData(const QLabel *del) const
{
    const int p = delAv(del);
    if (p == 0)
        return nullptr;
    auto *m = new QMimeData;
    m->setData(MimeTyp, QByteArray::number(p));
    m->setText(del->text());
    return m;
}

int TSats::delIMime(const QMimeData *m) const
{
    if (!m || !m->hasFormat(MimeTyp))
        return 0;
    // toInt gives 0 on bad data, which the range check treats the same as a foreign payload.
    const int p = m->data(MimeTyp).toInt();
    return p >= 1 && p <= MaxDelar ? p : 0;
}

void TSats::Menfarg(int del)
{
    // Repeated mouse moves over the same part skip repainting. NyPost sets -1 so the next call
    // always repaints.
    if (del == m_senasteFarg)
        return;
    m_senasteFarg = del;
    // del 0 clears all highlights, and a placed part is never highlighted.
    for (int k = 1; k <= MaxDelar; ++k)
        bakgrund(Men[k], k == del && !m_placerad[k] ? kAqua : QColor());
    AktuellDel = del;
}

void TSats::Hjalptext(int k)
{
    // Hint 2 sets m_las1 and hint 3 sets m_las2. While either is set, hover hints can't overwrite
    // the drag hints until a caller clears the locks.
    if (k == m_senasteHjalp || m_las1 || m_las2 || k < 0 || k > 3)
        return;
    m_senasteHjalp = k;
    Label3->setText(QString::fromUtf8(kHjalp[k]));
    Label3->adjustSize();
    Label3->repaint();
    if (k == 2)
        m_las1 = true;
    else if (k == 3)
        m_las2 = true;
}

void TSats::memosenabled(bool pa)
{
    for (int k = 1; k <= AntalRutor; ++k)
        Memo[k]->setEnabled(pa);
}

// QDrag::exec blocks until the drop ends, so the boxes are enabled only for the drag's duration
// and the hints reset afterwards.
void TSats::dra(int del)
{
    FelPanel->hide();
    m_las2 = false;
    // m_las2 is cleared first so the "hold and drag" hint can show, and showing it sets m_las1.
    Hjalptext(2);
    AktuellDel = del;
    memosenabled(true);
    auto *drag = new QDrag(Men[del]);
    drag->setMimeData(delMimeData(Men[del]));
    drag->setPixmap(Men[del]->grab());
    drag->setHotSpot(Men[del]->rect().center());
    drag->exec(Qt::MoveAction);
    memosenabled(false);
    nyttForsokHjalp();
}

void TSats::nyttForsokHjalp()
{
    // The drag is over: its hints no longer hold the line.
    m_las1 = false;
    m_las2 = false;
    Hjalptext(0);
}

bool TSats::slapp(int ruta, int del)
{
    if (!kanDra() || del < 1 || del > MaxDelar || m_placerad[del] || ruta < 1 || ruta > AntalRutor)
        return false;
    AktuellDel = del;
    // A part may go to any free box of its function: two boxes that read
    // alike take either of their parts.
    const bool ratt = RutaKlar[ruta] == 0
                      && (RutaDel[ruta] == del || (m_delKod[del] != 0 && RutaKod[ruta] == m_delKod[del]));
    if (ratt) {
        // The box expectations are swapped. With box 1 expecting part 2 and box 2 expecting part
        // 4, dropping part 4 on box 1 makes box 2 expect part 2.
        if (RutaDel[ruta] != del) {
            for (int j = 1; j <= AntalRutor; ++j)
                if (RutaDel[j] == del)
                    RutaDel[j] = RutaDel[ruta];
            RutaDel[ruta] = del;
        }
        Shape1->setBrushColor(kLime);
        RutaKlar[ruta] = 1;
        QLabel *l = Men[del];
        QLabel *m = Memo[ruta];
        // The part is centred over the box, 30 scaled units above its top. Its copy stays in the
        // sentence.
        l->move(m->x() + m->width() / 2 - l->width() / 2, m->y() - skala(30));
        bakgrund(l, QColor());
        fastTextfarg(l, Qt::black);
        m_placerad[del] = true;
        bakgrund(m, kAqua);
        ++AntalPlacerade;
    } else {
        FelPanel->show();
        FelPanel->raise();
        Shape1->setBrushColor(kRed);
        // One wrong drop makes the whole item count as not right first time.
        ForstaForsok = 0;
    }
    nyttForsokHjalp();
    // Avklarad may fetch the next item through NyPost, so the disable below then acts on the new
    // boxes, which NyPost already hid and disabled.
    if (AntalPlacerade >= AntalRutor)
        Avklarad();
    memosenabled(false);
    return ratt;
}

void TSats::Avklarad()
{
    m_postKlar = true;
    const bool ratt = ForstaForsok == 1;
    if (NivaLage == 0) {
        // A round: the template's way on, with the pause before the round
        // end only (each wrong drop showed its error at once).
        efterSvaret(ratt, !ratt);
        return;
    }
    // The level ladder: its rule counts the answer and moves the level.
    const bool flyttad = ratt ? m_stege.ratt(Nivaer.AntalNivaer) : m_stege.fel();
    if (flyttad)
        NivPanel->sattProgress(AktuellNiva);
    // At the top level, a move ends the exercise with a congratulation; otherwise the next item is
    // asked straight away.
    if (m_stege.klattrad(Nivaer.AntalNivaer)) {
        if (flyttad) {
            // The top level was passed: the congratulation waits for the bar.
            ToppNadd = 1;
            Avslutning();
            return;
        }
    } else if (ratt || flyttad) {
        UppgraderaNivRutan(AktuellNiva, AntalRatt);
    }
    NyPost();
}

void TSats::vidSlutPausen()
{
    // The bar at once, the picture and the praise after the pause.
    visaListen(true);
}

void TSats::visaListen(bool medRattaFelen)
{
    // The "Rätta felen" button is offered only in round mode, and only when the caller asks for
    // it.
    Button1->setVisible(medRattaFelen && NivaLage == 0);
    visaSlutpanelen();
}

bool TSats::kanRattaFel() const
{
    // the level exercises have no error round
    return NivaLage == 0 && TSKRIV::kanRattaFel();
}

void TSats::Avslutning()
{
    TSKRIV::Avslutning();
    if (OvningsLage == Ovning)
        regelknapp->setVisible(!regelSidaFor(Programtal).isEmpty());
    if (NivaLage == 1) {
        // The congratulation panel appears only in level mode, where reaching the end means the
        // top level was passed.
        LovordPanel->show();
        LovordPanel->raise();
        RitaLovord(QStringLiteral("Grattis!"), QStringLiteral("Du nådde"), QStringLiteral("ända upp."));
    }
    // A right click hides "Rätta felen" for that showing of the bar only.
    visaListen(true);
}

void TSats::borjaOmNivaerna()
{
    // Restarts the ladder at level 1 and clears ToppNadd, so the next button click no longer takes
    // this path.
    m_stege.borjaOm();
    ToppNadd = 0;
    NivPanel->sattProgress(1);
    UppgraderaNivRutan(1, 0);
    NyPost();
}

void TSats::Button1Click()
{
    // The round end that waits for the pause is not to come over the next
    // round: the bar's choice ends the pause.
    m_cykel.fortsatt();
    visaCykeln();
    LovordPanel->hide();
    BildPanelen->hide();
    if (ToppNadd) {
        borjaOmNivaerna();
    } else if (FelPerLista[ListNummer] > 0 && startaFelRunda()) {
        NyStartaAster(NivaLage == 0);
        NyPost();
    }
}

void TSats::Button2Click()
{
    m_cykel.fortsatt();
    visaCykeln();
    BildPanelen->hide();
    LovordPanel->hide();
    if (ToppNadd) {
        borjaOmNivaerna();
    } else if (qint32(PostNummer) >= AntalPoster || FelRunda != 0) {
        startaNyRunda();
        NyStartaAster(NivaLage == 0 && OvningsLage == Ovning);
        NyPost();
    }
}

void TSats::BitBtn1Click()
{
    if (OvningsLage == Ovning)
        TStallin_Visa();
    // The bar stays while the pupil has still to choose how to go on.
    if ((NivaLage == 0 && rundanSlut()) || ToppNadd == 1)
        m_cykel.oppnaSlutpanelen();
    else
        m_cykel.fortsatt();
    visaCykeln();
}

bool TSats::eventFilter(QObject *o, QEvent *e)
{
    // delAv returns 0 for anything but a draggable part, so this branch sees only
    // Men[1..MaxDelar].
    if (const int del = delAv(o)) {
        if (e->type() == QEvent::MouseMove && OvningsLage != Arbetsblad) {
            Menfarg(del);
            if (!m_placerad[del])
                Hjalptext(1);
            memosenabled(true);
            return true;
        }
        // Other buttons on a part fall through to the base filter.
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            // A placed part stays in its box.
            if (kanDra() && !m_placerad[del] && !Men[del]->text().isEmpty())
                dra(del);
            return true;
        }
    } else if (const int ruta = rutaAv(o)) {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            auto *d = static_cast<QDragMoveEvent *>(e);
            if (!kanDra() || delIMime(d->mimeData()) == 0) {
                d->ignore();
                return true;
            }
            d->acceptProposedAction();
            if (RutaKlar[ruta] == 0) {
                // m_las1 is still set from hint 2 at drag start, so it is cleared here or hint 3
                // would be blocked.
                m_las1 = false;
                Hjalptext(3);
            }
            return true;
        }
        case QEvent::Drop: {
            auto *d = static_cast<QDropEvent *>(e);
            const int del = delIMime(d->mimeData());
            // Accepting only a correct drop makes QDrag::exec report the drag as not done
            // otherwise.
            if (del != 0 && slapp(ruta, del))
                d->acceptProposedAction();
            else
                d->ignore();
            return true;
        }
        case QEvent::MouseMove:
            if (OvningsLage != Arbetsblad) {
                if (AktuellDel != 0 && !m_las1 && !m_las2) {
                    Label3->setText(QStringLiteral("Släpp upp musknappen"));
                    Label3->adjustSize();
                    // -1 makes the next Hjalptext call repaint even if its hint matches the last
                    // one shown.
                    m_senasteHjalp = -1;
                } else {
                    Hjalptext(0);
                }
            }
            return true;
        default:
            break;
        }
    }
    return TSKRIV::eventFilter(o, e);
}

void TSats::keyPressEvent(QKeyEvent *e)
{
    // Escape opens the end bar once, and its "Fortsätta" button takes the focus.
    if (e->key() == Qt::Key_Escape && !m_cykel.slutpanelen() && OvningsLage != Arbetsblad) {
        m_cykel.oppnaSlutpanelen();
        visaCykeln();
        Button2->setFocus();
        e->accept();
        return;
    }
    TSKRIV::keyPressEvent(e);
}

void TSats::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton && OvningsLage != Arbetsblad) {
        // A right click shows the bar without "Rätta felen"; see the note in Avslutning.
        visaListen(false);
        e->accept();
        return;
    }
    TSKRIV::mousePressEvent(e);
}

void TSats::mouseMoveEvent(QMouseEvent *e)
{
    // Moving over the window background ends any hover state: no highlight, no locks, the first
    // hint and disabled boxes.
    if (OvningsLage != Arbetsblad) {
        Menfarg(0);
        m_las1 = false;
        m_las2 = false;
        Hjalptext(0);
        memosenabled(false);
    }
    TSKRIV::mouseMoveEvent(e);
}

void TSats::mouseReleaseEvent(QMouseEvent *e)
{
    memosenabled(false);
    Hjalptext(0);
    TSKRIV::mouseReleaseEvent(e);
}

void TSats::dragEnterEvent(QDragEnterEvent *e)
{
    // Accepting the enter is what lets dragMoveEvent below run while a part is dragged over the
    // window.
    if (kanDra() && delIMime(e->mimeData()) != 0)
        e->acceptProposedAction();
    else
        e->ignore();
}

void TSats::dragMoveEvent(QDragMoveEvent *e)
{
    m_las2 = false;
    Hjalptext(2);
    e->ignore(); // nothing is dropped on the window itself
}

void TSats::dropEvent(QDropEvent *e)
{
    e->ignore();
}

QList<TUtskrift::Rad> TSats::arbetsbladUppgift(const QString &prefix, bool)
{
    // The sentence field is printed as stored, after the given numbering prefix.
    const QString uppgift = prefix + postFalt(1);
    QList<TUtskrift::Rad> rader{{TUtskrift::RadKlass::Uppgift, uppgift, uppgift}};
    const QString indrag(7, QLatin1Char(' '));
    // One row per box, in box order: the first text leaves 28 underscores to write on, the second
    // fills in the part that belongs there.
    for (int k = 1; k <= AntalRutor; ++k) {
        const QString rubrik = indrag + SatsdelUtskrift[RutaKod[k]];
        rader.append({TUtskrift::RadKlass::Fortsattning, rubrik + QString(28, QLatin1Char('_')),
                      rubrik + QLatin1Char(' ') + DelText[RutaDel[k]]});
    }
    return rader;
}

void TSats::arbetsbladNastaPost()
{
    NyPost();
}

void TSats_Visa()
{
    // The window lives on the stack, so it closes and is destroyed when exec returns.
    TSats w;
    w.FormCreate();
    if (w.harPoster())
        w.exec();
}
