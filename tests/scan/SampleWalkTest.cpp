#include "SampleFixture.h"

#include "DemoServer.h"
#include "scan/SampleViewController.h"
#include "scan/ScanJieShouViewController.h"
#include "scan/ScanQuYangViewController.h"
#include "scan/ScanSampelViewController.h"
#include "scan/centerViewController.h"
#include "scan/jieshouViewController.h"
#include "scan/quyangViewController.h"
#include "support/DemoServerThread.h"
#include "ui/DeviceLibrary.h"

#include <QDir>

using test::Driver;

namespace {

// The picture of a demo sample's label or seal, as the camera would see it.
QImage demoPicture(const QString& name) {
    // The name comes without its extension: "seal-FQ20261201" loads seal-FQ20261201.png from the
    // demo samples folder.
    return QImage(QStringLiteral(BRISVANE_SOURCE_DIR "/devserver/data/samples/") + name +
                  QStringLiteral(".png"));
}

class SampleWalkTest : public SampleFixture {
protected:
    void SetUp() override {
        SampleFixture::SetUp();
        // An assertion in SetUp stops the test, so no test runs against a server that has no port.
        ASSERT_GT(demo.port, 0);
        setBaseURL(demo.apiBase());
        const QString token = demo.signInDemoEmployee();
        ASSERT_FALSE(token.isEmpty());
        // Later requests from the screens are made as this signed-in employee.
        User::shared().setToken(token);
    }

    // The camera shows `picture`; the scanner on top reads it.
    template <class Form> Form* scanInto(const QString& picture) {
        ui::Camera::setStandInForTesting(demoPicture(picture));
        // A failed tap gives nullptr, so callers check the result with ASSERT_NE rather than using
        // it at once.
        if (!tapLater(qobject_cast<SampleBatchViewController*>(top())->scanButton()))
            return nullptr;
        // The wait's result is ignored; if the form never came up, the final cast gives nullptr.
        waitUntil([&] { return qobject_cast<Form*>(top()) != nullptr; });
        Driver::advance(1);
        return qobject_cast<Form*>(top());
    }
    void sealFrom(const QString& picture, ui::Button* scanButton) {
        ui::Camera::setStandInForTesting(demoPicture(picture));
        ASSERT_TRUE(tapLater(scanButton));
        // The seal scanner closes itself once it has read a code, so its leaving the top marks the
        // read as done.
        ASSERT_TRUE(waitUntil([&] { return qobject_cast<SealScanViewController*>(top()) == nullptr; }));
        Driver::advance(1);
    }
    // A tap that starts work, past the repeat-tap guard.
    ::testing::AssertionResult tapLaterStartsWork(QWidget* widget) {
        // Advancing 3.1 seconds moves past a three-second guard, so an earlier tap does not block
        // this one.
        Driver::advance(3.1);
        return driver.tapStartsWork(widget);
    }
    // Saving asks first (确定保存吗？), then reports in a second alert titled with the record form's
    // name. Both alerts must be answered before the next stage.
    void saveAndClose(formkit::ButtonFooter& footer, const QString& shot) {
        ASSERT_TRUE(tapLater(footer.view()->button));
        // If no alert came, the last toast is printed to show why the save failed.
        ASSERT_TRUE(ui::Alert::current()) << Driver::lastToast().toStdString();
        EXPECT_EQ(ui::Alert::current()->title(), QStringLiteral("确定保存吗？"));
        ASSERT_TRUE(driver.tapAlertActionStartsWork(QStringLiteral("确定")));
        ASSERT_TRUE(waitForAlert(QStringLiteral("样品取样记录单"))) << Driver::lastToast().toStdString();
        EXPECT_EQ(alertMessage(), QStringLiteral("保存成功"));
        driver.screenshot(shot);
        ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
        Driver::advance(1);
    }
    void openStage(SampleViewController* menu, const QString& button) {
        // Pops without animation to the stage menu, so each stage starts from the same screen
        // whatever is on top.
        stack->popTo(menu, false);
        Driver::advance(1);
        ASSERT_TRUE(tapLater(driver.find<ui::Button>(button)));
        Driver::advance(1);
    }

    test::DemoServerThread demo;
};

// Every demo sample waits for a stage and its label holds its number; every seal picture holds the
// seal number in its name.
TEST_F(SampleWalkTest, TheDemoLabelsHoldTheirNumbers) {
    ui::DeviceLibrary* library = ui::deviceLibrary();
    ASSERT_NE(library, nullptr);
    const auto holds = [library](const QString& picture, const QString& text) {
        const QList<ui::DecodedCode> codes = library->readQrCodes(demoPicture(picture));
        return codes.size() == 1 && codes.first().text == text;
    };
    QStringList stages;
    // Each sample's photo must hold exactly one QR code, and its text must equal the sample's
    // frmnob.
    for (const QJsonValue& value : demo.server.data("samples").value("samples").toArray()) {
        const QJsonObject sample = value.toObject();
        stages << sample.value("stage").toString();
        EXPECT_TRUE(holds(sample.value("photo").toString(), sample.value("frmnob").toString()))
            << sample.value("frmnob").toString().toStdString();
    }
    // Exactly three samples, one waiting at each of stages 1, 2 and 3, in that order.
    EXPECT_EQ(stages, (QStringList{"1", "2", "3"}));
    const QDir folder(QStringLiteral(BRISVANE_SOURCE_DIR "/devserver/data/samples"));
    for (const QString& file : folder.entryList({QStringLiteral("seal-*.png")})) {
        // For "seal-FQ20261201.png", chopped(4) gives "seal-FQ20261201" and mid(5) gives the
        // expected "FQ20261201".
        const QString name = file.chopped(4);
        EXPECT_TRUE(holds(name, name.mid(5))) << file.toStdString();
    }
}

TEST_F(SampleWalkTest, OneSampleFromSamplingThroughConfirmationToReceiving) {
    auto* menu = push(new SampleViewController);

    // Sampling: found by its batch number, sealed by scanning the seal.
    openStage(menu, QStringLiteral("取样记录"));
    auto* batch = qobject_cast<SampleBatchViewController*>(top());
    ASSERT_NE(batch, nullptr);
    ASSERT_TRUE(driver.tap(batch->pcnoRow->cell()));
    ASSERT_TRUE(driver.type(batch->pcnoRow->cell()->textField, QStringLiteral("PC20261201")));
    // The batch number PC20261201 finds the sample; its label QY2026120101 finds it in the later
    // stages.
    ASSERT_TRUE(tapLaterStartsWork(batch->cundangsongqianRow->view()->button));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<quyangViewController*>(top()) != nullptr; }));
    auto* sampling = qobject_cast<quyangViewController*>(top());
    // Sealing waits until the record has loaded from the server, shown by a company name.
    ASSERT_TRUE(waitUntil([&] { return !sampling->companyname.isEmpty(); }));
    sealFrom(QStringLiteral("seal-FQ20261201"), sampling->plasticBinderIDviewRow->cell()->rightButton);
    EXPECT_EQ(sampling->plasticBinderIDviewRow->text, QStringLiteral("FQ20261201"));
    driver.screenshot(QStringLiteral("sample-walk-1-sampling"));
    saveAndClose(*sampling->cundangsongqianRow, QStringLiteral("sample-walk-2-sampled"));

    // Confirmation: found by the sample's QR code, with a photo taken and uploaded.
    openStage(menu, QStringLiteral("样品确认"));
    auto* centre = scanInto<centerViewController>(QStringLiteral("QY2026120101"));
    ASSERT_NE(centre, nullptr);
    // Confirmation shows the seal number saved at sampling, here as the row's subtitle.
    EXPECT_EQ(centre->plasticBinderIDviewRow->subTitle, QStringLiteral("FQ20261201"));
    // Waits for the stored photo to load, so the new photo replaces a loaded one.
    ASSERT_TRUE(waitUntil([&] { return !centre->imageRow->cell()->coverImageView->image().isNull(); }));
    ui::Camera::setStandInForTesting(
        QImage(QStringLiteral(BRISVANE_SOURCE_DIR "/resources/images/demo/sample_photo.jpg")));
    ASSERT_TRUE(tapLater(centre->imageRow->cell()->rightButton));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("拍照")));
    Driver::advance(1);
    auto* picker = qobject_cast<ui::ImagePicker*>(centre->presentedViewController());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(driver.tap(picker->shutterButton()));
    Driver::advance(1);
    ASSERT_TRUE(tapLaterStartsWork(centre->upimageRow->view()->button));
    // A non-empty image address shows the upload has returned.
    ASSERT_TRUE(waitUntil([&] { return !centre->imageurl().isEmpty(); }));
    Driver::advance(0.5);
    driver.screenshot(QStringLiteral("sample-walk-3-confirmation"));
    saveAndClose(*centre->cundangsongqianRow, QStringLiteral("sample-walk-4-confirmed"));

    // Receiving: found by the QR code, the seal scanned and found intact.
    openStage(menu, QStringLiteral("样品接收"));
    auto* receiving = scanInto<jieshouViewController>(QStringLiteral("QY2026120101"));
    ASSERT_NE(receiving, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !receiving->companyname.isEmpty(); }));
    sealFrom(QStringLiteral("seal-FQ20261201"), receiving->pcnoviewRow->cell()->rightButton);
    EXPECT_EQ(receiving->pcnoviewRow->text, QStringLiteral("FQ20261201"));
    driver.screenshot(QStringLiteral("sample-walk-5-receiving"));
    saveAndClose(*receiving->cundangsongqianRow, QStringLiteral("sample-walk-6-received"));

    // Done: the sample waits for no stage any more.
    openStage(menu, QStringLiteral("样品接收"));
    batch = qobject_cast<SampleBatchViewController*>(top());
    ASSERT_TRUE(driver.tap(batch->pcnoRow->cell()));
    ASSERT_TRUE(driver.type(batch->pcnoRow->cell()->textField, QStringLiteral("PC20261201")));
    // Clearing toasts first means the wait below sees only the toast from this lookup.
    Driver::clearToasts();
    ASSERT_TRUE(tapLaterStartsWork(batch->cundangsongqianRow->view()->button));
    ASSERT_TRUE(waitUntil([] { return !Driver::toasts().isEmpty(); }));
    EXPECT_EQ(Driver::lastToast(), QStringLiteral("查无待处理的样品记录"));
}

} // namespace
