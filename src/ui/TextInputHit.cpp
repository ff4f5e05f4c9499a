/*
 * Finds the text field or text view under a point, or holding a widget, inside a view.
 */
#include "ui/TextInputHit.h"

#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QWidget>

namespace ui {

QWidget* textInputAt(QWidget* view, const QPoint& position) {
    return view ? textInputHolding(view, view->childAt(position)) : nullptr;
}

QWidget* textInputHolding(QWidget* view, QWidget* widget) {
    // The view itself and any widget outside it yield none, so the climb stops before the view.
    if (!view || !widget || !view->isAncestorOf(widget))
        return nullptr;
    for (QWidget* w = widget; w && w != view; w = w->parentWidget())
        if (qobject_cast<TextField*>(w) || qobject_cast<TextView*>(w))
            return w;
    return nullptr;
}

} // namespace ui
