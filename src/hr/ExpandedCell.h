#pragma once

#include "ui/TableViewCell.h"

// A line under an opened statement group: its label on the left, its value on the right.
class ExpandedCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit ExpandedCell(QWidget* parent = nullptr);
};
