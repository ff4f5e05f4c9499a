#pragma once

#include <QPoint>

class QWidget;

namespace ui {

// A large white spinner on a dark rounded square, over a view while a request runs. A view shows at
// most one; it stays until hidden.
class BusyIndicator {
public:
    static constexpr int boxSize = 100;

    // Shows the indicator centred on `centre` (in the view's coordinates); does nothing when the view
    // already shows one or there is no view.
    static void show(QWidget* view, QPoint centre);
    // Removes the view's indicator; does nothing when it has none.
    static void hide(QWidget* view);
    static bool isShowing(QWidget* view);
};

} // namespace ui
