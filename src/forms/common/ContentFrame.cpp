/*
 * Computes the screen's area below the navigation bar.
 */
#include "forms/common/ContentFrame.h"

#include "ui/PagedTabView.h"
#include "ui/ViewController.h"

QRect contentFrame(const ui::ViewController* screen) {
    const int top = ui::PagedTabView::frameBelowNavigationBar(screen).y();
    // A screen shorter than the bar's bottom gets a zero-height frame, never a negative one.
    return QRect(0, top, screen->width(), std::max(0, screen->height() - top));
}
