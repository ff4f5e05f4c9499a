/*
 * Drives the shared image enlarger in a real window. A helper puts an image view holding a filled
 * pixmap on a fresh root screen, and the enlarger is asked to show it. The tests then find the
 * backdrop and the enlarged view by their object names. `settle` steps time, so the opening
 * animation and the tap-to-close animation are checked at fixed points. The cases are a tall
 * picture, a window resized while the viewer is open, and a view with no picture.
 */
#include "HomeFixture.h"

#include "core/ImageAmplification.h"
#include "ui/ImageView.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>

namespace {

class ImageAmplificationTest : public HomeFixture {
protected:
    // Replaces the window's root screen before adding the view, so each test starts from a single
    // screen, and `settle` lets the new root lay out first. An empty `imageSize` skips `setImage`
    // and leaves the view without a picture, which the last test relies on.
    ui::ImageView* photoAt(const QRect& frame, const QSize& imageSize) {
        auto* screen = new ui::ViewController;
        window->setRootViewController(screen);
        settle();
        auto* photo = new ui::ImageView(screen);
        photo->setGeometry(frame);
        if (!imageSize.isEmpty()) {
            QPixmap image(imageSize);
            image.fill(Qt::red);
            photo->setImage(image);
        }
        photo->show();
        return photo;
    }
    QWidget* backdrop() const {
        return window->findChild<QWidget*>(QStringLiteral("imageAmplificationBackdrop"));
    }
    // Sends a press and then a release at local point (5, 5) straight to the given widget through
    // `sendEvent`, so the tap reaches that widget whatever lies above it.
    static void click(QWidget* widget) {
        const QPointF at(5, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }
};

TEST_F(ImageAmplificationTest, TallPictureGrowsToFullWidthCentredAndShrinksBackOnTap) {
    ui::ImageView* photo = photoAt(QRect(20, 300, 100, 100), QSize(100, 400));
    ImageAmplification::shared().showEnlargedImage(photo, 0.5);
    QWidget* back = backdrop();
    ASSERT_NE(back, nullptr);
    // The backdrop covers the whole default 375 by 812 window, not just the photo's frame.
    EXPECT_EQ(back->geometry(), QRect(0, 0, 375, 812));
    EXPECT_EQ(ImageAmplification::imageOldFrame(), QRectF(20, 300, 100, 100));
    settle(0.5);
    // The 100 by 400 picture has a 1:4 shape, so at width 375 it is 1500 high, and y = (812 -
    // 1500) / 2 = -344.
    auto* enlarged = back->findChild<ui::ImageView*>(QStringLiteral("imageAmplificationImage"));
    ASSERT_NE(enlarged, nullptr);
    // 375 wide and 1500 high: beyond both screen edges, still centred.
    EXPECT_EQ(enlarged->geometry(), QRect(0, (812 - 1500) / 2, 375, 1500));
    EXPECT_DOUBLE_EQ(static_cast<QGraphicsOpacityEffect*>(back->graphicsEffect())->opacity(), 1.0);
    // The 0.5 passed to `showEnlargedImage` shows as the alpha of the backdrop colour, while the
    // opacity effect carries the fade and ends at 1.
    EXPECT_NEAR(back->palette().color(QPalette::Window).alphaF(), 0.5, 0.01);

    click(back);
    // 0.2 s into the close the backdrop still exists; after 0.6 s in all it has been removed.
    settle(0.2);
    ASSERT_NE(backdrop(), nullptr); // still closing
    settle(0.4);
    EXPECT_EQ(backdrop(), nullptr);
}

// The viewer covers the window as a person has sized it, and the picture keeps to the window's
// width when it is resized.
TEST_F(ImageAmplificationTest, ThePictureTakesTheWindowsWidthAndFollowsAResize) {
    window->resize(320, 568);
    ui::ImageView* photo = photoAt(QRect(20, 300, 100, 100), QSize(200, 100));
    ImageAmplification::shared().showEnlargedImage(photo, 1);
    settle(0.5);
    QWidget* back = backdrop();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->geometry(), QRect(0, 0, 320, 568));
    auto* enlarged = back->findChild<ui::ImageView*>(QStringLiteral("imageAmplificationImage"));
    ASSERT_NE(enlarged, nullptr);
    // The 200 by 100 picture at width 320 is 160 high, centred at y = (568 - 160) / 2 = 204.
    EXPECT_EQ(enlarged->geometry(), QRect(0, (568 - 160) / 2, 320, 160));

    window->resize(375, 812);
    settle();
    EXPECT_EQ(back->geometry(), QRect(0, 0, 375, 812));
    // At width 375 the height becomes 187.5 and y becomes 312.25, neither a whole pixel, so the
    // expected rectangle is built in floating point and rounded with `toRect`.
    EXPECT_EQ(enlarged->geometry(), QRectF(0, (812 - 187.5) / 2, 375, 187.5).toRect());
    click(back);
    settle(0.5);
    EXPECT_EQ(backdrop(), nullptr);
}

TEST_F(ImageAmplificationTest, ViewWithoutPictureOpensNothing) {
    // An empty size means the view holds no picture, so `showEnlargedImage` must make no backdrop.
    ui::ImageView* photo = photoAt(QRect(20, 300, 100, 100), QSize());
    ImageAmplification::shared().showEnlargedImage(photo, 1);
    settle();
    EXPECT_EQ(backdrop(), nullptr);
}

} // namespace
