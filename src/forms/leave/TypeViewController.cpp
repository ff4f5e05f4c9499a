/*
 * Shows a plain one-section table of fixed strings: the leave types when `pageflag` is "1", the
 * leave reasons when it is "2", and nothing for any other value. `viewDidLoad` builds the table
 * and registers the cell factory. `numberOfRows`, `cellForRow` and `didSelectRow` each call
 * `rows()` afresh, so they all follow `pageflag` as it stands at that moment. A tapped row is
 * passed to `typedelegate` together with `pageflag`, and the screen then closes.
 */
#include "forms/leave/TypeViewController.h"

#include "ui/Style.h"
#include "ui/TableView.h"

#include <QLabel>

namespace {

const QString kCellID = QStringLiteral("TypeCell");

} // namespace

TypeViewController::TypeViewController(QWidget* parent)
    : ui::ViewController(parent), QJtypes{QStringLiteral("公休"),     QStringLiteral("娩假"),
                                          QStringLiteral("旷职"),     QStringLiteral("婚嫁"),
                                          QStringLiteral("工伤"),     QStringLiteral("丧家"),
                                          QStringLiteral("年休假"),   QStringLiteral("轮休"),
                                          QStringLiteral("事假"),     QStringLiteral("代休"),
                                          QStringLiteral("公假"),     QStringLiteral("未住院病假"),
                                          QStringLiteral("住院病假"), QStringLiteral("护理假"),
                                          QStringLiteral("探亲假"),   QStringLiteral("特别假"),
                                          QStringLiteral("疫情假"),   QStringLiteral("其他")},
      QJreasons{QStringLiteral("加班代休"), QStringLiteral("家事"),     QStringLiteral("娩假"),
                QStringLiteral("身体不适"), QStringLiteral("私事处理"), QStringLiteral("住院")} {}

void TypeViewController::viewDidLoad() {
    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->setBackgroundColor(Qt::white);
    tableView_->setRowHeight(44);
    tableView_->registerCell(kCellID, [] {
        auto* cell = new ui::TableViewCell(ui::TableViewCell::Style::Default, kCellID);
        cell->textLabel()->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), 18));
        cell->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
        return cell;
    });
    // Passing null runs the layout once at load without a real event; the null check in
    // `resizeEvent` skips forwarding that call to the base class.
    resizeEvent(nullptr);
    tableView_->show();
}

void TypeViewController::resizeEvent(QResizeEvent* event) {
    if (event)
        ui::ViewController::resizeEvent(event);
    // `tableView_` is null until `viewDidLoad`, so resizes before then do nothing. The table
    // leaves a 1-pixel strip at the top, and `std::max` keeps a zero-height view from giving a
    // height of -1.
    if (tableView_)
        tableView_->setGeometry(0, 1, width(), std::max(0, height() - 1));
}

QStringList TypeViewController::rows() const {
    if (pageflag == QStringLiteral("1"))
        return QJtypes;
    if (pageflag == QStringLiteral("2"))
        return QJreasons;
    return {};
}

int TypeViewController::numberOfRows(ui::TableView&, int) {
    return int(rows().size());
}

ui::TableViewCell* TypeViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    ui::TableViewCell* cell = table.dequeueReusableCell(kCellID);
    // `QStringList::value` gives an empty string for a row outside the list rather than failing.
    cell->textLabel()->setText(rows().value(path.row));
    return cell;
}

void TypeViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    const QString value = rows().value(path.row);
    if (typedelegate)
        typedelegate->didPickType(value, pageflag);
    // The screen closes even when no delegate is set, so the pick is then dropped.
    closeScreen(true);
}
