/*
 * Implements the table row widget: it creates its title and detail labels on demand inside the
 * content view, lays them out by cell style beside a band kept free for the accessory, and paints
 * the background, the tap or focus highlight, the accessory mark and the separator itself. Every
 * setter that changes geometry goes through layoutSubviews, as resizes do, so the content view is
 * re-placed at once. heightForWidth measures with the same accessory band and separator pixel, for
 * self-sizing rows. Return or Space looks up the owning TableView and selects the row as a tap
 * would.
 */
#include "ui/TableViewCell.h"

#include "ui/FocusMark.h"
#include "ui/TableView.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVariant>

namespace ui {
namespace {

constexpr int kMargin = 16;
// Width kept free at the right edge for a drawn mark when no accessory view is set.
constexpr int kMarkReserve = 34; // disclosure indicator or check mark
constexpr int kAccessoryViewGap = 25;
const QColor kSelectedGray(217, 217, 217);
const QColor kSelectedBlue(0, 122, 255, 60);
const QColor kMarkGray(199, 199, 204);
const QColor kCheckBlue(0, 122, 255);
const QColor kDetailGray(142, 142, 147);

} // namespace

TableViewCell::TableViewCell(Style style, const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent), style_(style), reuseIdentifier_(reuseIdentifier), contentView_(new QWidget(this)) {
    contentView_->setObjectName(QStringLiteral("contentView"));
    // A starting size, so the first layout has room before the table places the cell; 44 equals
    // the table's default row height.
    resize(375, 44);
}

QLabel* TableViewCell::makeLabel() {
    auto* label = new QLabel(contentView_);
    label->setTextFormat(Qt::PlainText);
    label->show();
    return label;
}

QLabel* TableViewCell::textLabel() {
    if (!textLabel_) {
        textLabel_ = makeLabel();
        QFont font = textLabel_->font();
        font.setPixelSize(17);
        textLabel_->setFont(font);
        // Places the new label now; otherwise it stays at its default geometry until the next
        // resize.
        layoutSubviews();
    }
    return textLabel_;
}

QLabel* TableViewCell::detailTextLabel() {
    // Null on every call for this style, so callers must check before use.
    if (style_ == Style::Default)
        return nullptr;
    if (!detailTextLabel_) {
        detailTextLabel_ = makeLabel();
        QFont font = detailTextLabel_->font();
        font.setPixelSize(style_ == Style::Subtitle ? 12 : 17);
        detailTextLabel_->setFont(font);
        QPalette palette = detailTextLabel_->palette();
        palette.setColor(QPalette::WindowText, kDetailGray);
        detailTextLabel_->setPalette(palette);
        layoutSubviews();
    }
    return detailTextLabel_;
}

void TableViewCell::setAccessory(Accessory accessory) {
    accessory_ = accessory;
    layoutSubviews();
    update();
}

void TableViewCell::setAccessoryView(QWidget* view) {
    if (accessoryView_ == view)
        return;
    // The cell owns its accessory view: replacing it, even with null, destroys the previous one.
    delete accessoryView_;
    accessoryView_ = view;
    if (view) {
        view->setParent(this);
        view->show();
    }
    layoutSubviews();
}

void TableViewCell::setSelectionStyle(SelectionStyle style) {
    selectionStyle_ = style;
    update();
}

void TableViewCell::setSelected(bool selected, bool) {
    selected_ = selected;
    update();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
    highlighted_ = highlighted;
    update();
}

void TableViewCell::setUserInteractionEnabled(bool enabled) {
    interactionEnabled_ = enabled;
    // Lets mouse events pass through the cell and all its children.
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void TableViewCell::setSelectableByKeyboard(bool selectable) {
    // The focus policy is the only record of this flag; isSelectableByKeyboard reads it back.
    // TabFocus means a click does not give the cell focus.
    setFocusPolicy(selectable ? Qt::TabFocus : Qt::NoFocus);
    if (!selectable && hasFocus())
        clearFocus();
}

TableView* TableViewCell::table() const {
    // Walks every ancestor, because the table parents cells into its viewport rather than into
    // itself.
    for (QWidget* view = parentWidget(); view; view = view->parentWidget())
        if (auto* table = qobject_cast<TableView*>(view))
            return table;
    return nullptr;
}

// Tab brings the row it lands on into view (the window's tab order does, for every control).
void TableViewCell::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TableViewCell::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void TableViewCell::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool selects = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Any modifier other than the keypad one hands the key on, so Shift+Space is not a selection
    // while keypad Enter is.
    if (!selects || !isSelectableByKeyboard() || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Accepted but ignored, so holding the key selects once.
    if (event->isAutoRepeat())
        return;
    if (TableView* owner = table())
        owner->selectAsTapped(this);
}

void TableViewCell::setBackgroundColor(const QColor& color) {
    background_ = color;
    update();
}

int TableViewCell::tag() const {
    // Stored as a dynamic property; a cell never tagged reads 0.
    return property("tag").toInt();
}
void TableViewCell::setTag(int tag) {
    setProperty("tag", tag);
}

QWidget* TableViewCell::viewWithTag(int tag) const {
    auto matches = [tag](const QWidget* w) {
        const QVariant value = w->property("tag");
        // Requires the property to exist, so untagged widgets do not match tag 0.
        return value.isValid() && value.toInt() == tag;
    };
    if (matches(this))
        return const_cast<TableViewCell*>(this);
    // Searches all descendants recursively, returning the first match in findChildren's order.
    for (QWidget* child : findChildren<QWidget*>()) {
        if (matches(child))
            return child;
    }
    return nullptr;
}

// Only the label texts and selection state are reset; accessory, accessory view, background and
// tag carry over, so the data source sets them for each row.
void TableViewCell::prepareForReuse() {
    if (textLabel_)
        textLabel_->clear();
    if (detailTextLabel_)
        detailTextLabel_->clear();
    selected_ = false;
    highlighted_ = false;
    update();
}

void TableViewCell::setSeparator(bool shown, int leftInset, int rightInset, const QColor& color) {
    // The table sets the separator on each placement; unchanged values skip the relayout and
    // repaint.
    if (shown == separatorShown_ && leftInset == separatorLeft_ && rightInset == separatorRight_ &&
        color == separatorColor_)
        return;
    separatorShown_ = shown;
    separatorLeft_ = leftInset;
    separatorRight_ = rightInset;
    separatorColor_ = color;
    layoutSubviews();
    update();
}

int TableViewCell::heightForWidth(int width) const {
    // Example: width 375 with a disclosure mark reserves 34, leaving 341; with no layout or size
    // hint, a 20 px title gives max(44, 20 + 22) = 44, plus 1 for a shown separator = 45.
    const int contentWidth = std::max(0, width - accessoryReserve());
    int height = -1;
    if (contentView_->hasHeightForWidth())
        height = contentView_->heightForWidth(contentWidth);
    else if (contentView_->sizeHint().isValid())
        height = contentView_->sizeHint().height();
    if (height < 0 && textLabel_)
        height = std::max(44, textLabel_->heightForWidth(std::max(0, contentWidth - 2 * kMargin)) + 22);
    // Nothing to measure: -1 tells the caller there is no height for this width.
    if (height < 0)
        return -1;
    return height + (separatorShown_ ? 1 : 0);
}

int TableViewCell::accessoryReserve() const {
    if (accessoryView_)
        return accessoryView_->width() + kAccessoryViewGap;
    return accessory_ == Accessory::None ? 0 : kMarkReserve;
}

void TableViewCell::layoutSubviews() {
    const int contentWidth = std::max(0, width() - accessoryReserve());
    // The bottom pixel row is kept for the separator that paintEvent draws at height() - 1.
    const int contentHeight = std::max(0, height() - (separatorShown_ ? 1 : 0));
    contentView_->setGeometry(0, 0, contentWidth, contentHeight);
    if (accessoryView_) {
        const QSize size = accessoryView_->size();
        accessoryView_->move(width() - kMargin - size.width(), (contentHeight - size.height()) / 2);
    }
    const int labelWidth = std::max(0, contentWidth - 2 * kMargin);
    switch (style_) {
    case Style::Default:
        if (textLabel_)
            textLabel_->setGeometry(kMargin, 0, labelWidth, contentHeight);
        break;
    case Style::Subtitle:
        if (textLabel_)
            textLabel_->setGeometry(kMargin, 0, labelWidth, contentHeight * 3 / 5);
        if (detailTextLabel_)
            detailTextLabel_->setGeometry(kMargin, contentHeight * 3 / 5 - 4, labelWidth,
                                          contentHeight * 2 / 5);
        break;
    case Style::Value1:
    case Style::Value2:
        if (textLabel_)
            textLabel_->setGeometry(kMargin, 0, labelWidth / 2, contentHeight);
        if (detailTextLabel_) {
            detailTextLabel_->setGeometry(kMargin + labelWidth / 2, 0, labelWidth - labelWidth / 2,
                                          contentHeight);
            detailTextLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        break;
    }
}

void TableViewCell::resizeEvent(QResizeEvent*) {
    layoutSubviews();
}

void TableViewCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The keyboard focus shows as a tap's highlight does, whatever the selection style.
    const bool focused = FocusMark::isShown(this) && isSelectableByKeyboard();
    const bool selectionShown = (selected_ || highlighted_) && selectionStyle_ != SelectionStyle::None;
    // Blue uses a translucent blue; Default and Gray both fill gray.
    painter.fillRect(rect(), focused || selectionShown
                                 ? (selectionStyle_ == SelectionStyle::Blue ? kSelectedBlue : kSelectedGray)
                                 : background_);
    // A row still selected (its screen keeps it so while what it opened shows) looks the same with
    // the focus or without: the ring tells them apart.
    if (focused && selectionShown)
        FocusMark::paint(painter, this, 0);
    const int contentHeight = height() - (separatorShown_ ? 1 : 0);
    if (!accessoryView_ && accessory_ != Accessory::None) {
        painter.setRenderHint(QPainter::Antialiasing);
        // Mark centre sits 20 px from the right edge, centred on the content height so the
        // separator pixel is excluded.
        const QPointF c(width() - kMargin - 4, contentHeight / 2.0);
        if (accessory_ == Accessory::DisclosureIndicator) {
            painter.setPen(QPen(kMarkGray, 2));
            painter.drawPolyline(QPolygonF({c + QPointF(-4, -6), c + QPointF(2, 0), c + QPointF(-4, 6)}));
        } else {
            painter.setPen(QPen(kCheckBlue, 2));
            painter.drawPolyline(QPolygonF({c + QPointF(-9, 0), c + QPointF(-4, 5), c + QPointF(4, -6)}));
        }
    }
    if (separatorShown_)
        painter.fillRect(QRect(separatorLeft_, height() - 1, width() - separatorLeft_ - separatorRight_, 1),
                         separatorColor_);
}

} // namespace ui
