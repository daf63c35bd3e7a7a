/*
 * Disables the sibling widgets that a panel's geometry wholly contains while it is tacked, tagging
 * each with the panel in a dynamic property, and on untacking enables only the widgets tagged with
 * that same panel.
 */
#include "platform/PanelCover.h"

#include <QVariant>
#include <QWidget>

namespace {

const char *const kTacktAv = "varmikoTacktAv";

} // namespace

void tackUnder(QWidget *panel, bool tackt)
{
    QWidget *foralder = panel->parentWidget();
    if (!foralder)
        return;
    for (QObject *o : foralder->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // A window's geometry is in screen coordinates, not its parent's, so the containment test
        // would not hold for it.
        if (!w || w == panel || w->isWindow())
            continue;
        // Each widget remembers the panel that disabled it.
        if (tackt) {
            if (w->isEnabled() && panel->geometry().contains(w->geometry())) {
                w->setEnabled(false);
                w->setProperty(kTacktAv, QVariant::fromValue(static_cast<QObject *>(panel)));
            }
        } else if (w->property(kTacktAv).value<QObject *>() == panel) {
            w->setProperty(kTacktAv, QVariant());
            w->setEnabled(true);
        }
    }
}
