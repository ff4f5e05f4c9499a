/*
 * Keeps a radio group's choice in JSON items and mirrors it on buttons. A layout discards earlier
 * buttons and state, builds one item per title with the first selected, has `OptionGroupLayout`
 * make and place the buttons, then sizes the widget and reports the content height. Taps go
 * through `selectTappedButton`, and width changes wrap the kept buttons again.
 */
#include "formkit/RadioGroupView.h"

#include "formkit/OptionGroupLayout.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Style.h"

#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcOptionGroups, "brisvane.formkit.options")

namespace formkit {

namespace {

// Items in a QJsonArray are values, so the object is copied out, changed and written back with
// `replace`.
void setSelected(QJsonArray& items, int index, bool selected) {
    QJsonObject item = items.at(index).toObject();
    item.insert(QStringLiteral("is_selected"), selected);
    items.replace(index, item);
}

} // namespace

RadioGroupView::RadioGroupView(QWidget* parent)
    : QWidget(parent), content_titleFont(ui::Style::systemFont(16)) {}

// Appends to the existing items rather than replacing them; each item's "id" is its index, which
// matches the button's tag.
void RadioGroupView::makeRadioGroupJSONData(const QStringList& titles) {
    for (int i = 0; i < titles.size(); ++i) {
        QJsonObject item;
        item.insert(QStringLiteral("is_selected"), i == 0);
        item.insert(QStringLiteral("value"), titles.at(i));
        item.insert(QStringLiteral("id"), i);
        radioGroupJSONData.append(item);
    }
}

void RadioGroupView::layoutRadioButtons(const QStringList& titles) {
    layoutButtons(titles, true);
}

void RadioGroupView::layoutRadioButtonsReadOnly(const QStringList& titles) {
    layoutButtons(titles, false);
}

void RadioGroupView::layoutButtons(const QStringList& titles, bool tappable) {
    // A second layout replaces the first.
    for (const auto& button : butAry)
        delete button.data();
    butAry.clear();
    radioGroupJSONData = QJsonArray();

    makeRadioGroupJSONData(titles);
    viewY = y();
    viewX = x();
    viewWidth = OptionGroupLayout::wrapWidthFor(this);
    qCDebug(lcOptionGroups).nospace() << "viewx = " << viewX << " , viewy = " << viewY;
    if (titles.isEmpty())
        return;

    const OptionGroupLayout::ButtonLook look{content_titleFont, butHeight, butCornerRadius, "checked.png",
                                             "unchecked.png"};
    const OptionGroupLayout::Buttons placed =
        OptionGroupLayout::makeButtons(this, titles, radioGroupJSONData, look, viewWidth);
    butAry = placed.buttons;
    buttonWidths_ = placed.widths;
    // Read-only layouts leave the buttons unconnected, so taps never reach `selectTappedButton`.
    if (tappable)
        for (const auto& button : butAry)
            button->addTarget(this, &RadioGroupView::senderEventWithSender);
    for (int i = 0; i < butAry.size(); ++i)
        qCDebug(lcOptionGroups) << "framewidth =" << width();
    setGeometry(int(viewX), int(viewY), int(viewWidth), int(placed.height));
    qCDebug(lcOptionGroups) << "view的预计高度" << placed.height << "view的实际高度" << height();
    contentHeight_ = placed.height;
    emit contentHeightChanged(contentHeight_);
}

void RadioGroupView::followScreenWidth() {
    if (const auto height = OptionGroupLayout::followWindowWidth(this, {butAry, buttonWidths_}, viewWidth)) {
        contentHeight_ = *height;
        emit contentHeightChanged(contentHeight_);
    }
}

void RadioGroupView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The wrap width follows the screen, not this widget, so a resize while the screen's width is
    // unchanged places nothing.
    followScreenWidth();
}

void RadioGroupView::senderEventWithSender(ui::Button* button) {
    selectTappedButton(button);
}

void RadioGroupView::selectTappedButton(ui::Button* button) {
    const int tag = button->tag();
    qCDebug(lcOptionGroups) << "当前点击的tag" << tag;
    // Tags come from button indices; a tag outside either list is ignored and the selection stays
    // as it was.
    if (tag < 0 || tag >= butAry.size() || tag >= radioGroupJSONData.size())
        return;
    // Clearing everything first leaves exactly one item selected after a tap.
    clearSelection();
    butAry.at(tag)->setSelected(true);
    butAry.at(tag)->setImage(ui::ImageView::imageNamed("checked.png"));
    setSelected(radioGroupJSONData, tag, true);
}

void RadioGroupView::clearSelection() {
    // Walks the items, not the buttons; an item without a live button is still cleared.
    for (int i = 0; i < radioGroupJSONData.size(); ++i) {
        if (i < butAry.size() && butAry.at(i)) {
            butAry.at(i)->setSelected(false);
            butAry.at(i)->setImage(ui::ImageView::imageNamed("unchecked.png"));
        }
        setSelected(radioGroupJSONData, i, false);
    }
}

QString RadioGroupView::selectedValue() const {
    for (const auto& item : radioGroupJSONData)
        if (item.toObject().value(QStringLiteral("is_selected")).toBool())
            return item.toObject().value(QStringLiteral("value")).toString();
    return {};
}

} // namespace formkit
