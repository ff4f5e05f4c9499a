#include "ui/ImagePicker.h"
#include "support/Driver.h"
#include "support/TestHome.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class ImagePickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<ui::Window>();
        screen = new ui::ViewController;
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::Camera::resetForTesting();
    }
    // Presents a picker whose callbacks record what they get and dismiss it.
    ui::ImagePicker* presentPicker(ui::ImagePicker::SourceType source) {
        auto* picker = new ui::ImagePicker(source);
        picker->onFinishPicking = [this](ui::ImagePicker* p, const ui::ImagePicker::MediaInfo& info) {
            picked.append(info);
            p->dismiss();
        };
        picker->onCancel = [this](ui::ImagePicker* p) {
            ++cancels;
            p->dismiss();
        };
        screen->present(picker);
        test::Driver::advance(1);
        return picker;
    }

    test::TestHome home;
    std::unique_ptr<ui::Window> window;
    ui::ViewController* screen = nullptr;
    QList<ui::ImagePicker::MediaInfo> picked;
    int cancels = 0;
};

TEST_F(ImagePickerTest, CameraAvailabilityFollowsTheTestHooks) {
    using Source = ui::ImagePicker::SourceType;
    ui::Camera::setAvailabilityForTesting(false);
    EXPECT_FALSE(ui::ImagePicker::isSourceTypeAvailable(Source::camera));
    EXPECT_TRUE(ui::ImagePicker::isSourceTypeAvailable(Source::photoLibrary));
    ui::Camera::setAvailabilityForTesting(std::nullopt);
    ui::Camera::setStandInForTesting(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_TRUE(ui::ImagePicker::isSourceTypeAvailable(Source::camera));
}

TEST_F(ImagePickerTest, TheShutterTakesThePictureWithItsOrientationAndCancelClosesWithout) {
    QImage sideways(40, 30, QImage::Format_RGB32);
    sideways.fill(Qt::darkCyan);
    ui::Camera::setStandInForTesting(sideways, ui::ImageOrientation::right);
    test::Driver driver(window.get());

    auto* picker = presentPicker(ui::ImagePicker::SourceType::camera);
    driver.screenshot("image-picker-camera");
    ASSERT_TRUE(driver.tap(picker->shutterButton()));
    test::Driver::advance(1);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0].originalImage, sideways);
    EXPECT_EQ(picked[0].orientation, ui::ImageOrientation::right);
    EXPECT_EQ(picked[0].mediaType, "public.image");
    EXPECT_FALSE(picked[0].editedImage);
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    picker = presentPicker(ui::ImagePicker::SourceType::camera);
    ASSERT_TRUE(driver.tap("取消"));
    test::Driver::advance(1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(picked.size(), 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(ImagePickerTest, ACameraThatCannotStartEndsAsACancel) {
    // Said to be there, but no device and no stand-in picture: starting fails.
    ui::Camera::setAvailabilityForTesting(true);
    presentPicker(ui::ImagePicker::SourceType::camera);
    test::Driver::advance(1);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(picked.isEmpty());
}

TEST_F(ImagePickerTest, TheLibraryDeliversAChosenImageFile) {
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const QString path = home.root() + "/photo.jpg";
    ASSERT_TRUE(photo.save(path));
    const QString notAnImage = home.root() + "/notes.txt";
    QFile text(notAnImage);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    auto* picker = presentPicker(ui::ImagePicker::SourceType::photoLibrary);
    test::Driver(window.get()).screenshot("image-picker-library");
    picker->chooseFile(notAnImage);
    EXPECT_TRUE(picked.isEmpty());
    picker->chooseFile(path);
    test::Driver::advance(1);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0].originalImage.size(), QSize(60, 40));
    EXPECT_EQ(picked[0].orientation, ui::ImageOrientation::up);
}

} // namespace
