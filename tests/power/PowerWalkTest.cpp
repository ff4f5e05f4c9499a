/*
 * Drives one cut order through the power screens from start to end, against a demo server running
 * in its own thread and a simulated padlock. SetUp starts from a signed-in user and a fresh
 * padlock, so every test begins at the order list. The helpers share the fixture's driver and
 * clock: each tap first moves simulated time past the repeat-tap guard, and each wait spins that
 * clock until a condition holds. The test files the first device, which has a padlock to open and
 * close, then the last device, which needs picked signers, then reads the whole order and sends it
 * on. The order then leaves the list.
 */
#include "PowerFixture.h"

#include "DemoServer.h"
#include "core/AccountModel.h"
#include "formkit/ButtonFooter.h"
#include "formkit/ImageRow.h"
#include "formkit/LabelButtonMoreRow.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "power/FuheCell.h"
#include "power/FuheViewController.h"
#include "power/QieSongdianViewController.h"
#include "power/QiedianViewController.h"
#include "power/QiesongdianCell.h"
#include "power/QiesongdianSendViewController.h"
#include "power/QiesongdianreadViewController.h"
#include "power/ScanlockViewController.h"
#include "power/ScanqiesongViewController.h"
#include "scan/PhotoUploader.h"
#include "support/DemoServerThread.h"
#include "ui/Button.h"
#include "ui/ImagePicker.h"
#include "ui/Label.h"
#include "ui/PagedTabView.h"
#include "ui/TableView.h"
#include "ui/TextView.h"

#include <QImage>

using test::Driver;

namespace {

class PowerWalkTest : public test::PowerFixture {
protected:
    void SetUp() override {
        PowerFixture::SetUp();
        // Nothing below works without the demo server having bound a port, so SetUp stops here if
        // it has not.
        ASSERT_GT(demo.port, 0);
        setBaseURL(demo.apiBase());
        bool signedIn = false;
        QObject context; // a late reply goes with the flag it would set
        requestLogin(
            QStringLiteral("zhangwei"), QStringLiteral("Demo@2026"), [&](User&) { signedIn = true; },
            [](qint64, const QString&) {}, &context);
        // An ASSERT in SetUp aborts the test, so no test body runs without a signed-in user.
        ASSERT_TRUE(waitUntil([&] { return signedIn; }));
        // The padlock's cipher comes from the configured settings and is dereferenced without a
        // check, so the test needs those settings to be present.
        padlock = std::make_unique<DemoPadlock>(QStringLiteral("a1b2c3d4e5f6"),
                                                PadlockCipher(*PadlockCipherSettings::fromConfig()));
    }
    void TearDown() override {
        // The padlock is released before the base fixture tears down, which is the reverse of the
        // order SetUp built them in.
        padlock.reset();
        PowerFixture::TearDown();
    }
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
        return test::spinWithClock(done, timeoutMs);
    }
    void tapAfterGuard(QWidget* widget) {
        // Simulated time moves just over three seconds so that the repeat-tap guard does not
        // swallow this tap.
        Driver::advance(3.1);
        ASSERT_TRUE(driver.tap(widget));
        // Settling runs the tap's effects before the caller looks at the screen.
        Driver::settle();
    }
    // A tap that starts work, past the repeat-tap guard.
    void tapAfterGuardStartsWork(QWidget* widget) {
        Driver::advance(3.1);
        // Unlike tapAfterGuard this does not settle, so the caller can still see the waiting alert
        // while the work runs.
        ASSERT_TRUE(driver.tapStartsWork(widget));
    }
    // A padlock button shows its waiting alert at once; once the padlock has moved (`atThePadlock`
    // is what the person does there) and the lock server has the report, the alert goes and the
    // result shows.
    void moveLock(ui::Button* button, const QString& waiting, const QString& result,
                  const std::function<void()>& atThePadlock = {}) {
        // Toasts are cleared first, so the toast waited for below can only come from this button.
        Driver::clearToasts();
        tapAfterGuardStartsWork(button);
        ASSERT_NE(driver.alert(), nullptr);
        EXPECT_EQ(driver.alert()->title(), waiting);
        if (atThePadlock)
            atThePadlock();
        // The step is done only when both hold: the waiting alert is gone and a toast has
        // appeared.
        ASSERT_TRUE(waitUntil([&] { return !driver.alert() && !Driver::toasts().isEmpty(); }));
        EXPECT_EQ(Driver::lastToast(), result);
        EXPECT_FALSE(driver.showsProgress());
    }
    // Waits while a scanner of kind T reads what its camera shows (the next picture of the committed
    // settings) and goes.
    template <class T> void scan() {
        // The scanner dismisses itself once it has read a picture, so the wait ends when T is no
        // longer on top.
        ASSERT_TRUE(waitUntil([&] { return !qobject_cast<T*>(top()); }));
        Driver::advance(1);
    }
    QiesongdianCell* orderCard(QiedianViewController* list, const QString& frmno) {
        // Cells exist only after layout. Rows without a live cell give null and are skipped. Only
        // section 0 is searched, and the first card whose h12 text matches is returned.
        list->tableView()->layoutIfNeeded();
        for (int row = 0; row < list->tableView()->numberOfRows(0); ++row)
            if (auto* cell = static_cast<QiesongdianCell*>(list->tableView()->cellForRow({0, row})))
                if (cell->h12->text() == frmno)
                    return cell;
        return nullptr;
    }
    // Waits until the list shows the order with these device states (it reloads when shown).
    void waitForDevices(QiedianViewController* list, const QString& operate) {
        ASSERT_TRUE(waitUntil([&] {
            // data() is optional, and an unloaded list counts as empty. The wait ends only when
            // the order is present and its operate string matches exactly, for example "1&#0"
            // after the first device and "1&#1" after both.
            for (const QiesongdianData& order : list->data().value_or(QList<QiesongdianData>()))
                if (order.frmno == QStringLiteral("QSD-2026-1201"))
                    return order.operate == operate;
            return false;
        }));
    }
    void openFromCard(QiedianViewController* list, const QString& action) {
        QiesongdianCell* card = nullptr;
        // The card is assigned inside the lambda, so the cell found by the last poll is the one
        // that gets tapped.
        ASSERT_TRUE(waitUntil([&] { return (card = orderCard(list, "QSD-2026-1201")) != nullptr; }));
        tapAfterGuard(card);
        // Tapping a card opens a sheet, and action picks edit or view.
        ASSERT_TRUE(driver.tapAlertAction(action));
        Driver::advance(1);
    }
    void pick(ui::Button* button, const QString& entry) {
        tapAfterGuard(button);
        Driver::advance(1);
        // The candidate list is pushed on top of the form.
        auto* picker = qobject_cast<FuheViewController*>(top());
        ASSERT_NE(picker, nullptr);
        picker->tableView()->layoutIfNeeded();
        for (int row = 0; row < picker->tableView()->numberOfRows(0); ++row) {
            auto* cell = static_cast<FuheCell*>(picker->tableView()->cellForRow({0, row}));
            if (cell && cell->type->text() == entry) {
                ASSERT_TRUE(driver.tap(cell));
                Driver::advance(1);
                return;
            }
        }
        // Reached only when no row's type text equals entry.
        FAIL() << "no candidate " << entry.toStdString();
    }
    // Photo, upload and note of the handling form.
    void photoAndNote(QiesongdianSendViewController* form) {
        tapAfterGuard(form->imageRow->cell()->rightButton);
        ASSERT_TRUE(driver.tapAlertAction("拍照"));
        Driver::advance(1);
        auto* picker = qobject_cast<ui::ImagePicker*>(form->presentedViewController());
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(driver.tap(picker->shutterButton()));
        Driver::advance(1);
        // Each photo shown in the row is kept so the test can compare its size with the sample
        // image at the end.
        photos.append(form->imageRow->cell()->coverImageView->image().toImage());
        Driver::clearToasts();
        tapAfterGuardStartsWork(form->upimageRow->view()->button);
        EXPECT_EQ(Driver::lastToast(), "图片上传成功!");
        driver.screenshot("power-walk-uploaded");
        Driver::advance(3); // the toast is gone
        ui::TextView* note = form->descriptiontextviewRow->cell()->textView;
        ASSERT_TRUE(driver.tap(form->descriptiontextviewRow->cell())); // the row starts editing
        ASSERT_TRUE(driver.type(note, QStringLiteral("已处理完毕")));
    }
    void submit(QiesongdianSendViewController* form) {
        tapAfterGuard(form->cundangsongqianRow->view()->button);
        // The check uses endsWith, so the same helper works for every submit. Callers check the
        // full title where it matters.
        ASSERT_TRUE(driver.tapAlertActionStartsWork("确定"));
        ASSERT_TRUE(
            waitUntil([&] { return driver.alert() && driver.alert()->title().endsWith("送签成功"); }));
    }

    // Declared first, so it is destroyed last, after the photos and the padlock.
    test::DemoServerThread demo;
    // Grows by one image for each photoAndNote call across the whole test.
    QList<QImage> photos;
    std::unique_ptr<DemoPadlock> padlock;
};

// The camera shows the committed settings' pictures, one per opening: each device's label, the
// padlock's label and the photos, as someone running the demo by hand sees them.
TEST_F(PowerWalkTest, ACutOrderIsHandledDeviceByDeviceWithItsPadlockAndThenSignedOn) {
    // Resetting the camera makes its pictures start again from the first of the committed
    // settings, one per opening.
    ui::Camera::resetForTesting();
    auto* container = show(new QieSongdianViewController);
    // The first page of the container holds the cut list the test works on.
    auto* cuts = qobject_cast<QiedianViewController*>(container->viewControllers().at(0));
    ASSERT_TRUE(waitUntil([&] { return orderCard(cuts, "QSD-2026-1201") != nullptr; }));
    Driver::advance(1); // the list's refresh header has gone back
    driver.screenshot("power-walk-1-list");

    // Device 1: scanned, padlock scanned, opened and closed, photographed, filed.
    openFromCard(cuts, "编辑切电单");
    scan<ScanqiesongViewController>();
    Driver::advance(1);
    auto* form = qobject_cast<QiesongdianSendViewController*>(top());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->number, "1");
    EXPECT_FALSE(form->islastsb);
    // The company name arrives through a separate load, so the test waits for it before using the
    // form.
    ASSERT_TRUE(waitUntil([&] { return !form->companyname.isEmpty(); }));
    tapAfterGuard(form->lockgsButtonRow->cell()->rightButton);
    Driver::advance(1);
    scan<ScanlockViewController>();
    ASSERT_TRUE(waitUntil([&] { return top() == form; }));
    // The lock scan must have produced lock data, and the scanned label gives the id checked next.
    ASSERT_TRUE(currentLockdata());
    EXPECT_EQ(currentLockdata()->lockId, "LK-0001");
    ASSERT_TRUE(form->lockgsButtonRow->cell()->midnoeButton->isVisible());

    moveLock(form->lockgsButtonRow->cell()->midnoeButton, "开锁中", "开锁成功");
    // A reply state of 1 follows a successful open.
    EXPECT_EQ(form->replyLockState(), 1);
    EXPECT_TRUE(padlock->isOpen());
    moveLock(form->lockgsButtonRow->cell()->midtwoButton, "关锁中", "关锁成功", [&] {
        // The test waits for the app to subscribe to the report characteristic first, so the press
        // is not sent before anyone listens.
        ASSERT_TRUE(waitUntil([&] { return padlock->device()->isSubscribed(DemoPadlock::reportUuid); }));
        padlock->pressLockHead();
    });
    EXPECT_EQ(form->replyLockState(), 0);
    photoAndNote(form);
    driver.screenshot("power-walk-3-handling");
    submit(form);
    EXPECT_EQ(driver.alert()->title(), "切电单送签成功");
    driver.screenshot("power-walk-sent");
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    Driver::advance(1);
    // Confirming the success alert returns to the container holding the list.
    EXPECT_EQ(top(), container);

    // Device 2, the last open one: no padlock, a reviewer and a guardian.
    waitForDevices(cuts, "1&#0");
    openFromCard(cuts, "编辑切电单");
    scan<ScanqiesongViewController>();
    Driver::advance(1);
    form = qobject_cast<QiesongdianSendViewController*>(top());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->islastsb);
    // The last device has no padlock, so the whole lock row is hidden.
    EXPECT_FALSE(form->lockgsButtonRow->cell()->isVisible());
    photoAndNote(form);
    // Every photo taken should have the size of the committed sample image, since the camera shows
    // that picture.
    const QImage samplePhoto(QStringLiteral(BRISVANE_SOURCE_DIR "/resources/images/demo/sample_photo.jpg"));
    for (const QImage& photo : photos)
        EXPECT_EQ(photo.size(), samplePhoto.size());
    pick(form->setfuheRow1->cell()->rightButton, "李娜");
    pick(form->setDuardianRow->cell()->rightButton, "王强");
    submit(form);
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    Driver::advance(1);

    // The whole order, read and sent on for signing.
    waitForDevices(cuts, "1&#1");
    openFromCard(cuts, "查看切电单");
    auto* read = qobject_cast<QiesongdianreadViewController*>(top());
    ASSERT_NE(read, nullptr);
    // The read view lists 12 device rows for this order.
    EXPECT_EQ(read->deviceRows().size(), 12);
    ASSERT_TRUE(waitUntil([&] { return !read->companyname.isEmpty(); }));
    read->tableView()->scrollToRow({0, 17}, ui::TableView::ScrollPosition::Middle); // as a finger would
    read->tableView()->layoutIfNeeded();
    pick(read->setfuheRow1->cell()->rightButton, "王强");
    pick(read->setDuardianRow->cell()->rightButton, "赵敏");
    driver.screenshot("power-walk-4-read-and-sign");
    // The send button sits in section 1, so the view scrolls there to make the button a live cell.
    read->tableView()->scrollToSection(1);
    read->tableView()->layoutIfNeeded();
    tapAfterGuard(read->cundangsongqianRow->view()->button);
    ASSERT_TRUE(driver.tapAlertActionStartsWork("确定"));
    ASSERT_TRUE(waitUntil([&] { return driver.alert() && driver.alert()->title() == "切电单送签成功"; }));
    ASSERT_TRUE(driver.tapAlertAction("确定"));
    ASSERT_TRUE(waitUntil([&] { return top() == container; }));
    ASSERT_TRUE(
        waitUntil([&] { return cuts->tableView()->numberOfRows(0) == 1; })); // signed on, off the list
}

} // namespace
