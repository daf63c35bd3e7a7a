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
        if (!w || w == panel || w->isWindow())
            continue;
        if (tackt) {
            if (w->isEnabled() && panel->geometry().contains(w->geometry())) {
                w->setEnabled(false);
                w->setProperty(kTacktAv, true);
            }
        } else if (w->property(kTacktAv).toBool()) {
            w->setProperty(kTacktAv, QVariant());
            w->setEnabled(true);
        }
    }
}
