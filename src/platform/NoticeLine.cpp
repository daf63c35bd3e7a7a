/*
 * Puts a single label per window across its top and reuses it for each new text, styled as a bold
 * line in pale yellow. A filter on the window's resize events keeps the label as wide as the
 * window.
 */
#include "platform/NoticeLine.h"

#include "platform/MessageBox.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace {

// Across the top of its window, above everything else there.
void place(QLabel *line)
{
    const QWidget *window = line->parentWidget();
    // For a font 16 px high, the margin is 8. In a 400 px window, the line is then 384 px wide and
    // sits 4 px from the top.
    const int margin = line->fontMetrics().height() / 2;
    line->setFixedWidth(qMax(1, window->width() - 2 * margin));
    line->setFixedHeight(line->heightForWidth(line->width()));
    line->move(margin, margin / 2);
    line->raise();
}

// Keeps the line as wide as its window.
class Placing : public QObject
{
public:
    explicit Placing(QLabel *line)
        : QObject(line)
        , m_line(line)
    {
        // The filter object is a child of the line, so it is deleted together with it.
        line->parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_line->parentWidget() && e->type() == QEvent::Resize)
            place(m_line);
        // Returning false lets the window itself still handle its resize.
        return false;
    }

private:
    QLabel *m_line;
};

} // namespace

namespace NoticeLine {

QLabel *show(QWidget *window, const QString &text)
{
    // Only a direct child is looked up, so a second call replaces the text instead of adding
    // another line.
    auto *line = window->findChild<QLabel *>(QLatin1String(ObjectName), Qt::FindDirectChildrenOnly);
    if (!line) {
        line = new QLabel(window);
        line->setObjectName(QLatin1String(ObjectName));
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignCenter);
        line->setFocusPolicy(Qt::NoFocus);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setAutoFillBackground(true);
        QPalette p = line->palette();
        p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
        p.setColor(QPalette::WindowText, Qt::black);
        line->setPalette(p);
        line->setFrameStyle(QFrame::Box | QFrame::Plain);
        QFont f = MessageBox::textFont();
        f.setBold(true);
        line->setFont(f);
        new Placing(line);
    }
    line->setText(text);
    // This is placed again because the new text may wrap to a different height.
    place(line);
    line->show();
    return line;
}

void hide(QWidget *window)
{
    if (auto *line = window->findChild<QLabel *>(QLatin1String(ObjectName), Qt::FindDirectChildrenOnly))
        line->hide();
}

} // namespace NoticeLine
