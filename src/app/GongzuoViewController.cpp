/*
 * A workbench screen showing a plain table with one row per menu group, each row a MyTableViewCell
 * with the group's title and icons. menu builds the groups once in the constructor, and cellForRow
 * and heightForRow read them by row. A tap on an icon hands its code string to openModule, which
 * asks routeFor for a Route. openModule then pushes the screen that route makes onto the
 * navigation stack, hiding the tab bar unless the route keeps it.
 */
#include "app/GongzuoViewController.h"

#include "app/MyTableViewCell.h"
#include "approvers/ContactViewController.h"
#include "forms/attendance/ChuqingSendViewController.h"
#include "forms/leave/QingjiaSendViewController.h"
#include "forms/overtime/JiabanViewController.h"
#include "forms/ticket/DingpiaoViewController.h"
#include "forms/trip/ChuchaiViewController.h"
#include "forms/tripext/ChuchaiyanqiViewController.h"
#include "forms/vehicle/PaicheSendViewController.h"
#include "hr/EmployeeTableViewController.h"
#include "hr/KaoqingViewController.h"
#include "hr/SalaryInfoViewController.h"
#include "hr/ScheduleViewController.h"
#include "hr/TrainingViewController.h"
#include "info/GongaoViewController.h"
#include "info/GzzdViewController.h"
#include "info/MeetingManagerViewController.h"
#include "info/QuestionViewController.h"
#include "pallet/ZhanbanSendViewController.h"
#include "power/QieSongdianViewController.h"
#include "scan/SampleViewController.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"
#include "ui/Style.h"
#include "ui/Toast.h"

#include <QPointer>
#include <QRegularExpression>

namespace {

// Used both when registering the cell factory and when dequeuing, so the two stay matched.
const QString kRowIdentifier = QStringLiteral("myCell");

// One icon of a menu group: name is its label, pic its image file, and vcstring a code whose
// values match the cases of routeFor.
QMap<QString, QString> item(const QString& name, const QString& pic, const QString& code) {
    return {{QStringLiteral("name"), name}, {QStringLiteral("pic"), pic}, {QStringLiteral("vcstring"), code}};
}

// Instantiates from the main storyboard under T's Qt class name, so T has to be registered under
// exactly that identifier.
template <class T> std::function<ui::ViewController*()> fromStoryboard() {
    return [] {
        return ui::Storyboard::main().instantiateAs<T>(QString::fromLatin1(T::staticMetaObject.className()));
    };
}

// Creates the screen directly with new, with no storyboard lookup.
template <class T> std::function<ui::ViewController*()> plain() {
    return [] { return new T; };
}

// Both announcement entries share GongaoViewController, told apart by flag and titles (1 with
// 总部公告, 2 with 公司公告). A null from the storyboard is returned as is, and openModule then pushes
// nothing.
std::function<ui::ViewController*()> announcements(int flag, const QString& titles) {
    return [flag, titles]() -> ui::ViewController* {
        auto* list = ui::Storyboard::main().instantiateAs<GongaoViewController>(
            QStringLiteral("GongaoViewController"));
        if (list) {
            list->flag = flag;
            list->titles = titles;
        }
        return list;
    };
}

ui::ViewController* addressBook() {
    auto* book =
        ui::Storyboard::main().instantiateAs<ContactViewController>(QStringLiteral("ContactViewController"));
    if (book)
        book->pageflagc = QStringLiteral("2");
    return book;
}

} // namespace

GongzuoViewController::GongzuoViewController(QWidget* parent)
    : ui::ViewController(parent), books_(menu()),
      tableView_(new ui::TableView(ui::TableView::Style::Plain, this)) {
    tableView_->setObjectName(QStringLiteral("workbenchTable"));
}

// Four groups of eight, eight, four and four icons. The blank kongbai.png entries pad the last
// group to four, and their codes 402–404 map to an empty Route, so tapping them does nothing.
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

// Three outcomes: a Route with a factory; an empty Route for a known code with nothing to open
// (304, 402–404); or nullopt for an unknown code, which openModule answers with a toast.
std::optional<GongzuoViewController::Route> GongzuoViewController::routeFor(int code) {
    switch (code) {
    case 101:
        // The second member true keeps the tab bar visible on the pushed screen; only 101, 105,
        // 208 and 103 set it.
        return Route{announcements(1, QStringLiteral("总部公告")), true};
    case 105:
        return Route{announcements(2, QStringLiteral("公司公告")), true};
    case 104:
        return Route{plain<MeetingManagerViewController>()};
    case 102:
        return Route{fromStoryboard<SalaryInfoViewController>()};
    case 109:
        return Route{fromStoryboard<KaoqingViewController>()};
    case 110:
        return Route{fromStoryboard<TrainingViewController>()};
    case 106:
        return Route{plain<SampleViewController>()};
    case 107:
        return Route{plain<ZhanbanSendViewController>()};
    case 207:
        return Route{fromStoryboard<ScheduleViewController>()};
    case 203:
        return Route{plain<JiabanViewController>()};
    case 204:
        return Route{plain<ChuqingSendViewController>()};
    case 201:
        return Route{plain<QingjiaSendViewController>()};
    case 205:
        return Route{plain<ChuchaiViewController>()};
    case 206:
        return Route{plain<ChuchaiyanqiViewController>()};
    case 209:
        return Route{plain<EmployeeTableViewController>()};
    case 208:
        return Route{addressBook, true};
    case 301:
        return Route{plain<PaicheSendViewController>()};
    case 302:
        return Route{plain<DingpiaoViewController>()};
    case 303:
        return Route{plain<GzzdViewController>()};
    case 103:
        return Route{fromStoryboard<QuestionViewController>(), true};
    case 401:
        return Route{plain<QieSongdianViewController>()};
    case 304:
    case 402:
    case 403:
    case 404:
        return Route{};
    default:
        return std::nullopt;
    }
}

void GongzuoViewController::viewDidLoad() {
    setTitle(QStringLiteral("工作台"));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setShowsVerticalScrollIndicator(false);
    tableView_->setBackgroundColor(Qt::white);
    // Each new cell is built with the same identifier it was registered under.
    tableView_->registerCell(kRowIdentifier, [] { return new MyTableViewCell(kRowIdentifier); });
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    layoutTable();
    tableView_->show();
    tableView_->reloadData();
}

void GongzuoViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    layoutTable();
}

// The table fills the view below the offset from ui::Style::navyh(), with its height clamped at
// zero: a view 40 px high under a 64 px offset gets a zero-height table rather than a negative
// size.
void GongzuoViewController::layoutTable() {
    const int top = int(ui::Style::navyh());
    tableView_->setGeometry(0, top, width(), std::max(0, height() - top));
}

ui::TableViewCell* GongzuoViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    // The static cast relies on the dequeued cell being the MyTableViewCell registered above.
    auto* cell = static_cast<MyTableViewCell*>(table.dequeueReusableCell(kRowIdentifier));
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    const BookPreview& book = books_.at(path.row);
    cell->configure(book.title, book.images);
    // The closure holds a QPointer, so a tap arriving after this controller is gone does nothing.
    // It is assigned on every call, so a reused cell gets the closure replaced rather than added
    // to.
    QPointer<GongzuoViewController> self(this);
    cell->gotoViewControllerCardClosure = [self](const QString& code) {
        if (self)
            self->openModule(code);
    };
    return cell;
}

// Row height depends only on the icon count of the group: 8 for the first two groups, 4 for the
// last two.
std::optional<double> GongzuoViewController::heightForRow(ui::TableView&, const ui::IndexPath& path) {
    return MyTableViewCell::heightFor(int(books_.at(path.row).images.size()));
}

void GongzuoViewController::openModule(const QString& code) {
    // toInt alone accepts a sign or surrounding spaces, such as "+101" or " 101"; the pattern
    // admits digits only, so those fall through to the toast.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    const int number = code.toInt(&ok);
    const std::optional<Route> route =
        (ok && digits.match(code).hasMatch()) ? routeFor(number) : std::nullopt;
    if (!route) {
        ui::Toast::show(this, QStringLiteral("此功能暂未开通"));
        return;
    }
    // An empty Route is a known placeholder, so there is no toast and nothing is pushed.
    if (!route->make)
        return;
    ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    // The screen is made only once a navigation controller is known, so none is created without
    // somewhere to push it.
    ui::ViewController* screen = route->make();
    if (!screen)
        return;
    if (!route->keepsTabBar)
        screen->setHidesBottomBarWhenPushed(true);
    navigation->push(screen, true);
}
