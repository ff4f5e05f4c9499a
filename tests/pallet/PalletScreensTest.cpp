/*
 * Drives the pallet form, the plate picker and the pallet list through the pallet fixture. Form
 * tests open a form, fill rows directly or by driver taps and keys, and tap "存档送签"; the fake
 * server records the filing so its parameters can be compared. Picker tests follow the key pad
 * through the boxes and check that the plate goes back only to the form that opened the picker.
 * List tests cover loading, reloading after a filing or on coming back, and failures. Time moves
 * only through Driver::advance and settle, which let pushes, alerts and replies complete.
 */
#include "PalletFixture.h"

#include "pallet/ZhanbanCell.h"
#include "pallet/ZhanbanSendViewController.h"
#include "support/ImageBackButtonCheck.h"
#include "support/WalkChecks.h"
#include "ui/NotificationCenter.h"
#include "ui/RefreshControl.h"

#include <QBuffer>
#include <QFontInfo>

#include <limits>

using test::Driver;

namespace {

// A complete record as the list hands it to the form, for opening detail forms.
ZhanbanData palletRecord(const QString& frmno) {
    ZhanbanData record;
    record.frmno = frmno;
    record.customercode = QStringLiteral("C1001");
    record.customername = QStringLiteral("宏达物流");
    record.vehiclenumber = QStringLiteral("沪A12345");
    record.customerusageqty = QStringLiteral("40");
    record.qualifiedqty = QStringLiteral("38");
    record.damagedqty = QStringLiteral("2");
    record.rejectedqty = QStringLiteral("0");
    record.inspectdate = QStringLiteral("2026/12/01");
    record.inspector = QStringLiteral("李娜");
    return record;
}

// The list's JSON for one record; it has no customer code, rejected count or inspector.
QJsonObject recordJson(const QString& frmno) {
    return {{"frmno", frmno},
            {"customername", "宏达物流"},
            {"customerusageqty", "40"},
            {"qualifiedqty", "38"},
            {"damagedqty", "2"},
            {"inspectdate", "2026/12/01"},
            {"vehiclenumber", "沪A12345"}};
}

// The darkest grey level shown where the widget lies in its window: its text, on a plain field.
int darkestGray(QWidget* widget) {
    // The whole window is grabbed so the widget is seen as it is drawn among its neighbours.
    const QImage image = widget->window()->grab().toImage();
    const QRect area(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    // 255 is white; black text pulls the minimum near 0, and the detail test wants it below 60.
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

class PalletScreensTest : public PalletFixture {
protected:
    // Passes every check: a damaged count of "0" needs no photo.
    void fillValid(ZhanbanShenqingViewController* form) {
        form->customerCodeRow->subTitle = QStringLiteral("C1001");
        form->customerNameRow->subTitle = QStringLiteral("宏达物流");
        form->plateNumberRow->subTitle = QStringLiteral("沪A12345");
        form->useCountRow->text = QStringLiteral("40");
        form->qualifiedCountRow->text = QStringLiteral("38");
        form->damagedCountRow->text = QStringLiteral("0");
        form->rejectedCountRow->text = QStringLiteral("2");
    }
    // "存档送签" and its confirmation tapped, the server answering that the form is filed: what the
    // filing sent.
    void file(ZhanbanShenqingViewController* form, std::optional<test::RecordedRequest>& filing) {
        // Queued before the tap so the filing is answered at once.
        reply(QStringLiteral("/notesPallet/notescreatePallet"), {{"code", 1},
                                                                 {"msg", ""},
                                                                 {"frmname", QStringLiteral("栈板管理单")},
                                                                 {"frmno", "ZB20261214001"}});
        ASSERT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
        ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
        // Fatal failures here return only from the helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(
            waitUntil([&] { return server.requestCount(api("/notesPallet/notescreatePallet")) == 1; }));
        filing = server.lastRequest(api(QStringLiteral("/notesPallet/notescreatePallet")));
        ASSERT_TRUE(filing.has_value());
    }
    QString submitToast(ZhanbanShenqingViewController* form) {
        // Cleared first, so the toast read back is the one this tap raised.
        Driver::clearToasts();
        EXPECT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
        return Driver::lastToast();
    }
};

TEST_F(PalletScreensTest, TheNewFormShowsItsRowsAndTheCompany) {
    // A fixed virtual clock fixes the entry date row's value; the wall clock is restored at the
    // end.
    ui::RunLoop::useVirtualClock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    auto* form = openForm();
    EXPECT_EQ(form->title(), QStringLiteral("填写栈板纪录"));
    EXPECT_EQ(form->companyNameRow->cell()->titleLabel->text(), QStringLiteral("华东制造"));
    EXPECT_EQ(form->formNameRow->cell()->titleLabel->text(), QStringLiteral("栈板管理单"));
    EXPECT_EQ(form->specificationRow->cell()->subTitleLabel->text(),
              QStringLiteral("1200mmL*1000mmW*150mmH"));
    EXPECT_EQ(form->entryDateRow->cell()->subTitleLabel->text(), QStringLiteral("2026/12/14"));
    EXPECT_EQ(form->entryPersonRow->cell()->subTitleLabel->text(), QStringLiteral("张伟"));
    EXPECT_EQ(form->useCountRow->cell()->textField->placeholder(), QStringLiteral("请输入使用数量"));
    const auto request = server.lastRequest(api("/common/getfromName"));
    ASSERT_TRUE(request);
    // The look-up sends its values as request parameters, with the table name fixed by the form.
    EXPECT_EQ(request->param("tableName"), QStringLiteral("PalletManage"));
    EXPECT_EQ(request->param("empno"), QStringLiteral("A10023"));
    EXPECT_EQ(request->param("costCenter"), QStringLiteral("C1020"));
    EXPECT_EQ(request->param("OU1"), QStringLiteral("华东制造"));
    EXPECT_EQ(form->tableView()->numberOfSections(), 3);
    // A new form has fourteen rows in its first section; a detail form has thirteen.
    EXPECT_EQ(form->tableView()->numberOfRows(0), 14);
    // The filing button is whole without scrolling in the default window.
    EXPECT_TRUE(Driver::shownWhole(form->cundangsongqianRow->view()->button)) << "the form fits";
    driver.screenshot(QStringLiteral("pallet-form-new"));
    EXPECT_TRUE(driver.everyControlReachable());
    ui::RunLoop::useWallClock();
}

// The pallet's fixed size reads whole in the smallest window too, in the rows' own font where it
// has the room; the photo sheet shows each of its buttons whole at its full height.
TEST_F(PalletScreensTest, TheSizeAndThePhotoSheetShowWholeInEveryWindow) {
    for (const QSize size : {QSize(320, 568), QSize(375, 812)}) {
        window->resize(size);
        auto* form = openForm();
        ui::Label* value = form->specificationRow->cell()->subTitleLabel;
        EXPECT_EQ(value->shownText(), QStringLiteral("1200mmL*1000mmW*150mmH")) << size.width();
        // At 375 wide the value keeps its 16-pixel font; at 320 only its full text is checked.
        if (size.width() == 375) {
            EXPECT_EQ(QFontInfo(value->shownFont()).pixelSize(), 16);
        }
        // Scrolled to the photo row as a person scrolls to it.
        if (const auto row = form->tableView()->indexPathForCell(form->imageRow->cell()))
            form->tableView()->scrollToRow(*row, ui::TableView::ScrollPosition::Middle);
        Driver::advance(1);
        ASSERT_TRUE(tapLater(form->imageRow->cell()->rightButton)) << size.width();
        ASSERT_NE(driver.alert(), nullptr);
        EXPECT_EQ(driver.alert()->actionTitles(), QStringList({"取消", "拍照", "从相册选取"}));
        // Every action of the sheet must be drawn at full height in both sizes.
        EXPECT_TRUE(test::WalkChecks::everyButtonWhole(driver.alert())) << size.width();
        driver.screenshot(QStringLiteral("pallet-photo-sheet-%1").arg(size.width()));
        ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("取消")));
        // Back to the root before the next size opens its own form.
        stack->popToRoot(false);
        test::Driver::advance(1);
    }
}

TEST_F(PalletScreensTest, TheFormGoesBackByTheImageBackButton) {
    auto* form = openForm();
    // The plain screen under the form is where the image back button must lead.
    EXPECT_TRUE(test::goesBackByImageButton(driver, form, stack->viewControllers().first()));
}

TEST_F(PalletScreensTest, AFailedOrEmptyCompanyLookUpClosesTheForm) {
    // First a failure code whose message is shown; then a success with an empty company, which
    // shows a fixed message instead.
    for (const bool failed : {true, false}) {
        if (failed)
            reply(QStringLiteral("/common/getfromName"), {{"code", 0}, {"msg", QStringLiteral("查无资料")}});
        else
            formName(QString(), QStringLiteral("栈板管理单"));
        // Opened as a detail form: the header look-up runs there too.
        auto* form = openForm(palletRecord(QStringLiteral("ZB1")));
        ASSERT_TRUE(waitUntil([] { return ui::Alert::current() != nullptr; }));
        EXPECT_EQ(alertMessage(), failed ? QStringLiteral("查无资料")
                                         : QStringLiteral("个人资料获取失败,请重新登录或咨询资讯处!"));
        ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
        Driver::advance(1);
        // Confirming the alert closes the form.
        EXPECT_NE(top(), form);
    }
}

TEST_F(PalletScreensTest, ChecksRunInOrder) {
    auto* form = openForm();
    struct Step {
        std::function<void()> fill;
        const char* toast;
    };
    // Each step fills one more field, and the next toast names the first check still failing. The
    // customer code is never filled, since only the name is checked.
    const Step steps[] = {
        {[] {}, "客户名称不可为空"},
        {[&] { form->customerNameRow->subTitle = QStringLiteral("宏达物流"); }, "车牌号码不可为空"},
        {[&] { form->plateNumberRow->subTitle = QStringLiteral("沪A12345"); }, "使用数量不可为空"},
        {[&] { form->useCountRow->text = QStringLiteral("40"); }, "合格数量不可为空"},
        {[&] { form->qualifiedCountRow->text = QStringLiteral("38"); }, "破损数量不可为空"},
        {[&] { form->damagedCountRow->text = QStringLiteral("3"); }, "拒收数量不可为空"},
        {[&] { form->rejectedCountRow->text = QStringLiteral("0"); }, "破损数量大于0，请先拍照并上传照片"},
    };
    for (const Step& step : steps) {
        step.fill();
        EXPECT_EQ(submitToast(form), QString::fromUtf8(step.toast));
        // Failed checks raise toasts, never an alert.
        EXPECT_EQ(ui::Alert::current(), nullptr);
    }
    // No photo is needed for no damage, however the zero is written; any other digit needs one,
    // also in a number too long to read.
    for (const char* damaged : {"0", "00", "000000000000000000000000"}) {
        form->damagedCountRow->text = QString::fromLatin1(damaged);
        // An empty result means every check passed.
        EXPECT_EQ(form->checkFailure(), QString()) << damaged;
    }
    // Twenty-seven digits, more than qint64 holds, still count as above zero.
    form->damagedCountRow->text = QStringLiteral("000000000000000000000000001");
    EXPECT_EQ(form->checkFailure(), QStringLiteral("破损数量大于0，请先拍照并上传照片"));
}

// Each quantity takes only what can be filed: digits, no more of them than a whole number holds
// (9223372036854775807). A key or a paste that would leave anything else is refused, the field
// keeping what it had; the quantities filed are the ones shown.
TEST_F(PalletScreensTest, QuantitiesTakeOnlyWholeNumbersThatCanBeFiled) {
    auto* form = openForm();
    // 9223372036854775807, nineteen digits.
    const QString largest = QString::number(std::numeric_limits<qint64>::max());
    // Ctrl+A selects the field, so the next paste or typing replaces its text.
    const auto selectAll = [&] { driver.press(Qt::Key_A, Qt::ControlModifier); };
    // Each row paired with the value it is left holding for the filing; a damaged count of "0"
    // keeps the photo check out of the way.
    const std::pair<formkit::TextFieldRow*, QString> rows[] = {{form->useCountRow.get(), largest},
                                                               {form->qualifiedCountRow.get(), largest},
                                                               {form->damagedCountRow.get(), "0"},
                                                               {form->rejectedCountRow.get(), "12"}};
    for (const auto& [row, filed] : rows) {
        SCOPED_TRACE(row->title->toStdString());
        ui::TextField* field = row->cell()->textField;
        // Typed keys are filtered one at a time: "1a2-3." leaves "123".
        ASSERT_TRUE(driver.type(field, QStringLiteral("1a2-3.")));
        EXPECT_EQ(field->text(), QStringLiteral("123"));
        const struct {
            const char* what;
            std::function<void()> act;
            QString shown;
        } steps[] = {
            {"a mixed paste", [&] { driver.paste(QStringLiteral("4 5")); }, "123"},
            {"200 digits pasted", [&] { driver.paste(QString(200, QLatin1Char('7'))); }, "123"},
            {"one past the largest pasted over all",
             [&] {
                 selectAll();
                 driver.paste(QStringLiteral("9223372036854775808"));
             },
             "123"},
            {"the largest pasted over all",
             [&] {
                 selectAll();
                 driver.paste(largest);
             },
             largest},
            {"a digit typed after it", [&] { driver.typeKeys(QStringLiteral("0")); }, largest},
            {"the filed value typed over all",
             [&] {
                 selectAll();
                 driver.typeKeys(filed);
             },
             filed},
        };
        for (const auto& step : steps) {
            step.act();
            EXPECT_EQ(field->text(), step.shown) << step.what;
            // The row's value follows the field after every step, so what is filed matches what is
            // shown.
            EXPECT_EQ(row->text, step.shown) << step.what;
        }
    }
    EXPECT_TRUE(driver.everyTextFits());

    // The remaining required values are set directly so the filing passes its checks.
    form->customerCodeRow->subTitle = QStringLiteral("C1001");
    form->customerNameRow->subTitle = QStringLiteral("宏达物流");
    form->plateNumberRow->subTitle = QStringLiteral("沪A12345");
    std::optional<test::RecordedRequest> filing;
    ASSERT_NO_FATAL_FAILURE(file(form, filing));
    const std::pair<const char*, QString> filedValues[] = {
        {"customerusageqty", largest}, {"qualifiedqty", largest}, {"damagedqty", "0"}, {"rejectedqty", "12"}};
    // The filing carries the last values typed, the largest included, without rounding.
    for (const auto& [key, value] : filedValues)
        EXPECT_EQ(filing->param(key), value) << key;
}

TEST_F(PalletScreensTest, TheCustomerIsLookedUpByTheTypedCode) {
    auto* form = openForm();
    reply(QStringLiteral("/notesPallet/ZBAPI_GET_CUSTOMER_DATA"),
          {{"code", 1}, {"msg", ""}, {"custname", QStringLiteral("宏达物流")}});
    const QString path = api(QStringLiteral("/notesPallet/ZBAPI_GET_CUSTOMER_DATA"));

    // An empty code sends nothing.
    ASSERT_TRUE(driver.tap(form->customerCodeRow->cell()));
    ASSERT_NE(driver.alert(), nullptr);
    EXPECT_EQ(driver.alert()->title(), QStringLiteral("输入客户代码"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    Driver::advance(0.5);
    EXPECT_EQ(server.requestCount(path), 0);

    ASSERT_TRUE(tapLater(form->customerCodeRow->cell()));
    // The leading space is kept and sent as typed.
    ASSERT_TRUE(driver.fillAlertField(0, QStringLiteral(" C1001")));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    // The name arriving marks the end of the look-up.
    ASSERT_TRUE(waitUntil([&] { return !form->customerNameRow->subTitle.value_or(QString()).isEmpty(); }));
    EXPECT_EQ(server.lastRequest(path)->param("custno"), QStringLiteral(" C1001")); // as typed
    EXPECT_EQ(form->customerCodeRow->cell()->subTitleLabel->text(), QStringLiteral(" C1001"));
    EXPECT_EQ(form->customerNameRow->cell()->subTitleLabel->text(), QStringLiteral("宏达物流"));

    // The next look-up offers the code shown, framed and selected: the code typed replaces it.
    // A failure empties the name, even a code 9.
    replyOnce(QStringLiteral("/notesPallet/ZBAPI_GET_CUSTOMER_DATA"),
              {{"code", 9}, {"msg", QStringLiteral("账号在其他设备登录，请重新登录！")}});
    ASSERT_TRUE(tapLater(form->customerCodeRow->cell()));
    // Lets the dialog appear before its field is read.
    Driver::settle();
    ui::TextField* field = driver.alert()->textFields().value(0);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral(" C1001"));
    // One pixel at the field's left edge, halfway down: grey below 200 means a frame line is drawn
    // there, while a bare white field would read near 255.
    const QImage shown = window->grab().toImage();
    const QPoint edge = field->mapTo(window.get(), QPoint(0, field->height() / 2));
    EXPECT_LT(qGray(shown.pixel(edge)), 200) << "the field has no visible frame";
    // Typing replaces the selected code rather than adding to it.
    ASSERT_TRUE(driver.type(field, QStringLiteral("C9999")));
    EXPECT_EQ(field->text(), QStringLiteral("C9999"));
    driver.screenshot(QStringLiteral("pallet-customer-code"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    ASSERT_TRUE(waitUntil([&] { return form->customerNameRow->subTitle.value_or(QString()).isEmpty(); }));
    Driver::advance(0.5);
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("账号在其他设备登录，请重新登录！"));
    EXPECT_EQ(server.lastRequest(path)->param("custno"), QStringLiteral("C9999"));
    EXPECT_EQ(form->customerCodeRow->cell()->subTitleLabel->text(), QStringLiteral("C9999"));
    EXPECT_EQ(ui::Alert::current(), nullptr);
    // With the name emptied, the form's first check fails again.
    EXPECT_EQ(form->checkFailure(), QStringLiteral("客户名称不可为空"));

    ASSERT_TRUE(tapLater(form->customerNameRow->cell()));
    // The name row does no look-up of its own; it only toasts.
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("选择客户名称"));
}

// The customer-code dialog answers the keyboard: the code is typed into its field at once, Return
// looks it up as 确定 does, Esc closes the dialog as 取消 does.
TEST_F(PalletScreensTest, TheCustomerCodeDialogAnswersTheKeyboard) {
    auto* form = openForm();
    reply(QStringLiteral("/notesPallet/ZBAPI_GET_CUSTOMER_DATA"),
          {{"code", 1}, {"msg", ""}, {"custname", QStringLiteral("宏达物流")}});
    const QString path = api(QStringLiteral("/notesPallet/ZBAPI_GET_CUSTOMER_DATA"));

    // The dialog opens with the focus already in its field, so the keys below go straight into it.
    ASSERT_TRUE(driver.tap(form->customerCodeRow->cell()));
    ASSERT_NE(driver.alert(), nullptr);
    driver.typeKeys(QStringLiteral("C2002"));
    driver.press(Qt::Key_Tab);
    driver.press(Qt::Key_Tab);
    driver.press(Qt::Key_Tab); // round 取消 and 确定, back to the field, its code selected
    driver.typeKeys(QStringLiteral("C2003"));
    driver.press(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !form->customerNameRow->subTitle.value_or(QString()).isEmpty(); }));
    EXPECT_EQ(server.lastRequest(path)->param("custno"), QStringLiteral("C2003"));
    EXPECT_EQ(form->customerNameRow->cell()->subTitleLabel->text(), QStringLiteral("宏达物流"));
    EXPECT_EQ(ui::Alert::current(), nullptr);

    ASSERT_TRUE(tapLater(form->customerCodeRow->cell()));
    ASSERT_NE(driver.alert(), nullptr);
    driver.typeKeys(QStringLiteral("C3003"));
    // Esc sends no second look-up, and the code shown stays the last one looked up.
    driver.press(Qt::Key_Escape);
    Driver::advance(0.5);
    EXPECT_EQ(ui::Alert::current(), nullptr);
    EXPECT_EQ(server.requestCount(path), 1);
    EXPECT_EQ(form->customerCodeRow->cell()->subTitleLabel->text(), QStringLiteral("C2003"));
}

TEST_F(PalletScreensTest, ThePlateComesOnlyFromThePickerTheFormOpened) {
    auto* form = openForm();
    // A six-character plate that fails the format still pre-fills the picker.
    form->plateNumberRow->subTitle = QStringLiteral("沪A1234");
    ASSERT_TRUE(driver.tap(form->plateNumberRow->cell()));
    Driver::advance(1);
    auto* picker = qobject_cast<PickNumberViewController*>(top());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->plateNumber(), QStringLiteral("沪A1234")); // pre-filled from the row
    // Shown while the plate is shorter; hidden when an eight-character plate fills every box, as
    // the eight-character test checks.
    EXPECT_TRUE(picker->buttonHideAddButton->isVisible());

    // Another screen's plate changes nothing.
    QObject stranger;
    // A post whose sender is not the form's picker is ignored.
    ui::NotificationCenter::post(PickNumberViewController::notificationName, &stranger,
                                 QStringLiteral("京B99999"));
    Driver::advance(0.5);
    EXPECT_EQ(form->plateNumberRow->subTitle, QStringLiteral("沪A1234"));

    // Reveals the eighth box. Box 7 stays empty, so "8" there closes the gap and gives seven
    // characters.
    ASSERT_TRUE(driver.tap(picker->buttonHideAddButton));
    ASSERT_TRUE(driver.tap(picker->textField8));
    tapKey(picker, QStringLiteral("8"));
    ASSERT_TRUE(tapLater(picker->buttonSubmitNumber));
    Driver::advance(1);
    EXPECT_EQ(top(), form);
    EXPECT_EQ(form->plateNumberRow->subTitle, QStringLiteral("沪A12348"));
    EXPECT_EQ(form->plateNumberRow->cell()->subTitleLabel->text(), QStringLiteral("沪A12348"));
}

TEST_F(PalletScreensTest, ThePlateKeyPadFollowsTheBoxes) {
    auto* form = openForm();
    ASSERT_TRUE(driver.tap(form->plateNumberRow->cell()));
    Driver::advance(1);
    auto* picker = qobject_cast<PickNumberViewController*>(top());
    ASSERT_NE(picker, nullptr);
    driver.screenshot(QStringLiteral("pallet-plate-picker"));

    ASSERT_TRUE(driver.tap(picker->textField1));
    EXPECT_TRUE(picker->isProvince);
    // The province pad has ten items in its first section.
    EXPECT_EQ(picker->inputView->numberOfItems(0), 10);
    driver.screenshot(QStringLiteral("pallet-plate-provinces"));
    tapKey(picker, QStringLiteral("苏"));
    EXPECT_EQ(picker->textField1->text(), QStringLiteral("苏"));
    EXPECT_TRUE(picker->textField2->isEditing());
    EXPECT_FALSE(picker->isProvince);
    // index is zero-based, so the second box is 1.
    EXPECT_EQ(picker->index, 1);
    driver.screenshot(QStringLiteral("pallet-plate-letters"));
    QStringList letters;
    for (const QStringList& row : picker->numberLetterArray)
        letters += row;
    EXPECT_FALSE(letters.contains("I"));
    EXPECT_FALSE(letters.contains("O"));
    // Five keys fill boxes 2 to 6, leaving box 7 next.
    for (const char* key : {"E", "1", "2", "3", "4"})
        tapKey(picker, QString::fromLatin1(key));
    EXPECT_TRUE(picker->textField7->isEditing());
    tapKey(picker, QStringLiteral("5"));
    EXPECT_FALSE(picker->textField8->isEditing()); // the key pad closes after box 7
    EXPECT_EQ(picker->plateNumber(), QStringLiteral("苏E12345"));

    // "删除" empties the box and goes back one without emptying it.
    ASSERT_TRUE(driver.tap(picker->textField5));
    tapKey(picker, QStringLiteral("删除"));
    EXPECT_EQ(picker->textField5->text(), QString());
    EXPECT_EQ(picker->textField4->text(), QStringLiteral("2"));
    EXPECT_TRUE(picker->textField4->isEditing());
    // "隐藏" only hides the pad, and the box's text stays.
    tapKey(picker, QStringLiteral("隐藏"));
    // On a real display the focus leaves the box with the window system's next focus event.
    EXPECT_TRUE(test::Driver::waitFor([&] { return !picker->textField4->isEditing(); }, 2000));

    // A gap closes up: six characters do not pass.
    ASSERT_TRUE(tapLater(picker->buttonSubmitNumber));
    // Box 5 is empty, so the plate joins to six characters and is refused.
    EXPECT_EQ(alertMessage(), QStringLiteral("请输入正确格式的车牌号码"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    EXPECT_EQ(top(), picker);
    EXPECT_EQ(form->plateNumberRow->subTitle, QString());

    // Pasted text goes into the box being edited and the focus moves to the next empty box.
    ASSERT_TRUE(driver.tap(picker->textField1));
    picker->textField1->selectAll();
    // insert replaces the selection as a paste would.
    picker->textField1->insert(QStringLiteral("浙"));
    Driver::settle();
    EXPECT_EQ(picker->textField1->text(), QStringLiteral("浙"));
    // The focus skips boxes 2 to 4, which are filled, to box 5, the first empty one: index 4.
    EXPECT_TRUE(picker->textField5->isEditing());
    EXPECT_EQ(picker->index, 4);

    // Leaving with the back button hands nothing back.
    stack->pop(false);
    Driver::advance(1);
    // Going back without confirming leaves the row's plate unchanged.
    EXPECT_EQ(form->plateNumberRow->subTitle, QString());
}

// By taps alone, as a person with a mouse: the customer looked up, the plate typed on the pads,
// the quantities typed; the filing carries them.
TEST_F(PalletScreensTest, APalletIsFiledWithThePlateTappedOnThePads) {
    auto* form = openForm();
    reply(QStringLiteral("/notesPallet/ZBAPI_GET_CUSTOMER_DATA"),
          {{"code", 1}, {"msg", ""}, {"custname", QStringLiteral("宏达物流")}});
    ASSERT_TRUE(driver.tap(form->customerCodeRow->cell()));
    ASSERT_TRUE(driver.fillAlertField(0, QStringLiteral("C1001")));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    // The exact name, not just any non-empty one, is waited for before the plate is picked.
    ASSERT_TRUE(waitUntil([&] { return form->customerNameRow->subTitle == QStringLiteral("宏达物流"); }));

    ASSERT_TRUE(tapLater(form->plateNumberRow->cell()));
    Driver::advance(1);
    auto* picker = qobject_cast<PickNumberViewController*>(top());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(driver.tap(picker->textField1));
    tapKey(picker, QStringLiteral("沪"));
    EXPECT_EQ(picker->textField1->text(), QStringLiteral("沪"));
    EXPECT_TRUE(picker->textField2->isEditing());
    // The pad stays up as the pad switches from provinces to letters.
    EXPECT_TRUE(picker->inputView->isVisible());
    for (const char* key : {"A", "1", "2", "3", "4", "5"})
        tapKey(picker, QString::fromLatin1(key));
    // One province key and six more fill boxes 1 to 7: a seven-character plate.
    EXPECT_EQ(picker->plateNumber(), QStringLiteral("沪A12345"));
    ASSERT_TRUE(tapLater(picker->buttonSubmitNumber));
    Driver::advance(1);
    ASSERT_EQ(top(), form);

    const std::pair<formkit::TextFieldRow*, const char*> counts[] = {{form->useCountRow.get(), "40"},
                                                                     {form->qualifiedCountRow.get(), "38"},
                                                                     {form->damagedCountRow.get(), "0"},
                                                                     {form->rejectedCountRow.get(), "2"}};
    // Typed through the real fields, so the filtering and the row values are used as a person
    // would meet them.
    for (const auto& [row, value] : counts)
        ASSERT_TRUE(driver.type(row->cell()->textField, QString::fromLatin1(value)));
    std::optional<test::RecordedRequest> filing;
    ASSERT_NO_FATAL_FAILURE(file(form, filing));
    const std::pair<const char*, QString> filed[] = {{"customercode", "C1001"},
                                                     {"vehiclenumber", "沪A12345"},
                                                     {"customerusageqty", "40"},
                                                     {"rejectedqty", "2"}};
    for (const auto& [key, value] : filed)
        EXPECT_EQ(filing->param(key), value) << key;
}

// A tap beside the field being edited ends its editing, as on a phone: on a label, and on a part
// of the list that offers nothing (the greyed "上传照片" once the photo is up). The next Tab goes on
// from the field.
TEST_F(PalletScreensTest, ATapBesideTheFieldEndsItsEditing) {
    auto* form = openForm();
    ui::TextField* field = form->useCountRow->cell()->textField;
    ASSERT_TRUE(driver.type(field, QStringLiteral("12")));
    ASSERT_TRUE(field->isEditing());
    // The entry date's title is a label that takes no input.
    ASSERT_TRUE(driver.tap(form->entryDateRow->cell()->titleLabel));
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(field->text(), QStringLiteral("12"));
    // Tab goes on from the field that was being edited, not from the start of the form.
    driver.press(Qt::Key_Tab);
    EXPECT_TRUE(form->qualifiedCountRow->cell()->textField->hasFocus());

    takePhoto(form);
    // The upload reply's code is the text "1", not a number.
    reply(QStringLiteral("/main/upload"), {{"code", "1"}, {"httpurl", "http://img.example/p1.jpg"}});
    ASSERT_TRUE(tapLater(form->upimageRow->view()->button));
    ASSERT_TRUE(waitUntil([&] { return !form->imageurl().isEmpty(); }));
    ui::Button* greyed = form->upimageRow->view()->button;
    // An uploaded photo disables its upload button.
    ASSERT_FALSE(greyed->isEnabled());
    ASSERT_TRUE(driver.type(field, QStringLiteral("3")));
    ASSERT_TRUE(field->isEditing());
    // Tapping a disabled button still ends the editing.
    ASSERT_TRUE(driver.tap(greyed));
    EXPECT_FALSE(field->isEditing());
    EXPECT_FALSE(field->hasFocus());
}

// The key pad takes its share of the window's height at the window's foot, and follows the window
// a person resizes while the pad is up.
TEST_F(PalletScreensTest, ThePlateKeyPadTakesItsShareOfTheWindow) {
    window->resize(320, 568);
    auto* form = openForm();
    ASSERT_TRUE(driver.tap(form->plateNumberRow->cell()));
    Driver::advance(1);
    auto* picker = qobject_cast<PickNumberViewController*>(top());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(driver.tap(picker->textField1));
    const auto padFrame = [&] {
        return QRect(picker->inputView->mapTo(window.get(), QPoint(0, 0)), picker->inputView->size());
    };
    // The pad is 0.3 of the height with the fraction dropped: 568 times 0.3 is 170.4, so 170 high
    // at y 398. For 812 it is 243.6, so 243.
    EXPECT_EQ(padFrame(), QRect(0, 568 - 170, 320, 170)) << "0.3 of the window's height";
    window->resize(375, 812);
    Driver::settle();
    EXPECT_EQ(padFrame(), QRect(0, 812 - 243, 375, 243));
    // The box keeps its editing through each resize.
    EXPECT_TRUE(picker->textField1->isEditing());
    window->resize(320, 568);
    Driver::settle();
    EXPECT_EQ(padFrame(), QRect(0, 568 - 170, 320, 170));
}

// By keyboard alone: the plate row opens the picker, each typed character fills a box and moves
// on, a Space leaves a box as it is (it took the place of the province), the full boxes hand the
// focus on to "确定", and Return presses it.
TEST_F(PalletScreensTest, ThePlateIsPickedByKeyboardAlone) {
    auto* form = openForm();
    // Activated so the key events reach the window.
    Driver::activate(window.get());
    ASSERT_TRUE(driver.tabTo(form->plateNumberRow->cell()));
    // Return on the plate row opens the picker as a tap does.
    driver.press(Qt::Key_Return);
    Driver::advance(1);
    auto* picker = qobject_cast<PickNumberViewController*>(top());
    ASSERT_NE(picker, nullptr);

    ASSERT_TRUE(driver.tabTo(picker->textField1));
    // Six characters fill boxes 1 to 6 and leave the focus in box 7.
    driver.typeKeys(QStringLiteral("苏E1234"));
    Driver::settle();
    EXPECT_TRUE(picker->textField7->isEditing());
    ASSERT_TRUE(driver.tabTo(picker->textField1, true));
    driver.press(Qt::Key_Space);
    Driver::settle();
    EXPECT_EQ(picker->textField1->text(), QStringLiteral("苏"));

    ASSERT_TRUE(driver.tabTo(picker->textField7));
    driver.typeKeys(QStringLiteral("5"));
    Driver::settle();
    EXPECT_EQ(picker->plateNumber(), QStringLiteral("苏E12345"));
    // With box 7 filled, the focus goes to "确定" itself.
    EXPECT_TRUE(picker->buttonSubmitNumber->hasFocus());
    driver.press(Qt::Key_Return);
    Driver::advance(1);
    EXPECT_EQ(top(), form);
    EXPECT_EQ(form->plateNumberRow->subTitle, QStringLiteral("苏E12345"));
}

// Return in a box presses "确定" too: an unfinished plate is refused there.
TEST_F(PalletScreensTest, ReturnInAPlateBoxPressesConfirm) {
    // A picker with no form behind it, pre-filled to six characters.
    auto* picker = new PickNumberViewController;
    picker->initialPlateNumber = QStringLiteral("苏E1234");
    show(picker);
    Driver::activate(window.get());
    ASSERT_TRUE(driver.tabTo(picker->textField2));
    // Return in box 2 submits at once, and six characters are refused.
    driver.press(Qt::Key_Return);
    Driver::settle();
    EXPECT_EQ(alertMessage(), QStringLiteral("请输入正确格式的车牌号码"));
}

TEST_F(PalletScreensTest, AnEightCharacterPlatePrefillsEveryBox) {
    auto* picker = new PickNumberViewController;
    picker->initialPlateNumber = QStringLiteral("苏E8K7D6F");
    show(picker);
    EXPECT_EQ(picker->textField8->text(), QStringLiteral("F"));
    // All eight boxes are filled, so the extra-box button is hidden.
    EXPECT_FALSE(picker->buttonHideAddButton->isVisible());
}

TEST_F(PalletScreensTest, ADamagedPalletIsFiledWithItsUploadedPhoto) {
    // Default availability, so the sheet offers every source.
    ui::Camera::setAvailabilityForTesting(std::nullopt);
    auto* form = openForm();
    fillValid(form);
    // A damaged count above zero needs an uploaded photo.
    form->damagedCountRow->text = QStringLiteral("3");

    // A photo that is stored but not uploaded is not enough.
    ASSERT_TRUE(driver.tap(form->imageRow->cell()->rightButton));
    EXPECT_EQ(driver.alert()->actionTitles(), (QStringList{"取消", "拍照", "从相册选取"}));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("取消")));
    takePhoto(form);
    // The photo is stored, but its address stays empty until the upload.
    EXPECT_FALSE(form->filepath().isEmpty());
    EXPECT_EQ(submitToast(form), QStringLiteral("破损数量大于0，请先拍照并上传照片"));

    reply(QStringLiteral("/main/upload"), {{"code", "1"}, {"httpurl", "http://img.example/p1.jpg"}});
    Driver::clearToasts();
    ASSERT_TRUE(tapLater(form->upimageRow->view()->button));
    ASSERT_TRUE(waitUntil([&] { return !form->imageurl().isEmpty(); }));
    // Exactly one toast, so the upload raises no other.
    EXPECT_EQ(Driver::toasts(), QStringList{QStringLiteral("图片上传成功!")});
    EXPECT_FALSE(form->upimageRow->view()->button->isEnabled());
    const auto upload = server.lastRequest(api(QStringLiteral("/main/upload")));
    ASSERT_TRUE(upload);
    // A multipart upload whose second part carries the user's mobile number.
    ASSERT_EQ(upload->parts.size(), 2);
    EXPECT_EQ(upload->parts[1].name, QStringLiteral("mobile"));
    EXPECT_EQ(upload->parts[1].content, QByteArray("13800138001"));

    // A new photo drops the old address and offers the upload again; a cancelled camera keeps it.
    takePhoto(form);
    // A new photo clears the old address and enables the upload again.
    EXPECT_EQ(form->imageurl(), QString());
    EXPECT_TRUE(form->upimageRow->view()->button->isEnabled());
    ASSERT_TRUE(tapLater(form->upimageRow->view()->button));
    ASSERT_TRUE(waitUntil([&] { return !form->imageurl().isEmpty(); }));
    ASSERT_TRUE(tapLater(form->imageRow->cell()->rightButton));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("拍照")));
    Driver::advance(1);
    auto* picker = qobject_cast<ui::ImagePicker*>(form->presentedViewController());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(driver.tap(picker->cancelButton()));
    Driver::advance(1);
    // A cancelled camera keeps the address of the uploaded photo.
    EXPECT_EQ(form->imageurl(), QStringLiteral("http://img.example/p1.jpg"));

    // A failed filing gives both buttons back.
    const QString filing = api(QStringLiteral("/notesPallet/notescreatePallet"));
    server.replyOnce(
        filing, test::FakeReply::json(QJsonObject{{"code", 0}, {"msg", QStringLiteral("系统忙")}}).held());
    ASSERT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
    EXPECT_EQ(driver.alert()->title(), QStringLiteral("确定存档送签吗？"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    ASSERT_TRUE(server.waitForHeld(filing));
    // Both buttons are disabled while the filing is in flight.
    EXPECT_FALSE(form->cundangsongqianRow->view()->button->isEnabled());
    EXPECT_FALSE(form->upimageRow->view()->button->isEnabled());
    server.release(filing);
    ASSERT_TRUE(waitUntil([&] { return form->cundangsongqianRow->view()->button->isEnabled(); }));
    // The failure re-enables both buttons and toasts the server's message.
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("系统忙"));
    EXPECT_TRUE(form->upimageRow->view()->button->isEnabled());

    reply(QStringLiteral("/notesPallet/notescreatePallet"),
          {{"code", 1}, {"msg", ""}, {"frmname", QStringLiteral("栈板管理单")}, {"frmno", "ZB20261214001"}});
    ASSERT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    ASSERT_TRUE(waitUntil([&] {
        return ui::Alert::current() && ui::Alert::current()->title() == QStringLiteral("栈板管理单开立成功");
    }));
    // The success alert is titled with the form name and carries the new form number.
    EXPECT_EQ(alertMessage(), QStringLiteral("单号为：ZB20261214001"));
    const auto filed = server.lastRequest(api(QStringLiteral("/notesPallet/notescreatePallet")));
    ASSERT_TRUE(filed);
    // Fifteen members, the same count as the create body; the photo field carries the uploaded
    // address.
    const QJsonObject expected{{"username", "张伟"},
                               {"empno", "A10023"},
                               {"costCenter", "C1020"},
                               {"ou1", "华东制造"},
                               {"ou2", "总装一厂"},
                               {"attachedImageStr", "http://img.example/p1.jpg"},
                               {"customercode", "C1001"},
                               {"customername", "宏达物流"},
                               {"vehiclenumber", "沪A12345"},
                               {"customerusageqty", "40"},
                               {"qualifiedqty", "38"},
                               {"damagedqty", "3"},
                               {"rejectedqty", "2"},
                               {"imagecount", "1"},
                               {"rowcount", "1"}};
    QJsonObject body = filed->jsonObject();
    // Members sent besides the form's values are removed, so the form's own fifteen are compared
    // exactly.
    for (const char* added : {"mobile", "token", "PhoneAppType", "PhoneDeviceBrand", "PhoneSystemModel",
                              "PhoneSystemDevice", "PhoneSystemVersion", "verson"})
        body.remove(QString::fromLatin1(added));
    EXPECT_EQ(body, expected);
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    Driver::advance(1);
    // Confirming the success alert closes the form.
    EXPECT_NE(top(), form);
}

TEST_F(PalletScreensTest, AFilingSignedInElsewhereShowsTheAlert) {
    auto* form = openForm();
    fillValid(form);
    reply(QStringLiteral("/notesPallet/notescreatePallet"),
          {{"code", 9}, {"msg", QStringLiteral("账号在其他设备登录，请重新登录！")}});
    ASSERT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    ASSERT_TRUE(waitUntil([] {
        return ui::Alert::current() && ui::Alert::current()->title() == QStringLiteral("异地登录提醒");
    }));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确认")));
    Driver::advance(1);
    // The login screen is presented by the form.
    EXPECT_NE(dynamic_cast<test::StandInLoginScreen*>(form->presentedViewController()), nullptr);
    // The pallet create body carries no photo but still one image.
    EXPECT_EQ(server.lastRequest(api(QStringLiteral("/notesPallet/notescreatePallet")))->param("imagecount"),
              QStringLiteral("1"));
}

TEST_F(PalletScreensTest, AFiledRecordIsShownReadOnly) {
    ZhanbanData record = palletRecord(QStringLiteral("ZB20261201001"));
    // The photo is served by the fake server as PNG, so the cover image loads.
    record.attachedimage = server.baseUrl() + QStringLiteral("/pics/p.png");
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    server.reply(QStringLiteral("/pics/p.png"), test::FakeReply::raw(png, "image/png"));
    auto* form = openForm(record);
    EXPECT_EQ(form->title(), QStringLiteral("ZB20261201001"));
    // One row fewer than a new form, and no footers, so no buttons, in sections 1 and 2.
    EXPECT_EQ(form->tableView()->numberOfRows(0), 13);
    EXPECT_EQ(form->tableView()->footerView(1), nullptr);
    EXPECT_EQ(form->tableView()->footerView(2), nullptr);
    // The entry rows show the record's inspector and inspect date.
    EXPECT_EQ(form->entryPersonRow->cell()->subTitleLabel->text(), QStringLiteral("李娜"));
    EXPECT_EQ(form->entryDateRow->cell()->subTitleLabel->text(), QStringLiteral("2026/12/01"));
    EXPECT_EQ(form->damagedCountRow->cell()->textField->text(), QStringLiteral("2"));
    // A detail form shows no placeholder.
    EXPECT_EQ(form->damagedCountRow->cell()->textField->placeholder(), QString());
    // The filed quantities are values: black, like the labels above them, and not editable.
    for (formkit::TextFieldRow* row : {form->useCountRow.get(), form->qualifiedCountRow.get(),
                                       form->damagedCountRow.get(), form->rejectedCountRow.get()}) {
        ui::TextField* quantity = row->cell()->textField;
        EXPECT_LT(darkestGray(quantity), 60) << row->title->toStdString();
        // Tapping the row does not focus the quantity, so it cannot be edited.
        ASSERT_TRUE(driver.tap(row->cell()));
        EXPECT_FALSE(quantity->hasFocus());
    }
    // No photo button on a filed record.
    EXPECT_FALSE(form->imageRow->cell()->rightButton->isVisible());
    ASSERT_TRUE(waitUntil([&] { return !form->imageRow->cell()->coverImageView->image().isNull(); }));
    driver.screenshot(QStringLiteral("pallet-form-detail"));

    ASSERT_TRUE(driver.tap(form->customerCodeRow->cell()));
    // The code and plate rows open neither a dialog nor the picker.
    ASSERT_TRUE(tapLater(form->plateNumberRow->cell()));
    Driver::advance(1);
    EXPECT_EQ(top(), form);
    EXPECT_EQ(ui::Alert::current(), nullptr);

    // A record without a number is titled as a new one.
    ZhanbanData unnumbered = palletRecord(QString());
    // frmno is reset so the number is absent, not empty.
    unnumbered.frmno.reset();
    EXPECT_EQ(openForm(unnumbered)->title(), QStringLiteral("填写栈板纪录"));
}

TEST_F(PalletScreensTest, TheListShowsTheRecordsAndOpensThem) {
    // The second record lacks a damaged count, and the third has no form number.
    QJsonObject partial = recordJson(QStringLiteral("ZB2"));
    partial.remove("damagedqty");
    reply(QStringLiteral("/notesPallet/checkPalletMForDutyMan"),
          {{"code", 1},
           {"msg", ""},
           {"checkitems", QJsonArray{recordJson(QStringLiteral("ZB1")), partial,
                                     QJsonObject{{"customername", "无单号"}, {"damagedqty", "5"}}}}});
    auto* list = show(new ZhanbanSendViewController);
    // data() is empty until the first reply is applied.
    ASSERT_TRUE(waitUntil([&] { return list->data().has_value(); }));
    Driver::advance(0.5);
    EXPECT_EQ(list->title(), QStringLiteral("栈板管理"));
    ASSERT_EQ(list->tableView()->numberOfRows(0), 3);
    EXPECT_FALSE(list->tableView()->refreshControl()->isRefreshing());
    list->tableView()->layoutIfNeeded();
    driver.screenshot(QStringLiteral("pallet-list"));
    auto* first = qobject_cast<ZhanbanCell*>(list->tableView()->cellForRow({0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->formnoValueLabel->text(), QStringLiteral("ZB1"));
    // statesLabel shows the usage quantity.
    EXPECT_EQ(first->statesLabel->text(), QStringLiteral("40"));
    EXPECT_EQ(first->damagedValueLabel->text(), QStringLiteral("2"));
    EXPECT_EQ(first->customerNameValueLabel->text(), QStringLiteral("宏达物流"));
    EXPECT_EQ(first->plateNumberValueLabel->text(), QStringLiteral("沪A12345"));
    // The usage title ends before its value begins, so they do not overlap.
    EXPECT_LT(first->usageTitleLabel->geometry().right(), first->statesLabel->geometry().left());
    auto* second = qobject_cast<ZhanbanCell*>(list->tableView()->cellForRow({0, 1}));
    EXPECT_EQ(second->damagedLabel->text(), QStringLiteral("破损数量:"));
    EXPECT_EQ(second->damagedValueLabel->text(), QString());
    auto* third = qobject_cast<ZhanbanCell*>(list->tableView()->cellForRow({0, 2}));
    EXPECT_EQ(third->customerNameLabel->text(), QStringLiteral("客户名称:"));
    EXPECT_EQ(third->customerNameValueLabel->text(), QString()); // no number, no values
    EXPECT_EQ(third->damagedValueLabel->text(), QString());

    // Tapping a row opens a detail form for that record.
    ASSERT_TRUE(driver.tap(first));
    Driver::advance(1);
    auto* detail = qobject_cast<ZhanbanShenqingViewController*>(top());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->formType, ZhanbanShenqingViewController::FormType::detail);
    EXPECT_EQ(detail->zhanbandetailmodel->frmno, QStringLiteral("ZB1"));
    stack->pop(false);
    Driver::advance(1);
    // A list that holds records is not reloaded on coming back.
    EXPECT_EQ(server.requestCount(api(QStringLiteral("/notesPallet/checkPalletMForDutyMan"))), 1);

    // The right bar button opens a create form.
    ASSERT_TRUE(tapLater(list->rightBarButton()));
    Driver::advance(1);
    auto* created = qobject_cast<ZhanbanShenqingViewController*>(top());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->formType, ZhanbanShenqingViewController::FormType::create);
    stack->pop(false);
    Driver::advance(1);

    // A failed reload empties the list; code 9 shows the signed-in-elsewhere alert.
    reply(QStringLiteral("/notesPallet/checkPalletMForDutyMan"),
          {{"code", 9}, {"msg", QStringLiteral("账号在其他设备登录，请重新登录！")}});
    list->tableView()->refreshControl()->beginRefreshing();
    // The failure leaves a loaded but empty list, not an unloaded one.
    ASSERT_TRUE(waitUntil([&] { return list->data() && list->data()->isEmpty(); }));
    Driver::advance(0.5);
    EXPECT_EQ(list->tableView()->numberOfRows(0), 0);
    EXPECT_EQ(driver.alert()->title(), QStringLiteral("异地登录提醒"));
}

TEST_F(PalletScreensTest, AFiledRecordIsListedWithoutAPull) {
    const QString listPath = QStringLiteral("/notesPallet/checkPalletMForDutyMan");
    reply(listPath,
          {{"code", 1}, {"msg", ""}, {"checkitems", QJsonArray{recordJson(QStringLiteral("ZB1"))}}});
    auto* list = show(new ZhanbanSendViewController);
    ASSERT_TRUE(waitUntil([&] { return list->data() && list->data()->size() == 1; }));
    Driver::advance(0.5);

    ASSERT_TRUE(driver.tap(list->rightBarButton()));
    Driver::advance(1);
    auto* form = qobject_cast<ZhanbanShenqingViewController*>(top());
    ASSERT_NE(form, nullptr);
    // The company name marks a loaded form, ready to be filled.
    ASSERT_TRUE(waitUntil([&] { return !form->companyname.isEmpty(); }));
    fillValid(form);
    reply(QStringLiteral("/notesPallet/notescreatePallet"),
          {{"code", 1}, {"msg", ""}, {"frmname", QStringLiteral("栈板管理单")}, {"frmno", "ZB2"}});
    // Queued before filing, so the reload after success receives the new record first.
    reply(listPath,
          {{"code", 1},
           {"msg", ""},
           {"checkitems", QJsonArray{recordJson(QStringLiteral("ZB2")), recordJson(QStringLiteral("ZB1"))}}});
    ASSERT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    ASSERT_TRUE(waitUntil([] {
        return ui::Alert::current() && ui::Alert::current()->title() == QStringLiteral("栈板管理单开立成功");
    }));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    Driver::advance(1);
    // Confirming the success alert returns to the list, which reloads by itself.
    ASSERT_EQ(top(), list);
    ASSERT_TRUE(waitUntil([&] { return list->data() && list->data()->size() == 2; }));
    Driver::advance(0.5);
    EXPECT_EQ(list->tableView()->numberOfRows(0), 2);
    auto* first = qobject_cast<ZhanbanCell*>(list->tableView()->cellForRow({0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->formnoValueLabel->text(), QStringLiteral("ZB2"));
    // A reload with no pull leaves no spinner running.
    EXPECT_FALSE(list->tableView()->refreshControl()->isRefreshing());
}

TEST_F(PalletScreensTest, AnEmptyListIsLoadedAgainOnComingBack) {
    reply(QStringLiteral("/notesPallet/checkPalletMForDutyMan"),
          {{"code", 1}, {"msg", ""}, {"checkitems", QJsonArray()}});
    auto* list = show(new ZhanbanSendViewController);
    ASSERT_TRUE(waitUntil([&] { return list->data().has_value(); }));
    const QString path = api(QStringLiteral("/notesPallet/checkPalletMForDutyMan"));
    ASSERT_TRUE(waitUntil([&] { return !list->tableView()->refreshControl()->isRefreshing(); }));
    // Counted after the first load, so only the reload on coming back is seen.
    const int before = server.requestCount(path);
    ASSERT_TRUE(tapLater(list->rightBarButton()));
    Driver::advance(1);
    stack->pop(false);
    // Coming back to an empty list reloads it.
    ASSERT_TRUE(waitUntil([&] { return server.requestCount(path) > before; }));
    // The reload's answer ends its refresh; a pull made before that answer would end with it.
    ASSERT_TRUE(waitUntil([&] { return !list->tableView()->refreshControl()->isRefreshing(); }));
    // A transport failure on a list that never loaded leaves it empty with a toast.
    server.reply(path, test::FakeReply::connectionDropped());
    list->tableView()->refreshControl()->beginRefreshing();
    // The transport failure raises its own toast and leaves the list empty.
    ASSERT_TRUE(waitUntil([&] { return Driver::toasts().contains(QStringLiteral("网络错误!")); }));
    EXPECT_EQ(list->tableView()->numberOfRows(0), 0);
}

} // namespace
