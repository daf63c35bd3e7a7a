/*
 * Shows the manual as a full-screen, frameless white dialog, reading its text from a data file
 * found under PCPath or else CDPath, and prints either the whole manual or only the selected part.
 * The constructor builds the widgets and then calls FormCreate, which loads the file and places
 * everything; if no file can be read, m_oppen stays false and exec returns Rejected without ever
 * showing the window. Escape closes the dialog from the dialog itself and, through eventFilter,
 * from the memo and buttons that would otherwise hold the key. skrivUt lays the lines out in
 * millimetres and starts a new page once a line passes SidansSlut.
 */
#include "frame/TManual.h"
#include "frame/scale.h"

#include "frame/TRegelform.h"
#include "frame/vrsku1.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"
#include "platform/ProgramPath.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

// Gives the resolved path only when it names an existing file, and otherwise an empty string,
// which FormCreate takes to mean the file was not found.
QString manualfil(const QString &root)
{
    const QString p = ProgramPath::resolve(root, QStringLiteral("\\DATA\\VRSKMAN.TXT"));
    return !p.isEmpty() && QFileInfo(p).isFile() ? p : QString();
}

// Where the print loop starts a new page, in millimetres down.
constexpr int SidansSlut = 256;

} // namespace

TManual::TManual(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Manual"));
    setWindowTitle(QStringLiteral("Varmiko"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    fyllFarg(this, Qt::white);
    // Text and controls grow with the screen as the exercise windows do.
    setFont(skaladArial(18, false));
    resize(skarmStorlek());
    setWindowState(Qt::WindowMaximized);

    Label1 = new QLabel(QStringLiteral("Manual till Varmiko"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(arial(skaladPixel(47), true, true));
    textfarg(Label1, QColor(0, 0, 128));
    Label1->adjustSize();

    // Both memos share this setup; Memo2 stays hidden and only holds the selected text while it is
    // split into lines for printing.
    auto memo = [this](const char *namn) {
        auto *m = new QPlainTextEdit(this);
        m->setObjectName(QLatin1String(namn));
        m->setReadOnly(true);
        // The text can be selected with the keys as well as the mouse.
        m->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        fargRoller(m, {QPalette::Base}, Qt::white);
        return m;
    };
    Memo1 = memo("Memo1");
    Memo2 = memo("Memo2");
    Memo2->hide();

    auto knapp = [this](const char *namn, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(namn));
        // With auto-default off, a button does not become the dialog's default just by getting
        // focus, so Return does not press it.
        b->setAutoDefault(false);
        return b;
    };
    Button1 = knapp("Button1", QStringLiteral("Avbryt"));
    Button2 = knapp("Button2", QStringLiteral("Skriv ut"));
    Button3 = knapp("Button3", QStringLiteral("Skriv ut markerat"));
    Regelknapp = knapp("Regelknapp", QStringLiteral("Nya stavningsregler"));
    connect(Button1, &QPushButton::clicked, this, &TManual::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TManual::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TManual::Button3Click);
    connect(Regelknapp, &QPushButton::clicked, this, &TManual::RegelknappClick);

    // FormCreate has to run after every widget above exists, because it moves and sizes them all.
    FormCreate();
}

void TManual::FormCreate()
{
    // The installation copy wins; the CD copy is only looked for when the installation has none.
    QString fil = manualfil(PCPath);
    if (fil.isEmpty())
        fil = manualfil(CDPath);
    QStringList text;
    if (fil.isEmpty() || !TextFile::readLines(fil, text)) {
        // The path looked in last; an empty root is no root.
        const QString rot = CDPath.isEmpty() ? PCPath : CDPath;
        MessageBox::showMessage(QStringLiteral("Filen ") + ProgramPath::forWriting(rot + QStringLiteral("\\DATA\\VRSKMAN.TXT"))
                                + QStringLiteral(" finns inte eller är felaktig"));
        // m_oppen false is what makes exec return Rejected without showing the window.
        m_oppen = false;
        close();
        return;
    }
    m_oppen = true;
    m_rader.clear();
    // The two-space indent is kept in m_rader too, so a full printout is indented just as the
    // screen text is.
    for (const QString &rad : std::as_const(text))
        m_rader.append(QStringLiteral("  ") + rad);
    Memo1->setPlainText(m_rader.join(QLatin1Char('\n')));

    const QSize skarm = skarmStorlek();
    const int W = skarm.width();
    const int H = skarm.height();
    const int M = Marginal;
    // The title is centred across the screen, half its own height down from the top.
    Label1->move((W - Label1->width()) / 2, Label1->height() / 2);
    for (QPlainTextEdit *m : {Memo1, Memo2})
        m->setGeometry(2 * M, 3 * Label1->height(), W - 4 * M, H - 5 * Label1->height());

    // The four buttons are one width, that of the longest caption, in a row
    // centred on the screen; on a screen too narrow for that their captions
    // shrink to the room there is.
    int bredd = 0;
    int hojd = 0;
    for (QPushButton *b : {Button1, Button2, Button3, Regelknapp}) {
        bredd = std::max(bredd, b->sizeHint().width());
        hojd = std::max(hojd, b->sizeHint().height());
    }
    // Four buttons plus six margins, capped at the screen width less two margins; for example,
    // bredd 150 and M 10 give 660, but on a 600-pixel screen the row is 580.
    const int radBredd = std::min(4 * bredd + 6 * M, W - 2 * M);
    // The row's top sits one and a half button heights above the bottom, so half a button height
    // is left below it.
    const int top = H - (hojd * 3) / 2;
    knappRad({Button1, Button2, Button3, Regelknapp}, QRect((W - radBredd) / 2, top, radBredd, hojd), 2 * M, font());
    // Escape pressed while the memo or a button has focus reaches eventFilter first and closes the
    // dialog there.
    for (QWidget *w : {static_cast<QWidget *>(Memo1), static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button2),
                       static_cast<QWidget *>(Button3), static_cast<QWidget *>(Regelknapp)})
        w->installEventFilter(this);
    Memo1->setFocus();
}

void TManual::Button1Click()
{
    reject();
}

void TManual::Button2Click()
{
    // The whole manual, with its first line printed 10 mm down.
    skrivUt(m_rader, 10);
}

void TManual::Button3Click()
{
    // The selection itself, never through the clipboard.
    const QString markerat = Memo1->textCursor().selection().toPlainText();
    // Cleared first, so no earlier selection is left in Memo2 when this one is empty.
    Memo2->clear();
    if (markerat.isEmpty()) {
        MessageBox::information(QStringLiteral("Ingen text är markerad. Markera först det som ska skrivas ut."));
        return;
    }
    Memo2->setPlainText(markerat);
    // The text taken back from Memo2 is split at line breaks to give one print line per line.
    QStringList rader = Memo2->toPlainText().split(QLatin1Char('\n'));
    // A selection that ends at a line break has no further line.
    if (rader.size() > 1 && rader.last().isEmpty())
        rader.removeLast();
    // The selection starts higher on the page than the full manual, at 5 mm.
    skrivUt(rader, 5);
}

void TManual::RegelknappClick()
{
    // The button stays disabled for as long as TRegelform_Visa runs and is enabled again once it
    // returns.
    Regelknapp->setEnabled(false);
    TRegelform_Visa(63000);
    Regelknapp->setEnabled(true);
}

// Sets the sheet's font to 12 point, not bold, and writes the page number at 200, 2; because this
// changes the sheet's font, callers set their text font again afterwards.
void TManual::SkrivSidNr(Printing::Sheet &s, int sida)
{
    QFont f = s.font();
    f.setPointSize(12);
    f.setBold(false);
    s.setFont(f);
    s.text(200, 2, QString::number(sida));
}

void TManual::skrivUt(const QStringList &rader, int forstaY)
{
    // The loop below reads rader[0] before it tests the size, so an empty list must stop here.
    if (rader.isEmpty())
        return;
    Printing::print(
        QStringLiteral("Manual till Varmiko"),
        [&rader, forstaY](Printing::Sheet &s) {
            int sida = 1;
            s.setFont(QStringLiteral("Arial"), 12);
            SkrivSidNr(s, sida);
            s.setFont(QStringLiteral("Arial"), 12);
            // The line height is at least 1 mm, so y always moves down.
            const int h = std::max(1, s.yPixelToMm(s.textHeight(QStringLiteral("Hej"))));
            int y = forstaY;
            qsizetype i = 0;
            // Each line moves y down by h, is written at y, and is followed by a 1 mm gap; with h
            // 5 and forstaY 10, the lines stand at 15, 21, 27 and so on. After a page break, the
            // next line is written at 4 + h.
            do {
                y += h;
                s.text(15, y, rader[i]);
                y += 1;
                if (y > SidansSlut) {
                    // The line that crossed the end is printed again at the
                    // top of the next page.
                    --i;
                    ++sida;
                    s.newPage();
                    SkrivSidNr(s, sida);
                    s.setFont(QStringLiteral("Arial"), 12);
                    y = 4;
                }
                ++i;
            } while (i < rader.size());
        },
        this);
}

int TManual::exec()
{
    // When the manual could not be read, the dialog is never shown.
    if (!m_oppen)
        return QDialog::Rejected;
    return QDialog::exec();
}

void TManual::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TManual::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        reject();
        // Returning true stops the key press here, so the focused widget never sees it.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TManual_Visa()
{
    // A modal dialog on the stack, parented to the active window and destroyed when exec returns.
    TManual Manual(QApplication::activeWindow());
    Manual.exec();
}
