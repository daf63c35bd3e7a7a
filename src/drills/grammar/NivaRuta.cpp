/*
 * Draws a level box: a yellow rounded frame holding a navy inner box with a heading and a level
 * number, and a progress bar to the right of the inner box. The constructor builds the pieces at a
 * size scaled by a percentage and shows level 1. RitaNivRutan then lays them out against the
 * frame's current geometry, and visaNiva, sattProgress and sattMaxValue change the number and the
 * bar. m_siffra decides whether the number sits at the inner box's bottom or in its lower half,
 * and the heading moves to match.
 */
#include "drills/grammar/NivaRuta.h"

#include "frame/scale.h"
#include "platform/Farger.h"
#include "platform/ShapeWidget.h"

#include <QLabel>
#include <QProgressBar>

NivaRuta::NivaRuta(const QString &rubrik, Siffra siffra, int skalning, QWidget *parent)
    : QFrame(parent)
    , m_siffra(siffra)
{
    setObjectName(QStringLiteral("NivPanel"));
    // skalning is a percentage: at 150 a width of 300 becomes 450, and at 80 it becomes 240.
    auto skala = [skalning](int px) { return px * skalning / 100; };
    resize(skala(300), skala(110));
    NivYtterShape = new ShapeWidget(ShapeWidget::Form::RoundRect, this);
    NivYtterShape->setObjectName(QStringLiteral("NivYtterShape"));
    NivYtterShape->setBrushColor(kYellow);
    NivYtterShape->setGeometry(0, 0, width(), height());
    NivInnerShape = new ShapeWidget(ShapeWidget::Form::RoundRect, this);
    NivInnerShape->setObjectName(QStringLiteral("NivInnerShape"));
    NivInnerShape->setBrushColor(kNavy);
    NivInnerShape->setGeometry(skala(6), skala(6), skala(110), height() - skala(12));

    auto etikett = [&](const char *namn, int px) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(namn));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(qMax(1, skala(px)));
        f.setBold(true);
        l->setFont(f);
        textfarg(l, kYellow);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    NivLabel1 = etikett("NivLabel1", 23);
    NivLabel1->setText(rubrik);
    NivLabel1->adjustSize();
    NivLabel2 = etikett("NivLabel2", 23);

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setTextVisible(false);
    // A range of 0 to 1 keeps the bar valid until sattMaxValue sets the real maximum; at value 0
    // it shows empty.
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);
    Gauge1->setStyleSheet(QStringLiteral("QProgressBar { background: navy; border: 0px; }"
                                         "QProgressBar::chunk { background: aqua; }"));
    visaNiva(1, 0);
}

void NivaRuta::RitaNivRutan(bool visa)
{
    // The inner box is put back 6 pixels inside the frame on the left, top and bottom, keeping its
    // width, so the layout follows a moved or resized frame.
    const QRect y = NivYtterShape->geometry();
    NivInnerShape->setGeometry(y.left() + 6, y.top() + 6, NivInnerShape->width(), y.height() - 12);
    const QRect i = NivInnerShape->geometry();
    // The bar keeps the inner box's 6 pixels from the frame's edge on the
    // right as well, also in the frame's rounded corners.
    const int hoger = y.right() - 6 - NivYtterShape->indrag(i.top() - y.top());
    // The bar starts 12 pixels right of the inner box and is at least 8 pixels wide, even when the
    // frame leaves less room.
    Gauge1->setGeometry(i.right() + 1 + 12, i.top(), qMax(8, hoger - (i.right() + 12)), i.height());
    if (m_siffra == Siffra::Nederkant)
        NivLabel1->setGeometry(i.left(), i.top() + 2, i.width(), NivLabel1->height());
    else
        NivLabel1->setGeometry(i.left(), i.top() + (i.height() / 2 - NivLabel1->height()) / 2, i.width(),
                               NivLabel1->height());
    placeraSiffran();
    NivLabel1->raise();
    NivLabel2->raise();
    setVisible(visa);
}

void NivaRuta::visaNiva(qint32 niva, qint32 rad)
{
    static constexpr int storlek[] = {18, 24, 30};
    // Only rows 0 to 2 change the size (18, 24 or 30 points); any other row keeps the number's
    // current font.
    if (rad >= 0 && rad <= 2) {
        QFont f = NivLabel2->font();
        f.setPointSize(storlek[rad]);
        NivLabel2->setFont(f);
    }
    NivLabel2->setText(QString::number(niva));
    placeraSiffran();
    NivLabel2->repaint();
}

void NivaRuta::placeraSiffran()
{
    NivLabel2->adjustSize();
    const QRect i = NivInnerShape->geometry();
    const int h = NivLabel2->height();
    // Example with an inner box at top 6, height 98 and a number 30 high: Nederkant puts the
    // number at y 70, while the other case centres it in the lower half at 6 + 49 + 9 = 64.
    if (m_siffra == Siffra::Nederkant)
        NivLabel2->setGeometry(i.left() + 8, i.top() + i.height() - 4 - h, i.width() - 16, h);
    else
        NivLabel2->setGeometry(i.left(), i.top() + i.height() / 2 + (i.height() / 2 - h) / 2, i.width(), h);
}

void NivaRuta::sattProgress(qint32 progress)
{
    // A value outside the bar's range is clamped, so 7 on a 0..5 bar shows full.
    Gauge1->setValue(qBound(Gauge1->minimum(), progress, Gauge1->maximum()));
}

void NivaRuta::sattMaxValue(qint32 max)
{
    const int v = Gauge1->value();
    // A maximum below 1 becomes 1, and the old value is clamped to the new range: value 5 with a
    // new maximum of 3 shows 3.
    Gauge1->setRange(0, qMax(1, max));
    sattProgress(v);
}

QRect NivaRuta::ytterYta() const
{
    return QRect(pos() + NivYtterShape->pos(), NivYtterShape->size());
}
