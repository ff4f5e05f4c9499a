/*
 * Holds a multiple-choice group as a JSON array with one item per title, each carrying id, value
 * and is_selected, and lays out one button per title through OptionGroupLayout. A layout rebuilds
 * the array, deletes the old buttons, places new ones from the view's current origin and wrap
 * width, resizes the view to fit and emits the new content height. A tap flips one button and its
 * item, found by the button's tag. refreshCheckGroupvalue reads the items back as one "1" or "0"
 * per option.
 */
#include "formkit/CheckGroupView.h"

#include "formkit/OptionGroupLayout.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Style.h"

#include <QJsonObject>
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcOptionGroups)

namespace formkit {

namespace {

QJsonObject makeItem(const QString& title, int index, bool selected) {
    QJsonObject item;
    item.insert(QStringLiteral("is_selected"), selected);
    item.insert(QStringLiteral("value"), title);
    // The id is the option's index in titles.
    item.insert(QStringLiteral("id"), index);
    return item;
}

} // namespace

CheckGroupView::CheckGroupView(QWidget* parent)
    : QWidget(parent), content_titleFont(ui::Style::systemFont(16)) {}

void CheckGroupView::makeCheckGroupJSONData(const QStringList& titles, const QStringList& selected) {
    // Appends without clearing; both layout functions empty the array first. A title listed twice
    // gets two items, and both are selected if the title is in selected.
    for (int i = 0; i < titles.size(); ++i)
        checkGroupJSONData.append(makeItem(titles.at(i), i, selected.contains(titles.at(i))));
}

void CheckGroupView::makeSelectedCheckGroupJSONData(const QStringList& titles) {
    for (int i = 0; i < titles.size(); ++i)
        checkGroupJSONData.append(makeItem(titles.at(i), i, true));
}

void CheckGroupView::layoutCheckButtons(const QStringList& titles, const QStringList& selected) {
    checkGroupJSONData = QJsonArray();
    makeCheckGroupJSONData(titles, selected);
    qCDebug(lcOptionGroups).nospace() << "viewx = " << x() << " , viewy = " << y();
    // The items must exist before the buttons are made, since makeButtons receives the array.
    layoutButtons(titles, true);
}

void CheckGroupView::layoutSelectedCheckButtons(const QStringList& titles) {
    checkGroupJSONData = QJsonArray();
    makeSelectedCheckGroupJSONData(titles);
    layoutButtons(titles, false);
}

void CheckGroupView::layoutButtons(const QStringList& titles, bool tappable) {
    // A second layout replaces the first.
    for (const auto& button : butAry)
        delete button.data();
    butAry.clear();
    // The current origin is kept, so the setGeometry call below changes only the view's width and
    // height.
    viewY = y();
    viewX = x();
    viewWidth = OptionGroupLayout::wrapWidthFor(this);
    // With no titles, the old buttons are gone but the view keeps its size, and contentHeight
    // keeps its old value with no signal.
    if (titles.isEmpty())
        return;

    const OptionGroupLayout::ButtonLook look{content_titleFont, butHeight, butCornerRadius,
                                             "checkedfilled.png", "uncheckedfilled.png"};
    const OptionGroupLayout::Buttons placed =
        OptionGroupLayout::makeButtons(this, titles, checkGroupJSONData, look, viewWidth);
    butAry = placed.buttons;
    buttonWidths_ = placed.widths;
    // Read-only layouts get buttons without a tap target, so their options cannot be flipped.
    if (tappable)
        for (const auto& button : butAry)
            button->addTarget(this, &CheckGroupView::senderEventWithSender);
    // This resize also reaches resizeEvent, and through it followScreenWidth.
    setGeometry(int(viewX), int(viewY), int(viewWidth), int(placed.height));
    contentHeight_ = placed.height;
    emit contentHeightChanged(contentHeight_);
}

void CheckGroupView::followScreenWidth() {
    // A height comes back only when the buttons were wrapped again; without one, the stored height
    // stays and no signal is sent.
    if (const auto height = OptionGroupLayout::followWindowWidth(this, {butAry, buttonWidths_}, viewWidth)) {
        contentHeight_ = *height;
        emit contentHeightChanged(contentHeight_);
    }
}

void CheckGroupView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    followScreenWidth();
}

void CheckGroupView::senderEventWithSender(ui::Button* button) {
    toggleTappedButton(button);
}

void CheckGroupView::toggleTappedButton(ui::Button* button) {
    const int tag = button->tag();
    // Ignores tags outside the buttons or the items, and buttons whose QPointer has been cleared.
    if (tag < 0 || tag >= butAry.size() || tag >= checkGroupJSONData.size() || !butAry.at(tag))
        return;
    ui::Button* tapped = butAry.at(tag);
    const bool select = !tapped->isSelected();
    tapped->setSelected(select);
    // The image swap keeps the look in step with the selected flag, using the same images as the
    // layout.
    tapped->setImage(ui::ImageView::imageNamed(select ? "checkedfilled.png" : "uncheckedfilled.png"));
    QJsonObject item = checkGroupJSONData.at(tag).toObject();
    item.insert(QStringLiteral("is_selected"), select);
    // QJsonArray holds values, so the edited copy has to be written back.
    checkGroupJSONData.replace(tag, item);
}

QStringList CheckGroupView::refreshCheckGroupvalue() {
    checkGroupvalue.clear();
    for (const auto& item : checkGroupJSONData)
        checkGroupvalue.append(item.toObject().value(QStringLiteral("is_selected")).toBool() ? "1" : "0");
    return checkGroupvalue;
}

} // namespace formkit
