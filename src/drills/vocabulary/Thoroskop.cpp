/*
 * Shows a full-screen, frameless horoscope dialog: a zodiac picture with a list of signs over it,
 * a dotted marker and two symbol labels that follow the selected sign, and a close button. The
 * constructor builds every widget at a fixed size and wires the signals, then FormCreate places
 * them for the screen size and fills the list. Double-clicking a sign, or pressing Return in the
 * list, reads the horoscope file, picks lines for that sign in random order and shows them in a
 * text panel that covers the list. From that panel the user can print the text or open a side
 * panel with the word list; each panel's own button returns to the view beneath it.
 */
#include "drills/vocabulary/Thoroskop.h"

#include "drills/vocabulary/Kolumner.h"
#include "drills/vocabulary/Zodiakbild.h"
#include "frame/datafiles.h"
#include "frame/fields.h"
#include "frame/scale.h"
#include "platform/MessageBox.h"
#include "platform/PanelCover.h"
#include "platform/Printing.h"
#include "platform/ShapeWidget.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Both names are resolved through hittaDataFil each time they are read, so nothing is loaded at
// construction.
const QString HoroskopFil = QStringLiteral("VRS62000.DAT");
const QString OrdFil = QStringLiteral("VRS62000.ORD");

// Auto-default is off so that Return never presses a focused button; keyPressEvent also swallows
// Return. Width is the size hint plus 16 pixels, but at least 110: a hint of 80 gives 110, a hint
// of 120 gives 136.
QPushButton *knapp(const char *namn, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(namn));
    b->setAutoDefault(false);
    b->setFont(arial(15, true));
    b->resize(qMax(110, b->sizeHint().width() + 16), b->sizeHint().height() + 6);
    return b;
}

// Vertical scroll bar always on and no wrapping; Memo1 turns wrapping back on afterwards.
QPlainTextEdit *memo(const char *namn, QWidget *parent, int px)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(namn));
    m->setFont(arial(px, true));
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

// The message names the path as visadDataSokvag shows it, not the bare file name.
QString felaktig(const QString &namn)
{
    return QStringLiteral("Filen ") + visadDataSokvag(namn) + QStringLiteral(" finns inte eller är felaktig");
}

} // namespace

// Signals are connected before FormCreate runs, so layout and list filling happen with the
// handlers already in place.
Thoroskop::Thoroskop(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("horoskop"));
    setWindowTitle(QStringLiteral("Horoskop"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    fyllFarg(this, Qt::black);
    fargRoller(this, {QPalette::WindowText}, Qt::white);
    setFont(arial(15, true));

    Label1 = new QLabel(QStringLiteral("HOROSKOP"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(20, true));
    fargRoller(Label1, {QPalette::WindowText}, Qt::yellow);
    Label1->adjustSize();
    // Both symbol labels share one font and colour and are sized from that font's line height, 8
    // pixels wider and 4 taller, so any symbol fits.
    for (QLabel **l : {&Label2, &Label3}) {
        *l = new QLabel(this);
        (*l)->setFont(teckensnitt(QStringLiteral("DejaVu Sans"), 23, false));
        farg(*l, QPalette::WindowText, QColor(0, 255, 255));
        (*l)->setAlignment(Qt::AlignCenter);
        (*l)->resize(QFontMetrics((*l)->font()).height() + 8, QFontMetrics((*l)->font()).height() + 4);
    }
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));

    Bildyta = new QWidget(this);
    Bildyta->setObjectName(QStringLiteral("Bildyta"));
    // The container takes the picture's nominal size; ListBox3Click scales marker positions by the
    // picture's actual width against this size.
    Bildyta->resize(Zodiakbild::Bredd, Zodiakbild::Hojd);
    Image1 = new Zodiakbild(Bildyta);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The marker is one sign's box in size, drawn as a dotted cyan outline with no fill, and
    // ListBox3Click moves it over the selected sign.
    hrut = new ShapeWidget(ShapeWidget::Form::RoundRect, Bildyta);
    hrut->setObjectName(QStringLiteral("hrut"));
    hrut->setBrushStyle(Qt::NoBrush);
    hrut->setPenColor(QColor(0, 255, 255));
    hrut->setPenStyle(Qt::DotLine, 2);
    hrut->resize(Zodiakbild::RutBredd, Zodiakbild::RutHojd);
    // Clicks inside the marker reach the picture beneath it.
    hrut->setAttribute(Qt::WA_TransparentForMouseEvents);
    ListBox3 = new QListWidget(Bildyta);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    // Fixed position inside the picture container, so the list moves with the picture.
    ListBox3->setGeometry(148, 43, 361, 300);
    ListBox3->setFrameShape(QFrame::NoFrame);
    ListBox3->setFont(arial(20, true));
    QPalette lp = ListBox3->palette();
    lp.setColor(QPalette::Base, Qt::black);
    lp.setColor(QPalette::Text, Qt::yellow);
    ListBox3->setPalette(lp);
    // The filter lets Return in the list open the horoscope text (see eventFilter).
    ListBox3->installEventFilter(this);

    // This button belongs to the dialog, not to a panel, and closes the dialog.
    Button4 = knapp("Button4", QStringLiteral("&Abbrechen"), this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    fyllFarg(Panel1, QColor(0, 0, 64));
    // The memo fills the panel from 10 to 558 pixels down; the buttons go under it.
    Memo1 = memo("Memo1", Panel1, 22);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setGeometry(10, 10, 745, 548);
    Button3 = knapp("Button3", QStringLiteral("&Vokabeln"), Panel1);
    BitBtn1 = knapp("BitBtn1", QStringLiteral("&Drucken"), Panel1);
    Button1 = knapp("Button1", QStringLiteral("&Abbrechen"), Panel1);
    // Buttons in one row at y 568 with 20-pixel gaps: three buttons 110 wide stand at x 10, 140
    // and 270.
    int x = 10;
    for (QPushButton *b : {Button3, BitBtn1, Button1}) {
        b->move(x, 568);
        x += b->width() + 20;
    }
    // Panel height is the button row plus a 10-pixel margin below it.
    Panel1->resize(765, 568 + Button1->height() + 10);
    Panel1->hide();

    // The word-list frame gets its height in FormCreate and its width in MemoOrdLista, once the
    // words have been measured.
    ordlista = new QFrame(this);
    ordlista->setObjectName(QStringLiteral("ordlista"));
    ordlista->setFrameShape(QFrame::Panel);
    fyllFarg(ordlista, QColor(0, 0, 64));
    Memo2 = memo("Memo2", ordlista, 13);
    Memo2->setReadOnly(true);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Button2 = knapp("Button2", QStringLiteral("&Abbrechen"), ordlista);
    ordlista->hide();

    // Both labels stay hidden and serve only as font carriers for bredd: Testlabel has Memo2's
    // font (Arial 13 bold) and measures the word list, TestLabel2 measures the sign list.
    Testlabel = new QLabel(this);
    Testlabel->setObjectName(QStringLiteral("Testlabel"));
    Testlabel->setFont(arial(13, true));
    Testlabel->hide();
    TestLabel2 = new QLabel(this);
    TestLabel2->setObjectName(QStringLiteral("TestLabel2"));
    TestLabel2->setFont(teckensnitt(QStringLiteral("Times New Roman"), 13, true));
    TestLabel2->hide();

    connect(ListBox3, &QListWidget::currentRowChanged, this, &Thoroskop::ListBox3Click);
    connect(ListBox3, &QListWidget::itemDoubleClicked, this, &Thoroskop::ListBox3DblClick);
    connect(Image1, &Zodiakbild::MouseDown, this, &Thoroskop::Image1MouseDown);
    connect(Button1, &QPushButton::clicked, this, &Thoroskop::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Thoroskop::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Thoroskop::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Thoroskop::Button4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &Thoroskop::BitBtn1Click);

    FormCreate();
}

// Fractional width of the text in the label's font; the label need not be visible or even contain
// the text.
double Thoroskop::bredd(const QLabel *l, const QString &text) const
{
    return QFontMetricsF(l->font()).horizontalAdvance(text);
}

void Thoroskop::FormCreate()
{
    const QSize skarm = skarmStorlek();
    const int W = skarm.width();
    const int H = skarm.height();
    resize(W, H);
    setWindowState(Qt::WindowMaximized);

    // The heading is centred horizontally, 8 pixels from the top.
    Label1->move((W - Label1->width()) / 2, 8);
    // The panel is set in by one eighth of the free width and lies one and a half heading heights
    // down: on a 1280-wide screen a 765-wide panel starts at x 64.
    Panel1->move((W - Panel1->width()) / 8, Label1->y() + (Label1->height() * 3) / 2);
    // On a screen too low for the text panel, its text box gives up height,
    // so that the buttons under it stay on the screen.
    if (const int over = Panel1->y() + Panel1->height() + 4 - H; over > 0) {
        Memo1->resize(Memo1->width(), Memo1->height() - over);
        for (QPushButton *b : {Button3, BitBtn1, Button1})
            b->move(b->x(), b->y() - over);
        Panel1->resize(Panel1->width(), Panel1->height() - over);
    }
    // The word list shares the panel's top and height. Its button sits half a button width from
    // the left and a quarter button height above the bottom, and its memo fills the space above
    // it.
    ordlista->move(ordlista->x(), Panel1->y());
    ordlista->resize(ordlista->width(), Panel1->height());
    Button2->move(Button2->width() / 2, ordlista->height() - (Button2->height() * 5) / 4);
    Memo2->resize(Memo2->width(), ordlista->height() - (Button2->height() * 6) / 4 - 10);

    // The picture stands where the text will, the list over its middle, at
    // its own size; on a screen too low for it, it moves up under the
    // heading, which stays in front.
    Bildyta->move((W - Bildyta->width()) / 8, qMax(0, qMin(Panel1->y(), H - Bildyta->height())));
    for (QLabel *l : {Label1, Label2, Label3})
        l->raise();
    // These calls undo the disabling that Horoscoptext does.
    Image1->setEnabled(true);
    ListBox3->setEnabled(true);
    ListBox3->show();
    // Label2 stands two label widths to the left of the heading and Label3 one label width to the
    // right; both are centred on the heading's height.
    Label2->move(Label1->x() - 2 * Label2->width(), Label1->y() + (Label1->height() - Label2->height()) / 2);
    Label3->move(Label1->x() + Label1->width() + Label2->width(), Label2->y());
    // "Abbrechen" right of the picture, level with the foot of its lowest
    // signs; where there is no room beside it, in the picture's empty corner
    // at the bottom right, never across its edge.
    const QRect bild = Bildyta->geometry();
    const int hoger = bild.right() + 1 + 20;
    // Room to the right is needed for the whole button plus a 10-pixel screen margin.
    if (hoger + Button4->width() <= W - 10)
        Button4->move(hoger, qMin(bild.y() + 471 - Button4->height(), H - Button4->height() - 10));
    else
        Button4->move(bild.right() + 1 - Button4->width() - 10,
                      qMin(bild.bottom() + 1, H) - Button4->height() - 10);
    // Raised so that the fallback position inside the picture is not hidden by it.
    Button4->raise();

    // The width of a space in Memo2's font, used to pad each word out to the translation column.
    m_MellanslagBredd = qMax(1.0, bredd(Testlabel, QStringLiteral(" ")));
    StjLista();
}

void Thoroskop::paintEvent(QPaintEvent *)
{
    // The night sky of the picture fills the whole window.
    QPainter p(this);
    // The sky is centred on the picture's centre, so it lines up with the picture wherever
    // FormCreate put it.
    Zodiakbild::ritaHimmel(p, rect(), QRectF(Bildyta->geometry()).center());
}

void Thoroskop::StjLista()
{
    // The names and days are padded for another font; they are drawn in
    // columns of their own.
    if (!qobject_cast<KolumnDelegat *>(ListBox3->itemDelegate()))
        ListBox3->setItemDelegate(new KolumnDelegat(ListBox3));
    ListBox3->clear();
    ListBox3->addItems(::StjLista([this](const QString &t) { return bredd(TestLabel2, t); }));
}

// Always opens on the list with the first sign selected.
void Thoroskop::FormShow()
{
    Panel1->hide();
    ListBox3->setEnabled(true);
    ListBox3->setCurrentRow(0);
    // Called directly because setCurrentRow emits nothing when row 0 is already current.
    ListBox3Click();
    ListBox3->setFocus();
}

void Thoroskop::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Only show requests from the program reset the view, not shows the window system triggers,
    // such as restoring the window.
    if (!e->spontaneous())
        FormShow();
}

void Thoroskop::ListBox3Click()
{
    const int i = ListBox3->currentRow();
    // A row outside the signs, such as -1 after the list is cleared, hides the marker and both
    // symbols.
    if (i < 0 || i >= AntalTecken) {
        hrut->hide();
        Label2->hide();
        Label3->hide();
        return;
    }
    // The sign's place in picture pixels, on the picture as it is drawn.
    const qreal k = qreal(Image1->width()) / Zodiakbild::Bredd;
    // With the picture drawn at its nominal width, k is 1 and the marker lands exactly on
    // hrutPlats; at half that width every coordinate is halved.
    hrut->move(QPoint(qRound(hrutPlats(i).x() * k), qRound(hrutPlats(i).y() * k)));
    Label2->setText(teckenSymbol(i));
    Label3->setText(teckenSymbol(i));
    hrut->show();
    // The raise order keeps the marker above the picture and the list above the marker.
    hrut->raise();
    ListBox3->raise();
    Label2->show();
    Label3->show();
}

void Thoroskop::Image1MouseDown(int x, int y)
{
    const int i = teckenVidKlick(x, y);
    // A click that hits no sign keeps the current selection but still refreshes the marker.
    if (i >= 0)
        ListBox3->setCurrentRow(i);
    ListBox3Click();
}

void Thoroskop::ListBox3DblClick()
{
    // Refreshes the marker first, in case the double-click came before a row change was handled.
    ListBox3Click();
    Horoscoptext();
}

void Thoroskop::ListBox3KeyPress()
{
    Horoscoptext();
}

void Thoroskop::Horoscoptext()
{
    const int i = ListBox3->currentRow();
    if (i < 0 || i >= AntalTecken)
        return;
    // The sign's block of lines is put into a new random order, kept in m_HoroSlump, and
    // valdaRader picks the lines to show from that order.
    const TeckenRader r = teckenRader(i);
    m_HoroSlump = SlumpOrdning(r.forsta, r.sista);
    const QList<qint32> valda = valdaRader(m_HoroSlump);

    Memo1->clear();
    QStringList rader;
    // The file is read on every request. On failure Memo1 stays empty and the list stays in view.
    if (!lasHoroskopfil(hittaDataFil(HoroskopFil), rader)) {
        MessageBox::showMessage(felaktig(HoroskopFil));
        return;
    }
    QStringList text;
    if (!::Horoscoptext(rader, i, valda, text)) {
        // A file that ends before the sign's lines is no horoscope.
        MessageBox::showMessage(felaktig(HoroskopFil));
        return;
    }
    Memo1->setPlainText(text.join(QLatin1Char('\n')));
    // The list and the picture are disabled while the text is up, so clicks beneath the panel
    // cannot change the sign.
    ListBox3->hide();
    ListBox3->setEnabled(false);
    Image1->setEnabled(false);
    Memo1->show();
    Panel1->show();
    Panel1->raise();
    tackUnder(Panel1, true); // the window's own "Abbrechen" lies under it
    Button1->setFocus();
}

// Undoes what Horoscoptext showed and disabled; Memo1 keeps its text until the next sign is
// opened.
void Thoroskop::Button1Click()
{
    tackUnder(Panel1, false);
    Panel1->hide();
    Image1->setEnabled(true);
    ListBox3->show();
    ListBox3->setEnabled(true);
    ListBox3->setFocus();
}

void Thoroskop::Button3Click()
{
    if (!MemoOrdLista())
        return;
    // The text panel is disabled while the word list is open; Button2 enables it again.
    Panel1->setEnabled(false);
    ordlista->show();
    ordlista->raise();
    Button2->setFocus();
}

void Thoroskop::Button2Click()
{
    Panel1->setEnabled(true);
    ordlista->hide();
    Button1->setFocus();
}

// Reads the word file on every call and returns false after a message, so the caller opens
// nothing. The frame's final width fits the widest line.
bool Thoroskop::MemoOrdLista()
{
    QStringList rader;
    const QString fil = hittaDataFil(OrdFil);
    if (fil.isEmpty() || !TextFile::readLines(fil, rader)) {
        MessageBox::showMessage(felaktig(OrdFil));
        return false;
    }
    Memo2->clear();
    const QStringList lista =
        ::MemoOrdLista(rader, [this](const QString &t) { return bredd(Testlabel, t); }, m_MellanslagBredd);
    // A first width estimate, made before the translations are aligned.
    int bredast = 0;
    for (const QString &s : lista)
        bredast = qMax(bredast, qCeil(bredd(Testlabel, s)));
    Memo2->setPlainText(lista.join(QLatin1Char('\n')));
    // The translations stand in one column: each line's translation begins
    // where its word and padding end.
    QList<int> grans;
    // Lines and raw rows are paired by index, up to the shorter of the two. The boundary is the
    // line length minus the length of the row's field 2: a line "Hund    dog" of 11 characters
    // with field 2 "dog" gives 8.
    for (qsizetype i = 0; i < lista.size() && i < rader.size(); ++i) {
        str_postarray(rader[i]);
        grans << int(lista[i].size() - postFalt(2).size());
    }
    linjeraAndraKolumnen(Memo2, grans, OrdKolumn);
    // After alignment a line can be wider than measured before, so each block's laid-out first
    // line is measured as well.
    for (QTextBlock b = Memo2->document()->begin(); b.isValid(); b = b.next())
        if (b.layout() && b.layout()->lineCount() > 0)
            bredast = qMax(bredast, qCeil(b.layout()->lineAt(0).naturalTextWidth()));
    const int W = skarmStorlek().width();
    // The frame is the widest line plus 55 pixels and sits 20 pixels from the screen's right edge;
    // the memo is inset 10 pixels on each side.
    ordlista->resize(bredast + 55, ordlista->height());
    ordlista->move(W - ordlista->width() - 20, ordlista->y());
    Memo2->setGeometry(10, 10, ordlista->width() - 20, Memo2->height());
    return true;
}

void Thoroskop::BitBtn1Click()
{
    // Prints what the memo holds now, one sheet line per text line.
    const QStringList rader = Memo1->toPlainText().split(QLatin1Char('\n'));
    Printing::print(
        QStringLiteral("Varmiko - Horoskopet"),
        [&rader](Printing::Sheet &s) {
            // Title in Arial 20, then the lines in Arial 14, starting at y 40 and 7 units apart.
            s.setFont(QStringLiteral("Arial"), 20);
            s.text(20, 20, QStringLiteral("Varmiko - Horoskopet"));
            s.setFont(QStringLiteral("Arial"), 14);
            int y = 40;
            for (const QString &rad : rader) {
                s.text(20, y, rad);
                y += 7;
            }
        },
        this);
}

void Thoroskop::Button4Click()
{
    // reject ends exec in Thoroskop_Visa.
    reject();
}

void Thoroskop::keyPressEvent(QKeyEvent *e)
{
    // Escape closes the dialog through the same path as the button.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        Button4Click();
        return;
    }
    // Return and Enter are dropped here so that QDialog does not act on them; in the list they are
    // handled by eventFilter first.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Return or Enter in the list opens the horoscope and is consumed, so the dialog never sees it.
bool Thoroskop::eventFilter(QObject *o, QEvent *e)
{
    if (o == ListBox3 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ListBox3KeyPress();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Thoroskop_Visa()
{
    // Modal and on the stack: the dialog is destroyed when exec returns.
    Thoroskop horoskop(QApplication::activeWindow());
    horoskop.exec();
}
