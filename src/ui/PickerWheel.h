#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {

// One turning column of a picker: a list of texts with one selected row in the middle band.
// Dragging or scrolling turns it (so do the arrow keys, through WheelKeys); when it comes to rest
// on a new row, `onSelect` runs. Choosing a row by code does not report. It never takes the
// keyboard focus, so it can stand in for the keyboard of a text field.
class PickerWheel : public QWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 44;
    static constexpr int visibleRows = 5;

    explicit PickerWheel(QWidget* parent = nullptr);

    // Keeps the selected row where it can (clamped to the new rows).
    void setItems(const QStringList& values);
    QStringList items() const { return values_; }
    int count() const { return int(values_.size()); }
    // A text shown after every value ("年"); the values themselves stay bare.
    void setUnit(const QString& unit);
    // After the last row comes the first again, once there are more rows than the wheel shows at
    // a time: fewer rows would show twice.
    void setCyclic(bool cyclic);
    bool isCyclic() const { return cyclic_; }
    bool loops() const;

    // -1 and the empty text while there are no rows.
    int selectedRow() const { return values_.isEmpty() ? -1 : selected_; }
    QString selectedValue() const { return values_.value(selectedRow()); }
    // The wheel jumps there at once; `animated` is accepted for callers that ask for it.
    void selectRow(int row, bool animated = false);

    void setOnSelect(std::function<void(int row)> onSelect) { onSelect_ = std::move(onSelect); }

    // A user turn that comes to rest on `row` (also what the gestures end in).
    void userSelectRow(int row);
    // The same for the row showing `value`; false when no row does.
    bool userSelectValue(const QString& value);
    // A user turn by `rows` rows (down the list when positive), wrapped where the wheel loops and
    // stopped at its ends where it does not.
    void turnBy(int rows);

    // Marks the wheel the arrow keys turn, with a tinted band behind its selected row.
    void setKeyTarget(bool target);
    bool isKeyTarget() const { return keyTarget_; }

    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

    void setSelectedFont(const QFont& font);
    void setSelectedTextColor(const QColor& color);
    void setTextFont(const QFont& font);
    void setTextColor(const QColor& color);
    void setSeparatorColor(const QColor& color);
    QFont selectedFont() const { return selectedFont_; }
    QColor selectedTextColor() const { return selectedColor_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The row `steps` rows away from the selected one, wrapped or clamped; -1 off the ends.
    int rowAt(int steps) const;
    // Rows shown at least in part at the wheel's height.
    int rowsInView() const;

    QStringList values_;
    QString unit_;
    int selected_ = 0;
    bool cyclic_ = false;
    bool keyTarget_ = false;
    int tag_ = 0;
    std::function<void(int)> onSelect_;

    QFont selectedFont_;
    QFont textFont_;
    QColor selectedColor_ = Qt::black;
    QColor textColor_ = Qt::black;
    QColor separatorColor_ = QColor(0, 0, 0, 40);

    bool dragging_ = false;
    int pressY_ = 0;
    int dragOffset_ = 0;
    int wheelRemainder_ = 0;
};

} // namespace ui
