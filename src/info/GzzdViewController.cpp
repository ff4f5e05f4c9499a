/*
 * Builds the rules screen: the constructor makes the headquarters and company pages, and
 * viewDidLoad sets the title, styles the tab bar and hands both pages with their titles to a paged
 * tab view filling the safe area.
 */
#include "info/GzzdViewController.h"

#include "core/SharedScreens.h"
#include "info/GSGuizhangViewController.h"
#include "info/ZBGuizhangViewController.h"
#include "ui/PagedTabView.h"
#include "ui/Style.h"

GzzdViewController::GzzdViewController(QWidget* parent)
    : ui::ViewController(parent), viewControllers_{new ZBGuizhangViewController,
                                                   new GSGuizhangViewController} {}

void GzzdViewController::viewDidLoad() {
    setTitle(QStringLiteral("规章制度"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    setStyleSheet(QStringLiteral("GzzdViewController { background: white; }"));
    setAttribute(Qt::WA_StyledBackground);
    ui::PagedTabStyle style;
    style.titleColor = Qt::gray;
    style.selectedTitleColor = Qt::black;
    style.showsIndicator = true;
    style.indicatorColor = ui::Style::accentColor();
    style.indicatorHeight = 2;
    style.titleGap = 10;
    style.titleInset = 20;
    // Both pages become children of this controller before the paged view receives them; titles_
    // pairs with them by position.
    for (ui::ViewController* page : viewControllers_)
        addChildViewController(page);
    pagedView_ = new ui::PagedTabView(safeAreaRect(), style, titles_, viewControllers_, 0, this);
    fillSafeArea(pagedView_);
    pagedView_->show();
}
