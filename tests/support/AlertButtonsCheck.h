/*
 * Checks that a shown alert's buttons each stand whole in view at full height without overlapping,
 * answering the first fault as a gtest failure. It first compares the count of "alertAction"
 * buttons with the alert's action titles. Each button then goes through its height,
 * Driver::shownWhole and an overlap test against the frames already placed.
 */
#pragma once

#include "support/Driver.h"
#include "ui/Alert.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace test {

// Every button of the alert or sheet shows whole inside its box and the window, at its full 44-point
// height, and no two overlap.
inline ::testing::AssertionResult alertButtonsWhole(ui::Alert* alert) {
    if (!alert || !alert->isShowing())
        return ::testing::AssertionFailure() << "no alert shows";
    constexpr int fullHeight = 44;
    const QList<QPushButton*> buttons = alert->findChildren<QPushButton*>(QStringLiteral("alertAction"));
    if (buttons.size() != alert->actionTitles().size())
        return ::testing::AssertionFailure()
               << buttons.size() << " buttons for " << alert->actionTitles().size() << " actions";
    QList<QRect> placed;
    for (QPushButton* button : buttons) {
        const std::string title = button->text().toStdString();
        if (button->height() != fullHeight)
            return ::testing::AssertionFailure() << title << " is " << button->height() << " points high";
        if (auto whole = Driver::shownWhole(button); !whole)
            return whole;
        // Frames go into the alert's coordinates, so buttons under different parents compare in
        // one space.
        const QRect frame(button->mapTo(alert, QPoint(0, 0)), button->size());
        // Each button meets only earlier ones, so an overlap names the later button's title.
        for (const QRect& other : placed)
            if (other.intersects(frame))
                return ::testing::AssertionFailure() << title << " overlaps another button";
        placed.append(frame);
    }
    return ::testing::AssertionSuccess();
}

} // namespace test
