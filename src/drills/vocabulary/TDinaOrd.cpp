/*
 * Drills the learner's own word lists by translation: the window first offers a list, then, in
 * exercise mode, asks for a name, then asks each word and checks the typed answer against field 2.
 * DinaOrdLage tracks the stages ValjerLista, SkriverNamn and Ovar, and decides what Escape does.
 * NyPost fetches an item, either the next random item or one from the trainer's own error queue in
 * an error round, and shows it. Right answers outside error rounds add time-based points to
 * DinaOrdPoang. In worksheet mode the chosen list feeds printed sections and items instead of
 * typed answers.
 */
#include "drills/vocabulary/TDinaOrd.h"

#include "drills/vocabulary/dinaordlistor.h"
#include "frame/Ovningsrunda.h"
#include "frame/TAster.h"
#include "frame/answercheck.h"
#include "frame/fields.h"
#include "frame/scale.h"
#include "frame/vrsku1.h"
#include "platform/DesignTimer.h"
#include "platform/Farger.h"
#include "platform/ShapeWidget.h"
#include "results/TRekord.h"
#include "results/TRekordRad.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Ovningsrunda;

namespace {

// The list name's font at 100 %, in pixels.
constexpr int FilPanelPixlar = 20;

// Lists and edit fields take the text and background colours too.
void fargOchFalt(QWidget *w, const QColor &text, const QColor &bakgrund = QColor())
{
    // Setting both Text and WindowText colours labels as well as list and edit widgets. The
    // background is set only when a valid colour is given, and auto-fill is needed for it to be
    // painted.
    fargRoller(w, {QPalette::WindowText, QPalette::Text}, text);
    if (bakgrund.isValid()) {
        fargRoller(w, {QPalette::Window, QPalette::Base}, bakgrund);
        w->setAutoFillBackground(true);
    }
}

bool arEnter(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

qint32 lista()
{
    return DinaOrdLista;
}

// Gives 0 for a list index outside 1 to MaxListor, so the count array is never read out of range.
qint32 felAntal()
{
    return DinaOrdLista >= 1 && DinaOrdLista <= MaxListor ? DinaOrdFelAntal[DinaOrdLista] : 0;
}

} // namespace

TDinaOrd::TDinaOrd(QWidget *parent)
    : TSKRIV(parent)
{
    setObjectName(QStringLiteral("DinaOrd"));
    // The menu's button gives the kind of lists in Programtal (the trainer
    // has no data file to derive it from); the window then sets Programtal
    // to the chosen list.
    m_art = Programtal == SpeciellaGlosor ? SpeciellaGlosor : AllmannaGlosor;
    setFont(skaladArial(16, false));
    // The window background is silver.
    fargRoller(this, {QPalette::Window}, kSilver);
    byggKomponenter();
}

TDinaOrd::~TDinaOrd() = default;

void TDinaOrd::byggKomponenter()
{
    Timer2->setEnabled(false);

    lampknapp->setToolTip(QStringLiteral("Fehleranzeige."));
    LampShape->setToolTip(QStringLiteral("Hier Fehleranzeige ausschalten."));
    // German letters in the order "ß", "ü", "Ü".
    if (QAction *u = PopupMenu1->findChild<QAction *>(QStringLiteral("Klistrain3"))) {
        const auto actions = PopupMenu1->actions();
        if (actions.size() == 3) {
            PopupMenu1->removeAction(u);
            PopupMenu1->insertAction(actions[1], u);
        }
    }

    for (QLabel *l : {FrageLabel1, FrageLabel2}) {
        l->setFont(skaladArial(20));
        fargOchFalt(l, kNavy);
    }
    Edit1->setFont(skaladArial(20));
    SvarsLabel = Label5;
    SvarsLabel->setObjectName(QStringLiteral("SvarsLabel"));
    SvarsLabel->setFont(skaladArial(20));
    InstruktionsLabel->setText(QStringLiteral("Übersetzen."));

    Button3->setText(QStringLiteral("&Tabelle"));
    // The cancel button is created in Panel1 and copies Button3's palette so the row looks alike.
    // Button5 is BitBtn1 under a new name.
    Button4 = new QPushButton(QStringLiteral("&Abbrechen"), Panel1);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setAutoDefault(false);
    Button4->setPalette(Button3->palette());
    connect(Button4, &QPushButton::clicked, this, &TDinaOrd::Button4Click);
    Button5 = BitBtn1;
    Button5->setObjectName(QStringLiteral("Button5"));
    Button5->setText(QStringLiteral("Einstellungen"));

    // The result boxes: the item and the score.
    sattText(DiagLabel2, QStringLiteral("Frage"));
    sattText(DiagLabel4, QStringLiteral("Richtig"));
    DiagShape2->setBrushColor(kNavy);
    DiagShape4->setBrushColor(kNavy);
    // The error-count box. lagUt gives it DiagPanel1's geometry, so the two take turns in one
    // place: UppDateraResultatet shows one and UppDateraFelKvarRutan the other.
    Panel13 = new QFrame(this);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    auto *noch = new QLabel(QStringLiteral("Noch"), Panel13);
    noch->setObjectName(QStringLiteral("NochLabel"));
    Label17 = new QLabel(Panel13);
    Label17->setObjectName(QStringLiteral("Label17"));
    auto *fehler = new QLabel(QStringLiteral("Fehler"), Panel13);
    fehler->setObjectName(QStringLiteral("FehlerLabel"));
    auto *felRad = new QVBoxLayout(Panel13);
    for (QLabel *l : {noch, Label17, fehler}) {
        l->setFont(skaladArial(l == Label17 ? 22 : 15));
        l->setAlignment(Qt::AlignCenter);
        felRad->addWidget(l);
    }
    fargOchFalt(Label17, kYellow, kNavy);
    Panel13->hide();

    // Shows the chosen list's name; placeraFilPanel sets its place and size.
    FilPanel = new QLabel(this);
    FilPanel->setObjectName(QStringLiteral("FilPanel"));
    FilPanel->setFont(skaladArial(FilPanelPixlar));
    FilPanel->setMargin(skala(6));
    fargOchFalt(FilPanel, kYellow, kNavy);
    FilPanel->hide();

    // The list choice.
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3 = new QFrame(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *listRad = new QVBoxLayout(Panel3);
    Panel4 = new QLabel(QStringLiteral("Datei wählen"), Panel3);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFont(skaladArial(20));
    Panel4->setAlignment(Qt::AlignCenter);
    fargOchFalt(Panel4, kYellow, kNavy);
    // The list has this window as event filter, so Enter, Escape and the arrow keys are handled in
    // eventFilter. A double click chooses the list in the same way as Enter.
    ListBox1 = new QListWidget(Panel3);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(skaladArial(20));
    fargOchFalt(ListBox1, kYellow, kTeal);
    ListBox1->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TDinaOrd::ListBox1Val);
    listRad->addWidget(Panel4);
    listRad->addWidget(ListBox1, 1);

    // The name box.
    namnruta = new QFrame(this);
    namnruta->setObjectName(QStringLiteral("namnruta"));
    namnruta->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fargOchFalt(namnruta, Qt::black, kNavy);
    Panel11 = new QFrame(namnruta);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    fargOchFalt(Panel11, kYellow, kTeal);
    auto *namnRad = new QVBoxLayout(Panel11);
    NamnLabel1 = new QLabel(QStringLiteral("Namen eingeben."), Panel11);
    NamnLabel1->setObjectName(QStringLiteral("NamnLabel1"));
    NamnLabel2 = new QLabel(QStringLiteral("Enter drücken"), Panel11);
    NamnLabel2->setObjectName(QStringLiteral("NamnLabel2"));
    Edit2 = new QLineEdit(Panel11);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // Twenty characters, matching the kortad(…, 20) in Edit2Enter.
    Edit2->setMaxLength(20);
    Edit2->setFont(skaladArial(20));
    fargOchFalt(Edit2, kNavy, Qt::white);
    Edit2->installEventFilter(this);
    for (QLabel *l : {NamnLabel1, NamnLabel2}) {
        l->setFont(skaladArial(20));
        fargOchFalt(l, kYellow);
        namnRad->addWidget(l);
    }
    namnRad->addWidget(Edit2);
    namnRad->addStretch();
    namnruta->hide();
}

void TDinaOrd::lagUt()
{
    const QSize s = skarmStorlek();
    const int W = s.width();
    const int H = s.height();
    const int M = Marginal;

    // Inled runs before the title and result box geometry below is read.
    Inled();
    Aster1->hide();
    // The end panel is 4/48 of the screen high; for example, H 768 gives 64 px, placed M/5 above
    // the bottom.
    const int p1h = (H / 48) * 4;
    Panel1->setGeometry(M, H - p1h - M / 5, W - 2 * M, p1h);
    radaUppSlutpanelen({Button1, Button2, Button3, Button4, Button5});

    const int titelBotten = OverskriftYtterShape->y() + OverskriftYtterShape->height();
    Panel13->setGeometry(DiagPanel1->geometry());
    // The picture panel starts below whichever is lower: the title box or the result box.
    const int resultatBotten = qMax(titelBotten, DiagPanel1->y() + DiagPanel1->height());
    BildPanelen->setGeometry(M, resultatBotten + M / 2, (W / 64) * 58, Panel1->y() - resultatBotten - M);
    Image1->setGeometry(0, 0, (W / 64) * 58, (H / 48) * 35);

    // The text column leaves room for the lamp at the left of the answer box.
    const int vanster = OverskriftYtterShape->x() + lampknapp->width() + M;
    // The instruction's height, once fitted to its text, is the unit for the vertical gaps below.
    InstruktionsLabel->adjustSize();
    const int ih = InstruktionsLabel->height();
    InstruktionsLabel->move(vanster, titelBotten + ih / 2);
    // A single blank gives each label one line of height before the next widget is placed under
    // it.
    sattText(FrageLabel1, QStringLiteral(" "));
    FrageLabel1->move(vanster, InstruktionsLabel->y() + 2 * ih);
    sattText(FrageLabel2, QStringLiteral(" "));
    FrageLabel2->move(vanster, FrageLabel1->y() + FrageLabel1->height() * 4 / 3);
    Edit1->setGeometry(vanster, FrageLabel2->y() + FrageLabel2->height() * 3 / 2,
                       qMin(skala(500), W - vanster - 2 * M), Edit1->sizeHint().height());
    sattText(SvarsLabel, QStringLiteral(" "));
    SvarsLabel->move(vanster, Edit1->y() + Edit1->height() * 3 / 2);
    // qMax keeps the lamp from being pushed past the left screen edge.
    lampknapp->move(qMax(0, vanster - lampknapp->width() - M / 2),
                    Edit1->y() + (Edit1->height() - lampknapp->height()) / 2);
    LampShape->setGeometry(lampknapp->geometry());

    const int p2x = OverskriftYtterShape->x();
    const int p2y = titelBotten + 2 * ih;
    // Panel2 keeps the title box's left offset on both sides and ends two margins above the end
    // panel.
    Panel2->setGeometry(p2x, p2y, W - 2 * p2x, Panel1->y() - 2 * M - p2y);
    Panel3->setGeometry(M, M, Panel2->width() - 2 * M, Panel2->height() - 2 * M);
    namnruta->setGeometry(Panel2->x(), Panel2->y(), OverskriftYtterShape->width(), Panel2->height() / 2);
    Panel11->setGeometry(M, M, namnruta->width() - 2 * M, namnruta->height() - 2 * M);
}

void TDinaOrd::lagUtArbetsblad()
{
    // The item with its answer stays in view above the list, and the list
    // above the worksheet panels.
    const int M = Marginal;
    // In worksheet mode the list moves under the answer line. It keeps at least skala(120) of
    // height even when the worksheet panels come closer than that.
    const int y = SvarsLabel->y() + SvarsLabel->height() + M;
    Panel2->setGeometry(Panel2->x(), y, Panel2->width(), qMax(skala(120), SkrivutHelaPanelen->y() - M - y));
    Panel3->setGeometry(M, M, Panel2->width() - 2 * M, Panel2->height() - 2 * M);
}

void TDinaOrd::FormCreate()
{
    // Every start goes back to the list choice with the lamp off.
    DinaOrdLage = ValjerLista;
    LampaPa = 0;
    BildTextPanel->hide();

    // m_filer and ListBox1 are filled in the same order, so row i of the list refers to file
    // m_filer[i].
    m_filer.clear();
    ListBox1->clear();
    for (const OrdLista &l : ordListor(m_art)) {
        m_filer << l.fil;
        ListBox1->addItem(l.namn);
    }

    for (QWidget *w : std::initializer_list<QWidget *>{Label4, Label6, Label7, Label8, Label9, Label10, Label16,
                                                       Helpknapp1, HelpKnapp2, regelknapp, DiagPanel2, LovordPanel})
        w->hide();
    SkrivutOverskriftShape1->hide();
    SkrivutOverskriftShape2->hide();
    SkrivutOverskriftLabel->hide();
    lagUt();
    if (OvningsLage == Arbetsblad) {
        arbetsbladStart(); // the worksheet panels, shown once a list is chosen
        // The worksheet's buttons report their keys here, so Up and Down can move the list choice
        // from them.
        for (QPushButton *b : SkrivutHelaPanelen->findChildren<QPushButton *>())
            b->installEventFilter(this);
        lagUtArbetsblad();
    }
    RitaOverskriften(QStringLiteral("Wortschatz"),
                     m_art == SpeciellaGlosor ? QStringLiteral("Speziell") : QStringLiteral("Alltäglich"), QString());
    Button3->setEnabled(false);

    borja(PosterPerOmgangInst);
    if (OvningsLage == Arbetsblad) {
        OverskriftInnerShape->setBrushColor(kMaroon);
        DiagPanel1->hide();
        fargOchFalt(FilPanel, kYellow, kMaroon);
        FilPanel->move(DiagPanel1->x(), OverskriftYtterShape->y());
        Edit1->setEnabled(false);
        Edit1->hide();
        Panel1->hide();
        namnruta->hide();
    } else {
        OverskriftInnerShape->setBrushColor(kNavy);
        fargOchFalt(FilPanel, kYellow, kNavy);
        FilPanel->move(DiagPanel1->x() + DiagPanel1->width() + Marginal, OverskriftYtterShape->y());
        DiagPanel1->hide();
        Edit1->hide(); // until the name is given
        ListaKlar = 0;
        DinaOrdFil.clear();
    }
    Panel2->show();
    Panel2->raise();
    FilPanel->hide();
    InstruktionsLabel->hide();
    lampknapp->hide();
    LampShape->hide();
    ForstaPost = 1;
    DinaOrdPoang = 0;
    SkrivutHelaPanelen->hide();
    Panel13->hide();
    // NyPost does nothing here unless ListaKlar is already 1.
    NyPost();

    // Selecting the first row lets Enter choose a list at once.
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
    ListBox1->setFocus();
}

// --- The list and the name ----------------------------------------------------

void TDinaOrd::ListBox1Val()
{
    // Rows outside m_filer are ignored. The chosen name is shortened to ListNamnLangd for the
    // result boxes and the sheet.
    const int i = ListBox1->currentRow();
    if (i < 0 || i >= m_filer.size())
        return;
    Programtal = DinaOrdValdLista;
    DinaOrdListNamn = kortad(ListBox1->item(i)->text(), ListNamnLangd);
    Filvald();
}

void TDinaOrd::Filvald()
{
    const int i = ListBox1->currentRow();
    if (i < 0 || i >= m_filer.size())
        return;
    // A list that cannot be drilled leaves the choice open with its message,
    // whatever was chosen before.
    ListaKlar = 0;
    const qint32 forra = m_senasteLista;
    if (!::Filvald(m_filer[i], ListBox1->item(i)->text()))
        return;
    ListaKlar = 1;
    m_senasteLista = DinaOrdLista;
    sattText(FilPanel, DinaOrdListNamn);
    placeraFilPanel();
    FilPanel->show();
    FilPanel->raise();
    if (!InstruktionsText.isEmpty())
        sattText(InstruktionsLabel, InstruktionsText);

    if (OvningsLage == Arbetsblad) {
        // On a worksheet the round covers the whole list.
        PosterPerOmgang = AntalPoster = DinaOrdAntal[DinaOrdLista];
        lampknapp->hide();
        // The flag is saved before the worksheet starts so it can be put back when the same list
        // is chosen again.
        const quint8 nyRubrik = UtskriftNyRubrik;
        if (ArbetsbladsLage *a = arbetsblad()) {
            a->start();
            a->SkrivutValPanel->hide();
        }
        // Words of another list begin a section of their own on the sheet.
        if (forra == DinaOrdLista)
            UtskriftNyRubrik = nyRubrik;
        namnruta->hide();
        Edit2->setEnabled(false);
        Edit2->clear();
        NyPost();
        return;
    }
    // In exercise mode the list gives way to the name box, filled with the last name used.
    Panel2->hide();
    Edit2->setEnabled(true);
    Edit2->setText(SpelarNamn[1]);
    namnruta->show();
    namnruta->raise();
    fokusera(Edit2);
    DinaOrdLage = SkriverNamn;
}

void TDinaOrd::Edit2Enter()
{
    // The name is cut to 20 characters, then the first word is fetched. The lamp button shows only
    // when the item cycle offers it.
    SpelarNamn[1] = kortad(Edit2->text(), 20);
    Edit1->show();
    Edit1->setEnabled(true);
    fokusera(Edit1);
    namnruta->hide();
    NyPost();
    lampknapp->setVisible(Postcykel::lampknappErbjuds());
    DinaOrdLage = Ovar;
    InstruktionsLabel->show();
}

// --- The item cycle -------------------------------------------------------------

void TDinaOrd::NyPost()
{
    // Does nothing until a list has loaded.
    if (ListaKlar != 1)
        return;
    m_cykel.nyPost();
    visaCykeln();

    bool ok = false;
    // Outside error rounds, the next random item is taken from the list's position, and a number
    // of 0 or less counts as a failed fetch. In an error round the item comes from the queue head,
    // and its number becomes SlumpPost.
    if (FelRunda == 0) {
        const qint32 post = NastaSlumpPost(DinaOrdPosition[lista()], lista());
        SlumpPost = quint16(post);
        ok = post > 0 && haemtaOrdPost(post);
    } else {
        ok = HaemtaPost(DinaOrdKoTa);
        if (ok)
            SlumpPost = quint16(DinaOrdFelPost);
    }
    // After a failed fetch the fields read empty, so nothing left from the previous word is shown.
    if (!ok)
        PostRad.clear();
    lampknapp->setEnabled(true);
    str_postarray(PostRad);
    if (OvningsLage == Ovning) {
        if (FelRunda != 0)
            UppDateraFelKvarRutan();
        else
            UppDateraResultatet();
    }

    FrageLabel1->clear();
    FrageLabel2->clear();
    SvarsLabel->clear();
    Edit1->clear();
    FrageLabel1->hide();
    // The answer is filled in every time but shown only on a worksheet.
    sattText(SvarsLabel, postFalt(2));
    SvarsLabel->setVisible(OvningsLage == Arbetsblad);
    const QString fraga = postFalt(1);
    // Splits the question into at most two lines across the screen width less three times the
    // label's x; for example, W 1024 and x 60 give 844 px.
    dela_mening(FrageLabel1->x(), skarmStorlek().width() - 3 * FrageLabel1->x(), fraga, 2, FrageLabel2->font());
    if (MeningsRader[2].isEmpty()) {
        sattText(FrageLabel2, fraga);
    } else {
        sattText(FrageLabel1, MeningsRader[1]);
        sattText(FrageLabel2, MeningsRader[2]);
        FrageLabel1->show();
    }
    FrageLabel2->show();
    // The empty fields are shown first, then the round ends.
    if (!ok) {
        hamtningMisslyckades();
        return;
    }

    if (OvningsLage == Ovning) {
        // Starts the clock for this word's points. On the first word the lamp button is offered
        // only while the lamp is off; later words put the focus in the answer box.
        Tidtagning(0, 2);
        Edit1->setEnabled(true);
        if (ForstaPost == 1) {
            ForstaPost = 0;
            lampknapp->setVisible(Postcykel::lampknappErbjuds() && LampaPa != 1);
        } else {
            fokusera(Edit1);
        }
        InstruktionsLabel->show();
    }
}

// The worksheet ignores a failed fetch. In exercise mode the item counter moves past the round's
// last item, capped at 0xFFFF for its quint16; for example, AntalPoster 20 gives 21.
void TDinaOrd::hamtningMisslyckades()
{
    // The item cannot be read (the list has gone): the round ends here
    // instead of asking an empty question.
    if (OvningsLage == Arbetsblad)
        return;
    Edit1->setEnabled(false);
    lampknapp->setEnabled(false);
    PostNummer = quint16(qMin<qint32>(AntalPoster + 1, 0xFFFF));
    visaRundansSlut();
}

// With lage 0 the call stores the start time and returns 0. Otherwise it stores the stop time and
// returns the elapsed time scaled by faktor[enhet]: 0 gives thousandths, 1 hundredths, 2 tenths, 3
// whole seconds. For example, 2.345 s with enhet 1 gives 235. enhet is clamped to 0..3.
qint32 TDinaOrd::Tidtagning(int lage, int enhet)
{
    const double avlasning = double(stoppurMs()) / 1000.0;
    if (lage == 0) {
        StartTid = avlasning;
        return 0;
    }
    StoppTid = avlasning;
    static const double faktor[] = {1000, 100, 10, 1};
    return qint32(qRound64((StoppTid - StartTid) * faktor[qBound(0, enhet, 3)]));
}

// The answer is checked against field 2, and field 1 is the question.
quint16 TDinaOrd::kontrollera(const QString &svar) const
{
    return svarstest(postFalt(2), svar, 1);
}

const Ovningsrunda::Felko &TDinaOrd::felko() const
{
    // The trainer's own queue of wrong words, numbered as the file's.
    struct DinaOrdKo : Ovningsrunda::Felko
    {
        void steg(qint32 lage) const override { HaemtaPost(lage); }
        qint32 antal() const override { return felAntal(); }
    };
    // A single static instance, so the returned reference stays valid after the call. steg fetches
    // a queue item and antal reads the current list's error count.
    static const DinaOrdKo ko;
    return ko;
}

void TDinaOrd::efterRakningen(bool ratt)
{
    // A right word outside an error round earns points by its time.
    if (!ratt || FelRunda != 0)
        return;
    // Stops the clock in hundredths. The points depend on the answer's length, that time and
    // whether the lamp was on.
    const qint32 t = Tidtagning(1, 1);
    DinaOrdPoang += ordPoang(int(postFalt(2).size()), t, LampaPa == 1);
}

void TDinaOrd::visaResultatet()
{
    if (FelRunda != 0)
        UppDateraFelKvarRutan();
    else
        UppDateraResultatet();
}

void TDinaOrd::Edit1Escape()
{
    lampknapp->setEnabled(false);
    Edit1->setEnabled(false);
    Panel2->hide();
    visaSlutpanelen();
}

// --- Result boxes -----------------------------------------------------------------

void TDinaOrd::UppDateraResultatet()
{
    Panel13->hide();
    DiagPanel1->show();
    DiagPanel1->raise();
    sattText(DiagLabel4, QStringLiteral("Richtig"));
    // The score is rounded for display. The item box reads "number/total", for example 5/20, and
    // both labels sit 8 px inside their shapes.
    DiagLabel5->setText(QString::number(qRound64(DinaOrdPoang)));
    DiagLabel3->setText(QString::number(PostNummer) + QLatin1Char('/') + QString::number(PosterPerOmgang));
    DiagLabel3->setGeometry(DiagShape2->x() + 8, DiagShape2->y() + skala(12), DiagShape2->width() - 16,
                            DiagLabel3->sizeHint().height());
    DiagLabel5->setGeometry(DiagShape4->x() + 8, DiagShape4->y() + skala(12), DiagShape4->width() - 16,
                            DiagLabel5->sizeHint().height());
    DiagLabel3->raise();
    DiagLabel5->raise();
    // Shows the list name again beside the result boxes.
    TestOverSkrift();
}

void TDinaOrd::UppDateraFelKvarRutan()
{
    DiagPanel1->hide();
    Panel13->show();
    Panel13->raise();
    Label17->setText(QString::number(felAntal()));
}

void TDinaOrd::TestOverSkrift()
{
    sattText(FilPanel, DinaOrdListNamn);
    placeraFilPanel();
}

void TDinaOrd::placeraFilPanel()
{
    const int M = Marginal;
    const QRect rubrik = OverskriftYtterShape->geometry();
    // On a worksheet, the panel's need is the name's width in its font plus the margin on both
    // sides. If that exceeds the room before the worksheet heading, the panel goes under the title
    // box instead; for example, a room of 300 px and a need of 340 px moves it under.
    if (OvningsLage == Arbetsblad) {
        // Beside the title box, before the worksheet heading; where the row
        // has no room for the name, under the title box, in the place of
        // the instruction line, which the worksheet does not show.
        const int vanster = rubrik.right() + 1 + M / 2;
        const QRect rad(vanster, rubrik.top(), SkrivutOverskriftShape1->x() - M / 2 - vanster, rubrik.height());
        const int behov = QFontMetrics(skaladArial(FilPanelPixlar)).horizontalAdvance(FilPanel->text())
                          + 2 * FilPanel->margin();
        const QRect under(rubrik.left(), rubrik.bottom() + 1 + M / 2, width() - M - rubrik.left(),
                          FilPanel->sizeHint().height());
        const QRect ram = behov > rad.width() ? under : rad;
        FilPanel->move(ram.topLeft());
        passaEtikett(FilPanel, ram);
        return;
    }
    // Beside the result boxes, before the score squares.
    const int vanster = DiagPanel1->x() + DiagPanel1->width() + M;
    FilPanel->move(vanster, rubrik.top());
    passaEtikett(FilPanel, QRect(vanster, rubrik.top(), Aster1->x() - M / 2 - vanster, rubrik.height()));
}

// --- The round end and the end panel ----------------------------------------------

void TDinaOrd::Avslutning()
{
    InstruktionsLabel->hide();
    // Only a finished exercise round may go to the score table.
    if (OvningsLage == Ovning)
        Button3->setEnabled(true);
    BildPanelen->show();
    BildPanelen->raise();
    BildTextPanel->hide();
    visaBeloningsbild();
    visaRundansSlut();
}

void TDinaOrd::visaRundansSlut()
{
    Edit1->setEnabled(false);
    lampknapp->setEnabled(false);
    // Outside exercise mode the cycle opens the end panel itself.
    if (OvningsLage != Ovning) {
        m_cykel.oppnaSlutpanelen();
        visaCykeln();
        return;
    }
    visaSlutpanelen();
}

bool TDinaOrd::kanRattaFel() const
{
    return felAntal() > 0; // the trainer's own error queue
}

void TDinaOrd::lampanAterstalld(bool doljKnappen)
{
    // The lamp shape takes the button's place while the lamp is on. The button is hidden when
    // asked, or when the two share a geometry.
    lampknapp->setVisible(Postcykel::lampknappErbjuds());
    lampknapp->setEnabled(true);
    if (LampaPa == 1) {
        LampShape->show();
        LampShape->raise();
        // the lamp stands in the button's place
        if (doljKnappen || LampShape->geometry() == lampknapp->geometry())
            lampknapp->hide();
    } else {
        LampShape->hide();
    }
}

void TDinaOrd::Button1Click()
{
    BildPanelen->hide();
    // The error round of the exercises, over the trainer's own queue.
    if (!startaFelRunda(felko()))
        return;
    lampanAterstalld(true);
    DinaOrdPoang = 0;
    Button3->setEnabled(false); // the table takes the score of a finished round only
    Edit1->show();
    UppDateraFelKvarRutan();
    NyPost();
}

void TDinaOrd::Button2Click()
{
    BildPanelen->hide();
    if (!rundanSlut() && m_cykel.postBesvarad()) {
        // Esc came in the pause of a word: the round, an error round too,
        // goes on with the next word.
        NyPost();
    } else if (qint32(PostNummer) < AntalPoster) {
        // Esc in mid-round: the round goes on with the word on screen.
        m_cykel.fortsatt();
        visaCykeln();
        Edit1->setEnabled(true);
        fokusera(Edit1);
    } else {
        // Over, or Esc on its last word: a new round.
        m_cykel.fortsatt();
        visaCykeln();
        startaNyRunda();
        Edit1->setEnabled(true);
        DinaOrdPoang = 0;
        Button3->setEnabled(false);
        UppDateraResultatet();
        NyPost();
    }
    lampanAterstalld(false);
}

void TDinaOrd::TabelleClick()
{
    // Disabled first, so one round's score is entered into the table only once. The record is
    // filled before the table opens.
    Button3->setEnabled(false);
    RekordPost.Namn = SpelarNamn[1];
    RekordPost.Resultat = rekordResultat(DinaOrdPoang);
    TRekord_Visa();
    BildPanelen->show();
    setEnabled(true);
    // Focus goes to the error-round button when it is enabled, and to the restart button
    // otherwise.
    if (Button1->isEnabled())
        Button1->setFocus();
    else
        Button2->setFocus();
}

void TDinaOrd::Button4Click()
{
    stangFonstret();
}

// --- Lamp -----------------------------------------------------------------------

void TDinaOrd::LampknappClick()
{
    TSKRIV::LampknappClick();
    // The lamp takes its colour at once, for what is typed already; then
    // every change of the answer recolours it, as in the template.
    Edit1Change();
}

quint8 TDinaOrd::LampTillstand() const
{
    // Returns 0 when the lamp is off, 2 when it shows red, and 1 for any other colour.
    if (LampaPa != 1)
        return 0;
    return LampShape->brushColor() == kRed ? 2 : 1;
}

// --- Keys -------------------------------------------------------------------------

void TDinaOrd::fokusera(QWidget *w)
{
    // The answer box is enabled only while it stands on screen for a word,
    // the name box while the name is asked.
    if (w->isEnabled())
        w->setFocus();
}

bool TDinaOrd::fonstretsEscape()
{
    // Escape always counts as handled. In list choice it closes the window; in the name stage it
    // goes back to the list.
    switch (DinaOrdLage) {
    case ValjerLista:
        close();
        return true;
    case SkriverNamn:
        namnruta->hide();
        Panel2->show();
        Panel2->raise();
        ListBox1->setFocus();
        DinaOrdLage = ValjerLista;
        return true;
    default:
        // Esc is the end panel's "Abbrechen" while the panel shows; in
        // mid-round it shows the panel.
        if (m_cykel.slutpanelen())
            Button4Click();
        else if (OvningsLage == Ovning)
            avbrytRundan();
        return true;
    }
}

void TDinaOrd::flyttaListval(int steg)
{
    const int n = ListBox1->count();
    if (n == 0)
        return;
    // The row is clamped to the list; for example, Up on row 0 stays on 0. An empty list is left
    // alone.
    ListBox1->setCurrentRow(qBound(0, ListBox1->currentRow() + steg, n - 1));
}

bool TDinaOrd::eventFilter(QObject *o, QEvent *e)
{
    // Only key presses are handled here.
    if (e->type() != QEvent::KeyPress)
        return TSKRIV::eventFilter(o, e);
    auto *k = static_cast<QKeyEvent *>(e);
    if (o == Edit1) {
        // Once the round is over, every key in the answer box is swallowed and the box and lamp
        // are disabled.
        if (rundanSlut()) {
            // The round is over: the box takes no more answers.
            lampknapp->setEnabled(false);
            Edit1->setEnabled(false);
            Timer1->setInterval(0);
            return true;
        }
        if (arEnter(k)) {
            Edit1Enter();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            Edit1Escape();
            return true;
        }
        return TSKRIV::eventFilter(o, e); // German letters
    }
    // Enter on the list is consumed even when no row is current.
    if (o == ListBox1 && arEnter(k)) {
        if (ListBox1->currentItem())
            ListBox1Val();
        return true;
    }
    if (o == Edit2 && arEnter(k)) {
        Edit2Enter();
        return true;
    }
    if (k->key() == Qt::Key_Escape && (o == ListBox1 || o == Edit2))
        return fonstretsEscape();
    // Worksheet mode: Up and Down choose the list, except on the count panel.
    if (OvningsLage == Arbetsblad && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) && arbetsblad()
        && !arbetsblad()->visar(arbetsblad()->SkrivutAntalPanel) && o != ListBox1) {
        flyttaListval(k->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return TSKRIV::eventFilter(o, e);
}

void TDinaOrd::keyPressEvent(QKeyEvent *e)
{
    // Every key is accepted, so none reach the parent widget. Space during a pause goes to the
    // item cycle.
    e->accept();
    if (e->key() == Qt::Key_Space && m_cykel.pausPagar()) {
        m_cykel.mellanslag();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        fonstretsEscape();
        return;
    }
    // On a worksheet, Up and Down move the list choice unless the count panel shows; other keys go
    // to the worksheet.
    if (OvningsLage == Arbetsblad && arbetsblad()) {
        if ((e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && !arbetsblad()->visar(arbetsblad()->SkrivutAntalPanel))
            flyttaListval(e->key() == Qt::Key_Up ? -1 : 1);
        else
            arbetsblad()->tangent(e);
    }
}

// --- Worksheet ----------------------------------------------------------------------

QList<TUtskrift::Rad> TDinaOrd::arbetsbladAvsnitt()
{
    // Each call numbers a new section. Each row pairs the sheet's text with the answer key's text,
    // which for the heading adds ". Facit.".
    ++UtskriftAvsnitt;
    const QString rubrik = QString::number(UtskriftAvsnitt) + QStringLiteral(".  Ordförrådet ---") + DinaOrdListNamn;
    const QString instruktion = QStringLiteral("     Översätt följande ord:");
    return {{TUtskrift::RadKlass::Rubrik, rubrik, rubrik + QStringLiteral(". Facit.")},
            {TUtskrift::RadKlass::Fortsattning, instruktion, instruktion}};
}

QList<TUtskrift::Rad> TDinaOrd::arbetsbladUppgift(const QString &prefix, bool franKlart)
{
    // The question is split into at most two lines at 700 units from 20. A second line is indented
    // six blanks, and a writing line follows on the sheet while the answer key gets the answer
    // after seven blanks.
    dela_mening(20, 700, postFalt(1), 2);
    QList<TUtskrift::Rad> rader{{TUtskrift::RadKlass::Uppgift, prefix + MeningsRader[1], prefix + MeningsRader[1]}};
    if (!MeningsRader[2].isEmpty()) {
        const QString andra = QStringLiteral("      ") + MeningsRader[2];
        rader.append({TUtskrift::RadKlass::Fortsattning, andra, andra});
    }
    rader.append({TUtskrift::RadKlass::Fortsattning, ArbetsbladsLage::skrivLinje(franKlart ? 36 : 37),
                  QString(7, QLatin1Char(' ')) + TUtskrift::UtSkriftSvar(postFalt(2))});
    return rader;
}

qint32 TDinaOrd::arbetsbladPostAntal() const
{
    // A list index outside 1 to MaxListor has no items.
    return lista() >= 1 && lista() <= MaxListor ? DinaOrdAntal[lista()] : 0;
}

void TDinaOrd::arbetsbladNastaPost()
{
    NyPost();
}

void TDinaOrd_Visa()
{
    // FormCreate fills the list choice before the window is shown modally.
    TDinaOrd w;
    w.FormCreate();
    w.exec();
}
