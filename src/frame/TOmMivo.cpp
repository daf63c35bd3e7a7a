/*
 * Shows the program's about screen as a full-screen, frameless dialog: a background picture
 * stretched over the screen, a title and credits centred on it, up to three pictures spread down
 * the left side, and a logo drawn in code at the right. Clicking the logo toggles a hidden panel
 * of program and contact details, and clicking the background hides that panel again; eventFilter
 * turns mouse presses on Image1 and Image2 into Image1Click and Image2Click. The credit labels
 * ignore the mouse, so clicks on them reach the background. m_panelVisas records whether the panel
 * is showing, 0 meaning hidden. Sizes go through skaladPixel, and the text extents found while
 * placing the credits decide how large the pictures and the logo can be.
 */
#include "frame/TOmMivo.h"
#include "frame/scale.h"

#include "frame/vrsku1.h"
#include "platform/Farger.h"
#include "platform/ProgramPath.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A picture of BILD, from the installation or else the CD; a null picture
// when neither has it.
QPixmap bild(const QString &namn)
{
    // Roots are tried in order; a file that exists but does not load as a picture lets the next
    // root be tried.
    for (const QString &rot : {PCPath, CDPath}) {
        const QString p = ProgramPath::resolve(rot, QStringLiteral("\\BILD\\") + namn);
        if (!p.isEmpty() && QFileInfo(p).isFile()) {
            QPixmap pm(p);
            if (!pm.isNull())
                return pm;
        }
    }
    return {};
}

// The maker's logo, drawn rather than read, so that it is always there to
// click; bredd pixels wide (150 at 100 %).
QPixmap logga(int bredd)
{
    // s maps a pixel size in the 150-wide design to the requested width; for example, bredd 300
    // gives a 300 x 140 picture and a 68-pixel font.
    const auto s = [bredd](int px) { return px * bredd / 150; };
    QPixmap pm(s(150), s(70));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::yellow, s(4)));
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(s(2), s(2), s(146), s(66)), s(14), s(14));
    p.setPen(Qt::yellow);
    p.setFont(arial(s(34), true, true));
    // The text is centred over the whole picture, inside the rounded frame.
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("MIVO"));
    return pm;
}

// The label is sized to its text at once, so callers can use its width to centre it.
QLabel *etikett(QWidget *parent, const char *namn, const QString &text, const QFont &font,
                const QColor &farg = kNavy)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(namn));
    l->setFont(font);
    textfarg(l, farg);
    // Clicks go through to the background picture below.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->adjustSize();
    return l;
}

} // namespace

TOmMivo::TOmMivo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OmMivo"));
    setWindowTitle(QStringLiteral("Varmiko"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    fyllFarg(this, QColor(192, 192, 192));
    setFont(skaladArial(14, false));
    resize(skarmStorlek());
    setWindowState(Qt::WindowMaximized);
    FormCreate();
}

void TOmMivo::FormCreate()
{
    const QSize skarm = skarmStorlek();
    const int W = skarm.width();
    const int H = skarm.height();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The background is stretched to cover the whole screen, whatever the picture's own size.
    Image1->setScaledContents(true);
    Image1->setGeometry(0, 0, W, H);
    const QPixmap bakgrund = bild(QStringLiteral("Vrska97.BMP"));
    if (!bakgrund.isNull())
        Image1->setPixmap(bakgrund);
    // Presses on the background come through eventFilter as Image1Click.
    Image1->installEventFilter(this);

    // Text and controls grow with the screen as the exercise windows do.
    const auto s = [](int px) { return skaladPixel(px); };
    Label1 = etikett(this, "Label1", QStringLiteral("Varmiko 1.2"), arial(s(36), true, true));
    Label1->move((W - Label1->width()) / 2, H / 14);

    // The credits: roles right-aligned to the middle, names to the right of it.
    const QList<QPair<QString, QString>> medverkande = {
        {QStringLiteral("Författare:"), QStringLiteral("MIVO:s författarlag")},
        {QStringLiteral("Programmerare:"), QStringLiteral("MIVO:s programmerare")},
        {QStringLiteral("Foto:"), QStringLiteral("MIVO:s bildarkiv")},
        {QStringLiteral("Tyska:"), QStringLiteral("MIVO:s tyskgranskare")},
        {QStringLiteral("Ljud:"), QStringLiteral("MIVO:s ljudstudio")},
    };
    const QFont kreditFont = skaladArial(17);
    // The credits begin H/16 below the title.
    int y = H / 14 + Label1->height() + H / 16;
    int rad = 1;
    // Where the text stands across, for the pictures beside it.
    int textVanster = Label1->x();
    int textHoger = Label1->x() + Label1->width();
    for (const auto &[roll, namn] : medverkande) {
        QLabel *r = etikett(this, qPrintable(QStringLiteral("RollLabel%1").arg(rad)), roll, kreditFont);
        QLabel *n = etikett(this, qPrintable(QStringLiteral("NamnLabel%1").arg(rad)), namn, kreditFont);
        // Each role ends s(10) left of the screen's centre, and each name starts s(10) right of
        // it.
        r->move(W / 2 - s(10) - r->width(), y);
        n->move(W / 2 + s(10), y);
        // textVanster and textHoger grow to the widest extent of all the text, which later bounds
        // both the side pictures and the logo.
        textVanster = std::min(textVanster, r->x());
        textHoger = std::max(textHoger, n->x() + n->width());
        // Rows are one and a half label heights apart.
        y += r->height() * 3 / 2;
        ++rad;
    }
    y += H / 20;
    QLabel *fran = etikett(this, "FranLabel", QStringLiteral("Ett program från"), kreditFont);
    fran->move((W - fran->width()) / 2, y);
    y += fran->height() + s(4);
    QLabel *makare = etikett(this, "MakareLabel", QStringLiteral("MIVO DATA, Orvinda"), skaladArial(24));
    makare->move((W - makare->width()) / 2, y);
    textVanster = std::min(textVanster, makare->x());
    textHoger = std::max(textHoger, makare->x() + makare->width());

    // The maker's pictures at the left, grown with the window as far as the
    // screen's height has room for them, spread evenly down the screen; a
    // picture that is not there takes no room.
    Image4 = new QLabel(this);
    Image5 = new QLabel(this);
    Image6 = new QLabel(this);
    const QStringList filer = {QStringLiteral("Mivo1.BMP"), QStringLiteral("Mivo2.BMP"), QStringLiteral("Mivo3.BMP")};
    const QList<QLabel *> bilder = {Image4, Image5, Image6};
    int summa = 0;
    for (int i = 0; i < 3; ++i) {
        QLabel *b = bilder[i];
        b->setObjectName(QStringLiteral("Image%1").arg(i + 4));
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QPixmap pm = bild(filer[i]);
        if (pm.isNull()) {
            // A missing picture keeps a size of 0 x 0, so it adds nothing to summa or bredast.
            b->resize(0, 0);
            b->hide();
        } else {
            b->setPixmap(pm);
            b->setScaledContents(true);
            b->resize(pm.size());
        }
        summa += b->height();
    }
    int bredast = 0;
    for (const QLabel *b : bilder)
        bredast = std::max(bredast, b->width());
    // The pictures grow by the smallest of three limits: the screen scaling, 90 % of the screen
    // height over their total height, and the room left of the text less three margins over the
    // widest picture; a limit falls back to 1.0 when there is no picture. For example, Skalning
    // 150, H 900, summa 400, textVanster 400, s(10) 15 and bredast 200 give min(1.5, 2.025,
    // 1.775), which is 1.5.
    const double storre = std::min({Skalning / 100.0, summa > 0 ? H * 0.9 / summa : 1.0,
                                    bredast > 0 ? double(textVanster - 3 * s(10)) / bredast : 1.0});
    // Pictures are only ever enlarged, never shrunk.
    if (storre > 1.0) {
        summa = 0;
        for (QLabel *b : bilder) {
            b->resize(qRound(b->width() * storre), qRound(b->height() * storre));
            summa += b->height();
        }
    }
    // Three pictures leave four equal gaps above, between and below them; H 900 with summa 600
    // gives gaps of 75, and hidden pictures count as zero height.
    const int q = (H - summa) / 4;
    Image4->move(s(10), q);
    Image5->move(s(10), 2 * q + Image4->height());
    Image6->move(s(10), 3 * q + Image4->height() + Image5->height());

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    // As large as the window's text, as far as the room right of the
    // credits allows.
    const int loggBredd = std::max(s(75), std::min(s(150), W - textHoger - 2 * std::max(s(10), W / 32)));
    Image2->setPixmap(logga(loggBredd));
    Image2->resize(Image2->pixmap().size());
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setToolTip(QStringLiteral("MIVO:s program"));
    // At the right, in the gap that the background's greetings leave for it
    // half way down.
    Image2->move(std::max(textHoger + s(10), W - Image2->width() - std::max(s(10), W / 32)),
                 H * 95 / 200 - Image2->height() / 2);
    Image2->installEventFilter(this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    fyllFarg(Panel1, QColor(0, 255, 0));
    auto *lager = new QVBoxLayout(Panel1);
    lager->setContentsMargins(s(24), s(16), s(24), s(16));
    auto rad2 = [this, lager](const char *namn, const QString &text, bool fet) {
        QLabel *l = etikett(Panel1, namn, text, skaladArial(17, fet), Qt::black);
        // Unlike the other labels, the panel's lines take mouse events themselves.
        l->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        lager->addWidget(l);
    };
    rad2("ProduktLabel", QStringLiteral("MIVO har producerat följande program:"), true);
    rad2("ProgramLabel1", QStringLiteral("    Tyska med MIVO (Varmiko)"), false);
    rad2("ProgramLabel2", QStringLiteral("    Engelska med MIVO"), false);
    rad2("ProgramLabel3", QStringLiteral("    Spanska med MIVO"), false);
    rad2("ProgramLabel4", QStringLiteral("    Matematik med MIVO"), false);
    lager->addSpacing(s(10));
    rad2("InfoLabel", QStringLiteral("Utförlig information om programmen finns på"), true);
    rad2("KontaktLabel1", QStringLiteral("    www.mivodata.example"), false);
    rad2("KontaktLabel2", QStringLiteral("    MIVO DATA, Box 000, 000 00 Orvinda"), false);
    rad2("KontaktLabel3", QStringLiteral("    E-post: info@mivodata.example"), false);
    Panel1->adjustSize();
    // Centred, but never over the logo that hides it again.
    Panel1->move(std::max(0, std::min((W - Panel1->width()) / 2, Image2->x() - Panel1->width() - s(10))),
                 (H - Panel1->height()) / 2);
    Panel1->hide();
    // The panel starts hidden, so the first click on the logo shows it.
    m_panelVisas = 0;

    Button1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    // The button is at least s(100) by s(30), or its size hint if that is larger.
    Button1->resize(Button1->sizeHint().expandedTo(QSize(s(100), s(30))));
    // Centred across the screen, with its top two button heights above the bottom.
    Button1->move((W - Button1->width()) / 2, H - Button1->height() * 2);
    connect(Button1, &QPushButton::clicked, this, &TOmMivo::Button1Click);
    Button1->setFocus();
}

void TOmMivo::Button1Click()
{
    reject();
}

void TOmMivo::Image1Click()
{
    Panel1->hide();
    // Resetting the flag means the next logo click shows the panel rather than hiding it.
    m_panelVisas = 0;
}

void TOmMivo::Image2Click()
{
    m_panelVisas = m_panelVisas ? 0 : 1;
    Panel1->setVisible(m_panelVisas != 0);
    // Raised so the panel lies above sibling widgets that were created after it.
    if (m_panelVisas)
        Panel1->raise();
}

void TOmMivo::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TOmMivo::eventFilter(QObject *o, QEvent *e)
{
    // Only presses on the logo and on the background are consumed; every other event goes on to
    // QDialog.
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == Image2) {
            Image2Click();
            return true;
        }
        if (o == Image1) {
            Image1Click();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TOmMivo_Visa()
{
    TOmMivo OmMivo(QApplication::activeWindow());
    OmMivo.exec();
}
