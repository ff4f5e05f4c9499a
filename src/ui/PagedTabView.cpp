/*
 * Holds the title bar on top and a page area below it; each page is a ViewController reparented
 * into the page area, and only the selected one is visible. Title taps, swipes and
 * setSelectedIndex all go through showPage, which swaps the visible page and, while the container
 * is on screen, brackets the swap with appearance transitions on both pages before calling
 * onChanged_. Swipes are detected by an application-wide event filter that watches presses and
 * releases over the page area.
 */
#include "ui/PagedTabView.h"

#include "ui/NavigationController.h"
#include "ui/PagedTitleBar.h"
#include "ui/Style.h"
#include "ui/ViewController.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr int swipeDistance = 50;

} // namespace

PagedTabView::PagedTabView(const QRect& frame, const PagedTabStyle& style, const QStringList& titles,
                           const QList<ViewController*>& pages, int startIndex, QWidget* parent)
    : QWidget(parent), style_(style), titles_(titles) {
    // A font without a pixel size (pixelSize() of 0 or less) is replaced by the system font at 15.
    if (style_.titleFont.pixelSize() <= 0)
        style_.titleFont = Style::systemFont(15);
    setGeometry(frame);
    for (auto* page : pages)
        pages_.append(page);
    // The start index is clamped: 5 with three pages selects 2, -1 selects 0, and no pages leaves
    // 0.
    selected_ = pages_.isEmpty() ? 0 : std::clamp(startIndex, 0, int(pages_.size()) - 1);

    // The bar must exist before layoutPages positions it, and the pages are adopted after layout
    // so they take the final page area size.
    bar_ = new PagedTitleBar(style_, titles_, this);
    bar_->setOnTap([this](int index) { tapTitle(index); });
    pageArea_ = new QWidget(this);
    layoutPages();
    bar_->setSelectedIndex(selected_);
    adoptPages();
    // Installed on the whole application so presses on any widget inside a page are seen; the
    // filter never consumes them.
    qApp->installEventFilter(this);
}

PagedTabView::~PagedTabView() {
    // Removed so the application stops calling the filter of a destroyed view.
    qApp->removeEventFilter(this);
}

QRect PagedTabView::frameBelowNavigationBar(const ViewController* container) {
    // The navigation bar's height counts the status bar.
    const bool underBar = container && container->navigationController() &&
                          !container->navigationController()->isNavigationBarHidden();
    // For a bar height of 88 on a screen 800 high, the frame starts at y 88 and is 712 high.
    const int y = int(
        std::lround(underBar ? Style::navigationBarHeight(container) : Style::statusBarHeight(container)));
    return QRect(0, y, int(Style::screenWidth(container)), int(Style::screenHeight(container)) - y);
}

ViewController* PagedTabView::page(int index) const {
    // value() gives a null pointer for an index out of range, and data() gives null for a
    // destroyed page.
    return pages_.value(index).data();
}

QWidget* PagedTabView::titleBar() const {
    return bar_;
}

ViewController* PagedTabView::container() const {
    // The nearest ViewController among the ancestors; null while the view sits in no screen.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* vc = qobject_cast<ViewController*>(w))
            return vc;
    }
    return nullptr;
}

void PagedTabView::adoptPages() {
    ViewController* owner = container();
    for (int i = 0; i < pages_.size(); ++i) {
        ViewController* page = pages_[i];
        if (!page)
            continue;
        // A page becomes a child screen only if it is not one already; without a container it is
        // only reparented.
        if (owner && page->parentViewController() != owner)
            owner->addChildViewController(page);
        page->setParent(pageArea_);
        page->setGeometry(pageArea_->rect());
        // Only the selected page is shown, so only its view loads and only it follows the
        // container's appearance.
        page->setVisible(i == selected_);
    }
}

bool PagedTabView::containerOnScreen() const {
    const ViewController* owner = container();
    // Without a container the view's own visibility decides.
    return owner ? owner->isAppeared() : isVisible();
}

void PagedTabView::setSelectedIndex(int index) {
    showPage(index);
}

void PagedTabView::tapTitle(int index) {
    showPage(index);
}

void PagedTabView::swipeLeft() {
    showPage(selected_ + 1);
}

void PagedTabView::swipeRight() {
    showPage(selected_ - 1);
}

void PagedTabView::showPage(int index) {
    if (index < 0 || index >= pages_.size() || index == selected_)
        return;
    // A page destroyed elsewhere is a null QPointer here and is skipped below.
    QPointer<ViewController> leaving = pages_[selected_];
    QPointer<ViewController> coming = pages_[index];
    const bool onScreen = containerOnScreen();

    // The index changes first, so the appearance callbacks and the bar already see the new page.
    selected_ = index;
    bar_->setSelectedIndex(index);
    // Both pages begin their transitions before the leaving one is hidden, and both end after, so
    // both will-callbacks run before either did-callback.
    if (onScreen && leaving)
        leaving->beginAppearanceTransition(false);
    if (coming) {
        coming->setGeometry(pageArea_->rect());
        coming->show();
        coming->raise();
        if (onScreen)
            coming->beginAppearanceTransition(true);
    }
    if (leaving)
        leaving->hide();
    if (onScreen) {
        if (leaving)
            leaving->endAppearanceTransition();
        if (coming)
            coming->endAppearanceTransition();
    }
    // Reported even when the container is off screen.
    if (onChanged_)
        onChanged_(index);
}

QRectF PagedTabView::titleFrame(int index) const {
    // Moves the frame from the bar's coordinates into the view's by the bar's position.
    return bar_->titleFrame(index).translated(bar_->pos());
}

QRectF PagedTabView::indicatorFrame() const {
    return bar_->indicatorFrame().translated(bar_->pos());
}

void PagedTabView::layoutPages() {
    const int barHeight = int(std::lround(style_.titleBarHeight));
    bar_->setGeometry(0, 0, width(), barHeight);
    // A view shorter than the bar gets an empty page area rather than a negative height.
    pageArea_->setGeometry(0, barHeight, width(), std::max(0, height() - barHeight));
    for (const auto& page : pages_) {
        // Only pages still inside the page area are resized; a page moved elsewhere keeps its
        // geometry.
        if (page && page->parentWidget() == pageArea_)
            page->setGeometry(pageArea_->rect());
    }
}

void PagedTabView::resizeEvent(QResizeEvent*) {
    layoutPages();
}

void PagedTabView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    layoutPages();
}

bool PagedTabView::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Events on widgets outside the page area are ignored.
    if (!widget || (widget != pageArea_ && !pageArea_->isAncestorOf(widget)))
        return false;
    // Global positions, so a press and a release on different child widgets are still comparable.
    const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        pressPos_ = global;
        tracking_ = true;
    } else if (tracking_) {
        tracking_ = false;
        const QPoint moved = global - pressPos_;
        // A mostly sideways drag over the pages turns them.
        if (std::abs(moved.x()) >= swipeDistance && std::abs(moved.x()) > 2 * std::abs(moved.y()))
            moved.x() < 0 ? swipeLeft() : swipeRight();
    }
    // Always false, so the widgets in the page still get every press and release.
    return false;
}

} // namespace ui
