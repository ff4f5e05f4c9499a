/*
 * Entry screen that shows the cut and restore order lists as two pages of a PagedTabView, with a
 * "扫码" bar button. The pages and the button are made on first use and then kept, so viewDidLoad
 * and later callers share the same objects. The button pushes the equipment scan check onto the
 * navigation stack.
 */
#include "power/QieSongdianViewController.h"

#include "power/QiedianViewController.h"
#include "power/ScancheckViewController.h"
#include "power/SongdianViewController.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/PagedTabView.h"
#include "ui/Style.h"

QieSongdianViewController::QieSongdianViewController(QWidget* parent) : ui::ViewController(parent) {
    setTitle(QStringLiteral("切送电"));
}

QList<ui::ViewController*> QieSongdianViewController::viewControllers() {
    // The list is built only once. The two controllers are in the same order as titles(): cut
    // first, then restore.
    if (viewControllers_.isEmpty())
        viewControllers_ = {new QiedianViewController, new SongdianViewController};
    return viewControllers_;
}

ui::Button* QieSongdianViewController::rightBarButton() {
    if (!rightBarButton_) {
        rightBarButton_ = new ui::Button;
        rightBarButton_->setTitle(QStringLiteral("扫码"));
        rightBarButton_->setTitleColor(ui::Style::systemBlue()); // readable on the light bar
        rightBarButton_->resize(50, 30);
        rightBarButton_->addTarget(this, &QieSongdianViewController::rightBarButtonClick);
    }
    return rightBarButton_;
}

void QieSongdianViewController::viewDidLoad() {
    setTitle(QStringLiteral("切送电"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    ui::PagedTabStyle style;
    style.titleColor = Qt::gray;
    style.selectedTitleColor = Qt::black;
    style.zoomsSelectedTitle = true;
    style.indicatorColor = ui::Style::accentColor();
    style.indicatorHeight = 2;
    style.titleGap = 10;
    style.titleInset = 20;
    const QList<ui::ViewController*> pages = viewControllers();
    // Each page becomes a child controller before the tab view is built over the pages, and its
    // labels come from titles() in the same order.
    for (ui::ViewController* page : pages)
        addChildViewController(page);
    tabs_ = new ui::PagedTabView(ui::PagedTabView::frameBelowNavigationBar(this), style, titles(), pages, 0,
                                 this);
    fillSafeArea(tabs_);
    tabs_->show();
    navigationItem()->setRightItem(ui::BarButtonItem::custom(rightBarButton()));
}

void QieSongdianViewController::rightBarButtonClick() {
    ui::NavigationController* stack = navigationController();
    // Without a navigation stack, the tap does nothing.
    if (!stack)
        return;
    stack->push(new ScancheckViewController, true);
}
