/*
 * Walks a damaged-pallet record from the list to filing and back against a demo server running on
 * its own thread. The flow opens the form from the list, looks up the customer code on the server,
 * types a plate on the picker's pad, enters counts and uploads a photo, then confirms filing. The
 * list must then show the new record without a pull, and opening it must load the stored photo.
 * Screenshots are taken at each stage.
 */
#include "PalletFixture.h"

#include "DemoServer.h"
#include "pallet/ZhanbanCell.h"
#include "pallet/ZhanbanSendViewController.h"
#include "support/DemoServerThread.h"
#include "ui/RefreshControl.h"

using test::Driver;

namespace {

class PalletWalkTest : public PalletFixture {
protected:
    // Points the API at the demo server and signs in a demo employee before each test, so the
    // screens under test make real requests. A failed assertion here leaves SetUp early, before
    // the token is set.
    void SetUp() override {
        PalletFixture::SetUp();
        ASSERT_GT(demo.port, 0);
        setBaseURL(demo.apiBase());
        const QString token = demo.signInDemoEmployee();
        ASSERT_FALSE(token.isEmpty());
        User::shared().setToken(token);
    }

    // Built with the fixture and kept for its whole lifetime. SetUp requires a positive port
    // before it builds any URL from apiBase().
    test::DemoServerThread demo;
};

TEST_F(PalletWalkTest, ADamagedDeliveryIsRecordedWithPlateAndPhoto) {
    auto* list = show(new ZhanbanSendViewController);
    // The list loads from the server asynchronously. The size read after it settles is the
    // baseline that the filed record must raise by one.
    ASSERT_TRUE(waitUntil([&] { return list->data() && !list->data()->isEmpty(); }));
    Driver::advance(0.5);
    const int before = int(list->data()->size());
    driver.screenshot(QStringLiteral("pallet-walk-1-list"));

    ASSERT_TRUE(driver.tap(list->rightBarButton()));
    Driver::advance(1);
    auto* form = qobject_cast<ZhanbanShenqingViewController*>(top());
    ASSERT_NE(form, nullptr);
    // The form fetches its company name on opening. Waiting for it lets that request finish before
    // any row is tapped.
    ASSERT_TRUE(waitUntil([&] { return !form->companyname.isEmpty(); }));

    ASSERT_TRUE(driver.tap(form->customerCodeRow->cell()));
    ASSERT_TRUE(driver.fillAlertField(0, QStringLiteral("C1002")));
    // Confirming the alert starts the lookup of C1002. Its answer fills the customer name row's
    // subtitle, which the next line waits for.
    ASSERT_TRUE(driver.tapAlertActionStartsWork(QStringLiteral("确定")));
    ASSERT_TRUE(waitUntil([&] { return !form->customerNameRow->subTitle.value_or(QString()).isEmpty(); }));
    EXPECT_EQ(form->customerNameRow->subTitle, QStringLiteral("苏州精密机械有限公司"));

    ASSERT_TRUE(tapLater(form->plateNumberRow->cell()));
    Driver::advance(1);
    // Submitting the plate picker, which was pushed over the form, must bring the form back on top
    // with the plate as the row's subtitle.
    auto* picker = qobject_cast<PickNumberViewController*>(top());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(driver.tap(picker->textField1));
    // Each key is tapped on the picker's pad in turn. The seven keys join to 苏E8K7D6, which is
    // checked after submitting.
    for (const char* key : {"苏", "E", "8", "K", "7", "D", "6"})
        tapKey(picker, QString::fromUtf8(key));
    driver.screenshot(QStringLiteral("pallet-walk-2-plate"));
    ASSERT_TRUE(tapLater(picker->buttonSubmitNumber));
    Driver::advance(1);
    ASSERT_EQ(top(), form);
    EXPECT_EQ(form->plateNumberRow->subTitle, QStringLiteral("苏E8K7D6"));

    // The counts are 60 used = 55 qualified + 4 damaged + 1 rejected. Only the damaged 4 is
    // checked again on the filed record.
    const std::pair<formkit::TextFieldRow*, const char*> counts[] = {{form->useCountRow.get(), "60"},
                                                                     {form->qualifiedCountRow.get(), "55"},
                                                                     {form->damagedCountRow.get(), "4"},
                                                                     {form->rejectedCountRow.get(), "1"}};
    for (const auto& [row, value] : counts) {
        ASSERT_TRUE(driver.tap(row->cell()));
        ASSERT_TRUE(driver.type(row->cell()->textField, QString::fromLatin1(value)));
    }
    form->endEditing();
    Driver::advance(0.5);

    takePhoto(form);
    Driver::advance(3.1); // past the repeat-tap guard
    // A successful upload sets imageurl. Filing waits for it, so the record carries the photo's
    // address.
    ASSERT_TRUE(driver.tapStartsWork(form->upimageRow->view()->button));
    ASSERT_TRUE(waitUntil([&] { return !form->imageurl().isEmpty(); }));
    Driver::advance(0.5);
    driver.screenshot(QStringLiteral("pallet-walk-3-filled"));

    ASSERT_TRUE(tapLater(form->cundangsongqianRow->view()->button));
    ASSERT_TRUE(driver.tapAlertActionStartsWork(QStringLiteral("确定")));
    // If filing fails, the assertion message lists every toast shown, joined by "|".
    ASSERT_TRUE(waitUntil([] {
        return ui::Alert::current() && ui::Alert::current()->title().endsWith(QStringLiteral("开立成功"));
    })) << Driver::toasts().join(QLatin1Char('|')).toStdString();
    // A filed record's number starts with ZB.
    EXPECT_TRUE(alertMessage().startsWith(QStringLiteral("单号为：ZB")));
    driver.screenshot(QStringLiteral("pallet-walk-4-filed"));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    Driver::advance(1);
    ASSERT_EQ(top(), list);

    // The new record is listed without a pull.
    ASSERT_TRUE(waitUntil([&] { return list->data() && int(list->data()->size()) == before + 1; }));
    Driver::advance(0.5);
    // The newest record is listed first.
    const ZhanbanData& filed = list->data()->first();
    EXPECT_EQ(filed.vehiclenumber, QStringLiteral("苏E8K7D6"));
    EXPECT_EQ(filed.damagedqty, QStringLiteral("4"));
    EXPECT_FALSE(filed.attachedimage.value_or(QString()).isEmpty());
    // Lays out the table so the screenshot and the tap on row 0 both see the new row.
    list->tableView()->layoutIfNeeded();
    driver.screenshot(QStringLiteral("pallet-walk-5-listed"));

    ASSERT_TRUE(driver.tapStartsWork(list->tableView()->cellForRow({0, 0})));
    Driver::advance(1);
    auto* detail = qobject_cast<ZhanbanShenqingViewController*>(top());
    ASSERT_NE(detail, nullptr);
    // The detail form loads the stored photo asynchronously. A non-null cover image shows that it
    // arrived.
    ASSERT_TRUE(waitUntil([&] { return !detail->imageRow->cell()->coverImageView->image().isNull(); }));
    driver.screenshot(QStringLiteral("pallet-walk-6-detail"));
}

} // namespace
