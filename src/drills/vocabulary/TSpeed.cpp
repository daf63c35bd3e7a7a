/*
 * Runs a reading-speed drill in a frameless, maximized dialog. The pupil picks a numbered text
 * from a list, and its lines are drawn on the reading surface. After "Starta", Timer1 erases one
 * word per tick, at a pace set by the scroll bar. The Ordvandring built from the chosen lines
 * decides which word goes next and when a line ends; m_RitaX and m_RitaY follow where that word
 * was drawn. When the walk ends, both timers stop, a message gives the result and the list of
 * texts comes back for another round.
 */
#include "drills/vocabulary/TSpeed.h"

#include "drills/vocabulary/LasYta.h"
#include "frame/datafiles.h"
#include "frame/scale.h"
#include "platform/Clock.h"
#include "platform/DesignTimer.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

const QString TextFil = QStringLiteral("VRS61000.DAT");
// The same step spaces the lines when a text is drawn and moves the erasing down when a line ends,
// so both passes meet the same rows.
constexpr int Radsteg = 20; // design pixels, grown with the window

// Creates a named label whose text may be empty, to be filled later, as for Label8 to Label10.
QLabel *etikett(const char *namn, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(namn));
    return l;
}

} // namespace

TSpeed::TSpeed(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Speed"));
    setWindowTitle(QStringLiteral("Lästräning"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    fyllFarg(this, LasYta::silver());
    setFont(skaladArial(16, false));

    // Panel3 is the left column. Panel4 inside it holds the two buttons, the pace panel Panel5 and
    // the three statistics labels.
    Panel3 = upphojdPanel(this, QStringLiteral("Panel3"), LasYta::silver());
    Panel4 = upphojdPanel(Panel3, QStringLiteral("Panel4"), QColor(0, 128, 128));
    Button1 = new QPushButton(QStringLiteral("&Starta"), Panel4);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Avbryt"), Panel4);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Neither button may become the default, so Enter never presses one through the dialog.
    for (QPushButton *b : {Button1, Button2})
        b->setAutoDefault(false);
    Panel5 = upphojdPanel(Panel4, QStringLiteral("Panel5"), LasYta::silver());
    Label7 = etikett("Label7", QStringLiteral("Beräknad läshastighet"), Panel5);
    Label11 = etikett("Label11", QStringLiteral("120 ord / min"), Panel5);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, Panel5);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    // ordIntervall turns the bar's position, 1 to 900, into Timer1's interval. The starting 500 is
    // what the pace shows until the bar first moves.
    ScrollBar1->setRange(1, 900);
    ScrollBar1->setSingleStep(10);
    ScrollBar1->setValue(500);
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    // The filter reverses Left and Right for this bar; see eventFilter.
    ScrollBar1->installEventFilter(this);
    Label8 = etikett("Label8", QString(), Panel4);
    Label9 = etikett("Label9", QString(), Panel4);
    Label10 = etikett("Label10", QString(), Panel4);
    for (QLabel *l : {Label8, Label9, Label10}) {
        l->setFont(skaladArial(15));
        fargRoller(l, {QPalette::WindowText}, Qt::yellow);
    }
    Label1 = etikett("Label1", QString(), this);
    // Hidden, though Timer1Timer still writes each erased word into it.
    Label1->hide();

    PaintBox1 = new LasYta(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    // Panel1, with its list of texts, lies over the reading surface whenever no text is being
    // read.
    Panel1 = upphojdPanel(this, QStringLiteral("Panel1"), LasYta::silver());
    Panel2 = upphojdPanel(Panel1, QStringLiteral("Panel2"), LasYta::silver());
    Label2 = etikett("Label2", QStringLiteral("Lästräning"), Panel2);
    Label2->setFont(skaladArial(23));
    Label3 = etikett("Label3", QStringLiteral("Du ska nu få testa din läshastighet."), Panel2);
    Label4 = etikett("Label4", QStringLiteral("Du ska läsa högt och får bara göra något"), Panel2);
    Label5 = etikett("Label5", QStringLiteral("enstaka fel."), Panel2);
    Label6 = etikett("Label6", QStringLiteral("Välj en av texterna i listan."), Panel2);
    ListBox1 = new QListWidget(Panel2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->installEventFilter(this);

    Timer1 = new DesignTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new DesignTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));

    connect(Button1, &QPushButton::clicked, this, &TSpeed::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSpeed::Button2Click);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TSpeed::ScrollBar1Change);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TSpeed::ListBox1DblClick);
    connect(Timer1, &DesignTimer::timeout, this, &TSpeed::Timer1Timer);
    connect(Timer2, &DesignTimer::timeout, this, &TSpeed::Timer2Timer);

    // The layout must come before FormCreate, which only fills the list.
    layout();
    FormCreate();
}

void TSpeed::layout()
{
    const QSize skarm = skarmStorlek();
    const int W = skarm.width();
    const int H = skarm.height();
    resize(W, H);
    setWindowState(Qt::WindowMaximized);

    // Pixels of the layout at 100 %, grown as the exercise windows grow.
    const auto s = [](int px) { return skaladPixel(px); };
    // The column is a quarter of the screen, held between 230 and 320 at 100 %. For example, a
    // width of 1280 gives 320, and 800 gives 200, which is raised to 230.
    const int kolumn = qBound(s(230), W / 4, s(320));
    Panel3->setGeometry(0, 0, kolumn, H);
    Panel4->setGeometry(s(8), s(8), kolumn - s(16), H - s(16));
    const int inre = Panel4->width() - s(24);
    const int knapp = Button1->sizeHint().height();
    Button1->setGeometry(s(12), s(16), inre, knapp);
    Button2->setGeometry(s(12), s(16) + knapp + s(10), inre, knapp);
    const int rad = QFontMetrics(font()).height();
    int y = s(8);
    Label7->setGeometry(s(8), y, inre - s(16), rad);
    y += rad + s(4);
    Label11->setGeometry(s(8), y, inre - s(16), rad);
    y += rad + s(6);
    ScrollBar1->setGeometry(s(8), y, inre - s(16), qMax(ScrollBar1->sizeHint().height(), rad));
    y += ScrollBar1->height() + s(8);
    // Panel5's height is the running y, so the panel just fits its label, pace text and bar.
    Panel5->setGeometry(s(12), Button2->y() + knapp + s(24), inre, y);
    y = Panel5->y() + Panel5->height() + s(20);
    for (QLabel *l : {Label8, Label9, Label10}) {
        l->setGeometry(s(12), y, inre, QFontMetrics(l->font()).height() + s(2));
        y += l->height() + s(8);
    }

    PaintBox1->setGeometry(kolumn, 0, W - kolumn, H);
    PaintBox1->setFont(font());

    // The instruction panel is as wide as Label4's text plus margins, so the lines set under it
    // fit that width.
    const int bredd = s(16) + QFontMetrics(font()).horizontalAdvance(Label4->text()) + s(40);
    y = s(12);
    Label2->setGeometry(s(12), y, bredd - s(24), QFontMetrics(Label2->font()).height());
    y += Label2->height() + s(10);
    for (QLabel *l : {Label3, Label4, Label5, Label6}) {
        l->setGeometry(s(12), y, bredd - s(24), rad + s(2));
        y += rad + s(4);
    }
    y += s(8);
    ListBox1->setGeometry(s(12), y, s(120), qMin(s(200), H / 3));
    Panel2->setGeometry(s(8), s(8), bredd, ListBox1->y() + ListBox1->height() + s(12));
    Panel1->resize(Panel2->width() + s(16), Panel2->height() + s(16));
    // Panel1 is centred in the area right of the column and placed a third of the way down. qMax
    // keeps it on screen when it is larger than that area.
    Panel1->move(kolumn + qMax(0, (W - kolumn - Panel1->width()) / 2), qMax(0, (H - Panel1->height()) / 3));
    Panel1->raise();
}

void TSpeed::FormCreate()
{
    // "Starta" stays off until a text is chosen. This window treats an interval of 0 as a stopped
    // timer.
    Button1->setEnabled(false);
    Timer2->setInterval(0);
    m_LasSekunder = 0;
    ListBox1->clear();
    QStringList rader;
    // The file is read here only to count its texts; each number from 1 becomes a list row.
    lasTextfil(hittaDataFil(TextFil), rader);
    const int antal = textAntal(rader);
    for (int i = 1; i <= antal; ++i)
        ListBox1->addItem(QString::number(i));
}

void TSpeed::FormShow()
{
    Button1->setEnabled(false);
    Panel1->show();
    ListBox1->setFocus();
    // A current row is needed, because the list's Enter handling in eventFilter does nothing
    // without one.
    if (ListBox1->count() > 0 && !ListBox1->currentItem())
        ListBox1->setCurrentRow(0);
}

void TSpeed::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Only a show made by the program, such as exec, resets the window, not one that comes from
    // the window system.
    if (!e->spontaneous())
        FormShow();
}

void TSpeed::ListBox1DblClick()
{
    const QListWidgetItem *vald = ListBox1->currentItem();
    // The row's text is the text's number; with no current row it is 0.
    const int N = vald ? vald->text().toInt() : 0;
    m_RitaX = skaladPixel(10);
    m_RitaY = skaladPixel(10);
    // "Starta" is the way on: the list that had the focus goes away with
    // its panel, and Enter must not reach "Avbryt".
    Button1->setEnabled(true);
    Panel1->hide();
    Button1->setFocus();

    QStringList rader;
    lasTextfil(hittaDataFil(TextFil), rader);
    // The file is read again and only text N's lines are kept. They are drawn from the top-left
    // corner, one Radsteg apart.
    m_LasRader = lasText(rader, N);
    PaintBox1->rensa();
    for (const QString &r : std::as_const(m_LasRader)) {
        PaintBox1->skriv(m_RitaX, m_RitaY, r);
        m_RitaY += skaladPixel(Radsteg);
    }
    // The walk is built from the same lines. The pen returns to the first word because drawing
    // left m_RitaY below the last line.
    m_vandring = Ordvandring(m_LasRader);
    m_RitaX = skaladPixel(10);
    m_RitaY = skaladPixel(10);
    Statistik();
}

void TSpeed::SuddaOrd()
{
    m_vandring.SuddaOrd();
}

void TSpeed::Statistik()
{
    m_vandring.borjaOm();
    m_statistik = ::Statistik(m_LasRader);
    Label8->setText(ordText(m_statistik));
    Label9->setText(bokstavText(m_statistik));
    Label10->setText(snittText(m_statistik));
}

void TSpeed::ScrollBar1Change()
{
    const int intervall = ordIntervall(ScrollBar1->value());
    // A non-zero interval means a reading is under way, so the new pace takes effect at once.
    // Before "Starta", only the label changes.
    if (Timer1->interval() != 0)
        Timer1->setInterval(intervall);
    Label11->setText(taktText(intervall));
    // Repainted now, so the pace text follows the bar while it is being dragged.
    Label11->repaint();
}

void TSpeed::Button1Click()
{
    // Each start rewinds the walk and disables "Starta", so a run cannot be started twice.
    m_vandring.borjaOm();
    Button1->setEnabled(false);
    Timer1->setInterval(ordIntervall(ScrollBar1->value()));
    // Timer2 counts whole seconds into m_LasSekunder.
    Timer2->setInterval(1000);
    // Both times start equal, so a run that ends before any word goes still measures from this
    // moment.
    m_startMs = Clock::elapsedMs();
    m_sistaOrdMs = m_startMs;
    // The focus goes to the bar, so arrow keys change the pace while the pupil reads.
    ScrollBar1->setFocus();
}

void TSpeed::Timer2Timer()
{
    ++m_LasSekunder;
}

void TSpeed::Timer1Timer()
{
    if (m_vandring.slut()) {
        Timer1->setInterval(0);
        Timer2->setInterval(0);
        // The speed comes from the exact time up to the last word gone; whole
        // seconds would make 10.9 s of 109 words at 600 a minute read as 654.
        const qint64 slut = m_statistik.LasOrdAntal > 0 ? m_sistaOrdMs : Clock::elapsedMs();
        MessageBox::information(slutMeddelande(m_statistik.LasOrdAntal, slut - m_startMs));
        m_LasSekunder = 0;
        // The list returns for the next text, and "Starta" stays off until one is chosen.
        Panel1->show();
        Panel1->raise();
        Button1->setEnabled(false);
        ListBox1->setFocus();
        return;
    }
    // SuddaOrd advances the walk and sets SenasteOrd, so the time and the word below belong to
    // that step.
    SuddaOrd();
    m_sistaOrdMs = Clock::elapsedMs();
    const QString &ord = m_vandring.SenasteOrd;
    PaintBox1->sudda(m_RitaX, m_RitaY, ord);
    Label1->setText(ord);
    // The pen moves right by the erased word's width in the window's font, which is the reading
    // surface's font too.
    m_RitaX += QFontMetrics(font()).horizontalAdvance(ord);
    // At a line end, the pen goes back to the left margin and down one Radsteg.
    if (m_vandring.nyRad()) {
        m_RitaX = skaladPixel(10);
        m_RitaY += skaladPixel(Radsteg);
    }
}

void TSpeed::Button2Click()
{
    // The timers stop before the dialog closes, so no tick arrives after reject.
    Timer1->setInterval(0);
    Timer2->setInterval(0);
    reject();
}

void TSpeed::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        Button2Click();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept(); // no default button here
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TSpeed::eventFilter(QObject *o, QEvent *e)
{
    // A higher position is a faster pace and stands further right: Right
    // raises it and Left lowers it, as Down and Up, Page Down and Page Up,
    // End and Home do. (A scroll bar of its own moves the other way with
    // Left and Right, as if it scrolled a page.)
    if (o == ScrollBar1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Right || k == Qt::Key_Left) {
            ScrollBar1->triggerAction(k == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                         : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    // Enter in the list chooses the text, as a double-click does.
    if (o == ListBox1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        // Enter with no current row falls through to the normal handling.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && ListBox1->currentItem()) {
            ListBox1DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TSpeed::closeEvent(QCloseEvent *e)
{
    // Closed from outside (Alt+F4): as "&Avbryt".
    Timer1->setInterval(0);
    Timer2->setInterval(0);
    QDialog::closeEvent(e);
}

void TSpeed_Visa()
{
    // The dialog lives on the stack, with the active window as parent. exec keeps it modal, and it
    // is destroyed when the function returns.
    TSpeed Speed(QApplication::activeWindow());
    Speed.exec();
}
