/*
 * Runs the "Rätsel lösen" puzzle: a story from the data file appears as rows of masked words
 * beside a column of names. The pupil uncovers the words either by dragging them from the word
 * bank onto their places or by typing guesses. m_pussel holds the story, the masks, what is solved
 * and the counts. The window mirrors it through visaPlats, OrdnaLabels and UpdateInfo after each
 * change. m_valjer switches between choosing a story on Panel4 and solving it.
 */
#include "drills/vocabulary/Tavsloj.h"

#include "drills/vocabulary/Ordbank.h"
#include "drills/vocabulary/Ordruta.h"
#include "frame/datafiles.h"
#include "frame/fields.h"
#include "frame/scale.h"
#include "frame/vrsku1.h"
#include "platform/Farger.h"
#include "platform/MessageBox.h"
#include "platform/ShapeWidget.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The file is read again on every call of lasFilen, both for the list of stories and for the
// chosen story.
const QString StoryFil = QStringLiteral("VRS63000.DAT");
// The rows' tops and the first word's left at 100 %, grown with the window.
constexpr int RadTopp[Avslojning::Rader] = {18, 45, 72, 99, 126, 153, 180};
// The name column ends 12 px before this left edge, with each name set right against it.
constexpr int ForstaVanster = 126;

// Shorthand for scaling a 100 % pixel value to the current window size.
int s(int px)
{
    return skaladPixel(px);
}

int radTopp(int r)
{
    return s(RadTopp[r]);
}

QLabel *etikett(const QString &text, QWidget *parent, const char *namn = nullptr)
{
    auto *l = new QLabel(text, parent);
    if (namn)
        l->setObjectName(QLatin1String(namn));
    l->adjustSize();
    return l;
}

} // namespace

Tavsloj::Tavsloj(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("avsloj"));
    setWindowTitle(QStringLiteral("Rätsel lösen"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    fyllFarg(this, QColor(128, 128, 128));
    setFont(skaladArial(16, false));
    // Accepting drops on the whole window lets a word dropped outside any place be taken and
    // thrown away by dropEvent.
    setAcceptDrops(true);

    const QSize skarm = skarmStorlek();
    const int W = skarm.width();
    const int H = skarm.height();
    resize(W, H);
    setWindowState(Qt::WindowMaximized);

    // The title in yellow over a black copy of itself, a shadow 2 px away.
    auto *skugga = etikett(QStringLiteral("Rätsel lösen"), this, "TitelSkugga");
    auto *titel = etikett(QStringLiteral("Rätsel lösen"), this, "Titel");
    for (QLabel *l : {skugga, titel}) {
        l->setFont(skaladArial(45));
        l->adjustSize();
    }
    fargRoller(skugga, {QPalette::WindowText}, Qt::black);
    fargRoller(titel, {QPalette::WindowText}, Qt::yellow);
    titel->move((W - titel->width()) / 2, s(6));
    skugga->move(titel->x() + s(2), titel->y() + s(2));
    for (int i = 0; i < 2; ++i) {
        auto *balk = new ShapeWidget(ShapeWidget::Form::Rectangle, this);
        balk->setObjectName(QStringLiteral("Balk%1").arg(i + 1));
        balk->setBrushColor(Qt::yellow);
        balk->setPenColor(Qt::yellow);
        // Each bar fills the space on one side of the title, leaving 30 px margins. For W 1280 and
        // a title 400 wide at 100 %, the title starts at 440 and each bar is 380 wide: the first
        // runs from 30, the second from 870 to 1250.
        const int bredd = qMax(s(20), (W - titel->width()) / 2 - s(60));
        balk->setGeometry(i == 0 ? s(30) : titel->x() + titel->width() + s(30),
                          titel->y() + titel->height() / 2 - s(4), bredd, s(8));
    }
    const int under = titel->y() + titel->height() + s(10);

    // The story: a name column and seven rows of seven word places.
    Panel1 = upphojdPanel(this, QStringLiteral("Panel1"), QColor(160, 160, 160));
    // The panel reaches 34 px below the last row's top, for example 180 + 34 = 214 at 100 %.
    Panel1->setGeometry(s(20), under, W - s(40), radTopp(Avslojning::Rader - 1) + s(34));
    // The space between the words takes no word.
    Panel1->setAcceptDrops(true);
    // Accepting drops on the panel makes drags stop here instead of reaching the window, which
    // accepts anything. The filter then refuses the drag, so the gaps show no drop target.
    Panel1->installEventFilter(this);
    for (int r = 1; r <= Avslojning::Rader; ++r) {
        auto *n = new QLabel(Panel1);
        n->setObjectName(QStringLiteral("namn%1").arg(r));
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        n->setFont(skaladArial(16));
        fargRoller(n, {QPalette::WindowText}, kNavy);
        // Names are stored from index 1, as namn[1] to namn[Rader].
        n->setGeometry(s(4), radTopp(r - 1), s(ForstaVanster - 12), QFontMetrics(n->font()).height());
        namn[r] = n;
    }
    for (int k = 1; k <= Avslojning::Platser; ++k) {
        auto *l = new Ordruta(k, Panel1);
        l->setObjectName(QStringLiteral("Label%1").arg(k));
        // Place k starts in row (k − 1) / OrdPerRad; with seven per row, place 8 opens row 1.
        // OrdnaLabels later spaces the places across the row.
        l->move(s(ForstaVanster), radTopp((k - 1) / Avslojning::OrdPerRad));
        // A word dropped on a place arrives here with that place's number and goes to utruta.
        connect(l, &Ordruta::slappt, this, &Tavsloj::utruta);
        Label[k] = l;
    }

    const int nere = Panel1->y() + Panel1->height() + s(14);
    // The bank fills the height left below the story, but is never less than 120.
    const int bankHojd = qMax(s(120), H - nere - s(30));

    ListBox1 = new Ordbank(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(s(20), nere, s(260), bankHojd);
    ListBox1->installEventFilter(this);

    Panel7 = upphojdPanel(this, QStringLiteral("Panel7"), QColor(160, 160, 160));
    auto *raten = etikett(QStringLiteral("Ein Wort raten"), Panel7);
    raten->move(s(12), s(10));
    Edit1 = new QLineEdit(Panel7);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(20);
    Edit1->setFont(skaladArial(20, false));
    fargRoller(Edit1, {QPalette::Text}, kNavy);
    Edit1->setGeometry(s(12), raten->y() + raten->height() + s(6), s(260), Edit1->sizeHint().height());
    Edit1->installEventFilter(this);
    Button1 = new QPushButton(QStringLiteral("Die Geschichte &sehen"), Panel7);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button1->setGeometry(s(12), Edit1->y() + Edit1->height() + s(12), s(260), Button1->sizeHint().height() + s(4));
    // Panel7 and the word bank share one corner; each mode shows only one of them.
    Panel7->setGeometry(s(20), nere, s(284), Button1->y() + Button1->height() + s(12));

    // Three figures, each in a navy box under its two-line caption.
    Statistik = new QFrame(this);
    Statistik->setObjectName(QStringLiteral("Statistik"));
    const struct
    {
        const char *namn;
        const char16_t *rad1;
        const char16_t *rad2;
        const char16_t *varde;
    } figurer[] = {{"Panel5", u"Richtige", u"Antworten", u"0 %"},
                   {"Panel6", u"Gelöste", u"Aufgaben", u"0 %"},
                   {"Panel8", u"Anzahl der", u"Versuche", u"0"}};
    int x = 0;
    for (const auto &f : figurer) {
        auto *rubrik = etikett(QString::fromUtf16(f.rad1) + QLatin1Char('\n') + QString::fromUtf16(f.rad2), Statistik);
        rubrik->setFont(skaladArial(16));
        fargRoller(rubrik, {QPalette::WindowText}, Qt::yellow);
        rubrik->setAlignment(Qt::AlignCenter);
        rubrik->setGeometry(x, 0, s(130), 2 * QFontMetrics(rubrik->font()).height() + s(4));
        auto *v = new QLabel(QString::fromUtf16(f.varde), Statistik);
        v->setObjectName(QLatin1String(f.namn));
        v->setFont(skaladArial(23));
        v->setAlignment(Qt::AlignCenter);
        fyllFarg(v, kNavy);
        fargRoller(v, {QPalette::WindowText}, Qt::yellow);
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        v->setGeometry(x + s(10), rubrik->height() + s(4), s(110), QFontMetrics(v->font()).height() + s(14));
        x += s(150);
        // namn[5] is the digit after "Panel", which tells which figure the value box is.
        if (f.namn[5] == '5')
            Panel5 = v;
        else if (f.namn[5] == '6')
            Panel6 = v;
        else
            Panel8 = v;
    }
    // The three figures take 3 × 150 = 450 at 100 %. They start at 330 unless the screen is
    // narrower; for example, W 700 moves them to 240 so they stay on screen.
    Statistik->setGeometry(qMin(s(330), W - x - s(10)), nere, x, Panel5->y() + Panel5->height() + s(4));

    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));
    // Kept hidden; utruta and Textkoll still write their results into it.
    status->hide();

    // The choice of story and of the kind of exercise.
    Panel4 = upphojdPanel(this, QStringLiteral("Panel4"), QColor(160, 160, 160));
    Label52 = etikett(QStringLiteral("Einen Text wählen"), Panel4, "Label52");
    Label52->setFont(skaladArial(16));
    Label52->adjustSize();
    Label52->move(s(16), s(12));
    ListBox2 = new QListWidget(Panel4);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setGeometry(s(16), Label52->y() + Label52->height() + s(8), s(110), s(200));
    ListBox2->installEventFilter(this);
    GroupBox1 = new QGroupBox(QStringLiteral("Art der Übung wählen"), Panel4);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    RadioButton1 = new QRadioButton(QStringLiteral("Wörter anklicken und an die\nrichtige Stelle setzen."), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("Die Wörter raten und\nschreiben."), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    // Dragging words is the default kind of exercise.
    RadioButton1->setChecked(true);
    RadioButton1->adjustSize();
    RadioButton2->adjustSize();
    const int gruppBredd = qMax(RadioButton1->width(), RadioButton2->width()) + s(30);
    RadioButton1->move(s(12), s(30));
    RadioButton2->move(s(12), RadioButton1->y() + RadioButton1->height() + s(14));
    GroupBox1->setGeometry(ListBox2->x() + ListBox2->width() + s(20), ListBox2->y(), gruppBredd,
                           RadioButton2->y() + RadioButton2->height() + s(14));
    Button2 = new QPushButton(QStringLiteral("&Abbrechen"), Panel4);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);
    // Button2's bottom lines up with the story list's bottom, 4 px above it.
    Button2->setGeometry(GroupBox1->x(), ListBox2->y() + ListBox2->height() - Button2->sizeHint().height() - s(4),
                         s(140), Button2->sizeHint().height() + s(4));
    Panel4->resize(GroupBox1->x() + GroupBox1->width() + s(16), ListBox2->y() + ListBox2->height() + s(16));
    // Panel4 is centred just below the title and raised above the story panel.
    Panel4->move((W - Panel4->width()) / 2, under + s(20));
    Panel4->raise();

    connect(ListBox2, &QListWidget::itemDoubleClicked, this, &Tavsloj::ListBox2DblClick);
    connect(Button1, &QPushButton::clicked, this, &Tavsloj::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tavsloj::Button2Click);
}

QStringList Tavsloj::lasFilen(bool *ok) const
{
    QStringList fil;
    QStringList rader;
    const bool las = TextFile::readLines(hittaDataFil(StoryFil), fil);
    // ok is optional and reports whether the file could be read at all; on failure, the list that
    // is returned is empty or partial.
    if (ok)
        *ok = las;
    for (const QString &r : std::as_const(fil))
        rader << (KrypteradeFiler == 1 && !r.isEmpty() ? dekryptrad(r) : r);
    return rader;
}

void Tavsloj::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Only a show made by the program resets the window to the choice of a story.
    if (!e->spontaneous())
        FormShow();
}

void Tavsloj::FormShow()
{
    Resett();
}

// Returns to the choice of a story: the story, the figures and both input panels are hidden, and
// the puzzle is cleared.
void Tavsloj::Resett()
{
    Panel1->hide();
    Statistik->hide();
    for (int r = 1; r <= Avslojning::Rader; ++r)
        namn[r]->hide();
    for (int k = 1; k <= Avslojning::Platser; ++k)
        Label[k]->hide();
    letastorys();
    ListBox1->clear();
    // The first story is selected so that Enter in the list can choose it at once.
    if (ListBox2->count() > 0)
        ListBox2->setCurrentRow(0);
    m_pussel.nollstall();
    // With the puzzle cleared, the figures show its zero counts.
    UpdateInfo();
    // Button1's caption is its state, so it must return to "sehen" here.
    Button1->setText(QStringLiteral("Die Geschichte &sehen"));
    Edit1->clear();
    ListBox1->hide();
    Panel7->hide();
    // While m_valjer is set, Esc closes the window instead of returning to the choice.
    m_valjer = true;
    Panel4->show();
    Panel4->raise();
    ListBox2->setFocus();
}

void Tavsloj::letastorys()
{
    ListBox2->clear();
    ListBox2->addItems(Avslojning::letastorys(lasFilen()));
}

void Tavsloj::ListBox2DblClick()
{
    Panel1->show();
    const QListWidgetItem *vald = ListBox2->currentItem();
    // The row's text is the story's number; with no current row it is 0.
    m_pussel.AvslojText = vald ? vald->text().toInt() : 0;
    m_valjer = false;
    Panel4->hide();
    Getwords();
    // The chosen kind of exercise decides which input is shown and gets the focus.
    if (RadioButton1->isChecked()) {
        Panel7->hide();
        ListBox1->show();
        ListBox1->setFocus();
    } else {
        Edit1->clear();
        Panel7->show();
        Edit1->setEnabled(true);
        Edit1->setFocus();
        ListBox1->hide();
    }
    Statistik->show();
    // The places' widths are right only after Getwords, so they are laid out last.
    OrdnaLabels();
}

void Tavsloj::visaPlats(int p, const QString &text)
{
    Ordruta *l = Label[p];
    l->setText(text);
    l->adjustSize();
    // A place that is already solved takes no more dropped words.
    l->setTarEmot(!m_pussel.lost(p));
    l->show();
}

void Tavsloj::Getwords()
{
    m_pussel.Getwords(lasFilen(), m_pussel.AvslojText);
    for (int r = 1; r <= Avslojning::Rader; ++r) {
        namn[r]->setText(m_pussel.namn(r));
        // Rows without a name hide their name label.
        namn[r]->setVisible(!m_pussel.namn(r).isEmpty());
    }
    for (int k = 1; k <= Avslojning::Platser; ++k) {
        if (m_pussel.harOrd(k)) {
            visaPlats(k, m_pussel.AvslojMask(k));
        } else {
            // Places the story does not use are emptied and hidden.
            Label[k]->clear();
            Label[k]->hide();
        }
    }
    fyllBanken();
}

void Tavsloj::fyllBanken()
{
    ListBox1->clear();
    ListBox1->addItems(m_pussel.ListBox1());
    // The first word is selected so that the bank has a current item.
    if (ListBox1->count() > 0)
        ListBox1->setCurrentRow(0);
}

void Tavsloj::OrdnaLabels()
{
    for (int r = 0; r < Avslojning::Rader; ++r) {
        // Row r starts at place r × OrdPerRad + 1: row 0 at place 1, row 1 at place 8.
        const int forsta = r * Avslojning::OrdPerRad + 1;
        Label[forsta]->move(s(ForstaVanster), radTopp(r));
        for (int k = forsta + 1; k < forsta + Avslojning::OrdPerRad; ++k)
            Label[k]->move(Label[k - 1]->x() + Label[k - 1]->width() + s(10), radTopp(r));
    }
}

void Tavsloj::utruta(int k, const QString &ord)
{
    // m_pussel decides whether the word belongs at place k and keeps the counts.
    const bool ratt = m_pussel.utruta(k, ord);
    status->setText(ratt ? QStringLiteral("Richtig!") : QStringLiteral("FEL!"));
    if (ratt) {
        // On a right answer, the place shows its new mask and the bank is rebuilt from the
        // puzzle's list.
        visaPlats(k, m_pussel.AvslojMask(k));
        Label[k]->repaint();
        fyllBanken();
    }
    // The figures are updated after every drop, right or wrong, and this may end the puzzle.
    UpdateInfo();
    OrdnaLabels();
}

void Tavsloj::Edit1KeyPress()
{
    const QString text = Edit1->text();
    // An empty guess or a lone hyphen is not checked and does not count as a try.
    if (text.isEmpty() || text == QStringLiteral("-"))
        return;
    Textkoll();
}

void Tavsloj::Textkoll()
{
    // The guess returns the places it solved, if any. Only numbers up to Platser are shown.
    const QList<int> losta = m_pussel.Textkoll(Edit1->text());
    for (int p : losta)
        if (p <= Avslojning::Platser)
            visaPlats(p, m_pussel.AvslojMask(p));
    if (!losta.isEmpty())
        status->setText(QString::number(losta.last()));
    OrdnaLabels();
    // The box is cleared after each guess, whether it was right or not.
    Edit1->clear();
    Edit1->repaint();
    Edit1->setFocus();
    UpdateInfo();
}

void Tavsloj::UpdateInfo()
{
    Panel5->setText(QString::number(m_pussel.rattProcent()) + QStringLiteral(" %"));
    Panel6->setText(QString::number(m_pussel.losProcent()) + QStringLiteral(" %"));
    Panel8->setText(QString::number(m_pussel.AvslojForsok));
    // Once the puzzle is solved, the inputs are hidden and the full layout stays visible until the
    // message is closed. Resett then returns to the choice.
    if (m_pussel.klar()) {
        ListBox1->hide();
        Panel7->hide();
        OrdnaLabels();
        MessageBox::information(QStringLiteral("Glückwunsch! Geschafft!"));
        Resett();
    }
}

void Tavsloj::VisaStory()
{
    for (int k = 1; k <= Avslojning::Platser; ++k)
        if (m_pussel.harOrd(k)) {
            // Every used place shows its whole word; HideStory puts the masks back.
            Label[k]->setText(m_pussel.AvslojOrd(k));
            Label[k]->adjustSize();
        }
}

void Tavsloj::HideStory()
{
    for (int k = 1; k <= Avslojning::Platser; ++k)
        if (m_pussel.harOrd(k)) {
            Label[k]->setText(m_pussel.AvslojMask(k));
            Label[k]->adjustSize();
        }
}

void Tavsloj::Button1Click()
{
    // The caption tells which way to toggle. Guessing is off while the story is visible.
    if (Button1->text() == QStringLiteral("Die Geschichte &sehen")) {
        Button1->setText(QStringLiteral("Die Geschichte &verdecken"));
        Edit1->setEnabled(false);
        VisaStory();
    } else {
        Button1->setText(QStringLiteral("Die Geschichte &sehen"));
        HideStory();
        Edit1->setEnabled(true);
        Edit1->setFocus();
    }
    OrdnaLabels();
}

void Tavsloj::Button2Click()
{
    reject();
}

void Tavsloj::escape()
{
    // Esc closes the window while a story is being chosen and otherwise goes back to that choice.
    if (m_valjer)
        Button2Click();
    else
        Resett();
}

void Tavsloj::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        escape();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The window and the word bank take a dragged word and do nothing with it.
void Tavsloj::dragEnterEvent(QDragEnterEvent *e)
{
    e->acceptProposedAction();
}

void Tavsloj::dragMoveEvent(QDragMoveEvent *e)
{
    e->acceptProposedAction();
}

void Tavsloj::dropEvent(QDropEvent *e)
{
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
}

bool Tavsloj::eventFilter(QObject *o, QEvent *e)
{
    // Drags over the gaps between places are refused and go no further.
    if (o == Panel1 && (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove || e->type() == QEvent::Drop)) {
        e->ignore();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (o == Edit1) {
                Edit1KeyPress();
                return true;
            }
            // Enter in the story list chooses a story, as a double-click does, but only when a row
            // is current.
            if (o == ListBox2 && ListBox2->currentItem()) {
                ListBox2DblClick();
                return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void Tavsloj_Visa()
{
    // The dialog lives on the stack and runs modally over the active window; it is destroyed when
    // the function returns.
    Tavsloj avsloj(QApplication::activeWindow());
    avsloj.exec();
}
