#pragma once

#include "hr/EmployeeModel.h"
#include "ui/TableViewCell.h"

#include <optional>

namespace ui {
class Label;
class StyledText;
class TextField;
} // namespace ui

// The base of the employee record's section cells: a column of titles beside the values of one
// record item. `configure` shows an item in or out of edit mode; this base shows nothing (a section
// with an unknown title).
class EmployeeInfoCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit EmployeeInfoCell(const QString& reuseIdentifier = QStringLiteral("cell"),
                              QWidget* parent = nullptr);

    virtual void configure(const std::optional<Subproject>& item, bool editable);
    bool isEditable() const { return isEditable_; }

    // A title with the red "*" of a required value.
    static ui::StyledText markedTitle(const QString& title);

    int heightForWidth(int width) const override;

protected:
    // One row of title and value at row `index` (from 0), for the designs laid out row by row.
    struct RowLook {
        double gap = 8; // between title and value
        double fieldHeight = 40;
        double bottomInset = 8; // below the last value
    };
    ui::TextField* addRow(int index, const QString& title, bool marked, const RowLook& look);
    void setRowCount(int rows, const RowLook& look);
    void setFieldTexts(const QList<std::pair<ui::TextField*, std::optional<QString>>>& values);

    bool isEditable_ = false;

private:
    int height_ = 44;
};
