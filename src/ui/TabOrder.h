#pragma once

class QWidget;

namespace ui {

// The order in which Tab and Shift+Tab go through a window's controls: a screen's own fields and
// buttons as a person reads them (from the top, and from the left within a line), then the buttons
// of its navigation bar, then the tab bar; controls under a presented screen are left out. In a
// list, the controls go by their rows' order; a table whose caller keeps a cell per row brings the
// rows out of view into view on the way, so Tab reaches every row, while a table of reused cells
// offers the rows it holds around what it shows. Rows a table has put aside out of view are no
// stops, and a table whose rows can hold none is stepped over as it stands (see
// `TableView::rowsCanHoldTabStops`). The control Tab lands on is scrolled into view in the lists
// that hold it before it takes the focus.
class TabOrder {
public:
    // Moves the focus of `window` on to the next (or previous) control; false when none takes it.
    static bool move(QWidget* window, bool next);
    // Whether Tab stops at `control` in its window now. A list is no stop: no key moves it, and its
    // rows hold the controls.
    static bool isStop(const QWidget* control);
};

} // namespace ui
