#pragma once

#include "ui/TableView.h"

namespace formkit {

// The outer table of the simple paged container. It lets a vertical drag move both the outer table
// and the current child's list (the container decides which one moves).
class PagerTableView : public ui::TableView {
public:
    explicit PagerTableView(Style style = Style::Plain, QWidget* parent = nullptr)
        : ui::TableView(style, parent) {}
};

// A marker interface without requirements.
class PagerTableViewProtocal {};

} // namespace formkit
