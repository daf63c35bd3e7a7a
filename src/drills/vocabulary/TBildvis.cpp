/*
 * Runs a picture drill in which each item shows a picture, the word in field 4 and up to three
 * choices taken from fields 1 to 3 in shuffled order; the learner picks one with the keys 1 to 3
 * or a click. visaFragan lays out and fills the screen for the current item. aktiveraRader and
 * markeraRad decide whether the rows take input and which row is lit. valjAlternativ hands the
 * chosen row's text to bedomSvaret through kontrollera, which compares it with field 1, so the row
 * showing field 1 is the right one. m_cykel's pause and end-panel state is read by the keys, the
 * event filter and aktiveraSvar.
 */
#include "drills/vocabulary/TBildvis.h"

#include "frame/Ovningsrunda.h"
#include "frame/TAster.h"
#include "frame/answercheck.h"
#include "frame/catalogue/ovningsdrag.h"
#include "frame/fields.h"
#include "frame/pictures.h"
#include "frame/scale.h"
#include "frame/sound.h"
#include "frame/vrsku1.h"
#include "platform/DesignTimer.h"
#include "platform/Farger.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPath.h"
#include "platform/Random.h"
#include "platform/ShapeWidget.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

using namespace Ovningsrunda;

namespace {

// Returns a bold copy of f. A size under 1 is raised to 1, because a QFont point size must be
// positive.
QFont punkter(QFont f, int storlek)
{
    f.setPointSize(qMax(1, storlek));
    f.setBold(true);
    return f;
}

} // namespace

// Builds the path from the drill's picture folder, the first four digits of programtal and the
// item as two digits. For example, programtal 12345 and post 7 give the folder + "1234" + "07" +
// ".BMP". The result is empty when there is no folder or the item lies outside 1 to 99, which is
// all a two-digit field can hold.
QString bildvisBildFil(quint16 programtal, qint32 post)
{
    const QString katalog = QString::fromLatin1(ovningsdrag(programtal).bildMapp);
    if (katalog.isEmpty() || post < 1 || post > 99)
        return {};
    return katalog + QString::number(programtal).left(4) + QStringLiteral("%1").arg(post, 2, 10, QChar(u'0'))
           + QStringLiteral(".BMP");
}

// Maps an item number to its sound file. Items not listed get an empty name, which hides the play
// button in visaFragan and makes HoraLjudetButtonClick return early.
QString fagelSang(qint32 post)
{
    switch (post) {
    case 1: return QStringLiteral("BERGUV.WAV");
    case 3: return QStringLiteral("BLAMES.WAV");
    case 4: return QStringLiteral("BOFINK.WAV");
    case 7: return QStringLiteral("SV_FLUGS.WAV");
    case 10: return QStringLiteral("GOK.WAV");
    case 13: return QStringLiteral("KATTUGGL.WAV");
    case 15: return QStringLiteral("KOLTRAST.WAV");
    case 16: return QStringLiteral("KORP.WAV");
    case 17: return QStringLiteral("KRAKA.WAV");
    case 22: return QStringLiteral("RODHAKE.WAV");
    case 25: return QStringLiteral("SKATA.WAV");
    case 26: return QStringLiteral("SPILLKRA.WAV");
    case 28: return QStringLiteral("SANGLARK.WAV");
    case 30: return QStringLiteral("TALGOXE.WAV");
    case 32: return QStringLiteral("TOFSVIPA.WAV");
    default: return {};
    }
}

// Reuses the template's widgets: the answer box and the lamp are hidden, BitBtn1 becomes Button4
// and Label5 becomes RattSvarLabel. It then builds three choice rows, each a numbered label beside
// a raised panel that holds the choice text.
TBildvis::TBildvis(QWidget *parent)
    : TSKRIV(parent)
{
    setObjectName(QStringLiteral("Bildvis"));
    // Nothing is typed here: no answer box and no lamp.
    Edit1->hide();
    Edit1->setEnabled(false);
    lampknapp->hide();
    LampShape->hide();
    FrageLabel1->hide();
    FrageLabel2->hide();
    sattText(InstruktionsLabel, QStringLiteral("Besvara frågorna. "));
    Button4 = BitBtn1;
    Button4->setObjectName(QStringLiteral("Button4"));

    SvensktOrd = new QLabel(this);
    SvensktOrd->setObjectName(QStringLiteral("SvensktOrd"));
    SvensktOrd->setFont(skaladArial(27, true));
    textfarg(SvensktOrd, kNavy);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAlignment(Qt::AlignCenter);

    BreddLabel = new QLabel(this);
    BreddLabel->setObjectName(QStringLiteral("BreddLabel"));
    BreddLabel->hide();

    // The row arrays use indexes 1 to 3 and leave slot 0 unused, so radFor and markeraRad can use
    // 0 to mean "no row".
    for (int k = 1; k <= 3; ++k) {
        auto *nr = new QLabel(QString::number(k), this);
        nr->setObjectName(QStringLiteral("NrPanel%1").arg(k));
        nr->setAlignment(Qt::AlignCenter);
        nr->setFont(skaladArial(20, true));
        nr->setFrameStyle(QFrame::Panel | QFrame::Raised);
        nr->setLineWidth(2);
        nr->setAutoFillBackground(true);
        auto *panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("AlternativPanel%1").arg(k));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(2);
        panel->setAutoFillBackground(true);
        auto *text = new QLabel(panel);
        text->setObjectName(QStringLiteral("AltLabel%1").arg(k));
        text->setFont(skaladArial(20, true));
        textfarg(text, kNavy);
        // All three widgets of a row report to this window's eventFilter. Mouse tracking lets
        // MouseMove arrive without a button held, which the hover highlight needs.
        for (QWidget *w : {static_cast<QWidget *>(nr), static_cast<QWidget *>(panel), static_cast<QWidget *>(text)}) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
        NrPanel[k] = nr;
        AlternativPanel[k] = panel;
        AltLabel[k] = text;
    }

    RattSvarLabel = Label5;
    RattSvarLabel->setObjectName(QStringLiteral("RattSvarLabel"));
    RattSvarLabel->setFont(skaladArial(27, true));
    textfarg(RattSvarLabel, kMaroon);

    HoraLjudetButton = new QPushButton(QStringLiteral("&Gesang hören"), this);
    HoraLjudetButton->setObjectName(QStringLiteral("HoraLjudetButton"));
    // No focus and no auto-default, so the keys 1 to 3 and Enter keep reaching the window and do
    // not press this button.
    HoraLjudetButton->setAutoDefault(false);
    HoraLjudetButton->setFocusPolicy(Qt::NoFocus);
    HoraLjudetButton->hide();
    connect(HoraLjudetButton, &QPushButton::clicked, this, &TBildvis::HoraLjudetButtonClick);
}

QString TBildvis::fragaFalt() const
{
    return postFalt(4);
}

QString TBildvis::svarFalt() const
{
    return postFalt(1);
}

quint16 TBildvis::kontrollera(const QString &svar) const
{
    return svarstest(postFalt(1), svar, 1);
}

void TBildvis::raknaLedtradar()
{
    AntalLedtradar = 0;
}

// In an error round the item comes from FelPost, otherwise from SlumpPost. The picture and the
// sound are both chosen by this number.
qint32 TBildvis::postensNummer() const
{
    return FelRunda != 0 ? FelPost : qint32(SlumpPost);
}

bool TBildvis::pausPagar() const
{
    return m_cykel.pausPagar();
}

// SangSpelas is set by HoraLjudetButtonClick. Clearing it here means later calls do not stop the
// sound a second time.
void TBildvis::stoppaSangen()
{
    if (SangSpelas) {
        stoppaLjud();
        SangSpelas = 0;
    }
}

// Besides enabling or disabling the rows, this clears every highlight, because 0 matches no row.
void TBildvis::aktiveraRader(bool pa)
{
    m_raderAktiva = pa;
    for (int k = 1; k <= 3; ++k) {
        NrPanel[k]->setEnabled(pa);
        AlternativPanel[k]->setEnabled(pa);
    }
    markeraRad(0);
}

// Paints the Window role of row k aqua and every other row in the palette's button colour. Any k
// outside 1 to 3 returns all rows to the button colour.
void TBildvis::markeraRad(int k)
{
    const QColor normal = palette().color(QPalette::Button);
    for (int i = 1; i <= 3; ++i) {
        fargRoller(NrPanel[i], {QPalette::Window}, i == k ? kAqua : normal);
        fargRoller(AlternativPanel[i], {QPalette::Window}, i == k ? kAqua : normal);
    }
}

void TBildvis::visaFragan()
{
    stoppaSangen();
    const QSize s = skarmStorlek();
    const int W = s.width();
    const int M = Marginal;
    // One screen unit is 1/32 of the width; for example, 1024 px gives 32 px. It is used for
    // padding and for the width limit on the choices.
    SkarmEnhet = W / 32;
    FrageLabel1->hide();
    FrageLabel2->hide();

    // The picture at the left under the instruction; the name, the choices
    // and the right answer in a column beside it.
    const int x0 = skala(33);
    const int topp = InstruktionsLabel->y() + InstruktionsLabel->height() + M;
    const int rum = qMax(40, Panel1->y() - M - topp);
    // The picture width is the smaller of 2/5 of the screen and 4/3 of the free height, so a 4:3
    // box fits both. For example, W 1024 and rum 300 give min(409, 400) = 400 wide and 300 high.
    const int bildBredd = qMin(W * 2 / 5, rum * 4 / 3);
    Image2->setGeometry(x0, topp, bildBredd, bildBredd * 3 / 4);
    const int x1 = Image2->x() + Image2->width() + 2 * M;
    // The column keeps at least one screen unit of width, even when the score squares stand left
    // of x1.
    const int kolumn = qMax(SkarmEnhet, Aster1->x() - M - x1);

    sattText(SvensktOrd, postFalt(4));
    SvensktOrd->move(x1, topp);
    SvensktOrd->show();

    // Field 3 counts only when field 2 is also filled. A field 3 without a field 2 therefore still
    // gives a single choice.
    AltAntal = 1;
    if (!postFalt(2).isEmpty()) {
        AltAntal = 2;
        if (!postFalt(3).isEmpty())
            AltAntal = 3;
    }
    // AltOrdning[k] is the field shown in row k, and rows past AltAntal hold 0. Only slots 1 to
    // AltAntal are shuffled. RattPosition is the row that ends up holding field 1; for example,
    // {_,3,1,2} gives 2.
    for (int k = 1; k <= 3; ++k)
        AltOrdning[k] = k <= AltAntal ? k : 0;
    std::shuffle(AltOrdning.begin() + 1, AltOrdning.begin() + 1 + AltAntal, Random::generator());
    RattPosition = 1;
    for (int k = 1; k <= AltAntal; ++k)
        if (AltOrdning[k] == 1)
            RattPosition = k;

    // One font for the choices: the widest at 18 points (scaled with the
    // window), made smaller while it is too wide for the screen or the
    // column. The number boxes are square, as high as a row.
    const auto altFont = [this](int designPunkter) {
        // Design points are scaled by Skalning as a percentage; for example, 18 points at 125
        // gives 22.
        return punkter(font(), qMax(1, designPunkter * Skalning / 100));
    };
    // The widest choice is found at 12 points. The size then drops from 18 until that choice fits
    // within 24 screen units. After that, but not below 6 points, it drops until text, padding,
    // number box and margin all fit the column.
    BreddLabel->setFont(altFont(12));
    int bredast = 1;
    for (int f = 2; f <= AltAntal; ++f)
        if (BreddLabel->fontMetrics().horizontalAdvance(postFalt(f))
            > BreddLabel->fontMetrics().horizontalAdvance(postFalt(bredast)))
            bredast = f;
    int storlek = 18;
    BreddLabel->setFont(altFont(storlek));
    const auto bredd = [&] { return BreddLabel->fontMetrics().horizontalAdvance(postFalt(bredast)); };
    // the number panel is as wide as a row at 18 points is high
    const int nummerBredd = BreddLabel->fontMetrics().height() + M / 2;
    while (storlek > 1 && bredd() > 24 * SkarmEnhet)
        BreddLabel->setFont(altFont(--storlek));
    while (storlek > 6 && bredd() + SkarmEnhet + nummerBredd + M > kolumn)
        BreddLabel->setFont(altFont(--storlek));

    const QFont radFont = altFont(storlek);
    const int textBredd = bredd() + SkarmEnhet;
    // Each row is a line of the chosen font plus half a margin. The number panel is square at that
    // size, and the text label is centred vertically inside its panel.
    const int radHojd = QFontMetrics(radFont).height() + M / 2;
    int y = SvensktOrd->y() + SvensktOrd->height() + M;
    for (int k = 1; k <= 3; ++k) {
        AltLabel[k]->setFont(radFont);
        AltLabel[k]->setText(k <= AltAntal ? postFalt(AltOrdning[k]) : QString());
        // AltLabel is a child of its panel, so this geometry is relative to the panel and not to
        // the window.
        AltLabel[k]->setGeometry(SkarmEnhet / 2, (radHojd - QFontMetrics(radFont).height()) / 2, textBredd,
                                 QFontMetrics(radFont).height());
        NrPanel[k]->setFont(radFont);
        NrPanel[k]->setGeometry(x1, y, radHojd, radHojd);
        AlternativPanel[k]->setGeometry(x1 + radHojd + M / 2, y, textBredd + SkarmEnhet / 2, radHojd);
        const bool syns = k <= AltAntal; // the third row only with three names
        NrPanel[k]->setVisible(syns);
        AlternativPanel[k]->setVisible(syns);
        y += radHojd + M / 2;
    }

    sattText(RattSvarLabel, postFalt(1));
    RattSvarLabel->move(x1, y + M / 2);
    HoraLjudetButton->adjustSize();
    HoraLjudetButton->move(x1, RattSvarLabel->y() + RattSvarLabel->height() + M);

    // Re-enabling the rows also clears old highlights. Resetting SvarVisas to 0 lets hovering
    // light a row again.
    aktiveraRader(true);
    m_cykel.borjaOmPausen();
    SvarVisas = 0;

    // The picture of the item, when there is one.
    const qint32 n = postensNummer();
    const QPixmap bild = laddaBild(bildvisBildFil(Programtal, n), Image2->size());
    if (bild.isNull()) {
        Image2->clear();
        Image2->hide();
    } else {
        Image2->setPixmap(bild);
        Image2->show();
    }
    // The button shows only when the drill has song, LjudInst is 1 or 3 and the item has a sound
    // file.
    HoraLjudetButton->setVisible(ovningsdrag(Programtal).fagelsang && (LjudInst == 1 || LjudInst == 3)
                                 && !fagelSang(n).isEmpty());
    setFocus(); // the keys 1 to 3 reach the window
}

void TBildvis::efterSkapandet()
{
    // A short file gives short rounds.
    borja(PostAntal[ListNummer] < PosterPerOmgangInst ? PostAntal[ListNummer] : PosterPerOmgangInst);
    NyStartaAster(true);
}

// The row index is mapped back through AltOrdning to the field it shows, so the shuffle does not
// affect the check.
void TBildvis::valjAlternativ(int k)
{
    // Keys and clicks count only while the rows take an answer.
    if (!m_raderAktiva || k < 1 || k > AltAntal || rundanSlut())
        return;
    setFocus();
    bedomSvaret(kontrollera(postFalt(AltOrdning[k])));
    // The picture is hidden once the round has ended, so it does not stay under the end screen.
    if (rundanSlut())
        Image2->hide();
}

// Disabling the rows first clears any hover highlight, then the right row is painted. SvarVisas 1
// blocks hover highlighting in eventFilter until visaFragan resets it.
void TBildvis::visaRattelse()
{
    aktiveraRader(false);
    fargRoller(NrPanel[RattPosition], {QPalette::Window}, kAqua);
    fargRoller(AlternativPanel[RattPosition], {QPalette::Window}, kAqua);
    RattSvarLabel->show();
    SvarVisas = 1;
}

// The rows come back only outside the pause and before the round ends. Focus returns to the window
// either way, so keys keep arriving.
void TBildvis::aktiveraSvar()
{
    if (!pausPagar() && !rundanSlut())
        aktiveraRader(true);
    setFocus();
}

// Does nothing while the end panel shows. Otherwise it disables the rows, stops the sound and
// cancels the round.
void TBildvis::visaKnappraden()
{
    if (m_cykel.slutpanelen())
        return;
    aktiveraRader(false);
    stoppaSangen();
    avbrytRundan();
}

void TBildvis::HoraLjudetButtonClick()
{
    // The flag is set before the checks below, so stoppaSangen may run for a sound that never
    // started.
    SangSpelas = 1;
    const QString fil = fagelSang(postensNummer());
    if (!ovningsdrag(Programtal).fagelsang || fil.isEmpty())
        return;
    // Looked for as every course file: the installation first, then the CD.
    LjudFilPrefix = QStringLiteral("BIRDS");
    const QString relativ = QStringLiteral("\\LJUD\\BIRDS\\") + fil;
    // The installation root is tried first, then the CD root. The message names CDPath unless it
    // is blank, and PCPath otherwise.
    if (ProgramPath::exists(PCPath, relativ) || ProgramPath::exists(CDPath, relativ)) {
        SpelaUppWavLjud(fil);
    } else {
        // The place looked in last; an empty root is no root.
        const QString rot = CDPath.trimmed().isEmpty() ? PCPath : CDPath;
        MessageBox::showMessage(QStringLiteral("Filen ") + ProgramPath::forWriting(rot + relativ)
                                + QStringLiteral(" finns inte eller är felaktig"));
    }
    setFocus();
}

void TBildvis::Avslutning()
{
    // Sound, button, rows and picture are cleared before the template's round end runs.
    stoppaSangen();
    HoraLjudetButton->hide();
    aktiveraRader(false);
    Image2->hide();
    TSKRIV::Avslutning();
}

void TBildvis::keyPressEvent(QKeyEvent *e)
{
    // The keys 1 to 3 become rows 1 to 3 by subtracting Key_0. They are accepted even while the
    // end panel shows, so they never reach the template.
    if (e->key() >= Qt::Key_1 && e->key() <= Qt::Key_3) {
        e->accept();
        if (!m_cykel.slutpanelen())
            valjAlternativ(e->key() - Qt::Key_0);
        return;
    }
    if (e->key() == Qt::Key_Escape && !m_cykel.slutpanelen()) {
        e->accept();
        visaKnappraden();
        return;
    }
    TSKRIV::keyPressEvent(e);
}

// Returns 0 for any object outside the three rows, which makes the test in eventFilter false.
int TBildvis::radFor(QObject *o) const
{
    for (int k = 1; k <= 3; ++k)
        if (o == NrPanel[k] || o == AlternativPanel[k] || o == AltLabel[k])
            return k;
    return 0;
}

bool TBildvis::eventFilter(QObject *o, QEvent *e)
{
    // Only events on row widgets are handled here; everything else goes to the template.
    if (const int k = radFor(o)) {
        switch (e->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            if (SvarVisas == 0 && m_raderAktiva)
                markeraRad(k);
            break;
        case QEvent::MouseButtonPress: {
            const auto *m = static_cast<QMouseEvent *>(e);
            if (m->button() == Qt::LeftButton)
                valjAlternativ(k);
            else if (m->button() == Qt::RightButton && m_raderAktiva)
                visaKnappraden();
            // Every mouse press on a row is consumed, whether or not it chose anything. A right
            // press opens the button row only while the rows are active.
            return true;
        }
        default:
            break;
        }
    }
    return TSKRIV::eventFilter(o, e);
}

// FormCreate runs before the window is shown modally.
void TBildvis_Visa()
{
    TBildvis w;
    w.FormCreate();
    w.exec();
}
