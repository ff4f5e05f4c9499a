#pragma once

#include "formkit/Formable.h"
#include "ui/TableViewCell.h"

namespace formkit {

// The base of the kit's cells. A cell builds its subviews in code in `setup()` and places them in
// `layoutContent()`, which runs whenever the cell changes size; `refresh()` runs at every update of
// its row.
class BaseCell : public ui::TableViewCell, public virtual FormableRow {
    Q_OBJECT
public:
    explicit BaseCell(QWidget* parent = nullptr);

    void refresh(RowMaker&) override {}
    // Makes the content view's background clear; cells replace it to build their views.
    virtual void setup();
    // Places the content view's subviews for its current size.
    virtual void layoutContent() {}

protected:
    // The width a label's text needs on one line (it keeps that width beside a stretching view).
    static double fittingWidth(const QWidget* label);
    void resizeEvent(QResizeEvent* event) override;
    // Lays the content out again when a subview's size hint changes (a label's new text).
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace formkit
