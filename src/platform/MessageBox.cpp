/*
 * Shows a message, either by handing the request to an installed handler or by building a modal
 * QMessageBox with Swedish button captions. When a screen font has been set, it also sizes the
 * box, its buttons and its icon to that font. The short helpers each fill in a Request:
 * Information, Warning and Error get a lone OK, and askYesNo gets Yes and No.
 */
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// A function-local static is built on first use, so setting a handler before main or during static
// initialisation still finds it constructed.
MessageBox::Handler &handler()
{
    static MessageBox::Handler h;
    return h;
}

// Empty until the screen's font is set.
std::optional<QFont> &egenFont()
{
    static std::optional<QFont> f;
    return f;
}

QStyle::StandardPixmap ikonFor(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical: return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

namespace MessageBox {

void setHandler(Handler h)
{
    handler() = std::move(h);
}

Handler currentHandler()
{
    return handler();
}

void setTextFont(const QFont &font)
{
    egenFont() = font;
}

QFont textFont()
{
    // Until setTextFont has been called, this falls back to the application's font for QMessageBox
    // widgets.
    return egenFont().value_or(QApplication::font("QMessageBox"));
}

QMessageBox::StandardButton show(const Request &r)
{
    // Once a handler is set, it gives every answer and no box is built at all.
    if (handler())
        return handler()(r);
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (r.kind) {
    case Kind::Information: icon = QMessageBox::Information; break;
    case Kind::Warning: icon = QMessageBox::Warning; break;
    case Kind::Error: icon = QMessageBox::Critical; break;
    case Kind::Question: icon = QMessageBox::Question; break;
    }
    // The box is parented to the active window, and an empty title becomes the program's name.
    QMessageBox box(icon, r.title.isEmpty() ? QStringLiteral("Varmiko") : r.title, r.text, r.buttons,
                    QApplication::activeWindow());
    // The boxes speak Swedish whatever translations the system carries (Qt's
    // own texts for these buttons are missing from some distributions).
    const std::pair<QMessageBox::StandardButton, const char *> svenska[] = {
        {QMessageBox::Ok, "OK"}, {QMessageBox::Yes, "&Ja"}, {QMessageBox::No, "&Nej"}, {QMessageBox::Cancel, "Avbryt"}};
    for (const auto &[knapp, text] : svenska)
        if (QAbstractButton *b = box.button(knapp))
            b->setText(QString::fromUtf8(text));
    if (r.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(r.defaultButton);
    if (egenFont()) {
        box.setFont(*egenFont());
        // The buttons as large as their captions in the screen's font, with
        // room round them (the style's own least width is for small text).
        const QFontMetrics fm(*egenFont());
        for (QAbstractButton *b : box.buttons()) {
            // The '&' marks a keyboard shortcut and is not drawn, so it is left out when
            // measuring. Removing it from a copy leaves the caption itself intact.
            const QString text = QString(b->text()).remove(QLatin1Char('&'));
            // With a font 20 px high, "Avbryt" at 60 px advance needs max(hint, 60+40, 60) = 100
            // px wide and at least 30 px high.
            b->setMinimumSize(std::max({b->sizeHint().width(), fm.horizontalAdvance(text) + 2 * fm.height(),
                                        3 * fm.height()}),
                              std::max(b->sizeHint().height(), fm.height() * 3 / 2));
        }
        if (icon != QMessageBox::NoIcon) {
            const int sida = 2 * QFontMetrics(*egenFont()).height();
            // The style may hold the picture only at its own small size.
            const QPixmap bild = box.style()->standardIcon(ikonFor(icon), nullptr, &box).pixmap(sida, sida);
            // A pixmap already as tall as sida is kept as it is; only a smaller one is scaled up.
            box.setIconPixmap(bild.height() >= sida
                                  ? bild
                                  : bild.scaled(sida, sida, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void showMessage(const QString &text)
{
    show({Kind::Information, text, {}, QMessageBox::Ok, QMessageBox::Ok});
}

void information(const QString &text)
{
    show({Kind::Information, text, {}, QMessageBox::Ok, QMessageBox::Ok});
}

void warning(const QString &text)
{
    show({Kind::Warning, text, {}, QMessageBox::Ok, QMessageBox::Ok});
}

void error(const QString &text)
{
    show({Kind::Error, text, {}, QMessageBox::Ok, QMessageBox::Ok});
}

bool askYesNo(const QString &text, const QString &title)
{
    // No is the default button, so Enter answers No. Any answer other than Yes gives false.
    return show({Kind::Question, text, title, QMessageBox::Yes | QMessageBox::No, QMessageBox::No})
           == QMessageBox::Yes;
}

} // namespace MessageBox
