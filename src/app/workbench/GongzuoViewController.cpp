/*
 * Shows the fixed menu from menu() as one table row per group. Each row is a MyTableViewCell that
 * lays out its group's icons and reports a tapped icon's code through a closure. openModule
 * accepts only codes made of decimal digits, looks the number up in ModuleRoutes, and pushes the
 * screen that the route makes.
 */
#include "app/workbench/GongzuoViewController.h"

#include "app/workbench/ModuleRoutes.h"
#include "app/workbench/MyTableViewCell.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"
#include "ui/Toast.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

// The one reuse identifier: registered in viewDidLoad and dequeued in cellForRow, so the two must
// match.
const QString kRowIdentifier = QStringLiteral("myCell");

// Builds one icon entry with the three keys that BookPreview describes.
QMap<QString, QString> item(const QString& name, const QString& pic, const QString& code) {
    return {{QStringLiteral("name"), name}, {QStringLiteral("pic"), pic}, {QStringLiteral("vcstring"), code}};
}

} // namespace

GongzuoViewController::GongzuoViewController(QWidget* parent)
    : ui::ViewController(parent), books_(menu()),
      tableView_(new ui::TableView(ui::TableView::Style::Plain, this)) {
    tableView_->setObjectName(QStringLiteral("workbenchTable"));
}

QList<BookPreview> GongzuoViewController::menu() {
    return {
        {QStringLiteral("通用管理"),
         {item("总部公告", "gongao.png", "101"), item("公司公告", "gsgonggao.png", "105"),
          item("会议管理", "meeting.png", "104"), item("薪资查询", "gongzi.png", "102"),
          item("考勤查询", "attendanceQuery.png", "109"), item("培训记录", "TrainingRecords.png", "110"),
          item("取样记录", "quyang.png", "106"), item("栈板管理", "zhanban.png", "107")}},
        {QStringLiteral("人事管理"),
         {item("排班", "check_query_a.png", "207"), item("加班", "jiaban.png", "203"),
          item("出勤", "chuqin.png", "204"), item("请假", "qingjia.png", "201"),
          item("出差", "chuchai.png", "205"), item("出差延期", "chuchaiyanqi.png", "206"),
          item("员工资料", "employee.png", "209"), item("通讯录", "tongxunlu.png", "208")}},
        {QStringLiteral("总务管理"),
         {item("公务派车", "paiche.png", "301"), item("订票核定", "dingpiao.png", "302"),
          item("规章制度", "guizhangzhidu.png", "303"), item("问卷调查", "wenjuan.png", "103")}},
        {QStringLiteral("检修管理"),
         {item("切送电", "songdian2.png", "401"), item("", "kongbai.png", "402"),
          item("", "kongbai.png", "403"), item("", "kongbai.png", "404")}},
    };
}

void GongzuoViewController::viewDidLoad() {
    setTitle(QStringLiteral("工作台"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setShowsVerticalScrollIndicator(false);
    tableView_->setBackgroundColor(Qt::white);
    tableView_->registerCell(kRowIdentifier, [] { return new MyTableViewCell(kRowIdentifier); });
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    fillSafeArea(tableView_);
    tableView_->reloadData();
}

ui::TableViewCell* GongzuoViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    // The static_cast relies on the factory registered for this identifier making a
    // MyTableViewCell.
    auto* cell = static_cast<MyTableViewCell*>(table.dequeueReusableCell(kRowIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    // Row n shows group n of books_.
    const BookPreview& book = books_.at(path.row);
    cell->configure(book.title, book.images);
    // Guarded because a reused cell keeps the closure; once this controller is gone, a tap does
    // nothing.
    QPointer<GongzuoViewController> self(this);
    cell->gotoViewControllerCardClosure = [self](const QString& code) {
        if (self)
            self->openModule(code);
    };
    return cell;
}

std::optional<double> GongzuoViewController::heightForRow(ui::TableView& table, const ui::IndexPath& path) {
    // Height comes from the group's icon count and the table's current viewport width.
    return MyTableViewCell::heightFor(int(books_.at(path.row).images.size()), table.viewport()->width());
}

void GongzuoViewController::openModule(const QString& code) {
    // toInt alone accepts a sign or surrounding spaces, such as "+101"; the pattern requires
    // digits only.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    const int number = code.toInt(&ok);
    // ok also catches overflow: a digit string too long for an int fails toInt and gets the toast.
    const std::optional<ModuleRoutes::Route> route =
        (ok && digits.match(code).hasMatch()) ? ModuleRoutes::routeFor(number) : std::nullopt;
    if (!route) {
        ui::Toast::show(this, QStringLiteral("此功能暂未开通"));
        return;
    }
    // A route without a maker opens nothing and shows no toast.
    if (!route->make)
        return;
    ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    ui::ViewController* screen = route->make();
    if (!screen)
        return;
    // A pushed screen hides the tab bar unless its route keeps it.
    if (!route->keepsTabBar)
        screen->setHidesBottomBarWhenPushed(true);
    navigation->push(screen, true);
}
