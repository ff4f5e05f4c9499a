/*
 * Shows seven read-only rows of a person's details in a grouped table. viewDidLoad builds one cell
 * per caption and keeps each cell's detail label in the matching outlet. It then fills those
 * labels and creates the table, which reads the prebuilt cells by row. Values come from the
 * setters when isother is true, otherwise from the shared user. Setters called after viewDidLoad
 * do not show, since the labels are filled only there.
 */
#include "app/settings/MyInfoViewController.h"

#include "core/User.h"
#include "ui/TableView.h"
#include "ui/TableViewCell.h"

#include <QLabel>

MyInfoViewController::MyInfoViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("MyInfoViewController"));
    setHidesBottomBarWhenPushed(true);
}

MyInfoViewController::~MyInfoViewController() {
    delete table; // gives the kept cells back first
    // The cells were made without a parent, so this controller deletes them itself.
    qDeleteAll(cells);
}

void MyInfoViewController::viewDidLoad() {
    setTitle(QStringLiteral("个人信息"));
    const QStringList captions = {QStringLiteral("姓名"), QStringLiteral("公司"), QStringLiteral("部门"),
                                  QStringLiteral("工号"), QStringLiteral("手机"), QStringLiteral("电话"),
                                  QStringLiteral("邮箱")};
    // The order must match captions: each row's detail label is stored through the pointer at the
    // same index.
    QList<QLabel**> outlets = {&myusername, &myou1, &myou2, &myempno, &mymobile, &mytel, &myemail};
    for (int row = 0; row < captions.size(); ++row) {
        auto* cell = new ui::TableViewCell(ui::TableViewCell::Style::Value1);
        cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
        cell->textLabel()->setTextFormat(Qt::PlainText);
        cell->textLabel()->setText(captions[row]);
        cell->detailTextLabel()->setTextFormat(Qt::PlainText);
        *outlets[row] = cell->detailTextLabel();
        cells << cell;
    }
    fillLabels();

    table = new ui::TableView(ui::TableView::Style::Grouped, this);
    table->setRowHeight(50);
    table->setDataSource(this);
    table->setDelegate(this);
    fillSafeArea(table);
    table->reloadData();
}

void MyInfoViewController::fillLabels() {
    auto show = [](QLabel* label, const std::optional<QString>& value) {
        label->setText(value.value_or(QString()));
    };
    // An unset isother counts as false.
    if (isother.value_or(false)) {
        show(myusername, username);
        show(myou1, company);
        show(myou2, dept);
        show(myempno, number);
        show(mymobile, mobile);
        show(mytel, telphone);
        show(myemail, email);
        return;
    }
    const User& user = User::shared();
    show(myusername, user.username());
    show(myou1, user.ou1());
    show(myou2, user.ou2());
    show(myempno, user.jobnumber());
    show(mymobile, user.mobile());
    // For the signed-in user the telephone and e-mail rows stay empty.
    mytel->setText(QString());
    myemail->setText(QString());
}

void MyInfoViewController::showPerson(const QString& username, const QString& company, const QString& dept,
                                      const QString& number) {
    setUsername(username);
    setCompany(company);
    setDept(dept);
    setNumber(number);
    // Only these four fields are set; mobile, telephone and e-mail keep any earlier values.
    setIsother(true);
}

QStringList MyInfoViewController::shownValues() const {
    QStringList values;
    for (QLabel* label : {myusername, myou1, myou2, myempno, mymobile, mytel, myemail})
        values << (label ? label->text() : QString());
    return values;
}

int MyInfoViewController::numberOfRows(ui::TableView&, int) {
    return int(cells.size());
}

ui::TableViewCell* MyInfoViewController::cellForRow(ui::TableView&, const ui::IndexPath& path) {
    // A row out of range yields null through QList::value.
    return cells.value(path.row);
}
