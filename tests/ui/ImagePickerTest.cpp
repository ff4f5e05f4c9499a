#include "ui/ImagePicker.h"
#include "support/Driver.h"
#include "support/OrientedPhotos.h"
#include "support/TestHome.h"
#include "ui/Button.h"
#include "ui/Camera.h"
#include "ui/Config.h"
#include "ui/Files.h"
#include "ui/ImageEncoding.h"
#include "ui/ImageView.h"
#include "ui/Window.h"

#include <QDir>
#include <QPointer>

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
        // Objects scheduled for deletion by the window's teardown are destroyed now, before the
        // camera and configuration are reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::Camera::resetForTesting();
        // savedConfig was copied at fixture construction, before the test body changed any value.
        ui::Config::shared() = savedConfig;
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
        // Lets the presentation finish, so callers can tap the shutter or read the preview
        // straight away.
        test::Driver::advance(1);
        return picker;
    }

    // Opens the camera, takes a picture and answers the colour of its first pixel.
    QColor takePicture() {
        // A QPointer, so a picker destroyed during presentation reads as null instead of being
        // used.
        QPointer<ui::ImagePicker> picker = presentPicker(ui::ImagePicker::SourceType::camera);
        if (!picker || !test::Driver(window.get()).tap(picker->shutterButton()))
            return {};
        test::Driver::advance(1);
        // takeLast empties picked for the next call; an invalid colour on failure compares unequal
        // to any expected colour, so the case fails where it is checked.
        return picked.isEmpty() ? QColor() : picked.takeLast().originalImage.pixelColor(0, 0);
    }
    QString savePicture(const QString& name, const QColor& colour) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = home.root() + "/" + name;
        // Creates subfolders such as list or folder; an empty path is returned if saving fails.
        QDir().mkpath(QFileInfo(path).path());
        return picture.save(path) ? path : QString();
    }

    // A photo file as a camera stores it: `upright` turned as EXIF orientation `exif` says.
    QString savePhoto(const QString& name, const QImage& upright, int exif) {
        const QString path = home.root() + "/" + name;
        // storedPixels lays the upright image out as a camera would store it for that orientation,
        // and the JPEG is tagged with the same value; an empty path means either step failed.
        const QByteArray jpeg = test::jpegWithOrientation(test::storedPixels(upright, exif), exif);
        return !jpeg.isEmpty() && ui::Files::write(path, jpeg) ? path : QString();
    }

    test::TestHome home;
    std::unique_ptr<ui::Window> window;
    ui::ViewController* screen = nullptr;
    QList<ui::ImagePicker::MediaInfo> picked;
    int cancels = 0;
    // Initialised before SetUp and the test body run, so it holds the configuration as the test
    // found it.
    ui::Config savedConfig = ui::Config::shared();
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
    // A 40 by 30 picture tagged as right: the pick must hand back these pixels untouched and the
    // orientation as given.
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
    // A plain shutter press yields no edited image.
    EXPECT_FALSE(picked[0].editedImage);
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    picker = presentPicker(ui::ImagePicker::SourceType::camera);
    // The tap finds the control by its title and must end in onCancel, not in a pick.
    ASSERT_TRUE(driver.tap("取消"));
    test::Driver::advance(1);
    EXPECT_EQ(cancels, 1);
    // Still the one picture from before: cancelling adds nothing.
    EXPECT_EQ(picked.size(), 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

// By keyboard: Tab reaches the shutter, whose round image fills its button, and shows its mark
// around it, the image untouched; Space takes the picture.
TEST_F(ImagePickerTest, TabShowsTheShutterMarkedAndSpaceTakesThePicture) {
    QImage view(40, 30, QImage::Format_RGB32);
    view.fill(Qt::darkCyan);
    ui::Camera::setStandInForTesting(view);
    test::Driver driver(window.get());
    auto* picker = presentPicker(ui::ImagePicker::SourceType::camera);
    ui::Button* shutter = picker->shutterButton();
    // The mark cannot sit inside the shutter, so the later check that every mark clears the
    // content tests a mark drawn outside the button.
    ASSERT_FALSE(shutter->focusRingFitsInside());

    ASSERT_TRUE(driver.tabTo(shutter)); // each Tab checks the mark it brings
    EXPECT_TRUE(test::Driver::focusSeen());
    EXPECT_TRUE(driver.everyFocusMarkClearOfContent());
    driver.screenshot("image-picker-camera-shutter-focused");
    // Space acts on the focused shutter as a tap would.
    driver.press(Qt::Key_Space);
    test::Driver::advance(1);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0].originalImage, view);
}

TEST_F(ImagePickerTest, ACameraThatCannotStartEndsAsACancel) {
    // Said to be there, but no device and no stand-in picture: starting fails.
    ui::Camera::setAvailabilityForTesting(true);
    presentPicker(ui::ImagePicker::SourceType::camera);
    // Gives the failed start its turn to end the picker through onCancel.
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
    // Checked without advancing: a file that is not an image delivers nothing, and the picker
    // stays open for the next choice.
    picker->chooseFile(notAnImage);
    EXPECT_TRUE(picked.isEmpty());
    picker->chooseFile(path);
    test::Driver::advance(1);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0].originalImage.size(), QSize(60, 40));
    // A file saved with no orientation tag reads as up, at its stored 60 by 40 size.
    EXPECT_EQ(picked[0].orientation, ui::ImageOrientation::up);
}

TEST_F(ImagePickerTest, EachOpeningOfTheCameraShowsTheNextConfiguredPictureAndWrapsAround) {
    const QString red = savePicture("list/red.png", Qt::red);
    const QString green = savePicture("list/green.png", Qt::green);
    savePicture("folder/b.png", Qt::blue);
    savePicture("folder/a.png", Qt::yellow);
    QFile notes(home.root() + "/folder/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();
    // Never written, so it stands for a configured path that does not exist.
    const QString missing = home.root() + "/list/missing.png";

    struct Case {
        QString setting;
        QList<QColor> seen;
    };
    // A single file repeats; a comma list is trimmed and skips the missing file, giving green,
    // red, green; a folder gives its image files by name, a then b, skipping the text file; a
    // folder followed by a file gives yellow, blue, red and wraps to yellow.
    const QList<Case> cases{
        {red, {Qt::red, Qt::red}},
        {green + ", " + red + "," + missing, {Qt::green, Qt::red, Qt::green}},
        {home.root() + "/folder", {Qt::yellow, Qt::blue, Qt::yellow}},
        {home.root() + "/folder/," + red, {Qt::yellow, Qt::blue, Qt::red, Qt::yellow}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        // Resetting per case restarts the cycle at the setting's first picture.
        ui::Camera::resetForTesting();
        ui::Config::shared().setValue(QStringLiteral("camera/stand_in_image"), c.setting);
        EXPECT_TRUE(ui::ImagePicker::isSourceTypeAvailable(ui::ImagePicker::SourceType::camera));
        for (const QColor& colour : c.seen)
            EXPECT_EQ(takePicture(), colour);
    }

    ui::Camera::resetForTesting();
    ui::Config::shared().setValue(QStringLiteral("camera/stand_in_image"), missing);
    // A setting naming only a missing file leaves no usable picture, so the camera reports itself
    // absent.
    EXPECT_FALSE(ui::ImagePicker::isSourceTypeAvailable(ui::ImagePicker::SourceType::camera));
}

// Each EXIF orientation is read as the orientation that turns the stored pixels upright, and
// turning them so gives the photo back as it was taken.
TEST_F(ImagePickerTest, EveryExifOrientationIsReadAndTurnsThePhotoUpright) {
    using O = ui::ImageOrientation;
    const struct {
        int exif;
        O orientation;
    } cases[] = {{1, O::up},           {2, O::upMirrored}, {3, O::down},          {4, O::downMirrored},
                 {5, O::leftMirrored}, {6, O::right},      {7, O::rightMirrored}, {8, O::left}};
    // A 48 by 32 photo whose four quarters have distinct colours, so quarterColours reveals any
    // turn or mirror.
    const QImage landscape = test::quarteredPhoto({48, 32});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exif);
        // For value 6 the 48 by 32 photo is stored as 32 by 48; the picker must report that stored
        // image, not a turned one.
        const QImage stored = test::storedPixels(landscape, c.exif);
        const QString path = savePhoto(QStringLiteral("exif%1.jpg").arg(c.exif), landscape, c.exif);
        const auto info = ui::ImagePicker::readImageFile(path);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->orientation, c.orientation);
        EXPECT_EQ(info->originalImage.size(), stored.size()); // as stored, not turned
        EXPECT_EQ(test::quarterColours(info->originalImage), test::quarterColours(stored));
        const QImage upright = ui::uprightImage(info->originalImage, info->orientation);
        EXPECT_EQ(upright.size(), landscape.size());
        EXPECT_EQ(test::quarterColours(upright), "RGBY");
        // uprightImage must give back 48 by 32 with the original quarter order and no device pixel
        // ratio carried over.
        EXPECT_EQ(upright.devicePixelRatio(), 1.0);
    }
}

// A configured stand-in photo comes with its stored orientation, as a real camera reports it,
// and the camera's preview shows it upright: a landscape photo and a phone-portrait one
// (orientation 6, landscape pixels).
TEST_F(ImagePickerTest, AConfiguredStandInPhotoKeepsItsOrientationAndIsPreviewedUpright) {
    const QImage landscape = test::quarteredPhoto({48, 32});
    const QImage portrait = test::quarteredPhoto({32, 48});
    const QString wide = savePhoto("wide.jpg", landscape, 1);
    const QString held = savePhoto("held-upright.jpg", portrait, 6);
    // Listing both makes the first opening show the landscape photo and the second the portrait
    // one.
    ui::Config::shared().setValue(QStringLiteral("camera/stand_in_image"), wide + "," + held);
    test::Driver driver(window.get());

    const struct {
        const char* name;
        QSize stored;
        ui::ImageOrientation orientation;
        QSize upright;
    } cases[] = {{"landscape", {48, 32}, ui::ImageOrientation::up, {48, 32}},
                 {"portrait", {48, 32}, ui::ImageOrientation::right, {32, 48}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* picker = presentPicker(ui::ImagePicker::SourceType::camera);
        // The camera's preview is found as the picker's ImageView child; its image must already be
        // the upright size.
        auto* preview = picker->findChild<ui::ImageView*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->image().size(), c.upright);
        EXPECT_EQ(test::quarterColours(preview->image().toImage()), "RGBY");
        driver.screenshot(QStringLiteral("image-picker-stand-in-%1").arg(c.name));
        ASSERT_TRUE(driver.tap(picker->shutterButton()));
        test::Driver::advance(1);
        ASSERT_EQ(picked.size(), 1);
        // takeFirst empties picked, so the next case again expects exactly one pick.
        const ui::ImagePicker::MediaInfo info = picked.takeFirst();
        EXPECT_EQ(info.originalImage.size(), c.stored);
        EXPECT_EQ(info.orientation, c.orientation);
        // Turning the delivered pixels by the delivered orientation recovers the photo as taken.
        EXPECT_EQ(test::quarterColours(ui::uprightImage(info.originalImage, info.orientation)), "RGBY");
    }
}

} // namespace
