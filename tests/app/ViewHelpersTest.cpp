/*
 * Checks free-standing view helpers one by one. These turn photos upright by their orientation
 * tag, place borders and change parts of a widget frame, and load pictures over HTTP into an image
 * view. The others make QR and Code128 images and show a date picker sheet bound to a label. Each
 * test builds its own widgets or fake server, so the tests share no state.
 */
#include "app/settings/CodeImages.h"
#include "core/CodeReading.h"
#include "core/ImageOrientationFix.h"
#include "core/PictureLoading.h"
#include "core/ShowDatePicker.h"
#include "core/ViewBorder.h"
#include "core/ViewFrame.h"
#include "support/FakeServer.h"
#include "support/TestHome.h"
#include "ui/Http.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/PickerSheet.h"
#include "ui/PickerWheel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace {

// A 3 x 2 photo whose pixels are numbered 0..5 in reading order.
QImage numberedPhoto() {
    // The red channel holds each pixel's reading-order number, so a transformed copy can be read
    // back with pixelNumbers.
    QImage image(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgb(y * 3 + x, 0, 0));
    return image;
}

QList<int> pixelNumbers(const QImage& image) {
    QList<int> numbers;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            numbers << qRed(image.pixel(x, y));
    return numbers;
}

} // namespace

TEST(FixedOrientation, TurnsEveryOrientationUpright) {
    using O = ui::ImageOrientation;
    struct Case {
        O orientation;
        QSize size;
        QList<int> pixels;
    };
    // Stored:  0 1 2
    //          3 4 5
    const Case cases[] = {
        {O::upMirrored, {3, 2}, {2, 1, 0, 5, 4, 3}},    {O::down, {3, 2}, {5, 4, 3, 2, 1, 0}},
        {O::downMirrored, {3, 2}, {3, 4, 5, 0, 1, 2}},  {O::right, {2, 3}, {3, 0, 4, 1, 5, 2}},
        {O::left, {2, 3}, {2, 5, 1, 4, 0, 3}},          {O::leftMirrored, {2, 3}, {0, 3, 1, 4, 2, 5}},
        {O::rightMirrored, {2, 3}, {5, 2, 4, 1, 3, 0}},
    };
    // Worked example: right gives a 2 x 3 image with rows 3 0, 4 1 and 5 2. That is the stored
    // left column read bottom to top, which is a clockwise turn.
    for (const Case& c : cases) {
        QImage upright = fixedOrientation(numberedPhoto(), c.orientation);
        EXPECT_EQ(upright.size(), c.size) << int(c.orientation);
        EXPECT_EQ(pixelNumbers(upright), c.pixels) << int(c.orientation);
        EXPECT_EQ(upright.devicePixelRatio(), 1.0);
    }
}

TEST(FixedOrientation, UprightOrEmptyImageComesBackUncopied) {
    QImage photo = numberedPhoto();
    // An upright image comes back with the same cacheKey, so no copy is made. A null image stays
    // null whatever the orientation.
    EXPECT_EQ(fixedOrientation(photo, ui::ImageOrientation::up).cacheKey(), photo.cacheKey());
    EXPECT_TRUE(fixedOrientation(QImage(), ui::ImageOrientation::right).isNull());
}

TEST(ViewBorder, FramesPerSide) {
    const QSize size(100, 40);
    // As the expected rects show, the first two offsets trim the horizontal ends and the last two
    // trim the vertical ends. For example, the top border is 100 − 2 − 3 = 95 wide, and the bottom
    // border sits at y = 40 − 5 − 2 = 33.
    BorderOffsets offsets{2, 3, 5, 5};
    EXPECT_EQ(borderFrame(ViewSide::right, size, 1, {0, 0, 5, 5}), QRect(99, 5, 1, 30));
    EXPECT_EQ(borderFrame(ViewSide::top, size, 2, offsets), QRect(2, 5, 95, 2));
    EXPECT_EQ(borderFrame(ViewSide::bottom, size, 2, offsets), QRect(2, 33, 95, 2));
    EXPECT_EQ(borderFrame(ViewSide::left, size, 2, offsets), QRect(2, 5, 2, 30));
}

// The plain border keeps the frame it was given at creation, y 39 on the 100 x 40 view. The
// view-backed border follows the resize to y 59 and width 200. createBorder returns an unparented
// widget, so unique_ptr owns it.
TEST(ViewBorder, ViewBackedBorderFollowsResizeAndFixedOneDoesNot) {
    QWidget view;
    view.resize(100, 40);
    QWidget* fixed = addBorder(&view, ViewSide::bottom, Qt::red, 1);
    QWidget* following = addViewBackedBorder(&view, ViewSide::bottom, Qt::red, 1);
    std::unique_ptr<QWidget> loose(createBorder(&view, ViewSide::top, Qt::red, 1));
    EXPECT_EQ(loose->parent(), nullptr);
    view.show();
    view.resize(200, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(fixed->geometry(), QRect(0, 39, 100, 1));
    EXPECT_EQ(following->geometry(), QRect(0, 59, 200, 1));
}

// setCenterY keeps the size and moves the top to 100 − 40 / 2 = 80.
TEST(ViewFrame, ChangingOnePartKeepsTheRest) {
    QWidget view;
    view.setGeometry(10, 20, 100, 40);
    viewframe::setWidth(&view, 50);
    EXPECT_EQ(view.geometry(), QRect(10, 20, 50, 40));
    viewframe::setCenterY(&view, 100);
    EXPECT_EQ(view.geometry(), QRect(10, 80, 50, 40));
    EXPECT_EQ(viewframe::centerY(&view), 100);
}

// Only the picture and the dropped request reach the server, since the file address is not served
// by it. Waiting for no unsettled transfers ensures the failure has been handled before the image
// is checked. A successful reply that is not an image then clears the view.
TEST(LoadPicture, ShowsAPictureAndKeepsTheOldOneWhenTheTransferFails) {
    test::FakeServer server;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    numberedPhoto().save(&buffer, "PNG");
    server.reply("/pic.png", test::FakeReply::raw(png, "image/png"));
    server.reply("/page", test::FakeReply::raw("<html></html>"));
    server.reply("/gone", test::FakeReply::connectionDropped());

    ui::ImageView view;
    loadPicture(&view, server.baseUrl() + "/pic.png");
    ASSERT_TRUE(test::spinUntil([&] { return !view.image().isNull(); }));
    EXPECT_EQ(view.image().size(), QSize(3, 2));

    loadPicture(&view, server.baseUrl() + "/gone");
    loadPicture(&view, "file:///etc/hostname");
    ASSERT_TRUE(server.waitForRequests(2));
    ASSERT_TRUE(
        test::spinUntil([] { return ui::Http::unsettledCount() == 0; })); // the failed transfer has come back
    EXPECT_FALSE(view.image().isNull());

    loadPicture(&view, server.baseUrl() + "/page");
    EXPECT_TRUE(test::spinUntil([&] { return view.image().isNull(); }));
}

// The old request is held until the new picture is shown. After it is released, the view keeps 2 x
// 2, so a late older reply is discarded. A 404 with an HTML body leaves the image as it was.
TEST(LoadPicture, ShowsOnlyTheNewestRequestAndIgnoresErrorStatuses) {
    test::FakeServer server;
    const auto pngOf = [](const QSize& size) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(&buffer, "PNG");
        return bytes;
    };
    server.reply("/old.png", test::FakeReply::raw(pngOf({5, 5}), "image/png").held());
    server.reply("/new.png", test::FakeReply::raw(pngOf({2, 2}), "image/png"));
    server.reply("/missing.png", test::FakeReply::raw("<html>not found</html>", "text/html", 404));

    ui::ImageView view;
    loadPicture(&view, server.baseUrl() + "/old.png");
    ASSERT_TRUE(server.waitForHeld("/old.png"));
    loadPicture(&view, server.baseUrl() + "/new.png");
    ASSERT_TRUE(test::spinUntil([&] { return !view.image().isNull(); }));
    server.release("/old.png");
    ASSERT_TRUE(test::spinUntil([] { return ui::Http::unsettledCount() == 0; }));
    EXPECT_EQ(view.image().size(), QSize(2, 2));

    loadPicture(&view, server.baseUrl() + "/missing.png");
    ASSERT_TRUE(server.waitForReplies(3));
    ASSERT_TRUE(test::spinUntil([] { return ui::Http::unsettledCount() == 0; }));
    EXPECT_EQ(view.image().size(), QSize(2, 2));
}

// The logo drawn into the 300 x 300 code still leaves it decodable. An empty size gives a null
// Code128 image.
TEST(CodeImages, QrCodeWithLogoStillReads) {
    QImage logo(30, 30, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const QImage qr = makeQrImage("https://example.com/员工/0042", 300, logo);
    EXPECT_EQ(qr.size(), QSize(300, 300));
    EXPECT_EQ(readCode(qr, ZXing::BarcodeFormat::QRCode), "https://example.com/员工/0042");
    EXPECT_TRUE(makeCode128Image("x", QSize()).isNull());
}

namespace {

// Reads the selected value of each wheel of the open sheet, in wheel order.
QStringList shownDate() {
    QStringList parts;
    for (auto* wheel : ui::PickerSheet::current()->wheels())
        parts << wheel->selectedValue();
    return parts;
}

} // namespace

// A slashed date in the field is preselected and written back in the same form. Text that is no
// date falls to a default clamped to the maximum. Cancel restores the text the field had when the
// picker opened, even if it changed meanwhile. Confirming after the field is deleted must not
// touch it.
TEST(ShowDatePicker, WritesThePickWithSlashesAndCancelRestoresTheText) {
    test::TestHome home; // today: 2026-03-16
    QWidget screen;
    screen.resize(375, 812);
    screen.show();
    ui::Label field(&screen);
    const QDateTime min(QDate(2021, 1, 1), QTime(0, 0));
    const QDateTime max(QDate(2021, 12, 31), QTime(0, 0));

    // A date already in the field is preselected, inside the bounds.
    field.setText("2021/05/06");
    showDatePicker(&field, min, max);
    ASSERT_NE(ui::PickerSheet::current(), nullptr);
    EXPECT_EQ(shownDate(), (QStringList{"2021", "05", "06"}));
    ui::PickerSheet::current()->wheels()[2]->userSelectValue("07");
    ui::PickerSheet::current()->confirm();
    EXPECT_EQ(field.text(), "2021/05/07");
    EXPECT_EQ(ui::PickerSheet::current(), nullptr);

    // Text that is no date leaves the picker on its own default, within the bounds (today is
    // later than the latest date); cancelling keeps the field's text.
    field.setText("请选择");
    showDatePicker(&field, min, max);
    EXPECT_EQ(shownDate(), (QStringList{"2021", "12", "31"}));
    field.setText("changed meanwhile");
    ui::PickerSheet::current()->cancel();
    EXPECT_EQ(field.text(), "请选择");

    // A picker whose field has gone reports to nobody.
    auto* gone = new ui::Label(&screen);
    showDatePicker(gone, min, max);
    delete gone;
    ui::PickerSheet::current()->confirm();
}
