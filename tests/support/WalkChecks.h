#pragma once

#include <gtest/gtest.h>

class QWidget;

namespace test {

// What a person does on a screen or an overlay beyond reading it (the driver's checks): looks for
// each control inside the window, goes round the controls by Tab and by Shift+Tab, and presses the
// buttons of an alert or sheet. Each failure names the window's size and every view at fault.
class WalkChecks {
public:
    // Every shown control of `view` (a window, or an alert on one) lies whole inside the window or,
    // held by a list, inside the list's view across the way the list scrolls (a row's controls
    // between the left and right edges of a list that scrolls up and down), the list itself inside
    // the window in turn. Along the way a list scrolls, it brings its controls into view
    // (Driver::everyPartScrollsIntoView()).
    static ::testing::AssertionResult everyControlInsideTheWindow(QWidget* view);

    // One round of Tab (of Shift+Tab when `backwards`) through the window, each key pressed through
    // the driver, which checks each control the focus comes to (Driver::focusSeen()) and fails the
    // running test where it is not seen. The round ends where it began; it fails where a press opens
    // anything (a wheel, a sheet, an alert, a screen: Tab only moves the focus), leaves the focus
    // where it was or nowhere, or goes round without coming back. The focus, the keyboard's use, the
    // editing and the places of the window's lists are put back as they were.
    static ::testing::AssertionResult tabRound(QWidget* window, bool backwards);

    // Every shown button of the alert, action sheet or picker sheet shows whole, inside every view
    // holding it and the window, at its full height, and none lies over another.
    static ::testing::AssertionResult everyButtonWhole(QWidget* overlay);
};

} // namespace test
