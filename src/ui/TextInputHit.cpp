#include "ui/TextInputHit.h"

#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QWidget>

namespace ui {

QWidget* textInputAt(QWidget* view, const QPoint& position) {
    if (!view)
        return nullptr;
    for (QWidget* hit = view->childAt(position); hit && hit != view; hit = hit->parentWidget())
        if (qobject_cast<TextField*>(hit) || qobject_cast<TextView*>(hit))
            return hit;
    return nullptr;
}

} // namespace ui
