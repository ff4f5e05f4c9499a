#pragma once

#include "formkit/paging/PagerLayout.h"
#include "formkit/paging/PagerScrollView.h"
#include "ui/RunLoop.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
}

namespace formkit {

// What the owner of a title bar may want to hear of the content's drags. Every method is optional.
class PagerViewDelegate {
public:
    virtual ~PagerViewDelegate() = default;
    virtual void qzr_scrollViewWillBeginDragging(PagerScrollView*) {}
    virtual void qzr_scrollViewDidEndDragging(PagerScrollView*, bool /*willDecelerate*/) {}
};

// The bar of page titles above paged content: a button per title in a sideways scrolling strip, a
// slider line under the selected title and a hairline along the bottom. Titles blend their colour
// and size, and the slider moves, in step with the paging of the content; a tap pages the content.
class PagerTitleView : public QWidget {
    Q_OBJECT
public:
    using RGB = std::array<double, 3>;

    PagerTitleView(const QRect& frame, const QStringList& titles, std::shared_ptr<PagerLayout> layout,
                   QWidget* parent = nullptr);

    QPointer<PagerScrollView> mainScrollView;
    QStringList titles;
    std::shared_ptr<PagerLayout> layout;
    QList<double> qzr_textWidths;
    QList<double> qzr_lineWidths;
    QList<ui::Button*> qzr_buttons;
    int qzr_currentIndex = 0;
    bool isClick = false;
    double qzr_startOffsetX = 0;
    bool qzr_isClickScrollAnimation = false;
    bool isClickScrollAnimation = false;
    bool isFirstLoad = true;
    std::function<int()> scrollIndexHandle;
    std::function<void(int)> qzr_createViewControllerHandle;
    std::function<void(int)> qzr_didSelectTitleViewHandle;
    bool isCustomTitleView = false;
    PagerViewDelegate* delegate = nullptr;

    RGB qzr_titleRGBlColor() const;
    RGB qzr_selectTitleRGBlColor() const;
    PagerScrollView* sliderScrollView();
    QWidget* pageBottomLineView();
    QWidget* sliderLineView();

    // Builds the title buttons and places the slider under the first one.
    void layoutTitleButtons();
    void scrollToIndex(int index);
    void titleSelectIndex(ui::Button* button);

    // The content's scroll events.
    void qzr_scrollViewDidScroll(PagerScrollView* scrollView);
    void qzr_scrollViewWillBeginDragging(PagerScrollView* scrollView);
    void qzr_scrollViewWillBeginDecelerating(PagerScrollView*) {}
    void qzr_scrollViewDidEndDecelerating(PagerScrollView*) {}
    void qzr_scrollViewDidEndDragging(PagerScrollView* scrollView, bool willDecelerate);
    void qzr_scrollViewDidEndScrollingAnimation(PagerScrollView* scrollView);

    // Which titles blend, and how far, at a content offset: none with fewer than two titles or a
    // page of no width.
    struct Blend {
        int source = 0;
        int target = 0;
        double progress = 0;
    };
    static std::optional<Blend> blendAt(double offsetX, double startOffsetX, double pageWidth,
                                        int titleCount);
    // The colour `progress` of the way from `from` to `to` (components 0..255).
    static QColor mix(const RGB& from, const RGB& to, double progress);
    // The 0.2-second scale change after a tapped page change (0 before the first).
    ui::RunLoop::TimerId titleScaleAnimation() const { return titleScaleAnimation_; }

private:
    void centreTitle(int index);
    void placeSlider(int index);
    void setTitleColor(int index, const QColor& color);
    void setTitleScale(int index, double scale);
    QRectF buttonFrame(int index) const;

    QPointer<PagerScrollView> sliderScrollView_;
    QPointer<QWidget> pageBottomLineView_;
    QPointer<QWidget> sliderLineView_;
    double contentWidth_ = 0;
    ui::RunLoop::TimerId titleScaleAnimation_ = 0;
};

} // namespace formkit
