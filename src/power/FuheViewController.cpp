/*
 * Shows the candidate list as a plain white table of 44-pixel rows under a one-pixel gray line.
 * The controller is its own data source and delegate. Rows come from `fuhes`, and a tap goes
 * through pickFuhe, which passes the entry and the guardian flag to the delegate and then closes
 * the screen.
 */
#include "power/FuheViewController.h"

#include "power/FuheCell.h"
#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/TableView.h"

FuheViewController::FuheViewController(QWidget* parent) : ui::ViewController(parent) {}

// The raw pointer is kept for the call, and the QPointer tracks the same object so a destroyed
// delegate is noticed. If the delegate is not a QObject, the cast gives null and delegate() then
// always returns nullptr.
void FuheViewController::setFuheDelegate(fuheDelegate* delegate) {
    delegate_ = delegate;
    delegateObject_ = dynamic_cast<QObject*>(delegate);
}

fuheDelegate* FuheViewController::delegate() const {
    return delegateObject_ ? delegate_ : nullptr;
}

// For example, "甲,乙" gives two entries, while an absent field or "" gives one empty entry and so
// one blank row.
QStringList FuheViewController::candidates(const std::optional<QString>& field) {
    return field.value_or(QString()).split(QLatin1Char(','));
}

void FuheViewController::viewDidLoad() {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    view1_ = new QWidget(this);
    view1_->setAutoFillBackground(true);
    QPalette line = view1_->palette();
    line.setColor(QPalette::Window, ui::Style::systemGray());
    view1_->setPalette(line);
    // The line sits one pixel from the top and takes the view's width at load time.
    view1_->setGeometry(0, 1, width(), 1);
    view1_->show();

    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setBackgroundColor(Qt::white);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    tableView_->registerCell(CellID, [this]() -> ui::TableViewCell* { return new FuheCell(CellID); });
    fillSafeArea(tableView_);
    tableView_->show();
    tableView_->reloadData();
}

int FuheViewController::numberOfRows(ui::TableView&, int) {
    // An absent list gives no rows.
    return fuhes ? int(fuhes->size()) : 0;
}

ui::TableViewCell* FuheViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    auto* cell = static_cast<FuheCell*>(table.dequeueReusableCell(CellID));
    // QStringList::value returns the empty text for a row out of range.
    const QString entry = fuhes ? fuhes->value(path.row) : QString();
    cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::Default);
    cell->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
    cell->typedata = entry;
    cell->type->setText(entry);
    return cell;
}

void FuheViewController::didSelectRow(ui::TableView&, const ui::IndexPath& path) {
    pickFuhe(path.row);
}

void FuheViewController::pickFuhe(int row) {
    const QString entry = fuhes ? fuhes->value(row) : QString();
    // The flag is "1" only when setDuardian is set. Without a live delegate the choice is dropped,
    // but the screen still closes.
    if (fuheDelegate* target = delegate())
        target->didPickFuhe(entry, setDuardian ? QStringLiteral("1") : QString());
    closeScreen(true);
}
