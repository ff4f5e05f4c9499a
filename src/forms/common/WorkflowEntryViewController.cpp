/*
 * Builds a workflow's entry screen. The list screens from makeViewControllers become child
 * controllers and the pages of a paged tab view under the navigation bar. A right bar button
 * starts a new form. With one form kind it opens that kind at once; otherwise it shows a sheet of
 * all kinds plus a cancel action. The chosen kind's open function makes the screen, which is
 * pushed on the navigation stack.
 */
#include "forms/common/WorkflowEntryViewController.h"

#include "ui/Alert.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/NavigationController.h"
#include "ui/PagedTabView.h"
#include "ui/Style.h"

WorkflowEntryViewController::WorkflowEntryViewController(const QString& title, const QStringList& titles,
                                                         QList<FormKind> kinds, QWidget* parent)
    : ui::ViewController(parent), title_(title), titles_(titles), kinds_(std::move(kinds)) {}

// The first non-empty result is cached. If makeViewControllers returns an empty list, it is called
// again on the next use.
QList<ui::ViewController*> WorkflowEntryViewController::viewControllers() {
    if (viewControllers_.isEmpty())
        viewControllers_ = makeViewControllers();
    return viewControllers_;
}

void WorkflowEntryViewController::viewDidLoad() {
    setTitle(title_);
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    ui::PagedTabStyle style;
    style.titleColor = Qt::gray;
    style.selectedTitleColor = Qt::black;
    style.indicatorColor = ui::Style::accentColor();
    style.indicatorHeight = 2;
    style.titleGap = 10;
    style.titleInset = 20;
    // The pages become child controllers of this screen before the tab view receives them.
    const QList<ui::ViewController*> pages = viewControllers();
    for (ui::ViewController* page : pages)
        addChildViewController(page);
    tabs_ =
        new ui::PagedTabView(ui::PagedTabView::frameBelowNavigationBar(this), style, titles_, pages, 0, this);
    fillSafeArea(tabs_);
    tabs_->show();

    rightBarButton_ = new ui::Button;
    rightBarButton_->setTitle(QStringLiteral("填单"));
    rightBarButton_->setTitleColor(ui::Style::systemBlue()); // readable on the light bar
    rightBarButton_->resize(50, 30);
    rightBarButton_->addTarget(this, &WorkflowEntryViewController::rightBarButtonClick);
    navigationItem()->setRightItem(ui::BarButtonItem::custom(rightBarButton_));
}

void WorkflowEntryViewController::rightBarButtonClick() {
    // With one kind the sheet is skipped, so that kind's title is never shown. With no kinds, a
    // sheet holding only the cancel action appears.
    if (kinds_.size() == 1) {
        openForm(kinds_.first());
        return;
    }
    auto* sheet = new ui::Alert(QStringLiteral("请选择填写表单"), {}, ui::Alert::Style::ActionSheet);
    for (const FormKind& kind : kinds_)
        sheet->addAction(kind.title, ui::Alert::ActionStyle::Default, [this, kind] { openForm(kind); });
    sheet->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    sheet->present(this);
}

void WorkflowEntryViewController::openForm(const FormKind& kind) {
    ui::NavigationController* stack = navigationController();
    // Without a navigation controller, kind.open is never called, so no form screen is made.
    if (!stack)
        return;
    ui::ViewController* form = kind.open();
    form->navigationItem()->setBackTitle(QStringLiteral("返回"));
    stack->push(form, true);
}
