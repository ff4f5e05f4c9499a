/*
 * A plate-number picker made of eight one-character boxes that share one collection view as their
 * input view. The pad shows province keys while the first box is edited and letters and digits for
 * the others. Beginning to edit a box stores its position in index and reloads the pad. A key
 * press then writes into that box and moves the focus, while text from other sources goes through
 * boxShouldChange and forinArr. The eighth box stays hidden behind the add button until that
 * button is pressed or an initial plate fills all eight boxes. submitNumber checks the joined text
 * against the plate pattern, posts it and pops the screen.
 */
#include "pallet/PickNumberViewController.h"

#include "pallet/ProvinceCollectionViewCell.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/MainButton.h"
#include "ui/NavigationController.h"
#include "ui/NotificationCenter.h"
#include "ui/Style.h"
#include "ui/TextField.h"

#include <QRegularExpression>

namespace {

constexpr int kPlateBoxWidth = 38;
constexpr int kPlateBoxHeight = 48;
constexpr int kPlateBoxGap = 5;
constexpr int kPlateRowMargin = 8; // the least room beside the row of boxes
// The pad is 30% of the screen height, so an 844-pixel-high screen gives a 253-pixel pad.
constexpr double kKeyPadShare = 0.3;
// Both key sets have four rows, and the last row holds the hide key first and the delete key last.
constexpr int kKeyRowCount = 4;

} // namespace

PickNumberViewController::PickNumberViewController(QWidget* parent) : ui::ViewController(parent) {
    // The province rows hold 10, 10, 8 and 8 keys, and the letter rows below hold 10, 8, 9 and 9.
    // sizeForItem and insetForSection depend on these counts, so changing a row means changing the
    // insets too.
    provinceArray = {{"赣", "川", "鄂", "苏", "沪", "蒙", "辽", "吉", "黑", "晋"},
                     {"鲁", "浙", "皖", "闽", "京", "豫", "湘", "粤", "桂", "冀"},
                     {"渝", "津", "贵", "云", "藏", "陕", "甘", "青"},
                     {"隐藏", "琼", "新", "宁", "港", "澳", "台", "删除"}};
    numberLetterArray = {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
                         {"Q", "W", "E", "R", "T", "Y", "U", "P"},
                         {"A", "S", "D", "F", "G", "H", "J", "K", "L"},
                         {"隐藏", "Z", "X", "C", "V", "B", "N", "M", "删除"}};
}

bool PickNumberViewController::isValidPlate(const QString& plate) {
    // One character in the range U+0391 to U+FFE5, then one uppercase letter, then 5 or 6
    // uppercase letters or digits, so a whole plate has 7 or 8 characters. Lowercase letters fail
    // the match, and so does any extra text, because of the anchors.
    static const QRegularExpression pattern(
        QStringLiteral("^([\\x{0391}-\\x{FFE5}]{1}[A-Z]{1}[A-Z0-9]{5,6}$)"));
    return pattern.match(plate).hasMatch();
}

// A box can hold more than one character after a paste, so the joined text may be longer than
// eight and is judged whole by isValidPlate.
QString PickNumberViewController::plateNumber() const {
    QString plate;
    for (const ui::TextField* box : textFieldArray)
        plate += box->text();
    return plate;
}

void PickNumberViewController::settextFieldBorder(ui::TextField* box, const QColor& color) {
    box->setCornerRadius(8);
    box->setBorder(1.5, color);
}

void PickNumberViewController::viewDidLoad() {
    setTitle(QStringLiteral("车牌号码"));
    // Each load starts on the first box with the province pad.
    isProvince = true;
    index = 0;

    // The pad must exist before makeBoxes, which gives this same view to every box as its input
    // view.
    inputView = new ui::CollectionView;
    inputView->setBackgroundColor(Qt::white);
    inputView->setDirection(ui::CollectionView::Direction::Vertical);
    inputView->registerCell(ProvinceCollectionViewCell::reuseIdentifier,
                            [] { return new ProvinceCollectionViewCell; });
    inputView->setDataSource(this);
    inputView->setDelegate(this);
    sizeKeyPad();

    promptLabel_ = new ui::Label(QStringLiteral("请输入车牌号码"), this);
    promptLabel_->setFont(ui::Style::systemFont(16));
    makeBoxes();

    buttonHideAddButton = new ui::Button(this);
    buttonHideAddButton->setTitle(QStringLiteral("+"));
    buttonHideAddButton->setTitleColor(ui::Style::buttonBlueColor());
    buttonHideAddButton->setFont(ui::Style::systemFont(22));
    buttonHideAddButton->setBackgroundColor(Qt::white);
    buttonHideAddButton->setCornerRadius(8);
    buttonHideAddButton->setBorder(1.5, ui::Style::buttonBlueColor());
    buttonHideAddButton->addTarget(this, &PickNumberViewController::hideAddButton);

    buttonSubmitNumber = new ui::Button(this);
    buttonSubmitNumber->setTitle(QStringLiteral("确定"));
    buttonSubmitNumber->setTitleColor(Qt::white);
    buttonSubmitNumber->setBackgroundColor(ui::Style::buttonBlueColor());
    buttonSubmitNumber->setCornerRadius(5);
    buttonSubmitNumber->addTarget(this, &PickNumberViewController::submitNumber);
    // The eight boxes and the confirm button are the sources handed to pressOnReturn together with
    // the confirm button.
    QList<QWidget*> returnSources(textFieldArray.begin(), textFieldArray.end());
    returnSources.append(buttonSubmitNumber);
    ui::MainButton::pressOnReturn(buttonSubmitNumber, returnSources);

    carNumTextField = new ui::TextField(this);
    carNumTextField->setPlaceholder(QStringLiteral("车牌号码"));
    carNumTextField->setAlignment(Qt::AlignCenter);
    // This field only shows the plate accepted by submitNumber; it cannot be typed into.
    carNumTextField->setUserInteractionEnabled(false);
    carNumTextField->setBorder(0.5, ui::Style::lightGray());
    carNumTextField->setCornerRadius(5);

    // This runs after every widget exists, because a full initial plate calls hideAddButton, which
    // touches the add button and the eighth box.
    fillInitialPlate();
    layoutViews();
}

void PickNumberViewController::makeBoxes() {
    // Box i gets tag 100 + i, and the editing handler subtracts firstTag to recover i; for
    // example, tag 103 gives box 3.
    for (int i = 0; i < boxCount; ++i) {
        auto* box = new ui::TextField(this);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(ui::Style::systemFont(18));
        box->setTag(firstTag + i);
        box->setInputView(inputView);
        settextFieldBorder(box, ui::Style::lightGray());
        connect(box, &ui::TextField::didBeginEditing, this,
                [this, box] { boxBeganEditing(box->tag() - firstTag); });
        connect(box, &ui::TextField::didEndEditing, this,
                [box] { settextFieldBorder(box, ui::Style::lightGray()); });
        // Every text change to a box goes through boxShouldChange; the position arguments are
        // ignored.
        box->setShouldChangeText(
            [this](int, int, const QString& replacement) { return boxShouldChange(replacement); });
        textFieldArray.append(box);
    }
    textField1 = textFieldArray[0];
    textField2 = textFieldArray[1];
    textField3 = textFieldArray[2];
    textField4 = textFieldArray[3];
    textField5 = textFieldArray[4];
    textField6 = textFieldArray[5];
    textField7 = textFieldArray[6];
    textField8 = textFieldArray[7];
    // The eighth box starts hidden, so a seven-character plate needs no add step.
    textField8->hide();
}

void PickNumberViewController::fillInitialPlate() {
    if (initialPlateNumber.isEmpty())
        return;
    // The plate is split by code point rather than by UTF-16 unit, so a character outside the
    // basic plane still fills one box. Characters past the eighth are dropped, and fewer than
    // eight leave the remaining boxes empty.
    const QList<uint> characters = initialPlateNumber.toUcs4();
    for (int i = 0; i < boxCount && i < characters.size(); ++i)
        textFieldArray[i]->setText(QString::fromUcs4(reinterpret_cast<const char32_t*>(&characters[i]), 1));
    if (characters.size() == boxCount)
        hideAddButton();
}

void PickNumberViewController::viewWillDisappear() {
    endEditing();
}

void PickNumberViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    layoutViews();
    // The pad is resized only when its height no longer matches the screen share. The keyboard
    // then reloads its input views so the pad on screen takes the new size.
    if (inputView && inputView->height() != keyPadHeight()) {
        sizeKeyPad();
        ui::Keyboard::instance()->reloadInputViews();
    }
}

int PickNumberViewController::keyPadHeight() const {
    return int(ui::Style::screenHeight(this) * kKeyPadShare);
}

// The key pad spans the screen and takes its share of the screen's height.
void PickNumberViewController::sizeKeyPad() {
    // For example, a 390 by 844 screen gives a 390 by 253 pad.
    inputView->resize(int(ui::Style::screenWidth(this)), keyPadHeight());
}

// The prompt, the eight boxes in one row (the add button over the eighth), the confirm button
// and the accepted plate below them.
void PickNumberViewController::layoutViews() {
    // A resize can arrive before viewDidLoad has made the widgets; a null prompt label marks that
    // case.
    if (!promptLabel_)
        return;
    const QRect area = safeAreaRect();
    // On a narrow window the boxes narrow too, so that the eight of them keep to one row.
    const int boxWidth = std::min(
        kPlateBoxWidth, (area.width() - 2 * kPlateRowMargin - (boxCount - 1) * kPlateBoxGap) / boxCount);
    const int rowWidth = boxCount * boxWidth + (boxCount - 1) * kPlateBoxGap;
    const int left = area.left() + (area.width() - rowWidth) / 2;
    int top = area.top() + 24;
    promptLabel_->setGeometry(left, top, rowWidth, 24);
    top += 36;
    for (int i = 0; i < boxCount; ++i)
        textFieldArray[i]->setGeometry(left + i * (boxWidth + kPlateBoxGap), top, boxWidth, kPlateBoxHeight);
    // The add button takes the eighth box's rectangle and is raised above it, so it covers that
    // box while both are shown.
    buttonHideAddButton->setGeometry(textFieldArray[boxCount - 1]->geometry());
    buttonHideAddButton->raise();
    top += kPlateBoxHeight + 32;
    buttonSubmitNumber->setGeometry(left, top, rowWidth, 44);
    top += 44 + 24;
    carNumTextField->setGeometry(left, top, rowWidth, 40);
}

// The eighth box shows once the add button is gone.
void PickNumberViewController::hideAddButton() {
    if (buttonHideAddButton)
        buttonHideAddButton->hide();
    if (textField8)
        textField8->show();
}

void PickNumberViewController::boxBeganEditing(int boxIndex) {
    index = boxIndex;
    ui::TextField* box = textFieldArray.value(boxIndex);
    if (box)
        settextFieldBorder(box, ui::Style::buttonBlueColor());
    // Only the first box uses the province keys. The reload makes the pad draw the key set chosen
    // here.
    isProvince = boxIndex == 0;
    inputView->reloadData();
}

// Text that comes without the key pad (a hardware keyboard, pasting): the whole text goes into the
// current box, and the focus moves on to the next empty box.
bool PickNumberViewController::boxShouldChange(const QString& replacement) {
    // An empty replacement is a deletion and is let through unchanged.
    if (replacement.isEmpty())
        return true;
    if (replacement.trimmed().isEmpty())
        return false; // no plate has a blank (Space on a box)
    // Applied on the next turn: the field puts its own text back once the change is refused.
    const int current = index;
    QPointer<PickNumberViewController> self(this);
    ui::RunLoop::post(
        [self, current, replacement] {
            if (!self)
                return;
            if (ui::TextField* box = self->textFieldArray.value(current))
                box->setText(replacement);
            // The current box has just been filled, so forinArr, which starts its search at that
            // box, moves on to the next open one. For example, pasting "X" into box 3 while box 4
            // is empty focuses box 4 and sets index to 4. After the last box, index becomes 6 and
            // the focus does not move.
            self->index = current == boxCount - 1 ? 6 : self->forinArr(current, self->textFieldArray);
        },
        this);
    return false;
}

// A box still hidden behind the add button is not offered.
int PickNumberViewController::forinArr(int start, const QList<ui::TextField*>& array) {
    const auto open = [](ui::TextField* box) { return box->text().isEmpty() && !box->isHidden(); };
    // The search runs from start to the end and then wraps around from the first box. The first
    // empty, shown box gets the focus and its index is returned. The max guards against a negative
    // start.
    for (int i = std::max(0, start); i < array.size(); ++i)
        if (open(array[i])) {
            array[i]->becomeFirstResponder();
            return i;
        }
    for (int i = 0; i < array.size(); ++i)
        if (open(array[i])) {
            array[i]->becomeFirstResponder();
            return i;
        }
    // With no open box left, editing ends and 6 is returned.
    endEditing();
    // The keyboard goes on from the full boxes to "确定".
    buttonSubmitNumber->setFocus(Qt::OtherFocusReason);
    return 6;
}

void PickNumberViewController::submitNumber() {
    const QString plate = plateNumber();
    // An invalid plate brings up an alert and leaves the screen open, and nothing is posted.
    if (!isValidPlate(plate)) {
        auto* alert = new ui::Alert(QStringLiteral("提示"), QStringLiteral("请输入正确格式的车牌号码"));
        alert->addAction(QStringLiteral("确定"));
        alert->present(this);
        return;
    }
    carNumTextField->setText(plate);
    // Observers receive this picker as sender and the plate as the value.
    ui::NotificationCenter::post(notificationName, this, plate);
    // The stack is popped only when this picker is on top, so a picker that is covered or not
    // pushed is left alone.
    if (ui::NavigationController* stack = navigationController(); stack && stack->topViewController() == this)
        stack->pop(true);
}

// --- key pad ---

int PickNumberViewController::numberOfSections(ui::CollectionView&) {
    // Both key sets have four rows, and the count follows isProvince, so it changes only after a
    // reload.
    return int(keys().size());
}

int PickNumberViewController::numberOfItems(ui::CollectionView&, int section) {
    return int(keys().value(section).size());
}

ui::CollectionViewCell* PickNumberViewController::cellForItem(ui::CollectionView& view,
                                                              const ui::IndexPath& indexPath) {
    auto* cell = static_cast<ProvinceCollectionViewCell*>(
        view.dequeueCell(ProvinceCollectionViewCell::reuseIdentifier, indexPath));
    // Out-of-range positions give an empty key text instead of failing.
    cell->label->setText(keys().value(indexPath.section).value(indexPath.row));
    return cell;
}

void PickNumberViewController::didSelectItem(ui::CollectionView&, const ui::IndexPath& indexPath) {
    const QStringList row = keys().value(indexPath.section);
    const bool lastRow = indexPath.section == kKeyRowCount - 1;
    // n is the 1-based position of the box being edited.
    const int n = index + 1;
    ui::TextField* box = textFieldArray.value(index);
    if (!box)
        return;
    // The hide key ends editing and changes no text.
    if (lastRow && indexPath.row == 0) {
        endEditing();
        return;
    }
    // The delete key clears the current box and moves the focus back one box, except on the first
    // box, where n is 1.
    if (lastRow && indexPath.row == row.size() - 1) {
        box->setText(QString());
        box->resignFirstResponder(true);
        if (n >= 2)
            textFieldArray[index - 1]->becomeFirstResponder();
        return;
    }
    box->setText(row.value(indexPath.row));
    box->resignFirstResponder(true);
    // The focus moves forward only up to the seventh box (index 6). A key pressed on the seventh
    // box leaves the focus where it is, and the eighth box is reached by tapping it.
    if (n <= 6)
        textFieldArray[index + 1]->becomeFirstResponder();
}

std::optional<QSizeF> PickNumberViewController::sizeForItem(ui::CollectionView& view,
                                                            const ui::IndexPath& indexPath) {
    // Rows are sized for ten keys. On a 390 by 253 pad, each key is 33 wide and about 44.6 high.
    const double e = view.width() / 10.0 - 6;
    const double h = view.height() / 5.0 - 6;
    // The hide and delete keys in the last row are twice as wide as the others.
    const bool wide = indexPath.section == kKeyRowCount - 1 &&
                      (indexPath.row == 0 || indexPath.row == keys().value(indexPath.section).size() - 1);
    return QSizeF(wide ? 2 * e : e, h);
}

std::optional<QMarginsF> PickNumberViewController::insetForSection(ui::CollectionView& view, int section) {
    const float w = float(view.width());
    const float e = w / 10.0f - 6.0f;
    // The insets centre the shorter rows, and rows not listed here keep 15 on each side. On a
    // 390-wide pad, where e is 33, province row 2 (8 keys) gets (390 - 264 - 28) / 2 = 49.
    // Province row 3 (8 keys, two of them double) counts as 10 widths and gets 16. Letter row 3
    // counts as 11 widths, gives -2.5, and is raised to 0.
    float side = 15;
    if (isProvince) {
        if (section == 2)
            side = (w - 8 * e - 28) / 2;
        else if (section == 3)
            side = (w - 10 * e - 28) / 2;
    } else {
        if (section == 1)
            side = (w - 8 * e - 32) / 2;
        else if (section == 2)
            side = (w - 9 * e - 32) / 2;
        else if (section == 3)
            side = (w - 11 * e - 32) / 2;
    }
    // The widest letter row comes out a little wider than the pad; it starts at the edge then.
    side = std::max(0.0f, side);
    return QMarginsF(side, 3, side, 3);
}
