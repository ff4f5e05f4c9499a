#pragma once

#include "ui/Style.h"

#include <QColor>
#include <QFont>

#include <optional>

namespace formkit {

// The colours the title bar falls back to when a layout's title colours are cleared.
QColor defaultTitleColor();
QColor defaultTitleSelectColor();

// The options of the paging views. One object is shared by a container, its title bar and its page
// view; they read the options whenever they lay out or follow the paging.
class PagerLayout {
public:
    std::optional<QColor> titleViewBgColor = QColor(255, 239, 213);
    std::optional<QColor> titleColor = defaultTitleColor();
    std::optional<QColor> titleSelectColor = defaultTitleSelectColor();
    std::optional<QFont> titleFont = ui::Style::systemFont(16);
    std::optional<QColor> bottomLineColor = QColor(255, 0, 0);
    double sliderHeight = 44;
    // The marker value: while the width is exactly this, the slider line follows the selected title.
    static constexpr double followTitleSliderWidth = 40.01010101;
    double sliderWidth = followTitleSliderWidth;
    bool isAverage = false;
    double bottomLineHeight = 2;
    double bottomLineCornerRadius = 0;
    bool isHiddenSlider = false;
    double titleMargin = 30;
    double lrMargin = 10;
    bool isNeedScale = true;
    double scale = 1.2;
    bool isColorAnimation = true;
    bool isHiddenPageBottomLine = false;
    double pageBottomLineHeight = 0.5;
    std::optional<QColor> pageBottomLineColor = QColor(230, 230, 230);
    bool isShowBounces = false;
    bool isScrollEnabled = true;
    bool showsHorizontalScrollIndicator = true;
    bool isHovered = true;
    bool isSinglePageView = false;

    bool sliderFollowsTitle() const { return sliderWidth == followTitleSliderWidth; }
    QColor effectiveTitleColor() const { return titleColor.value_or(defaultTitleColor()); }
    QColor effectiveTitleSelectColor() const { return titleSelectColor.value_or(defaultTitleSelectColor()); }
    QFont effectiveTitleFont() const { return titleFont.value_or(ui::Style::systemFont(16)); }
};

} // namespace formkit
