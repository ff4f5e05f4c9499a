/*
 * Thin wrappers that show toasts and a busy indicator on a screen's widget.
 */
#include "core/ToastHelpers.h"

#include "ui/BusyIndicator.h"
#include "ui/Style.h"
#include "ui/Toast.h"
#include "ui/Window.h"

#include <QWidget>

void showToast(QWidget* view, const QString& message) {
    ui::Toast::show(view, message);
}

void showToastActivity(QWidget* view) {
    if (!view)
        return;
    ui::Window* key = ui::Window::keyWindow();
    QPoint centre;
    if (key && key->isAncestorOf(view))
        centre = view->mapFrom(key, QPoint(key->width() / 2, key->height() / 2));
    else
        centre = QPoint(int(ui::Style::screenWidth(view) / 2), int(ui::Style::screenHeight(view) / 2 - 64));
    ui::BusyIndicator::show(view, centre);
}

void hideToastActivity(QWidget* view) {
    ui::BusyIndicator::hide(view);
}
