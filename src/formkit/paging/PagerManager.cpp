/*
 * Sets up what both paged containers share. It copies the child screens into guarded pointers and
 * takes or builds the title bar. It wires the page view's selection and added-child hooks, and
 * each child list's scroll closure, to the virtual methods the subclasses implement. Subclasses
 * must assign pageView before calling connectPageView.
 */
#include "formkit/paging/PagerManager.h"

#include "formkit/paging/PagerChildLists.h"
#include "ui/ScrollView.h"
#include "ui/ViewController.h"

namespace formkit {

PagerManager::PagerManager(const QRect& frame, const QList<ui::ViewController*>& viewControllers,
                           const QStringList& titles, ui::ViewController* currentViewController,
                           std::shared_ptr<PagerLayout> layout, PagerTitleView* titleView, QWidget* parent)
    : QWidget(parent), titles(titles), currentViewController(currentViewController),
      layout(std::move(layout)) {
    for (ui::ViewController* vc : viewControllers)
        this->viewControllers.append(vc);
    setGeometry(frame);
    // The layout object is shared, so this flag is set for every view that reads it.
    this->layout->isSinglePageView = true;

    // A given bar is only flagged custom; a bar built here is hidden and sized to the full width
    // by sliderHeight.
    if (titleView) {
        isCustomTitleView = true;
        this->titleView = titleView;
    } else {
        // Owned until the page view takes it.
        this->titleView = new PagerTitleView(QRect(0, 0, width(), int(this->layout->sliderHeight)), titles,
                                             this->layout, this);
        this->titleView->hide();
    }
    this->titleView->isCustomTitleView = isCustomTitleView;
    // Only a bar built here has its slider strip, slider line and bottom line parented and its
    // buttons laid out.
    if (!isCustomTitleView) {
        this->titleView->sliderScrollView()->setParent(this->titleView);
        this->titleView->sliderLineView()->setParent(this->titleView->sliderScrollView()->contentView());
        this->titleView->pageBottomLineView()->setParent(this->titleView);
        this->titleView->layoutTitleButtons();
    }
}

void PagerManager::setIsClickScrollAnimation(bool animated) {
    isClickScrollAnimation_ = animated;
    if (titleView)
        titleView->isClickScrollAnimation = animated;
}

void PagerManager::scrollToIndex(int index) {
    if (titleView)
        titleView->scrollToIndex(index);
}

void PagerManager::paintWhite() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
}

void PagerManager::connectPageView() {
    QPointer<PagerManager> self = this;
    // The hooks hold a guarded pointer, so a hook fired after the manager is destroyed does
    // nothing.
    pageView->didSelectIndexBlock = [self](PagerView*, int index) {
        if (self)
            self->pageSelected(index);
    };
    pageView->addChildVcBlock = [self](int index, ui::ViewController* child) {
        if (self)
            self->childAdded(index, child);
    };
}

void PagerManager::installChildScrollHandler(ui::ViewController* child) {
    // A child whose list was never registered with PagerChildLists gets no hook, and nothing
    // retries this later.
    ui::ScrollView* list = child ? PagerChildLists::qzr_scrollView(child) : nullptr;
    if (!list)
        return;
    QPointer<PagerManager> self = this;
    PagerChildLists::setQzr_handle(list, [self](ui::ScrollView* scrolled) {
        if (self)
            self->childListScrolled(scrolled);
    });
}

void PagerManager::clearChildScrollHandlers() {
    // An empty closure stays registered, but didScroll skips it.
    for (const auto& child : viewControllers)
        if (child)
            if (ui::ScrollView* list = PagerChildLists::qzr_scrollView(child))
                PagerChildLists::setQzr_handle(list, {});
}

} // namespace formkit
