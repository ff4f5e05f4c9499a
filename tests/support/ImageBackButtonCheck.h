/*
 * A gtest predicate for a screen's back control. It checks that there is exactly one left bar
 * item, that its custom view is a Button with the expected title, and that the button's image
 * matches navi_go_back.png when both are compared as QImage. It then taps the button and checks
 * that `below` is on top of its navigation stack. Each failed check returns an AssertionFailure
 * that describes it.
 */
#pragma once

#include "support/Driver.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/NavigationController.h"
#include "ui/NavigationItem.h"
#include "ui/ViewController.h"

#include <gtest/gtest.h>

namespace test {

// The screen's left bar item is the arrow image button titled "返回", and a finger tap on it takes
// the stack back to `below`.
inline ::testing::AssertionResult goesBackByImageButton(Driver& driver, ui::ViewController* screen,
                                                        ui::ViewController* below) {
    const QList<ui::BarButtonItem*> left = screen->navigationItem()->leftItems();
    if (left.size() != 1)
        return ::testing::AssertionFailure() << left.size() << " left items";
    auto* back = qobject_cast<ui::Button*>(left.first()->customView());
    if (!back)
        return ::testing::AssertionFailure() << "the left item is no image button";
    if (back->title() != QStringLiteral("返回"))
        return ::testing::AssertionFailure() << "titled " << back->title().toStdString();
    if (back->image().toImage() != ui::ImageView::imageNamed(QStringLiteral("navi_go_back.png")).toImage())
        return ::testing::AssertionFailure() << "without the arrow image";
    // Moves the virtual clock past the repeat-tap guard left by any earlier tap, as the fixture's
    // tapLater does.
    Driver::advance(3.1);
    if (auto tapped = driver.tap(back); !tapped)
        return tapped;
    // Lets the pop run on the virtual clock before the stack is read.
    Driver::advance(1);
    // The stack is read through `below`, because `screen` may no longer belong to any stack.
    ui::NavigationController* stack = below->navigationController();
    if (!stack || stack->topViewController() != below)
        return ::testing::AssertionFailure() << "the tap did not go back";
    return ::testing::AssertionSuccess();
}

} // namespace test
