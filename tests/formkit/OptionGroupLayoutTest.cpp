/*
 * Checks, through one parameterised test, that OptionGroupLayout::place turns a list of button
 * widths and a wrap width into button frames and a total height. Each case gives the expected
 * frames and height. Across the cases, buttons start 8 from the left and sit 8 apart, and rows are
 * 30 high and start 38 apart. A button wraps when it would reach or pass the wrap width.
 */
#include "formkit/OptionGroupLayout.h"

#include <gtest/gtest.h>

using formkit::OptionGroupLayout;

namespace {

// One expected placement: a readable case name, the button widths in order, the wrap width, and
// the frames and total height that place must return.
struct LayoutCase {
    const char* name;
    QList<double> widths;
    double wrapWidth;
    QList<QRectF> frames;
    double height;
};

class OptionGroupLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// Runs place once per case. In "two in a row" the second frame starts at 8 + 57 + 8 = 73. A
// one-row result is 35 high, which is its top of 5 plus the 30-point row.
TEST_P(OptionGroupLayoutTest, PlacesButtons) {
    const LayoutCase& c = GetParam();
    const auto result = OptionGroupLayout::place(c.widths, c.wrapWidth);
    // Frames are compared as a whole list, so a missing, extra or reordered frame fails the case,
    // not only a wrong coordinate.
    EXPECT_EQ(result.frames, c.frames);
    EXPECT_DOUBLE_EQ(result.height, c.height);
}

// Wrap width 263 is a 375-point screen less 112.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionGroupLayoutTest,
    ::testing::Values(
        LayoutCase{"empty", {}, 263, {}, 0}, LayoutCase{"one", {57}, 263, {QRectF(8, 5, 57, 30)}, 35},
        LayoutCase{"two in a row", {57, 60}, 263, {QRectF(8, 5, 57, 30), QRectF(73, 5, 60, 30)}, 35},
        // 8 + 100 + 8 + 147 ends exactly at 263: the second button wraps.
        LayoutCase{"exact fit wraps", {100, 147}, 263, {QRectF(8, 5, 100, 30), QRectF(8, 43, 147, 30)}, 73},
        LayoutCase{"one short of the edge stays",
                   {100, 146},
                   263,
                   {QRectF(8, 5, 100, 30), QRectF(116, 5, 146, 30)},
                   35},
        LayoutCase{"too wide after another",
                   {50, 300, 40},
                   263,
                   {QRectF(8, 5, 50, 30), QRectF(8, 43, 300, 30), QRectF(8, 81, 40, 30)},
                   111},
        LayoutCase{
            "too wide first starts at 8", {300, 40}, 263, {QRectF(8, 8, 300, 30), QRectF(8, 46, 40, 30)}, 76},
        LayoutCase{"three rows",
                   {120, 120, 120, 120, 120},
                   263,
                   {QRectF(8, 5, 120, 30), QRectF(136, 5, 120, 30), QRectF(8, 43, 120, 30),
                    QRectF(136, 43, 120, 30), QRectF(8, 81, 120, 30)},
                   111}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so every other
        // character becomes an underscore. For example, "exact fit wraps" becomes
        // "exact_fit_wraps".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
