/*
 * Shows a spinner box as a named direct child of the view; that child is the only record, so
 * finding it answers whether one shows. FocusStart is told when the box appears and when it goes.
 */
#include "ui/BusyIndicator.h"

#include "ui/ActivityIndicator.h"
#include "ui/FocusStart.h"

#include <QWidget>

namespace ui {
namespace {

const QString indicatorName = QStringLiteral("busyIndicator");

QWidget* findIndicator(QWidget* view) {
    // Only direct children count, so an indicator on a child view is separate.
    return view ? view->findChild<QWidget*>(indicatorName, Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void BusyIndicator::show(QWidget* view, QPoint centre) {
    if (!view || findIndicator(view))
        return;
    auto* box = new QWidget(view);
    box->setObjectName(indicatorName);
    box->setAttribute(Qt::WA_StyledBackground, true);
    box->setStyleSheet(QStringLiteral("#busyIndicator{background:rgba(0,0,0,204);border-radius:10px;}"));
    // With centre (200, 300) and boxSize 100 the box spans (150, 250) to (250, 350).
    box->setGeometry(centre.x() - boxSize / 2, centre.y() - boxSize / 2, boxSize, boxSize);
    auto* spinner = new ActivityIndicator(ActivityIndicator::Size::Large, box);
    spinner->setColor(Qt::white);
    spinner->move((boxSize - spinner->width()) / 2, (boxSize - spinner->height()) / 2);
    spinner->startAnimating();
    box->show();
    box->raise();
    FocusStart::coverCame(view);
}

void BusyIndicator::hide(QWidget* view) {
    if (QWidget* box = findIndicator(view)) {
        box->hide();
        // Clearing the name hides the box from findIndicator at once, so show can add a new one
        // before deleteLater runs.
        box->setObjectName(QString());
        box->deleteLater();
        FocusStart::returnToField(view);
    }
}

bool BusyIndicator::isShowing(QWidget* view) {
    return findIndicator(view) != nullptr;
}

} // namespace ui
