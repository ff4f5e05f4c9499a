#include "FormKitFixture.h"

#include "formkit/LabelRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextFieldRow.h"
#include "formkit/TextViewRow.h"
#include "formkit/TextViewScanRow.h"
#include "support/Driver.h"
#include "ui/Button.h"
#include "ui/Keyboard.h"

#include <QInputMethodEvent>

using namespace formkit;

namespace {

void commit(QWidget* control, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(control, &event);
}

void compose(QWidget* control, const QString& preedit) {
    QInputMethodEvent event(preedit, {});
    QApplication::sendEvent(control, &event);
}

struct LimitCase {
    const char* name;
    int limit;
    QString typed;
    QString kept;
    int alerts;
};

class TextLimitTest : public FormKitFixture, public ::testing::WithParamInterface<LimitCase> {};

// The same table drives both text rows: a commit (typing or a paste) is cut to the limit by the
// characters a user sees, and reported once with the limit.
TEST_P(TextLimitTest, FieldAndViewCutCommittedText) {
    const LimitCase& c = GetParam();
    auto fieldRow = std::make_shared<TextFieldRow>();
    auto viewRow = std::make_shared<TextViewRow>();
    QList<int> fieldAlerts, viewAlerts;
    QStringList fieldReports, viewReports;
    fieldRow->textLimit = c.limit;
    viewRow->textLimit = c.limit;
    fieldRow->setOnLimitAlert([&](int limit) { fieldAlerts << limit; });
    fieldRow->setOnTextChanged([&](const QString& text) { fieldReports << text; });
    viewRow->onLimitAlert = [&](int limit) { viewAlerts << limit; };
    viewRow->onTextChanged = [&](const QString& text) { viewReports << text; };
    form->appendSections({sectionOf({fieldRow, viewRow})});
    show();

    form->selectRow(ui::IndexPath{0, 0});
    commit(fieldRow->cell()->textField, c.typed);
    EXPECT_EQ(fieldRow->cell()->textField->text(), c.kept);
    EXPECT_EQ(fieldRow->text, c.kept);
    EXPECT_EQ(fieldAlerts, QList<int>(c.alerts, c.limit));
    EXPECT_EQ(fieldReports.value(fieldReports.size() - 1), c.kept);

    form->selectRow(ui::IndexPath{0, 1});
    commit(viewRow->cell()->textView, c.typed);
    EXPECT_EQ(viewRow->cell()->textView->text(), c.kept);
    EXPECT_EQ(viewRow->text, c.kept);
    EXPECT_EQ(viewAlerts, QList<int>(c.alerts, c.limit));
    EXPECT_EQ(viewReports.value(viewReports.size() - 1), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLimitTest,
    ::testing::Values(LimitCase{"no_limit", 0, "123456789", "123456789", 0},
                      LimitCase{"negative_is_none", -3, "12345", "12345", 0},
                      LimitCase{"exact_fit", 5, "12345", "12345", 0},
                      LimitCase{"paste_over", 5, "12345678", "12345", 1},
                      // A family (joined by zero-width joiners) and a flag count as one each.
                      LimitCase{"emoji_sequences", 3, QString::fromUtf8("a👨‍👩‍👧🇨🇳bc"),
                                QString::fromUtf8("a👨‍👩‍👧🇨🇳"), 1},
                      LimitCase{"combining_mark", 2, QString::fromUtf8("e\u0301e\u0301e"),
                                QString::fromUtf8("e\u0301e\u0301"), 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormKitFixture, CompositionIsNeverCutAndTheCommitIs) {
    auto fieldRow = std::make_shared<TextFieldRow>();
    auto viewRow = std::make_shared<TextViewRow>();
    fieldRow->textLimit = 2;
    viewRow->textLimit = 2;
    QStringList viewReports;
    viewRow->onTextChanged = [&](const QString& text) { viewReports << text; };
    form->appendSections({sectionOf({fieldRow, viewRow})});
    show();

    form->selectRow(ui::IndexPath{0, 0});
    ui::TextField* field = fieldRow->cell()->textField;
    compose(field, "zhong");
    EXPECT_EQ(field->markedText(), "zhong");
    // The field row reports the composing letters; an update keeps the composition.
    EXPECT_EQ(fieldRow->text, "zhong");
    fieldRow->update();
    EXPECT_EQ(field->markedText(), "zhong");
    commit(field, QString::fromUtf8("中国人"));
    EXPECT_EQ(field->text(), QString::fromUtf8("中国"));
    EXPECT_EQ(fieldRow->text, QString::fromUtf8("中国"));

    form->selectRow(ui::IndexPath{0, 1});
    ui::TextView* view = viewRow->cell()->textView;
    compose(view, "zhongguoren");
    EXPECT_FALSE(viewRow->text);
    EXPECT_TRUE(viewReports.isEmpty());
    commit(view, QString::fromUtf8("中国人"));
    EXPECT_EQ(view->text(), QString::fromUtf8("中国"));
    EXPECT_EQ(viewReports, QStringList{QString::fromUtf8("中国")});
}

// The kit's text views let touches through until their row is picked: a finger on one lands on its
// row, which starts the editing. A disabled row does not.
TEST_F(FormKitFixture, APersonTypesIntoTextRowsByTappingThem) {
    auto noteRow = std::make_shared<TextViewRow>();
    auto fieldRow = std::make_shared<TextFieldRow>();
    auto lockedRow = std::make_shared<TextViewRow>();
    noteRow->title = "处理说明";
    fieldRow->title = "使用数量";
    lockedRow->title = "原因";
    lockedRow->setEnabled(false);
    form->appendSections({sectionOf({noteRow, fieldRow, lockedRow})});
    show();
    test::Driver driver(window.get());

    ASSERT_TRUE(driver.type(noteRow->cell()->textView, "已处理"));
    EXPECT_EQ(noteRow->text, QString::fromUtf8("已处理"));
    ASSERT_TRUE(driver.type(fieldRow->cell()->textField, "12"));
    EXPECT_EQ(fieldRow->text, "12");
    EXPECT_FALSE(noteRow->cell()->textView->isEditing());

    EXPECT_FALSE(driver.type(lockedRow->cell()->textView, "x"));
    EXPECT_FALSE(lockedRow->text);
}

// A row only a picker fills: a tap on it starts no editing, Tab and Shift+Tab pass its field by, and
// nothing typed, pasted or composed there reaches its text. The typed rows around it take Tab, until
// they are disabled.
TEST_F(FormKitFixture, APickerRowTakesNoFocusAndNoTyping) {
    auto before = std::make_shared<TextFieldRow>();
    auto picked = std::make_shared<TextFieldButtonRow>();
    auto after = std::make_shared<TextFieldRow>();
    picked->title = "复核人";
    picked->text = "张三";
    picked->filledByPicker = true;
    form->appendSections({sectionOf({before, picked, after})});
    show();
    test::Driver driver(window.get());
    ui::TextField* field = picked->cell()->textField;
    ui::TextField* afterField = after->cell()->textField;

    EXPECT_FALSE(driver.type(field, "王五"));
    ASSERT_TRUE(driver.type(before->cell()->textField, "1"));
    EXPECT_FALSE(driver.tabTo(field));
    EXPECT_FALSE(driver.tabTo(field, true));
    ASSERT_TRUE(driver.tabTo(afterField));
    driver.typeKeys("2");
    EXPECT_EQ(after->text, "2");

    field->setFocus();
    driver.typeKeys("x");
    driver.paste("y");
    commit(field, "z");
    EXPECT_EQ(field->text(), "张三");
    EXPECT_EQ(picked->text, "张三");

    ASSERT_TRUE(driver.tabTo(before->cell()->textField, true));
    after->setEnabled(false);
    EXPECT_FALSE(driver.tabTo(afterField));
}

// A disabled text view row is no stop for Tab either way and takes nothing typed or pasted; one
// disabled while it is edited stops editing. Enabled again, Tab reaches it.
TEST_F(FormKitFixture, ADisabledTextViewRowTakesNoFocusAndNoTyping) {
    auto before = std::make_shared<TextFieldRow>();
    auto note = std::make_shared<TextViewRow>();
    auto after = std::make_shared<TextFieldRow>();
    note->title = "原因";
    note->text = "设备故障";
    form->appendSections({sectionOf({before, note, after})});
    show();
    test::Driver driver(window.get());
    ui::TextView* view = note->cell()->textView;
    ui::TextField* beforeField = before->cell()->textField;

    ASSERT_TRUE(driver.type(beforeField, QString()));
    ASSERT_TRUE(driver.tabTo(view));
    note->setEnabled(false);
    EXPECT_FALSE(view->isEditing());
    EXPECT_FALSE(note->isEditing);
    driver.typeKeys("x");
    EXPECT_EQ(view->text(), QString::fromUtf8("设备故障"));

    ASSERT_TRUE(driver.type(beforeField, QString()));
    EXPECT_FALSE(driver.tabTo(view));
    EXPECT_FALSE(driver.tabTo(view, true));
    EXPECT_FALSE(driver.type(view, "y"));
    driver.paste("z");
    EXPECT_EQ(view->text(), QString::fromUtf8("设备故障"));
    EXPECT_EQ(note->text, QString::fromUtf8("设备故障"));

    note->setEnabled(true);
    ASSERT_TRUE(driver.tabTo(view));
    view->moveCursor(QTextCursor::End);
    driver.typeKeys("!");
    EXPECT_EQ(note->text, QString::fromUtf8("设备故障!"));
}

TEST_F(FormKitFixture, WritingTextBackKeepsTheCaret) {
    auto row = std::make_shared<TextFieldRow>();
    form->appendSections({sectionOf({row})});
    show();
    form->selectRow(ui::IndexPath{0, 0});
    ui::TextField* field = row->cell()->textField;
    commit(field, "abcdef");
    field->setCursorPosition(2);
    row->update(); // the same text: nothing is written
    EXPECT_EQ(field->cursorPosition(), 2);
    EXPECT_TRUE(field->isUserInteractionEnabled()); // still editing, still interactive
}

TEST_F(FormKitFixture, DisabledTextRowIgnoresChangesAndSwapsColours) {
    auto row = std::make_shared<TextFieldButtonRow>();
    row->title = "复核人";
    row->text = "张三";
    form->appendSections({sectionOf({row})});
    show();
    TextFieldButtonCell* cell = row->cell();
    const QColor blue(0, 0, 255);
    EXPECT_EQ(cell->titleLabel->textColor(), blue);

    row->setEnabled(false);
    EXPECT_FALSE(cell->leftButton->isEnabled());
    EXPECT_FALSE(cell->rightButton->isEnabled());
    EXPECT_EQ(cell->titleLabel->textColor(), ui::Style::lightGray());
    EXPECT_EQ(cell->textField->textColor(), ui::Style::lightGray());
    row->update();
    row->textChanged(cell->textField); // a change reaching a disabled row is ignored
    EXPECT_EQ(row->text, "张三");

    row->setEnabled(true);
    EXPECT_TRUE(cell->rightButton->isEnabled());
    EXPECT_EQ(cell->titleLabel->textColor(), blue);
    EXPECT_EQ(cell->textField->textColor(), QColor(Qt::black));
}

// The left button's icon keeps its place over the field's end, while a finger anywhere on 30 × 30
// points around it reaches the button, not the field or the right button.
TEST_F(FormKitFixture, LeftButtonTakesAFingerOnThirtyPointsAroundItsIcon) {
    auto row = std::make_shared<TextFieldButtonRow>();
    row->title = "复核人";
    row->text = "张三";
    int leftTaps = 0, rightTaps = 0;
    row->setOnLeftButtonClick([&] { ++leftTaps; }).setOnRightButtonClick([&] { ++rightTaps; });
    form->appendSections({sectionOf({row})});
    show();
    TextFieldButtonCell* cell = row->cell();
    ui::Button* left = cell->leftButton;
    const QRect field = cell->textField->geometry();
    EXPECT_EQ(left->size(), QSize(30, 30));
    // Centred on the 20-point icon, which lies over the field's last 10 points, centred vertically.
    const QRect icon(field.x() + field.width() - 10, (field.height() - 20) / 2, 20, 20);
    EXPECT_EQ(QRectF(left->geometry()).center(), QRectF(icon).center());
    EXPECT_FALSE(left->geometry().intersects(cell->rightButton->geometry()));

    const QPoint centre = left->mapTo(window.get(), left->rect().center());
    for (const QPoint corner : {QPoint(-14, -14), QPoint(15, -14), QPoint(-14, 15), QPoint(15, 15)}) {
        const QPoint point = centre + corner;
        QWidget* hit = window->childAt(point);
        ASSERT_EQ(hit, left) << corner.x() << "," << corner.y();
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window.get(), point));
        ui::RunLoop::advance(3.1); // past the repeat-tap guard
    }
    EXPECT_EQ(leftTaps, 4);
    EXPECT_EQ(rightTaps, 0);
}

TEST_F(FormKitFixture, ReturnMovesEditingAcrossSectionsAndEndsAtTheLast) {
    auto name = std::make_shared<TextFieldRow>();
    auto label = std::make_shared<LabelRow>();
    auto phone = std::make_shared<TextFieldRow>();
    auto remark = std::make_shared<TextFieldRow>();
    std::optional<QString> returned;
    form->appendSections({sectionOf({name}), sectionOf({phone}), sectionOf({}), sectionOf({remark, label})});
    show();

    // Nothing remembered: the candidate is (0, 0) in both directions.
    EXPECT_TRUE(form->canEditNextRow());
    EXPECT_TRUE(form->canEditPreviousRow());

    form->selectRow(ui::IndexPath{0, 0});
    EXPECT_TRUE(name->cell()->textField->isEditing());
    EXPECT_FALSE(form->canEditPreviousRow());
    QTest::keyClick(name->cell()->textField, Qt::Key_Return);
    EXPECT_EQ(form->selectedIndexPath, (ui::IndexPath{1, 0}));
    EXPECT_TRUE(phone->cell()->textField->isEditing());
    // The next section is empty: no row is skipped to reach the one after it.
    EXPECT_FALSE(form->canEditNextRow());
    EXPECT_TRUE(form->canEditPreviousRow());
    QTest::keyClick(phone->cell()->textField, Qt::Key_Return);
    EXPECT_FALSE(phone->cell()->textField->isEditing());

    form->selectRow(ui::IndexPath{3, 0});
    EXPECT_FALSE(form->canEditPreviousRow()); // the section above is empty
    EXPECT_FALSE(form->canEditNextRow());     // a label row cannot edit
    remark->setOnReturn([&](const QString& text) { returned = text; });
    QTest::keyClicks(remark->cell()->textField, "ok");
    QTest::keyClick(remark->cell()->textField, Qt::Key_Return);
    EXPECT_EQ(returned, "ok");
    EXPECT_TRUE(remark->cell()->textField->isEditing()); // onReturn only: editing stays
}

TEST_F(FormKitFixture, KeyboardInsetIsSavedOnceAndRestored) {
    QList<RowMakerPtr> rows;
    for (int i = 0; i < 20; ++i)
        rows << std::make_shared<TextFieldRow>();
    form->appendSections({std::make_shared<SectionMaker>(rows)});
    show();
    // The app's window holds the focus itself when it shows, where this bare one gives it to the
    // first row's field.
    window->setFocus();
    table->setContentInset(QMarginsF(0, 0, 0, 10));

    // No focused row: a covering keyboard changes nothing.
    ui::Keyboard::inject(QRectF(0, 512, 375, 300), 0.25);
    ui::RunLoop::advance(0.5);
    EXPECT_EQ(table->contentInset().bottom(), 10);
    EXPECT_FALSE(form->oldBottomContentInset);

    form->selectRow(ui::IndexPath{0, 2});
    ui::Keyboard::inject(QRectF(0, 512, 375, 300), 0.25);
    ui::RunLoop::advance(0.5);
    EXPECT_EQ(table->contentInset().bottom(), 300);
    EXPECT_EQ(form->oldBottomContentInset, 10);
    // Focus moves on while the keyboard stays: the first saved inset stays.
    form->selectRow(ui::IndexPath{0, 15});
    ui::Keyboard::inject(QRectF(0, 500, 375, 312), 0.25);
    ui::RunLoop::advance(0.5);
    EXPECT_EQ(table->contentInset().bottom(), 312);
    EXPECT_EQ(form->oldBottomContentInset, 10);
    EXPECT_TRUE(table->rectForRow({0, 15}).bottom() - table->contentOffset().y() <= 500 + 1);

    ui::Keyboard::inject(QRectF(0, 812, 375, 0), 0.25);
    ui::RunLoop::advance(0.5);
    EXPECT_EQ(table->contentInset().bottom(), 10);
    EXPECT_FALSE(form->oldBottomContentInset);
    // A hide without a covering show changes nothing.
    table->setContentInset(QMarginsF(0, 0, 0, 20));
    ui::Keyboard::inject(QRectF(0, 812, 375, 0), 0.25);
    ui::RunLoop::advance(0.5);
    EXPECT_EQ(table->contentInset().bottom(), 20);
}

TEST_F(FormKitFixture, TextViewPlaceholderFadesWithText) {
    auto plain = std::make_shared<TextViewRow>();
    plain->placeholder = "请输入事由";
    auto styled = std::make_shared<TextViewScanRow>();
    styled->attributedPlaceholder = ui::StyledText("扫码或输入");
    form->appendSections({sectionOf({plain, styled})});
    show();

    EXPECT_EQ(plain->placeholderLabel->text(), "请输入事由");
    EXPECT_EQ(plain->placeholderLabel->textColor(), TextViewRowMaker::placeholderColor());
    form->selectRow(ui::IndexPath{0, 0});
    commit(plain->cell()->textView, "a");
    EXPECT_EQ(plain->placeholderLabel->textColor(), QColor(Qt::transparent));
    QTest::keyClick(plain->cell()->textView, Qt::Key_Backspace);
    EXPECT_EQ(plain->text, "");
    EXPECT_EQ(plain->placeholderLabel->textColor(), TextViewRowMaker::placeholderColor());

    // A styled placeholder is taken off while there is text and put back when it empties.
    form->selectRow(ui::IndexPath{0, 1});
    commit(styled->cell()->textView, "x");
    EXPECT_EQ(styled->attributedString, ui::StyledText("扫码或输入"));
    EXPECT_TRUE(styled->placeholderLabel->shownText().isEmpty());
    QTest::keyClick(styled->cell()->textView, Qt::Key_Backspace);
    EXPECT_FALSE(styled->attributedString);
    EXPECT_EQ(styled->placeholderLabel->styledText(), ui::StyledText("扫码或输入"));

    // A scan result written by the screen shows at the next update and hides the placeholder.
    int scans = 0;
    styled->setOnRightButtonClick([&] { ++scans; });
    styled->cell()->rightButton->tap();
    EXPECT_EQ(scans, 1);
    styled->text = "B-1001";
    styled->update();
    EXPECT_EQ(styled->cell()->textView->text(), "B-1001");
    EXPECT_TRUE(styled->placeholderLabel->shownText().isEmpty());
}

} // namespace

// While a text row is edited its title shows the editing colour; when editing ends the normal one
// comes back.
TEST_F(FormKitFixture, EditedTextRowsShowTheEditingTitleColour) {
    auto fieldRow = std::make_shared<TextFieldRow>();
    auto viewRow = std::make_shared<TextViewRow>();
    fieldRow->title = "姓名";
    viewRow->title = "备注";
    fieldRow->titleEditingColor = QColor(Qt::red);
    viewRow->titleEditingColor = QColor(Qt::red);
    form->appendSections({sectionOf({fieldRow, viewRow})});
    show();
    // A label without a colour comes back black.
    const QColor fieldTitle = fieldRow->cell()->titleLabel->textColor().value_or(QColor(Qt::black));
    const QColor viewTitle = viewRow->cell()->titleLabel->textColor().value_or(QColor(Qt::black));

    fieldRow->cell()->textField->becomeFirstResponder();
    EXPECT_EQ(fieldRow->cell()->titleLabel->textColor(), QColor(Qt::red));
    fieldRow->cell()->textField->resignFirstResponder(true);
    EXPECT_EQ(fieldRow->cell()->titleLabel->textColor(), fieldTitle);

    viewRow->cell()->textView->becomeFirstResponder();
    EXPECT_EQ(viewRow->cell()->titleLabel->textColor(), QColor(Qt::red));
    viewRow->cell()->textView->resignFirstResponder(true);
    EXPECT_EQ(viewRow->cell()->titleLabel->textColor(), viewTitle);
}
