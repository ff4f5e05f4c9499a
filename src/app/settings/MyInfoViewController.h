#pragma once

#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

#include <QList>
#include <optional>

class QLabel;
namespace ui {
class TableView;
class TableViewCell;
} // namespace ui

// "个人信息": name, company, department, employee number, mobile, telephone and e-mail, read
// only. Shows the signed-in user, or another person when the opener sets `isother`.
class MyInfoViewController : public ui::ViewController, ui::TableViewDataSource, ui::TableViewDelegate {
    Q_OBJECT
public:
    explicit MyInfoViewController(QWidget* parent = nullptr);
    ~MyInfoViewController() override;

    // Another person, set before the screen is shown.
    void setUsername(const std::optional<QString>& value) { username = value; }
    void setCompany(const std::optional<QString>& value) { company = value; }
    void setDept(const std::optional<QString>& value) { dept = value; }
    void setNumber(const std::optional<QString>& value) { number = value; }
    void setMobile(const std::optional<QString>& value) { mobile = value; }
    void setTelphone(const std::optional<QString>& value) { telphone = value; }
    void setEmail(const std::optional<QString>& value) { email = value; }
    void setIsother(bool value) { isother = value; }
    // Another person's name, company, department and number at once (`isother` on), for openers
    // that know the screen only by its storyboard identifier.
    Q_INVOKABLE void showPerson(const QString& username, const QString& company, const QString& dept,
                                const QString& number);

    // The shown values, top to bottom.
    QStringList shownValues() const;

protected:
    void viewDidLoad() override;

private:
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& path) override;
    void fillLabels();

    ui::TableView* table = nullptr;
    QList<ui::TableViewCell*> cells;
    QLabel* myusername = nullptr;
    QLabel* myou1 = nullptr;
    QLabel* myou2 = nullptr;
    QLabel* myempno = nullptr;
    QLabel* mymobile = nullptr;
    QLabel* mytel = nullptr;
    QLabel* myemail = nullptr;

    std::optional<QString> username;
    std::optional<QString> company;
    std::optional<QString> dept;
    std::optional<QString> number;
    std::optional<QString> mobile;
    std::optional<QString> telphone;
    std::optional<QString> email;
    std::optional<bool> isother;
};
