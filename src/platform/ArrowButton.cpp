#include "platform/ArrowButton.h"

#include <QPainter>

#include <algorithm>

ArrowButton::ArrowButton(Qt::ArrowType riktning, QWidget *parent)
    : QToolButton(parent)
    , m_riktning(riktning)
{
    setArrowType(Qt::NoArrow);
}

QPolygon ArrowButton::pil() const
{
    // About two thirds as wide as the face, half as high as it is wide, and
    // never taller than three fifths of the face; an arrow to the left or
    // right the same turned on its side.
    const QRect r = rect();
    const bool liggande = m_riktning == Qt::LeftArrow || m_riktning == Qt::RightArrow;
    const int langs = liggande ? r.height() : r.width();
    const int tvars = liggande ? r.width() : r.height();
    const int bredd = std::max(4, std::min(langs * 2 / 3, tvars * 6 / 5));
    const int hojd = std::max(2, bredd / 2);
    if (liggande) {
        const int topp = r.center().y() - bredd / 2;
        const int vanster = r.center().x() - hojd / 2;
        if (m_riktning == Qt::RightArrow)
            return QPolygon({QPoint(vanster, topp), QPoint(vanster, topp + bredd),
                             QPoint(vanster + hojd, topp + bredd / 2)});
        return QPolygon({QPoint(vanster + hojd, topp), QPoint(vanster + hojd, topp + bredd),
                         QPoint(vanster, topp + bredd / 2)});
    }
    const int vanster = r.center().x() - bredd / 2;
    const int topp = r.center().y() - hojd / 2;
    if (m_riktning == Qt::DownArrow)
        return QPolygon({QPoint(vanster, topp), QPoint(vanster + bredd, topp), QPoint(vanster + bredd / 2, topp + hojd)});
    return QPolygon(
        {QPoint(vanster, topp + hojd), QPoint(vanster + bredd, topp + hojd), QPoint(vanster + bredd / 2, topp)});
}

void ArrowButton::paintEvent(QPaintEvent *e)
{
    QToolButton::paintEvent(e);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? QColor(Qt::black) : QColor(150, 150, 150));
    p.drawPolygon(pil());
}
