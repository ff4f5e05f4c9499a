/*
 * Builds the sampling menu. viewDidLoad lays out a form table with three footer-button sections,
 * one per stage, and each click creates that stage's batch-number screen and hands it to open,
 * which pushes it on the navigation stack. The constructor creates the footers, so they exist as
 * public members before the view loads.
 */
#include "scan/SampleViewController.h"

#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "scan/RecordForms.h"
#include "scan/centerSanViewController.h"
#include "scan/jieshouSanViewController.h"
#include "scan/quyangSanViewController.h"
#include "ui/ImageBackButton.h"
#include "ui/NavigationController.h"
#include "ui/TableView.h"

#include <QPointer>

SampleViewController::SampleViewController(QWidget* parent) : ui::ViewController(parent) {
    quyang = std::make_shared<formkit::ButtonFooter>();
    center = std::make_shared<formkit::ButtonFooter>();
    jieshou = std::make_shared<formkit::ButtonFooter>();
}

SampleViewController::~SampleViewController() = default;

void SampleViewController::viewDidLoad() {
    setTitle(QStringLiteral("取样记录"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    ui::setImageBackButton(this);
    tableView_ = recordforms::makeFormTable(this);
    maker_ = new formkit::FormMaker(tableView_, this);

    // The closures capture a QPointer, so a click after this controller is destroyed does nothing;
    // make() runs only inside the check, so no screen is built then either.
    QPointer<SampleViewController> guard(this);
    const auto opens = [guard](std::function<ui::ViewController*()> make) {
        return [guard, make] {
            if (guard)
                guard->open(make());
        };
    };
    recordforms::styleFooter(*quyang, QStringLiteral("取样记录"));
    quyang->buttonClick = opens([] { return new quyangSanViewController; });
    recordforms::styleFooter(*center, QStringLiteral("样品确认"));
    center->buttonClick = opens([] { return new centerSanViewController; });
    recordforms::styleFooter(*jieshou, QStringLiteral("样品接收"));
    jieshou->buttonClick = opens([] { return new jieshouSanViewController; });
    for (const auto& footer : {quyang, center, jieshou}) {
        auto section = formkit::SectionMaker::make();
        section->setFooterViewMaker(footer);
        maker_->appendSections({section});
    }
    tableView_->reloadData();
    fillSafeArea(tableView_);
    tableView_->show();
}

void SampleViewController::open(ui::ViewController* screen) {
    ui::NavigationController* stack = navigationController();
    // With no navigation stack the new screen would have no owner, so it is deleted here instead
    // of leaking.
    if (!stack) {
        delete screen;
        return;
    }
    stack->push(screen, true);
}
