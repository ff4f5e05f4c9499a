#pragma once

#include "ui/TableViewCell.h"

namespace ui {

// Parent-row cell of an `ExpandableTableView`: draws the arrow that points down while the row
// is closed and up while it is open.
class ExpandableCell : public TableViewCell {
    Q_OBJECT
public:
    explicit ExpandableCell(Style style = Style::Default, const QString& reuseIdentifier = {},
                            QWidget* parent = nullptr);

    bool isArrowHidden() const { return arrowHidden_; }
    void setArrowHidden(bool hidden);
    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool arrowHidden_ = false;
    bool expanded_ = false;
};

} // namespace ui
