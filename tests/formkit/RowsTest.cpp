/*
 * Builds forms from the formkit row, header and footer makers, using the FormKitFixture's form and
 * table, and checks what reaches their cells. It covers one form holding all fourteen row types,
 * which is saved as a picture, plus enabling and disabling a row, and the radio and check option
 * groups with wrapping, a repeat-tap guard and read-only modes. It also covers label header and
 * footer placement and the InputView underline colour while editing. Each maker is set up through
 * its fields and its cell() before the form is shown; the table then asks the form for cells and
 * heights.
 */
#include "FormKitFixture.h"

#include "formkit/ButtonFooter.h"
#include "formkit/CheckButtonRow.h"
#include "formkit/ImageRow.h"
#include "formkit/InputView.h"
#include "formkit/LabelButtonMoreRow.h"
#include "formkit/LabelButtonRow.h"
#include "formkit/LabelFooter.h"
#include "formkit/LabelFormTitleRow.h"
#include "formkit/LabelHeader.h"
#include "formkit/LabelPerRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/RadioButtonRow.h"
#include "formkit/SwitchRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextFieldRow.h"
#include "formkit/TextViewRow.h"
#include "formkit/TextViewScanRow.h"
#include "ui/Button.h"

#include <QDir>
#include <QJsonObject>

using namespace formkit;

namespace {

// A 60 by 60 pixmap filled with one colour, used for the photo row and the header image.
QPixmap swatch(const QColor& color) {
    QPixmap pixmap(60, 60);
    pixmap.fill(color);
    return pixmap;
}

// Every row type, with headers and footers, refreshed on screen and saved as a picture.
TEST_F(FormKitFixture, FormOfEveryRowTypeBuildsAndRefreshes) {
    auto company = std::make_shared<LabelTitleRow>();
    company->title = "示例制造有限公司";
    auto formName = std::make_shared<LabelFormTitleRow>();
    formName->title = "表单";
    formName->subTitle = "加班申请单";
    auto applicant = std::make_shared<LabelRow>();
    applicant->title = "申请人";
    applicant->subTitle = "<b>王小明</b>";
    auto per = std::make_shared<LabelPerRow>();
    per->title = "公司";
    // This row's value is written on its cell's label directly instead of through subTitle.
    per->cell()->subTitleLabel->setText("由画面填写");
    auto phone = std::make_shared<LabelButtonRow>();
    phone->title = "电话";
    phone->subTitle = "13800000000 转 1234 分机 5678";
    phone->cell()->rightButton->setBackgroundColor(ui::Style::buttonBlueColor());
    auto padlock = std::make_shared<LabelButtonMoreRow>();
    padlock->title = "挂锁";
    padlock->subTitle = "L-01";
    for (ui::Button* b : {padlock->cell()->midnoeButton.data(), padlock->cell()->midtwoButton.data()})
        b->setBackgroundColor(ui::Style::buttonBlueColor());
    padlock->cell()->midnoeButton->setTitle("开锁");
    padlock->cell()->midtwoButton->setTitle("关锁");
    auto quantity = std::make_shared<TextFieldRow>();
    quantity->title = "数量";
    quantity->placeholder = "请输入数量";
    auto reviewer = std::make_shared<TextFieldButtonRow>();
    reviewer->title = "复核人";
    reviewer->text = "张三/李四";
    reviewer->cell()->rightButton->setBackgroundColor(ui::Style::buttonBlueColor());
    reviewer->cell()->leftButton->setBackgroundColor(ui::Style::systemRed());
    auto reason = std::make_shared<TextViewRow>();
    reason->title = "事由";
    reason->placeholder = "请输入加班事由";
    reason->subTitle = "0/45";
    auto seal = std::make_shared<TextViewScanRow>();
    seal->title = "封条";
    seal->text = "F-2024-0001";
    seal->cell()->rightButton->setBackgroundColor(ui::Style::buttonBlueColor());
    auto photo = std::make_shared<ImageRow>();
    photo->title = "照片";
    photo->rowHeight = 60;
    photo->coverImage = swatch(ui::Style::accentColor());
    photo->cell()->rightButton->setBackgroundColor(ui::Style::buttonBlueColor());
    auto agent = std::make_shared<SwitchRow>();
    agent->title = "启用代理";
    auto meal = std::make_shared<CheckButtonRow>();
    meal->title = "餐食";
    auto kind = std::make_shared<RadioButtonRow>();
    kind->title = "类别";
    // The second list names the options that start checked.
    meal->cell()->checkGroupView->layoutCheckButtons({"公费", "订位否"}, {"订位否"});
    kind->cell()->radioGroupView->layoutRadioButtons({"平日加班", "假日加班", "国定假日加班", "其他"});

    auto top =
        std::make_shared<SectionMaker>(SectionMaker{company, formName, applicant, per, phone, padlock});
    auto header = std::make_shared<LabelHeader>();
    header->title = "填写内容";
    top->setHeaderViewMaker(header);
    auto middle = std::make_shared<SectionMaker>(SectionMaker{quantity, reviewer, reason, seal, photo});
    auto note = std::make_shared<LabelFooter>();
    note->title = "带 * 的项目必填";
    middle->setFooterViewMaker(note);
    auto bottom = std::make_shared<SectionMaker>(SectionMaker{agent, meal, kind});
    auto submit = std::make_shared<ButtonFooter>();
    submit->view()->viewButton()->setTitle("存档送签");
    submit->view()->viewButton()->setBackgroundColor(ui::Style::buttonBlueColor());
    submit->view()->setBackColor(ui::Style::backgroundGrayColor());
    int submits = 0;
    submit->buttonClick = [&] { ++submits; };
    bottom->setFooterViewMaker(submit);
    // Three sections: the first with a header, the second and third with footers.
    form->appendSections({top, middle, bottom});
    table->setBackgroundColor(ui::Style::backgroundGrayColor());
    show();

    const QList<RowMakerPtr> rows = form->allRowMakers();
    // Fourteen row makers across the three sections: six, five and three.
    ASSERT_EQ(rows.size(), 14);
    // Each cell the form gives the table is the one its row maker already holds, so the set-up
    // above is what appears on screen.
    for (int s = 0; s < form->sectionCount(); ++s)
        for (int r = 0; r < form->section(s)->numberOfRows(); ++r)
            EXPECT_EQ(form->cellForRow(*table, {s, r}), form->rowMaker({s, r})->cellInstance());
    EXPECT_EQ(applicant->cell()->subTitleLabel->text(), "<b>王小明</b>"); // shown as it stands
    EXPECT_EQ(per->cell()->subTitleLabel->text(), "由画面填写");
    EXPECT_EQ(quantity->cell()->textField->placeholder(), "请输入数量");
    EXPECT_EQ(seal->cell()->textView->text(), "F-2024-0001");
    // The button footer of section 2 is 60 high, and the label header of section 0 is 30.
    EXPECT_EQ(*form->heightForFooter(*table, 2), 60);
    EXPECT_EQ(*form->heightForHeader(*table, 0), 30);
    // The value next to the right button never runs under it.
    EXPECT_LE(phone->cell()->subTitleLabel->geometry().right(),
              phone->cell()->rightButton->geometry().left());

    // Everything survives a full reload and a refresh of every row.
    form->reloadAll();
    table->layoutIfNeeded();
    for (const auto& row : rows)
        row->update();
    // Text set on a row before showing is still in its field after the reload and the updates.
    EXPECT_EQ(reviewer->cell()->textField->text(), "张三/李四");

    // Brings the last row into view so the submit footer under it is laid out before its button is
    // tapped.
    table->scrollToRow({2, 2}, ui::TableView::ScrollPosition::Bottom);
    table->layoutIfNeeded();
    submit->view()->viewButton()->tap();
    EXPECT_EQ(submits, 1);

    // Pictures go to the folder named by BRISVANE_TEST_OUTPUT, or to test-output under the working
    // directory when that is unset.
    const QString folder = qEnvironmentVariable("BRISVANE_TEST_OUTPUT", QDir::currentPath() + "/test-output");
    QDir().mkpath(folder);
    // Back to the top, so the picture starts at the first row.
    table->setContentOffset({0, 0});
    table->layoutIfNeeded();
    const QImage picture = window->grab().toImage();
    EXPECT_TRUE(picture.save(folder + "/formkit-every-row.png"));
}

TEST_F(FormKitFixture, DisablingARowGreysItsLabelsAndEnablingRestoresThem) {
    auto row = std::make_shared<LabelButtonMoreRow>();
    row->title = "挂锁";
    row->subTitle = "L-01";
    int taps = 0;
    row->setOnMidnoeButtonClick([&] { ++taps; });
    form->appendSections({std::make_shared<SectionMaker>(SectionMaker{row})});
    show();
    auto* cell = row->cell();
    cell->subTitleLabel->unsetTextColor(); // a label without a colour comes back black
    row->setEnabled(false);
    row->setEnabled(false); // twice: the first remembered colours stay
    EXPECT_FALSE(cell->isUserInteractionEnabled());
    // While disabled, both labels turn light grey and the cell takes no touches.
    EXPECT_EQ(cell->titleLabel->textColor(), ui::Style::lightGray());
    EXPECT_EQ(cell->subTitleLabel->textColor(), ui::Style::lightGray());
    row->setEnabled(true);
    // When enabled again, the title returns to its remembered blue and the uncoloured value label
    // turns black.
    EXPECT_EQ(cell->titleLabel->textColor(), QColor(0, 0, 255));
    EXPECT_EQ(cell->subTitleLabel->textColor(), QColor(Qt::black));

    // A colour set on an enabled row is applied once and forgotten.
    row->titleColor = QColor(Qt::red);
    row->update();
    EXPECT_EQ(cell->titleLabel->textColor(), QColor(Qt::red));
    // update clears titleColor after applying it.
    EXPECT_FALSE(row->titleColor);

    // Button taps run their own closure only; an unset one does nothing.
    cell->midnoeButton->tap();
    cell->midtwoButton->tap();
    cell->rightButton->tap();
    // Only the first middle button has a closure, so the count is one.
    EXPECT_EQ(taps, 1);
}

TEST_F(FormKitFixture, WrappedOptionsStayTappableAndReadBack) {
    auto kind = std::make_shared<RadioButtonRow>();
    kind->title = "类别";
    auto meal = std::make_shared<CheckButtonRow>();
    meal->title = "餐食";
    form->appendSections({std::make_shared<SectionMaker>(SectionMaker{kind, meal})});
    RadioGroupView* radio = kind->cell()->radioGroupView;
    // Five options do not fit on one line, so the group wraps and grows taller than 40.
    radio->layoutRadioButtons({"平日加班", "假日加班", "国定假日加班", "调休", "其他"});
    CheckGroupView* check = meal->cell()->checkGroupView;
    check->layoutCheckButtons({"公费", "订位否"}, {"不存在"});
    show();

    ASSERT_GT(radio->contentHeight(), 40);
    // Every option shows its mark, drawn from the resource images.
    for (const auto& option : radio->butAry)
        EXPECT_FALSE(option->currentImage().isNull());
    for (const auto& option : check->butAry)
        EXPECT_FALSE(option->currentImage().isNull());
    // The radio row is its group's height plus 5; the check row, on one line, keeps 40.
    EXPECT_EQ(*form->heightForRow(*table, {0, 0}), radio->contentHeight() + 5);
    EXPECT_EQ(*form->heightForRow(*table, {0, 1}), 40);
    // With no choice given, the first option starts selected.
    EXPECT_EQ(radio->selectedValue(), "平日加班");

    // The last option lies on a wrapped row and is still hit inside the cell.
    ui::Button* last = radio->butAry.last();
    // A y above 5, the first line's top, puts the last option on a wrapped line.
    ASSERT_GT(last->y(), 5);
    auto* cell = kind->cell();
    const QPoint centre = last->mapTo(cell, last->rect().center());
    ASSERT_LT(centre.y(), cell->height());
    // The centre must lie inside the cell and hit the button itself, which shows the cell grew
    // tall enough for the wrapped line.
    EXPECT_EQ(cell->childAt(centre), last);
    QTest::mouseClick(last, Qt::LeftButton);
    EXPECT_EQ(radio->selectedValue(), "其他");
    int selected = 0;
    // Exactly one entry in the JSON data is marked is_selected after the click.
    for (const auto& item : radio->radioGroupJSONData)
        selected += item.toObject().value("is_selected").toBool() ? 1 : 0;
    EXPECT_EQ(selected, 1);

    // A preselected name that matches no option checks nothing. checkGroupvalue stays empty until
    // refreshCheckGroupvalue fills it with "0" or "1" for each option, in order.
    EXPECT_TRUE(check->checkGroupvalue.isEmpty());
    EXPECT_EQ(check->refreshCheckGroupvalue(), (QStringList{"0", "0"}));
    check->butAry.at(1)->tap();
    EXPECT_EQ(check->checkGroupvalue, (QStringList{"0", "0"})); // kept until refreshed
    EXPECT_EQ(check->refreshCheckGroupvalue(), (QStringList{"0", "1"}));
}

TEST_F(FormKitFixture, OptionButtonsIgnoreARepeatedTapWithinThreeSeconds) {
    // The guard applies to every ui::Button, so it is switched off again before the read-only
    // checks.
    ui::Button::setRepeatTapGuardEnabled(true);
    CheckGroupView group;
    group.layoutCheckButtons({"公费", "订位否"}, {});
    group.butAry.at(0)->tap();
    ui::RunLoop::advance(1);
    group.butAry.at(0)->tap(); // dropped: still ticked
    group.butAry.at(1)->tap(); // another option is taken at once
    // The first tap ticked option 0, the repeat within 3 s was dropped, and option 1 was ticked.
    EXPECT_EQ(group.refreshCheckGroupvalue(), (QStringList{"1", "1"}));
    ui::RunLoop::advance(3);
    group.butAry.at(0)->tap();
    // Four seconds after the first tap, the guard lets the tap through and option 0 is unticked.
    EXPECT_EQ(group.refreshCheckGroupvalue(), (QStringList{"0", "1"}));
    ui::Button::setRepeatTapGuardEnabled(false);

    // The read-only layouts show their choice and take no taps.
    RadioGroupView shown;
    shown.layoutRadioButtonsReadOnly({"假日加班", "平日加班"});
    shown.butAry.at(1)->tap();
    // The read-only layout keeps its first entry selected after another is tapped.
    EXPECT_EQ(shown.selectedValue(), "假日加班");
    CheckGroupView saved;
    saved.layoutSelectedCheckButtons({"公费"});
    saved.butAry.at(0)->tap();
    // A layout built as already selected stays ticked when tapped.
    EXPECT_EQ(saved.refreshCheckGroupvalue(), QStringList{"1"});
    // An empty list builds nothing and leaves the frame alone.
    RadioGroupView empty;
    empty.setGeometry(3, 4, 50, 20);
    empty.layoutRadioButtons({});
    EXPECT_EQ(empty.geometry(), QRect(3, 4, 50, 20));
    EXPECT_TRUE(empty.radioGroupJSONData.isEmpty());
}

TEST_F(FormKitFixture, LabelHeaderImageIsSetOnceAndMovesTheText) {
    auto header = std::make_shared<LabelHeader>();
    header->titleImage = swatch(Qt::red).scaled(20, 20);
    header->title = "说明";
    header->update();
    header->view()->resize(375, 30);
    EXPECT_EQ(header->view()->titleLabel->text(), "说明");
    // Without an image the label starts at 20, as the footer shows; the 20-wide image and a
    // 5-point gap push it to 45.
    EXPECT_EQ(header->view()->titleLabel->x(), 20 + 20 + 5);
    header->titleImage.reset(); // after the view exists: the shown image stays
    header->title.reset();
    header->update();
    EXPECT_FALSE(header->view()->titleImageView->image().isNull());
    EXPECT_TRUE(header->view()->titleLabel->text().isEmpty());

    auto footer = std::make_shared<LabelFooter>();
    footer->update();
    footer->view()->resize(375, 30);
    EXPECT_EQ(footer->view()->titleLabel->x(), 20);
    // A footer with no title still takes 30.
    EXPECT_EQ(footer->viewHeight, 30);
}

TEST_F(FormKitFixture, InputViewUnderlineFollowsEditing) {
    auto* input = new InputView;
    auto* field = new ui::TextField(input);
    field->setTag(InputView::textFieldTag);
    auto* line = new QWidget(input);
    line->setProperty("tag", InputView::underlineTag);
    input->setParent(window.get()); // set-up runs when it moves into a view
    input->setGeometry(0, 0, 300, 40);
    field->setGeometry(0, 0, 300, 38);
    line->setGeometry(0, 39, 300, 1);
    window->show();
    QApplication::setActiveWindow(window.get());
    // Two rounds show that the colour switches every time, not only the first.
    for (int i = 0; i < 2; ++i) {
        field->becomeFirstResponder();
        // Editing turns the underline to the highlight red; leaving editing sets white at alpha
        // 171/255.
        EXPECT_EQ(line->palette().color(QPalette::Window), ui::Style::highlightRedColor());
        field->resignFirstResponder(true);
        EXPECT_EQ(line->palette().color(QPalette::Window), ui::Style::white(171.0 / 255));
    }

    // Without a tagged field nothing is set up and no colour changes.
    auto* bare = new InputView;
    auto* other = new ui::TextField(bare);
    auto* underline = new QWidget(bare);
    underline->setProperty("tag", InputView::underlineTag);
    bare->setParent(window.get());
    // The colour is read before editing, so any change made by the untagged field would show.
    const QColor before = underline->palette().color(QPalette::Window);
    other->becomeFirstResponder();
    other->resignFirstResponder(true);
    EXPECT_EQ(underline->palette().color(QPalette::Window), before);
}

} // namespace
