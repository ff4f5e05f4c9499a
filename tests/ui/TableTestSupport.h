#pragma once

#include "ui/TableView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

namespace tabletest {

// Delivers a mouse event to whatever widget of the list's (or grid's) viewport lies under `pos`,
// as a real touch would, so that it travels up through cells to the list.
inline void sendMouse(QAbstractScrollArea& table, QEvent::Type type, QPoint pos) {
    QWidget* viewport = table.viewport();
    QWidget* target = viewport->childAt(pos);
    if (!target)
        target = viewport;
    const QPointF local = target->mapFrom(viewport, pos);
    const QPointF global = viewport->mapToGlobal(QPointF(pos));
    const auto buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void tap(QAbstractScrollArea& table, QPoint pos) {
    sendMouse(table, QEvent::MouseButtonPress, pos);
    sendMouse(table, QEvent::MouseButtonRelease, pos);
}

// Press at `from`, move there in steps, release.
inline void drag(QAbstractScrollArea& table, QPoint from, QPoint to, int steps = 8) {
    sendMouse(table, QEvent::MouseButtonPress, from);
    for (int i = 1; i <= steps; ++i)
        sendMouse(table, QEvent::MouseMove, from + (to - from) * i / steps);
    sendMouse(table, QEvent::MouseButtonRelease, to);
}

// Centre of a row in viewport coordinates.
inline QPoint rowCentre(ui::TableView& table, const ui::IndexPath& path) {
    const QRectF rect = table.rectForRow(path);
    return QPoint(int(rect.center().x()), int(rect.center().y() - table.contentOffset().y()));
}

// Wheel turns towards the user at a point of a top-level widget, delivered as the window system
// delivers them: to the widget under the point, and on to its parents while none takes them.
inline void wheelDown(QWidget& top, QPoint pos, int notches = 1) {
    QWidget* target = top.childAt(pos);
    if (!target)
        target = &top;
    QWheelEvent wheel(target->mapFrom(&top, QPointF(pos)), top.mapToGlobal(QPointF(pos)), QPoint(),
                      QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

} // namespace tabletest
