/*
 * Declares the controller as its own table data source and delegate. employeeData_ stays empty
 * until the first successful load. editedData_ holds per-row edited copies reported by cells,
 * which itemAt puts ahead of the record. The option lists are shared by the family dialog's
 * wheels, and a wheel's row number indexes them.
 */
#pragma once

#include "hr/EmployeeModel.h"
#include "ui/Alert.h"
#include "ui/Http.h"
#include "ui/LockOverlay.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

#include <QMap>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

namespace ui {
class BarButtonItem;
class LockOverlay;
class TextField;
} // namespace ui

// "SAP员工资料": the employee's HR record in titled sections. "编辑" lets the employee change the
// marital status and the contact data and "保存" sends them; family members are added with the
// family section's "新增" and changed by tapping their row.
class EmployeeTableViewController : public ui::ViewController,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
    Q_OBJECT
public:
    // Every section header uses this height; footers have none.
    static constexpr double headerHeight = 44;
    // Wait after the scroll to the top before an edit or save step runs.
    static constexpr double stepDelay = 0.3;

    explicit EmployeeTableViewController(QWidget* parent = nullptr);
    ~EmployeeTableViewController() override;

    const std::optional<QList<EmployeeDetail>>& employeeData() const { return employeeData_; }
    bool isEditable() const { return isEditable_; }
    const std::map<ui::IndexPath, Subproject>& editedData() const { return editedData_; }
    ui::TableView* tableView() const { return tableView_; }
    ui::BarButtonItem* editButton() const { return editButton_; }
    ui::LockOverlay* lockScreenView() const { return lockScreenView_; }
    // The family member dialog while it exists.
    ui::Alert* familyDialog() const { return familyDialog_; }

    // A wheel row index is turned straight into text from these lists, so their order decides what
    // each row writes.
    const QStringList relationships{"配偶", "父亲", "母亲", "兄弟姐妹", "其他社会关系"};
    const QStringList genders{"男", "女"};
    const QStringList aliveStatus{"存", "殁"};

    void loadEmployeeData();
    void toggleEdit();
    void addFamilyMember();
    void setScreenLocked(bool locked);
    // Ends the editing in the screen, which closes a cell's keyboard or marital-status wheel.
    void dismissKeyboard();

    int numberOfSections(ui::TableView&) override;
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    std::optional<double> heightForHeader(ui::TableView&, int) override { return headerHeight; }
    std::optional<double> heightForFooter(ui::TableView&, int) override { return 0; }
    QWidget* viewForHeader(ui::TableView& table, int section) override;
    void didSelectRow(ui::TableView& table, const ui::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    // Values taken for a contact save; absent values become empty strings.
    struct ContactValues {
        QString zfamst, city, locat, telephone, email, zecontact;
    };

    Subproject itemAt(const ui::IndexPath& path) const;
    static bool opensMemberDialog(const Subproject& member);
    QString titleOf(int section) const;
    void scrollToTopThen(std::function<void()> step);
    void enterEditMode();
    void leaveEditMode(bool done);
    void saveEdits();
    ContactValues editedValues(ui::TextField*& maritalField, QList<QWidget*>& contactViews) const;
    void showCheckAlert(const QString& message, QWidget* control);
    void showResultAlert(const QString& title, const std::optional<QString>& message, const QString& button,
                         std::function<void()> then = {});

    void showFamilyMemberDialog(const std::optional<Subproject>& member);
    void confirmFamilyMember(const std::optional<Subproject>& member);
    void optionPicked(int tag, int row);
    void donePicker1();
    void cancelPicker();

    // Sections in the order received; each section's subproject list gives its rows.
    std::optional<QList<EmployeeDetail>> employeeData_;
    bool isEditable_ = false;
    // Keyed by index path; a reload does not clear it, so a copy stays on its path even if the
    // rows change.
    std::map<ui::IndexPath, Subproject> editedData_;
    ui::TableView* tableView_ = nullptr;
    ui::BarButtonItem* editButton_ = nullptr;
    QPointer<ui::LockOverlay> lockScreenView_;
    // Keyed by section number; the header built for a section is reused for that section.
    QMap<int, QPointer<QWidget>> headers_;
    QPointer<ui::Alert> familyDialog_;
    // The pending fetch, cancelled when a new one starts.
    ui::HttpHandle load_;
};
