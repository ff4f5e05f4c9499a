/*
 * Checks the busy indicator and the lock overlay on a shown window, under a virtual clock so waits
 * cost no real time. The busy-indicator test covers one indicator per view, its placement and that
 * it lasts until hidden. The lock-overlay tests cover blocked input and that input comes back when
 * the overlay's screen goes away.
 */
#include "ui/ActivityIndicator.h"
#include "ui/BusyIndicator.h"
#include "ui/LockOverlay.h"
#include "ui/RunLoop.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class FeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::RunLoop::useVirtualClock(QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC));
        window = std::make_unique<ui::Window>();
        screen = new ui::ViewController;
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        // Runs pending `deleteLater` deletions so no widget outlives its test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // One virtual second, then deferred deletes, lets widgets removed after an animation actually
    // be destroyed.
    static void settle() {
        ui::RunLoop::advance(1.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget* indicator() const { return screen->findChild<QWidget*>("busyIndicator"); }

    std::unique_ptr<ui::Window> window;
    ui::ViewController* screen = nullptr;
};

TEST_F(FeedbackTest, BusyIndicatorShowsOncePerViewAndStaysUntilHidden) {
    ui::BusyIndicator::hide(screen); // none yet: nothing happens
    ui::BusyIndicator::show(nullptr, {0, 0});
    ui::BusyIndicator::show(screen, {187, 406});
    // A second show on the same view is ignored, so the indicator stays centred on the first
    // point.
    ui::BusyIndicator::show(screen, {10, 10});
    EXPECT_EQ(screen->findChildren<QWidget*>("busyIndicator").size(), 1);
    ASSERT_NE(indicator(), nullptr);
    // A 100×100 box centred on (187, 406): 187 − 50 = 137 and 406 − 50 = 356.
    EXPECT_EQ(indicator()->geometry(), QRect(137, 356, 100, 100));

    // Two virtual minutes pass with no timeout hiding it.
    ui::RunLoop::advance(120);
    EXPECT_TRUE(ui::BusyIndicator::isShowing(screen));
    ui::BusyIndicator::hide(screen);
    EXPECT_FALSE(ui::BusyIndicator::isShowing(screen));
    // `isShowing` turns false at once, but the widget stays until the clock advances and deletes
    // run.
    settle();
    EXPECT_EQ(indicator(), nullptr);
}

TEST_F(FeedbackTest, LockOverlayCoversTheWindowAndBlocksInputUntilUnlocked) {
    int taps = 0;
    auto* button = new QPushButton("保存", screen);
    button->setGeometry(10, 100, 100, 40);
    button->show();
    QObject::connect(button, &QPushButton::clicked, [&] { ++taps; });

    auto* lock = new ui::LockOverlay(screen);
    EXPECT_FALSE(lock->isVisible());
    lock->setLocked(true);
    EXPECT_TRUE(lock->isVisible());
    // Made as a child of the screen, yet it covers the whole window.
    EXPECT_EQ(lock->geometry(), window->rect());
    EXPECT_TRUE(lock->spinner()->isAnimating());
    EXPECT_FALSE(window->isUserInteractionEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(taps, 0);

    lock->setLocked(false);
    EXPECT_FALSE(lock->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

TEST_F(FeedbackTest, LockOverlayGoesWithItsScreenAndGivesInputBack) {
    auto* other = new ui::ViewController;
    QPointer<ui::LockOverlay> lock = new ui::LockOverlay(screen);
    lock->setLocked(true);
    // Replacing the root removes the locked screen without ever calling `setLocked(false)`.
    window->setRootViewController(other);
    settle();
    EXPECT_TRUE(lock.isNull());
    // Input returns even though the overlay was never unlocked.
    EXPECT_TRUE(window->isUserInteractionEnabled());
}

} // namespace
