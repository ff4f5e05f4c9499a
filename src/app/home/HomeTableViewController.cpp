/*
 * Builds the older home screen as one scrolling page: a top image, a four-column grid of the eight
 * shortcuts in courses_ under a "常用功能" header, and two short lists. The controller is the data
 * source and delegate of the grid and of both lists, and it tells the lists apart by their "tag"
 * property: 1 for announcements and 2 for questionnaires. layoutMenu places everything from the
 * screen width and runs again whenever that width changes. Announcements are fetched in the
 * background into gongao_. Taps push storyboard scenes or module routes, and shortcuts without a
 * route show kNotOpen.
 */
#include "app/home/HomeTableViewController.h"

#include "app/workbench/ModuleRoutes.h"

#include "app/account/AccountScreens.h"
#include "app/home/CollectionHeaderView.h"
#include "app/home/CollectionViewCell.h"
#include "app/home/HLableViewCell.h"
#include "core/User.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/Storyboard.h"
#include "ui/Style.h"
#include "ui/Toast.h"

#include <QDebug>
#include <QPointer>
#include <QScrollArea>

namespace {

// One shortcut as a map with the "name" and "pic" keys that cellForItem reads.
QMap<QString, QString> course(const QString& name, const QString& pic) {
    return {{QStringLiteral("name"), name}, {QStringLiteral("pic"), pic}};
}

const QString kNotOpen = QStringLiteral("此功能暂未开通");

} // namespace

HomeTableViewController::HomeTableViewController(QWidget* parent)
    : ui::ViewController(parent), courses_{course("薪资查询", "address_book_a.png"),
                                           course("总部公告", "notice_a.png"),
                                           course("请假", "check_amend_a.png"),
                                           course("问卷调查", "check_a.png"),
                                           course("加班申请", "leave_apply_a.png"),
                                           course("出差", "check_report_a.png"),
                                           course("排班", "check_query_a.png"),
                                           course("我的考勤", "intelligent_schedule_a.png")} {}

void HomeTableViewController::viewDidLoad() {
    // The title is the user's ou1 value, or empty when that value is not stored.
    setTitle(User::shared().ou1().value_or(QString()));
    navigationItem()->setBackTitle(QStringLiteral("返回"));

    scrollView_ = new QScrollArea(this);
    // It holds the menu; a tap on it gives it no focus, and Tab passes it by.
    scrollView_->setFocusPolicy(Qt::NoFocus);
    scrollView_->setFrameShape(QFrame::NoFrame);
    scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    scrollView_->setWidget(content);

    image1_ = new ui::ImageView(content);
    image1_->setImageNamed(QStringLiteral("topimage1"));

    collectionView_ = new ui::CollectionView(content);
    collectionView_->setLineSpacing(0);
    collectionView_->setInteritemSpacing(0);
    collectionView_->setSectionInsets(QMarginsF());
    collectionView_->setBackgroundColor(Qt::white);
    collectionView_->setProperty("tag", 1);
    collectionView_->registerCell(Identifier, [] { return new CollectionViewCell; });
    collectionView_->registerSupplementaryView(ui::SupplementaryKind::Header, headerIdentifier,
                                               [] { return new CollectionHeaderView; });
    collectionView_->setDataSource(this);
    collectionView_->setDelegate(this);

    // Both lists share one cell type and this controller; the tag passed here is what cellForRow
    // and didSelectRow read to tell them apart.
    const auto makeList = [&](int tag) {
        auto* table = new ui::TableView(ui::TableView::Style::Plain, content);
        table->setRowHeight(30);
        table->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
        table->setProperty("tag", tag);
        table->registerCell(Identifiertable, [] { return new HLableViewCell(Identifiertable); });
        table->setDataSource(this);
        table->setDelegate(this);
        return table;
    };
    // tableViewb_ gets tag 1 and so shows announcements; tableViewa_ gets tag 2 and shows
    // questionnaires.
    tableViewb_ = makeList(1);
    tableViewa_ = makeList(2);
    // layoutMenu sets the geometry of all four views, so it can only run after each of them was
    // created.
    layoutMenu();
    tableViewb_->reloadData();
    tableViewa_->reloadData();
    scrollView_->show();
    loadAnnouncements();
}

void HomeTableViewController::resizeEvent(QResizeEvent* event) {
    ui::ViewController::resizeEvent(event);
    // scrollView_ is null until viewDidLoad, so a resize before it skips layout; after that,
    // layout runs again only when the screen width differs from the last width laid out.
    if (scrollView_ && ui::Style::screenWidth(this) != laidOutWidth_)
        layoutMenu();
}

void HomeTableViewController::layoutMenu() {
    const double w = ui::Style::screenWidth(this);
    laidOutWidth_ = w;
    scrollView_->setGeometry(QRectF(0, 0, w, 1200).toRect());
    scrollView_->widget()->resize(int(w), 1200);
    image1_->setGeometry(QRectF(0, 0, w, 180).toRect());
    collectionView_->setItemSize(QSizeF(w / 4, w / 4));
    collectionView_->setHeaderSize(QSizeF(w, 40));
    // For w = 400, the grid cells are 100 square and the grid sits at 180 with a height of 240,
    // two rows plus the 40 header. The announcement list sits at 430 and the questionnaire list at
    // 560, each 120 high, so everything ends at 680 inside the 1200-high page.
    collectionView_->setGeometry(QRectF(0, 180, w, w / 2 + 40).toRect());
    tableViewb_->setGeometry(QRectF(0, w / 2 + 230, w, 120).toRect());
    tableViewa_->setGeometry(QRectF(0, w / 2 + 360, w, 120).toRect());
}

void HomeTableViewController::loadAnnouncements() {
    // The callbacks check a QPointer, so a reply that arrives after the screen is gone does
    // nothing.
    QPointer<HomeTableViewController> self(this);
    fetchGongaoList(
        notices::announcementDatabase, notices::announcementView, notices::documentServer(),
        [self](const QList<Gongao>& items) {
            if (self)
                self->gongao_ = items;
        },
        [self](qint64 code, const QString& message) {
            if (!self)
                return;
            // Code 9 shows the signed-in-elsewhere alert; any other failure shows its message as a
            // toast.
            if (code == 9)
                showSignedInElsewhereAlert(self);
            else
                ui::Toast::show(self, message);
        },
        this);
}

ui::CollectionViewCell* HomeTableViewController::cellForItem(ui::CollectionView& view,
                                                             const ui::IndexPath& indexPath) {
    // The static_cast relies on Identifier having been registered with CollectionViewCell in
    // viewDidLoad.
    auto* cell = static_cast<CollectionViewCell*>(view.dequeueCell(Identifier, indexPath));
    // QList::value returns an empty map for a row past the list, so such a cell gets empty text
    // and an empty image name.
    const QMap<QString, QString> item = courses_.value(indexPath.row);
    cell->setBorder(1, ui::Style::lightGray());
    cell->titleLabel()->setText(item.value(QStringLiteral("name")));
    cell->imageicon()->setImageNamed(item.value(QStringLiteral("pic")));
    return cell;
}

QWidget* HomeTableViewController::supplementaryView(ui::CollectionView& view, ui::SupplementaryKind kind,
                                                    int section) {
    // Only headers are supplied; any other kind gets null.
    if (kind != ui::SupplementaryKind::Header)
        return nullptr;
    auto* header =
        static_cast<CollectionHeaderView*>(view.dequeueSupplementaryView(kind, headerIdentifier, section));
    header->image()->setImageNamed(QStringLiteral("changyong2"));
    header->label()->setFont(ui::Style::systemFont(16));
    header->label()->setText(QStringLiteral("常用功能"));
    return header;
}

void HomeTableViewController::didSelectItem(ui::CollectionView&, const ui::IndexPath& indexPath) {
    qDebug() << indexPath.row;
    const ui::Storyboard& storyboard = ui::Storyboard::main();
    // Rows 0, 1 and 3 open screens, and every other shortcut shows kNotOpen. Row 1 pushes the same
    // announcement route as the first row of the announcement list.
    switch (indexPath.row) {
    case 0:
        push(storyboard.instantiate(QStringLiteral("SalaryViewController")));
        break;
    case 1:
        push(ModuleRoutes::announcementList(1, QStringLiteral("总部公告")));
        break;
    case 3:
        push(storyboard.instantiate(QStringLiteral("QuestionViewController")));
        break;
    default:
        ui::Toast::show(this, kNotOpen);
        break;
    }
}

ui::TableViewCell* HomeTableViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    // The static_cast relies on Identifiertable having been registered with HLableViewCell in
    // makeList.
    auto* cell = static_cast<HLableViewCell*>(table.dequeueReusableCell(Identifiertable));
    const bool announcements = table.property("tag").toInt() == 1;
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
    cell->titleLabel()->setFont(ui::Style::systemFont(16));
    // Row 0 is the list's heading with an icon. Other rows hide the icon explicitly, because a
    // reused heading cell can come back as a plain row.
    if (path.row == 0) {
        cell->titleLabel()->setText(announcements ? QStringLiteral("总部公告") : QStringLiteral("问卷调查"));
        cell->imageicon()->setImageNamed(announcements ? QStringLiteral("notice_a")
                                                       : QStringLiteral("check_a.png"));
        cell->imageicon()->show();
    } else {
        cell->imageicon()->hide();
        cell->titleLabel()->setText(announcements ? QStringLiteral("这里是公告标题。。。。。。")
                                                  : QStringLiteral("这里是问卷调查标题。。。。。。"));
    }
    return cell;
}

void HomeTableViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& path) {
    qDebug() << path.row;
    // Only row 0 opens a screen; any other row shows its one-based number as a toast, so row 2
    // shows "点击了第3行".
    if (path.row != 0) {
        ui::Toast::show(this, QStringLiteral("点击了第%1行").arg(path.row + 1));
        return;
    }
    const ui::Storyboard& storyboard = ui::Storyboard::main();
    if (table.property("tag").toInt() == 1) {
        push(ModuleRoutes::announcementList(1, QStringLiteral("总部公告")));
    } else {
        push(storyboard.instantiate(QStringLiteral("QuestionViewController")));
    }
}

void HomeTableViewController::push(ui::ViewController* screen) {
    // A null scene is ignored. Without a navigation controller the scene is deleted here instead
    // of being left behind with no owner.
    if (!screen)
        return;
    if (auto* navigation = navigationController())
        navigation->push(screen, true);
    else
        delete screen;
}
