#pragma once

#include <QStringList>

class QWidget;

namespace ui {

// A short message in the middle of a view that goes away by itself. Server and user text are shown
// as plain text.
class Toast {
public:
    static constexpr double defaultSeconds = 2.0;

    // Does nothing without a view. A new toast on a view replaces the one it shows.
    static void show(QWidget* view, const QString& text, double seconds = defaultSeconds);

    // Test hooks: every toast text shown, in order.
    static QStringList history();
    static void clearHistory();
    // The toast a view shows now, or a null text.
    static QString showing(QWidget* view);
};

} // namespace ui
