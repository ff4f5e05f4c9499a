#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

namespace ui {

class TableView;

// One row of a `TableView`: a content view that callers fill, optional title and detail labels
// for the simple styles, an accessory at the right edge and the selection look.
class TableViewCell : public QWidget {
    Q_OBJECT
public:
    enum class Style { Default, Value1, Value2, Subtitle };
    enum class SelectionStyle { None, Default, Gray, Blue };
    enum class Accessory { None, DisclosureIndicator, Checkmark };

    explicit TableViewCell(Style style = Style::Default, const QString& reuseIdentifier = {},
                           QWidget* parent = nullptr);

    Style cellStyle() const { return style_; }
    QString reuseIdentifier() const { return reuseIdentifier_; }
    QWidget* contentView() const { return contentView_; }
    // Made on first use inside the content view; plain text only.
    QLabel* textLabel();
    // None for the Default style.
    QLabel* detailTextLabel();

    Accessory accessory() const { return accessory_; }
    void setAccessory(Accessory accessory);
    QWidget* accessoryView() const { return accessoryView_; }
    // Takes the view; it replaces the accessory mark.
    void setAccessoryView(QWidget* view);

    SelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(SelectionStyle style);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false);

    // A cell that takes no interaction lets no touch reach its views and cannot be selected.
    bool isUserInteractionEnabled() const { return interactionEnabled_; }
    void setUserInteractionEnabled(bool enabled);

    // A row whose tap opens something (a picker, a list) is reached by Tab as well: it shows the
    // focus with the tap highlight, scrolls into view, and Return or Space selects it as a tap does.
    bool isSelectableByKeyboard() const { return focusPolicy() != Qt::NoFocus; }
    void setSelectableByKeyboard(bool selectable);

    QColor backgroundColor() const { return background_; }
    void setBackgroundColor(const QColor& color);

    int tag() const;
    void setTag(int tag);
    // This cell or the first descendant whose "tag" property equals `tag`.
    QWidget* viewWithTag(int tag) const;

    // Called before a reused cell is handed out again: clears what showed the previous row.
    virtual void prepareForReuse();

    // Self-sizing rows: the content view's height for the width (its layout or size hint).
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

    // Set by the table when it places the cell.
    void setSeparator(bool shown, int leftInset, int rightInset, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TableView;
    void layoutSubviews();
    int accessoryReserve() const;
    QLabel* makeLabel();
    TableView* table() const;

    Style style_;
    QString reuseIdentifier_;
    QWidget* contentView_;
    QLabel* textLabel_ = nullptr;
    QLabel* detailTextLabel_ = nullptr;
    Accessory accessory_ = Accessory::None;
    QWidget* accessoryView_ = nullptr;
    SelectionStyle selectionStyle_ = SelectionStyle::Default;
    bool selected_ = false;
    bool highlighted_ = false;
    bool interactionEnabled_ = true;
    QColor background_ = Qt::white;
    bool separatorShown_ = false;
    int separatorLeft_ = 0;
    int separatorRight_ = 0;
    QColor separatorColor_;
    // Table bookkeeping: made by the table's factory (the table owns it), and held out of the
    // reuse pool while an expanded row shows it.
    bool ownedByTable_ = false;
    bool pinned_ = false;
};

} // namespace ui
