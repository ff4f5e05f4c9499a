/*
 * Builds one PickerWheel per column inside body_, either from plain text columns or, in linked
 * mode, as two wheels: roots (items whose parent key is rootKey) and the children of the selected
 * root. Every user turn goes through userTurned, which refills the child wheel when the root wheel
 * moved and reports when auto-select is on; confirmed always reports. selection rebuilds the
 * result from the wheels' rows, looking up keys in roots_ and in freshly computed children in
 * linked mode.
 */
#include "ui/OptionPicker.h"

#include "ui/PickerWheel.h"

#include <QResizeEvent>

namespace ui {
namespace {

// A missing value becomes an empty row rather than being dropped, so a row number is also the
// item's index in the list passed in.
QStringList shownValues(const QList<PickerItem>& items) {
    QStringList values;
    for (const auto& item : items)
        values.append(item.value.value_or(QString()));
    return values;
}

const QString rootKey = QStringLiteral("-1");

} // namespace

OptionPicker::OptionPicker(QWidget* screen) : PickerSheet(screen), body_(new QWidget) {
    body_->setFocusPolicy(Qt::NoFocus);
    setContent(body_);
}

void OptionPicker::makeWheels(int count) {
    // Old wheels go before new ones are made; each new wheel's callback captures its own column,
    // which userTurned needs.
    qDeleteAll(wheels_);
    wheels_.clear();
    for (int column = 0; column < count; ++column) {
        auto* wheel = new PickerWheel(body_);
        styleWheel(wheel);
        wheel->setOnSelect([this, column](int) { userTurned(column); });
        wheel->show();
        wheels_.append(wheel);
    }
    layoutWheels();
}

void OptionPicker::setColumns(const QList<QStringList>& columns) {
    linked_ = false;
    columns_ = columns;
    makeWheels(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c)
        wheels_[c]->setItems(columns[c]);
}

void OptionPicker::setLinkedItems(const QList<PickerItem>& items) {
    linked_ = true;
    linkedItems_ = items;
    roots_.clear();
    for (const auto& item : items) {
        // Only roots are kept; children are computed again from linkedItems_ each time they are
        // needed.
        if (item.parentKey == rootKey)
            roots_.append(item);
    }
    makeWheels(2);
    wheels_[0]->setItems(shownValues(roots_));
    fillChildren();
}

QList<PickerItem> OptionPicker::childrenOfSelectedRoot() const {
    QList<PickerItem> children;
    const int root = wheels_[0]->selectedRow();
    if (root < 0)
        return children;
    for (const auto& item : linkedItems_) {
        // The first test keeps a root out of the child list even when its parent key equals a
        // root's key. Example: A (key 1, parent rootKey) and B (key 2, parent 1); with A selected
        // the children are [B].
        if (item.parentKey != rootKey && item.parentKey == roots_[root].key)
            children.append(item);
    }
    return children;
}

void OptionPicker::fillChildren() {
    wheels_[1]->setItems(shownValues(childrenOfSelectedRoot()));
    // A refilled child wheel always starts on its first row.
    wheels_[1]->selectRow(0);
}

void OptionPicker::selectRows(const QList<int>& rows) {
    for (int c = 0; c < rows.size() && c < wheels_.size(); ++c) {
        // A row out of range falls back to 0: rows {5} on a three-row wheel select row 0.
        wheels_[c]->selectRow(rows[c] >= 0 && rows[c] < wheels_[c]->count() ? rows[c] : 0);
        // The children are refilled right after the root is set, so the row given for column 1
        // indexes the new root's children.
        if (linked_ && c == 0)
            fillChildren();
    }
}

void OptionPicker::selectValues(const QStringList& values) {
    for (int c = 0; c < values.size() && c < wheels_.size(); ++c) {
        // A value not found gives indexOf -1, which std::max turns into row 0.
        const int row = values[c].isEmpty() ? 0 : int(wheels_[c]->items().indexOf(values[c]));
        wheels_[c]->selectRow(std::max(0, row));
        if (linked_ && c == 0)
            fillChildren();
    }
}

QList<PickedOption> OptionPicker::selection() const {
    QList<PickedOption> picked;
    for (int c = 0; c < wheels_.size(); ++c) {
        PickedOption option;
        option.row = wheels_[c]->selectedRow();
        if (option.row >= 0) {
            if (linked_) {
                // Children are computed again here so the row indexes the same list that wheel 1
                // shows.
                const PickerItem item = c == 0 ? roots_[option.row] : childrenOfSelectedRoot()[option.row];
                option.key = item.key;
                option.value = item.value;
            } else {
                option.value = wheels_[c]->selectedValue();
            }
        }
        picked.append(option);
    }
    return picked;
}

void OptionPicker::userTurned(int column) {
    if (linked_ && column == 0)
        fillChildren();
    if (autoSelect_ && onResult_)
        onResult_(selection());
}

void OptionPicker::confirmed() {
    if (onResult_)
        onResult_(selection());
}

void OptionPicker::resizeEvent(QResizeEvent* event) {
    PickerSheet::resizeEvent(event);
    layoutWheels();
}

void OptionPicker::layoutWheels() {
    const int n = int(wheels_.size());
    const int width = body_->width();
    for (int c = 0; c < n; ++c) {
        // Integer division splits the width with no gap at the end: width 100 and three wheels
        // give lefts 0, 33, 66 and widths 33, 33, 34.
        const int left = width * c / n;
        wheels_[c]->setGeometry(left, 0, width * (c + 1) / n - left, body_->height());
    }
}

} // namespace ui
