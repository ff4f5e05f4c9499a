#include "scan/PhotoUploader.h"
#include "core/ApiRequest.h"
#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/ImageRow.h"
#include "formkit/SectionMaker.h"
#include "support/Driver.h"
#include "support/FakeServer.h"
#include "support/OrientedPhotos.h"
#include "support/TestHome.h"
#include "ui/Alert.h"
#include "ui/BusyIndicator.h"
#include "ui/Camera.h"
#include "ui/Config.h"
#include "ui/Files.h"
#include "ui/ImagePicker.h"
#include "ui/NavigationController.h"
#include "ui/Style.h"
#include "ui/TableView.h"
#include "ui/Window.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A photo form as the photo forms build it: the photo row and the "上传照片" footer.
class PhotoForm : public ui::ViewController {
public:
    // Options are moved in and handed on to the uploader when the view loads.
    explicit PhotoForm(PhotoUploadOptions options) : options(std::move(options)) {}

    PhotoUploadOptions options;
    std::shared_ptr<formkit::ImageRow> imageRow = std::make_shared<formkit::ImageRow>();
    std::shared_ptr<formkit::ButtonFooter> upimageRow = std::make_shared<formkit::ButtonFooter>();
    // Stays null until viewDidLoad creates the uploader, so nothing may call through it before the
    // form is pushed.
    PhotoUploader* uploader = nullptr;

protected:
    void viewDidLoad() override {
        table = new ui::TableView(ui::TableView::Style::Plain, this);
        form = new formkit::FormMaker(table, this);
        imageRow->title = QStringLiteral("拍照图片");
        imageRow->rowHeight = 60;
        // The uploader is given the photo row and the options, and the footer click below forwards
        // to it.
        uploader = new PhotoUploader(this, imageRow.get(), options);
        upimageRow->buttonClick = [this] { uploader->uploadImage(); };
        upimageRow->configure([this](formkit::ButtonFooterView* view) {
            view->button->setTitle(QStringLiteral("上传照片"));
            view->button->setBackgroundColor(ui::Style::buttonBlueColor());
            // Handing the button to the uploader lets it disable the button, as the pallet test
            // expects after a successful upload.
            uploader->setUploadButton(view->button);
        });
        auto section = formkit::SectionMaker::make({imageRow});
        section->setFooterViewMaker(upimageRow);
        form->sectionMakers.append(section);
        table->reloadData();
    }
    void resizeEvent(QResizeEvent* event) override {
        ui::ViewController::resizeEvent(event);
        // The table starts 88 points down. Before viewDidLoad the table is null, so the resize is
        // skipped.
        if (table)
            table->setGeometry(0, 88, width(), height() - 88);
    }

private:
    ui::TableView* table = nullptr;
    formkit::FormMaker* form = nullptr;
};

class PhotoUploaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With this base, upload requests arrive at /NotesAPI/main/upload, the path the tests
        // count and answer.
        setBaseURL(server.baseUrl() + "/NotesAPI");
        // This is the value sent as the mobile part when an options set asks for it.
        User::shared().setMobile(QStringLiteral("13800001111"));
        photo = QImage(80, 60, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        photo.setPixelColor(0, 0, Qt::red); // top-left marker
        // The right orientation means the stored, upright photo is 60×80, not 80×60.
        ui::Camera::setStandInForTesting(photo, ui::ImageOrientation::right);
        window = std::make_unique<ui::Window>();
        nav = new ui::NavigationController(new ui::ViewController);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        // Deferred deletes run now, so the form's widgets are gone before the camera and config
        // are reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ui::Camera::resetForTesting();
        ui::Config::shared() = savedConfig;
    }
    PhotoForm* open(PhotoUploadOptions options = {}) {
        auto* form = new PhotoForm(std::move(options));
        nav->push(form, false);
        // One simulated second lets the push finish before the form's cells are used.
        test::Driver::advance(1);
        return form;
    }
    // Camera button, "拍照", shutter.
    void takePhoto(PhotoForm* form) {
        test::Driver driver(window.get());
        ASSERT_TRUE(driver.tap(form->imageRow->cell()->rightButton));
        ASSERT_TRUE(driver.tapAlertAction("拍照"));
        test::Driver::advance(1);
        auto* picker = qobject_cast<ui::ImagePicker*>(form->presentedViewController());
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(driver.tap(picker->shutterButton()));
        test::Driver::advance(1);
    }
    void upload(PhotoForm* form) {
        test::Driver::clearToasts();
        test::Driver::advance(3.1); // past the repeat-tap guard
        // The count is taken first, so the wait below sees a new request rather than one from an
        // earlier upload.
        const int before = server.requestCount("/NotesAPI/main/upload");
        ASSERT_TRUE(test::Driver(window.get()).tap("上传照片"));
        ASSERT_TRUE(
            test::Driver::waitFor([&] { return server.requestCount("/NotesAPI/main/upload") > before; }));
        // The request arriving is not enough; the toast shows that the reply has been handled.
        ASSERT_TRUE(test::Driver::waitFor([&] { return !test::Driver::toasts().isEmpty(); }));
        test::Driver::settle();
        (void)form;
    }

    test::TestHome home;
    test::FakeServer server;
    // Copied when the fixture is built, before SetUp or any test changes the shared config.
    ui::Config savedConfig = ui::Config::shared();
    QImage photo;
    std::unique_ptr<ui::Window> window;
    ui::NavigationController* nav = nullptr;
};

TEST_F(PhotoUploaderTest, APhotoIsStoredUprightAsJpegShownAndUploaded) {
    auto* form = open();
    test::Driver driver(window.get());
    ASSERT_TRUE(driver.tap(form->imageRow->cell()->rightButton));
    ui::Alert* sheet = driver.alert();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->title(), "拍照记录");
    // Without offersLibrary the sheet has only these two actions.
    EXPECT_EQ(sheet->actionTitles(), (QStringList{"取消", "拍照"}));
    ASSERT_TRUE(driver.tapAlertAction("取消"));
    // Moves past the repeat-tap guard so the camera button responds again.
    test::Driver::advance(3.1);

    takePhoto(form);
    driver.screenshot("photo-form-taken");
    const QString file = ui::Files::documentsPath() + "/image.png";
    EXPECT_EQ(form->uploader->filepath, file);
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), "jpeg"); // JPEG although named .png
    const QImage stored = reader.read();
    EXPECT_EQ(stored.size(), QSize(60, 80)); // turned upright
    EXPECT_EQ(form->imageRow->cell()->coverImageView->image().size(), QSize(60, 80));

    server.reply("/NotesAPI/main/upload",
                 test::FakeReply::json(QJsonObject{{"code", "1"}, {"httpurl", "http://x/img.jpg"}}));
    upload(form);
    EXPECT_EQ(form->uploader->imageurl, "http://x/img.jpg");
    EXPECT_EQ(test::Driver::toasts(), QStringList{"图片上传成功!"});
    const auto request = server.lastRequest("/NotesAPI/main/upload");
    ASSERT_TRUE(request);
    ASSERT_EQ(request->parts.size(), 1);
    EXPECT_EQ(request->parts[0].name, "file");
    // The part keeps the stored file's name, image.png, even though its content is JPEG.
    EXPECT_EQ(request->parts[0].fileName, "image.png");
    EXPECT_EQ(request->parts[0].contentType, "image/*");
    EXPECT_EQ(request->parts[0].content, *ui::Files::read(file));
    EXPECT_TRUE(request->contentType.startsWith("multipart/form-data; boundary="));
    // The upload sends no token parameter.
    EXPECT_FALSE(request->hasParam("token"));

    // A new photo drops the address of the old one; a cancelled camera keeps everything.
    test::Driver::advance(3.1);
    takePhoto(form);
    // Taking a new photo clears the address of the upload that went before.
    EXPECT_TRUE(form->uploader->imageurl.isEmpty());
}

TEST_F(PhotoUploaderTest, UploadRepliesAreReadStrictlyAndOnlyCodeOneWithAnAddressCounts) {
    struct Case {
        const char* name;
        test::FakeReply reply;
        QStringList toasts;
        QString imageurl;
    };
    const QString kept = "http://x/kept.jpg";
    // Only code "1" or 1 together with an httpurl counts as success. A missing address, another
    // code, a non-object body, a success field that is not a boolean, a non-JSON body and a
    // dropped connection each give their own toast and change nothing.
    const Case cases[] = {
        {"text code",
         test::FakeReply::json(QJsonObject{{"code", "1"}, {"httpurl", "http://x/a.jpg"}}),
         {"图片上传成功!"},
         "http://x/a.jpg"},
        {"number code",
         test::FakeReply::json(QJsonObject{{"code", 1}, {"httpurl", "http://x/b.jpg"}}),
         {"图片上传成功!"},
         "http://x/b.jpg"},
        {"no address", test::FakeReply::json(QJsonObject{{"code", "1"}}), {"上传失败!"}, kept},
        {"code 0 with address",
         test::FakeReply::json(
             QJsonObject{{"code", "0"}, {"msg", "空间不足"}, {"httpurl", "http://x/c.jpg"}}),
         {"空间不足"},
         kept},
        {"code abc", test::FakeReply::json(QJsonObject{{"code", "abc"}}), {"返回数据错误!"}, kept},
        {"array", test::FakeReply::json(QJsonArray({1, 2})), {"返回数据错误!"}, kept},
        {"success as text",
         test::FakeReply::json(QJsonObject{{"code", "1"}, {"success", "yes"}, {"httpurl", "http://x/d"}}),
         {"数据错误!"},
         kept},
        {"not json", test::FakeReply::raw("<html>oops</html>"), {"上传失败!"}, kept},
        {"dropped", test::FakeReply::connectionDropped(), {"上传失败!"}, kept},
    };
    auto* form = open();
    takePhoto(form);
    for (const Case& c : cases) {
        // Every case starts from the same known address, so a failed reply shows up as the address
        // left untouched.
        form->uploader->imageurl = kept;
        // Each reply is used once, so no case sees an earlier case's answer.
        server.replyOnce("/NotesAPI/main/upload", c.reply);
        upload(form);
        EXPECT_EQ(test::Driver::toasts(), c.toasts) << c.name;
        EXPECT_EQ(form->uploader->imageurl, c.imageurl == kept ? kept : c.imageurl) << c.name;
    }
}

TEST_F(PhotoUploaderTest, NoUploadWithoutAPhotoOfThisScreenAndNoCameraIsQuiet) {
    // image.png from an earlier form does not count.
    ASSERT_TRUE(ui::Files::write(ui::Files::documentsPath() + "/image.png", "old"));
    auto* form = open();
    test::Driver driver(window.get());
    // With no photo taken on this screen, the tap gives a hint toast and sends no request at all.
    ASSERT_TRUE(driver.tap("上传照片"));
    EXPECT_EQ(test::Driver::lastToast(), "请先拍照，再点击上传");
    EXPECT_EQ(server.requestCount(), 0);

    // With the default options a missing camera presents nothing and shows no toast. The pallet
    // test shows the opposite when noCameraToast is set.
    ui::Camera::setAvailabilityForTesting(false);
    test::Driver::clearToasts();
    form->uploader->takePhoto();
    test::Driver::advance(1);
    EXPECT_EQ(form->presentedViewController(), nullptr);
    EXPECT_TRUE(test::Driver::toasts().isEmpty());
}

TEST_F(PhotoUploaderTest, PalletOptionsLibraryMobilePartOneToastAndTheButtonTurnsGrey) {
    PhotoUploadOptions pallet;
    pallet.offersLibrary = true;
    pallet.noCameraToast = QStringLiteral("模拟器无法打开照相机,请在真机中使用");
    pallet.sendsMobile = true;
    pallet.singleReplyToast = true;
    pallet.enlargesOnlyWithPhoto = true;
    auto* form = open(pallet);
    test::Driver driver(window.get());
    ASSERT_TRUE(driver.tap(form->imageRow->cell()->rightButton));
    // offersLibrary adds the album action as a third choice.
    EXPECT_EQ(driver.alert()->actionTitles(), (QStringList{"取消", "拍照", "从相册选取"}));
    ASSERT_TRUE(driver.tapAlertAction("取消"));
    test::Driver::advance(3.1);

    takePhoto(form);
    server.reply("/NotesAPI/main/upload",
                 test::FakeReply::json(QJsonObject{{"code", "1"}, {"httpurl", "http://x/p.jpg"}}));
    upload(form);
    EXPECT_EQ(test::Driver::toasts(), QStringList{"图片上传成功!"});
    const auto request = server.lastRequest("/NotesAPI/main/upload");
    // sendsMobile adds the user's mobile as a second part after the file.
    ASSERT_EQ(request->parts.size(), 2);
    EXPECT_EQ(request->parts[1].name, "mobile");
    EXPECT_EQ(request->parts[1].content, "13800001111");
    // After one successful upload with these options the button stays disabled.
    EXPECT_FALSE(form->upimageRow->view()->button->isEnabled());

    // A new photo makes it uploadable again.
    test::Driver::advance(3.1);
    takePhoto(form);
    // A new photo enables the button again.
    EXPECT_TRUE(form->upimageRow->view()->button->isEnabled());

    ui::Camera::setAvailabilityForTesting(false);
    form->uploader->takePhoto();
    EXPECT_EQ(test::Driver::lastToast(), "模拟器无法打开照相机,请在真机中使用");
}

} // namespace

namespace {

// The reply to an upload of the photo before comes after a new photo was taken: it must neither
// give the record the old photo's address nor turn the pallet form's button grey.
TEST_F(PhotoUploaderTest, AReplyForAnEarlierPhotoIsDropped) {
    PhotoUploadOptions pallet;
    pallet.singleReplyToast = true;
    pallet.hidesBusyAfterStoring = false;
    auto* form = open(pallet);
    takePhoto(form);
    const QString path = "/NotesAPI/main/upload";
    server.reply(path,
                 test::FakeReply::json(QJsonObject{{"code", "1"}, {"httpurl", "http://x/old.jpg"}}).held());
    test::Driver::advance(3.1);
    test::Driver driver(window.get());
    ASSERT_TRUE(driver.tap("上传照片"));
    // Ensures that the request has reached the server before the photo is replaced.
    ASSERT_TRUE(server.waitForHeld(path));

    test::Driver::advance(3.1);
    takePhoto(form);
    test::Driver::clearToasts();
    server.releaseAll();
    ASSERT_TRUE(server.waitForReplies(1));
    // A condition that is never true just lets 200 ms pass, so the released reply can be
    // processed.
    test::Driver::waitFor([] { return false; }, 200);
    test::Driver::settle();
    // The stale reply sets no address, shows no toast, leaves the button enabled and leaves no
    // busy indicator.
    EXPECT_TRUE(form->uploader->imageurl.isEmpty());
    EXPECT_TRUE(test::Driver::toasts().isEmpty());
    EXPECT_TRUE(form->upimageRow->view()->button->isEnabled());
    EXPECT_FALSE(ui::BusyIndicator::isShowing(form));

    server.reply(path, test::FakeReply::json(QJsonObject{{"code", "1"}, {"httpurl", "http://x/new.jpg"}}));
    // A reply for the current photo is still accepted afterwards and disables the button as usual.
    upload(form);
    EXPECT_EQ(form->uploader->imageurl, "http://x/new.jpg");
    EXPECT_FALSE(form->upimageRow->view()->button->isEnabled());
}

} // namespace

namespace {

// A photo file as a camera stores it: the quartered photo of `size` (upright), with EXIF `exif`.
QString savePhoto(const QString& path, QSize size, int exif) {
    // The pixels are stored rotated the way EXIF value exif says, so reading them back with that
    // tag gives the upright quartered picture.
    const QImage pixels = test::storedPixels(test::quarteredPhoto(size), exif);
    const QByteArray jpeg = test::jpegWithOrientation(pixels, exif);
    // Returns an empty path when encoding or writing fails.
    return !jpeg.isEmpty() && ui::Files::write(path, jpeg) ? path : QString();
}

// A landscape photo and a phone-portrait one (orientation 6: landscape pixels shown on their side),
// from the stand-in camera and from the album, show upright in the photo row and enlarged, and go
// up upright at their upright size.
TEST_F(PhotoUploaderTest, LandscapeAndPortraitPhotosAreShownEnlargedAndUploadedUpright) {
    const QString landscape = savePhoto(home.root() + "/landscape.jpg", {96, 64}, 1);
    // The portrait file holds landscape-shaped 96×64 pixels tagged 6, and its upright size is
    // 64×96.
    const QString portrait = savePhoto(home.root() + "/portrait.jpg", {64, 96}, 6);
    const struct {
        const char* name;
        bool fromAlbum;
        QString file;
        QSize upright;
    } cases[] = {{"camera-landscape", false, landscape, {96, 64}},
                 {"camera-portrait", false, portrait, {64, 96}},
                 {"album-landscape", true, landscape, {96, 64}},
                 {"album-portrait", true, portrait, {64, 96}}};
    PhotoUploadOptions pallet;
    pallet.offersLibrary = true;
    test::Driver driver(window.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Camera::resetForTesting();
        ui::Config::shared().setValue(QStringLiteral("camera/stand_in_image"), c.file);
        auto* form = open(pallet);
        if (c.fromAlbum) {
            ASSERT_TRUE(driver.tap(form->imageRow->cell()->rightButton));
            ASSERT_TRUE(driver.tapAlertAction("从相册选取"));
            test::Driver::advance(1);
            auto* picker = qobject_cast<ui::ImagePicker*>(form->presentedViewController());
            ASSERT_NE(picker, nullptr);
            picker->chooseFile(c.file);
            test::Driver::advance(1);
        } else {
            takePhoto(form);
        }
        ASSERT_EQ(form->presentedViewController(), nullptr);

        ui::ImageView* thumbnail = form->imageRow->cell()->coverImageView;
        EXPECT_EQ(thumbnail->image().size(), c.upright);
        // The quarter colours must come out in the upright order used when the file was made,
        // which proves the thumbnail is turned correctly.
        EXPECT_EQ(test::quarterColours(thumbnail->image().toImage()), "RGBY");
        driver.screenshot(QStringLiteral("photo-form-%1").arg(c.name));

        ASSERT_TRUE(driver.tap(thumbnail));
        test::Driver::advance(1);
        auto* enlarged = driver.byName<ui::ImageView>("imageAmplificationImage");
        ASSERT_NE(enlarged, nullptr);
        EXPECT_EQ(test::quarterColours(enlarged->image().toImage()), "RGBY");
        EXPECT_EQ(enlarged->width(), 375);
        // The enlarged view is 375 wide with its height in proportion: 375·64/96 = 250 for
        // landscape and 375·96/64 = 562.5 for portrait, within one point.
        EXPECT_NEAR(enlarged->height(), 375.0 * c.upright.height() / c.upright.width(), 1);
        driver.screenshot(QStringLiteral("photo-enlarged-%1").arg(c.name));
        ASSERT_TRUE(driver.tap(driver.byName("imageAmplificationBackdrop")));
        test::Driver::advance(1);

        server.reply("/NotesAPI/main/upload",
                     test::FakeReply::json(QJsonObject{{"code", "1"}, {"httpurl", "http://x/p.jpg"}}));
        upload(form);
        const auto request = server.lastRequest("/NotesAPI/main/upload");
        ASSERT_TRUE(request);
        QBuffer sent;
        sent.setData(request->parts[0].content);
        QImageReader reader(&sent);
        // Auto-transform is off, so the check below proves the uploaded pixels are upright
        // themselves rather than relying on an EXIF tag.
        reader.setAutoTransform(false);
        const QImage uploaded = reader.read();
        EXPECT_EQ(reader.transformation(), QImageIOHandler::TransformationNone);
        EXPECT_EQ(uploaded.size(), c.upright);
        EXPECT_EQ(test::quarterColours(uploaded), "RGBY");

        // Each case pops its form and moves past the repeat-tap guard before the next case opens a
        // new form.
        nav->pop(false);
        test::Driver::advance(3.1);
    }
}

} // namespace
