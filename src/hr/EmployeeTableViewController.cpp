/*
 * Shows the signed-in user's HR record as a sectioned table, lets them edit marital status and
 * contact data, and adds or changes family members through a dialog. Fetched data lands in
 * employeeData_. Cells report edits through callbacks into editedData_, keyed by index path, and
 * itemAt lays those over the loaded record. Saving reads the basic row (section 0) and the contact
 * row (section 2), checks them, locks the screen and sends them; a success clears the edits and
 * reloads. The family dialog is one kept Alert whose text fields are reached by position, so
 * showFamilyMemberDialog's field order is shared with optionPicked and confirmFamilyMember.
 */
#include "hr/EmployeeTableViewController.h"

#include "core/SharedScreens.h"
#include "core/User.h"
#include "hr/BasicInfoCell.h"
#include "hr/ContactInfoCell.h"
#include "hr/DismissKeyboardTap.h"
#include "hr/EducationInfoCell.h"
#include "hr/FamilyInfoCell.h"
#include "hr/IdentityInfoCell.h"
#include "hr/PickerToolbar.h"
#include "ui/Alert.h"
#include "ui/BarButtonItem.h"
#include "ui/Button.h"
#include "ui/DateWheel.h"
#include "ui/Keyboard.h"
#include "ui/KeyboardInset.h"
#include "ui/Label.h"
#include "ui/LockOverlay.h"
#include "ui/PickerWheel.h"
#include "ui/Style.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/Toast.h"

#include <QGridLayout>

namespace {

const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
constexpr int kRelationshipTag = 1;
constexpr int kGenderTag = 2;
constexpr int kAliveTag = 3;

// An absent job number becomes an empty string, which is passed on as is.
QString jobnumber() {
    return User::shared().jobnumber().value_or(QString());
}

} // namespace

EmployeeTableViewController::EmployeeTableViewController(QWidget* parent) : ui::ViewController(parent) {}

// The overlay is held by QPointer, so it is unlocked only if it has not already been destroyed.
EmployeeTableViewController::~EmployeeTableViewController() {
    if (lockScreenView_)
        lockScreenView_->setLocked(false);
}

void EmployeeTableViewController::viewDidLoad() {
    setTitle(QStringLiteral("SAP员工资料"));
    lockScreenView_ = new ui::LockOverlay(this);
    tableView_ = new ui::TableView(ui::TableView::Style::Plain, this);
    tableView_->setSeparatorStyle(ui::TableView::SeparatorStyle::None);
    tableView_->setBackgroundColor(Qt::white);
    // Each identifier here must match one that cellForRow dequeues for a section title; "cell" is
    // the fallback for titles it does not know.
    tableView_->registerCell(QStringLiteral("BasicInfoCell"), [] { return new BasicInfoCell; });
    tableView_->registerCell(QStringLiteral("IdentityInfoCell"), [] { return new IdentityInfoCell; });
    tableView_->registerCell(QStringLiteral("ContactInfoCell"), [] { return new ContactInfoCell; });
    tableView_->registerCell(QStringLiteral("FamilyInfoCell"), [] { return new FamilyInfoCell; });
    tableView_->registerCell(QStringLiteral("EducationInfoCell"), [] { return new EducationInfoCell; });
    tableView_->registerCell(QStringLiteral("cell"), [] { return new EmployeeInfoCell; });
    // With automatic row height the cells size themselves; the estimate only stands in before they
    // are measured.
    tableView_->setEstimatedRowHeight(100);
    tableView_->setRowHeight(ui::TableView::automaticDimension);
    tableView_->setDataSource(this);
    tableView_->setDelegate(this);
    fillSafeArea(tableView_);
    tableView_->show();
    // The marital wheel leaves its field in view above it.
    new ui::KeyboardInset(tableView_, lifeline());
    new DismissKeyboardTap(this, [this] { dismissKeyboard(); });
    loadEmployeeData();
    // One button both enters edit mode and saves; enterEditMode and leaveEditMode switch its title
    // between 编辑 and 保存.
    editButton_ = ui::BarButtonItem::text(QStringLiteral("编辑"), [this] { toggleEdit(); });
    navigationItem()->setRightItem(editButton_);
}

void EmployeeTableViewController::loadEmployeeData() {
    // Cancelling the pending request first means only the latest fetch can replace employeeData_,
    // so an older reply cannot land after a newer one.
    load_.cancel();
    // On failure employeeData_ and the table stay as they were, and showReplyFailure reports the
    // code and message.
    load_ = fetchEmployeeData(
        jobnumber(),
        [this](qint64, const QList<EmployeeDetail>& details, const QString&) {
            // Edits not yet saved stay over the new record; only a successful save clears them.
            employeeData_ = details;
            tableView_->reloadData();
        },
        [this](qint64 code, const QString& message) { showReplyFailure(this, code, message); }, this);
}

void EmployeeTableViewController::dismissKeyboard() {
    ui::Keyboard::endEditing(this, true);
}

QString EmployeeTableViewController::titleOf(int section) const {
    // QList::value gives a default EmployeeDetail for an out-of-range section, so such a section
    // has an empty title.
    return employeeData_ ? employeeData_->value(section).title : QString();
}

// Returns the edited copy for this path if a cell has reported one, else the loaded row; an
// unknown section or row yields a default Subproject.
Subproject EmployeeTableViewController::itemAt(const ui::IndexPath& path) const {
    const auto edited = editedData_.find(path);
    if (edited != editedData_.end())
        return edited->second;
    if (!employeeData_ || path.section >= employeeData_->size())
        return {};
    return employeeData_->at(path.section).subproject.value(path.row);
}

// Until the first successful load employeeData_ is empty, so the table shows no sections.
int EmployeeTableViewController::numberOfSections(ui::TableView&) {
    return employeeData_ ? int(employeeData_->size()) : 0;
}

int EmployeeTableViewController::numberOfRows(ui::TableView&, int section) {
    return employeeData_ ? int(employeeData_->value(section).subproject.size()) : 0;
}

// Picks the cell class from the section title and configures it with the current item and edit
// flag. For the basic and contact cells it also installs callbacks that write edits back into
// editedData_.
ui::TableViewCell* EmployeeTableViewController::cellForRow(ui::TableView& table, const ui::IndexPath& path) {
    const QString title = titleOf(path.section);
    const Subproject item = itemAt(path);
    // Cells can outlive the controller, so the callbacks hold a QPointer and do nothing once it is
    // gone.
    QPointer<EmployeeTableViewController> self(this);
    EmployeeInfoCell* cell = nullptr;
    if (title == employee::basicTitle) {
        auto* basic = static_cast<BasicInfoCell*>(table.dequeueReusableCell(QStringLiteral("BasicInfoCell")));
        basic->configure(item, isEditable_);
        basic->onMaritalStatusChange = [self, item, path](const std::optional<QString>& value) {
            if (!self)
                return;
            // The copy starts from the item captured when the cell was configured, which is
            // already the edited copy if there was one, so earlier edits to the row's other fields
            // survive.
            Subproject copy = item;
            copy.zfamst = value;
            self->editedData_[path] = copy;
        };
        cell = basic;
    } else if (title == employee::contactTitle) {
        auto* contact =
            static_cast<ContactInfoCell*>(table.dequeueReusableCell(QStringLiteral("ContactInfoCell")));
        contact->configure(item, isEditable_);
        // All five contact values arrive together, so every change replaces the whole contact part
        // of the row's copy.
        contact->onTextChange =
            [self, item, path](const std::optional<QString>& city, const std::optional<QString>& locat,
                               const std::optional<QString>& telephone, const std::optional<QString>& email,
                               const std::optional<QString>& zecontact) {
                if (!self)
                    return;
                Subproject copy = item;
                copy.city = city;
                copy.locat = locat;
                copy.telephone = telephone;
                copy.email = email;
                copy.zecontact = zecontact;
                self->editedData_[path] = copy;
            };
        cell = contact;
    } else if (title == employee::identityTitle || title == employee::familyTitle ||
               title == employee::educationTitle) {
        const QString identifier = title == employee::identityTitle ? QStringLiteral("IdentityInfoCell")
                                   : title == employee::familyTitle ? QStringLiteral("FamilyInfoCell")
                                                                    : QStringLiteral("EducationInfoCell");
        cell = static_cast<EmployeeInfoCell*>(table.dequeueReusableCell(identifier));
        cell->configure(item, isEditable_);
    } else {
        // Sections with unknown titles get the plain cell, which is not configured with any item.
        cell = static_cast<EmployeeInfoCell*>(table.dequeueReusableCell(QStringLiteral("cell")));
    }
    // Rows alternate by parity: row 0 white, row 1 pale cream, row 2 white again.
    cell->setBackgroundColor(path.row % 2 == 0 ? QColor(Qt::white) : QColor(255, 254, 240));
    // Only family rows that open the member dialog can be selected from the keyboard, matching the
    // rows didSelectRow acts on.
    cell->setSelectableByKeyboard(title == employee::familyTitle && opensMemberDialog(item));
    return cell;
}

// Headers are built once per section and cached in headers_; the QPointer makes a deleted header
// get rebuilt. Title and button visibility are set on every call because a reload can change which
// title a section has.
QWidget* EmployeeTableViewController::viewForHeader(ui::TableView&, int section) {
    QPointer<QWidget>& header = headers_[section];
    if (!header) {
        header = new QWidget;
        header->setAttribute(Qt::WA_StyledBackground);
        header->setStyleSheet(QStringLiteral("background: rgb(211, 211, 211);"));
        auto* label = new ui::Label(header);
        label->setObjectName(QStringLiteral("sectionTitle"));
        label->setFont(ui::Style::systemFont17());
        label->setTextColor(QColor(0, 0, 255));
        label->setAlignment(Qt::AlignCenter);
        auto* add = ui::Button::systemButton(QStringLiteral("新增"), header);
        add->setObjectName(QStringLiteral("addFamilyMember"));
        add->setTitleColor(QColor(0, 0, 255));
        add->setMinimumSize(30, 30); // a finger's room around the title
        add->addAction(this, QStringLiteral("addFamilyMember"), [this] { addFamilyMember(); });
        // The title spans the whole header, so it stays centred; the button lies over its right end.
        auto* layout = new QGridLayout(header);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->setColumnStretch(0, 1);
        // Column 0 stretches and column 2 keeps 16 points, so the button in column 1 sits 16
        // points in from the right edge while the label spans all three columns.
        layout->setColumnMinimumWidth(2, 16);
        layout->addWidget(label, 0, 0, 1, 3);
        layout->addWidget(add, 0, 1);
    }
    const QString title = titleOf(section);
    // Children are found by object name because the cached header keeps no other reference to
    // them.
    header->findChild<ui::Label*>(QStringLiteral("sectionTitle"))->setText(title);
    header->findChild<ui::Button*>(QStringLiteral("addFamilyMember"))
        ->setVisible(title == employee::familyTitle);
    return header;
}

// A son's or a daughter's row opens no dialog.
bool EmployeeTableViewController::opensMemberDialog(const Subproject& member) {
    return member.famsa != QStringLiteral("子") && member.famsa != QStringLiteral("女");
}

void EmployeeTableViewController::didSelectRow(ui::TableView& table, const ui::IndexPath& path) {
    if (titleOf(path.section) != employee::familyTitle)
        return;
    // The loaded item, never an edited copy.
    const Subproject member = employeeData_->at(path.section).subproject.value(path.row);
    if (!opensMemberDialog(member)) {
        // Rows that open no dialog are deselected straight away, so no highlight is left behind.
        table.deselectRow(path, true);
        return;
    }
    showFamilyMemberDialog(member);
}

// Scrolls to the first row only when the first section has one, then runs step after stepDelay
// whether or not a scroll happened.
void EmployeeTableViewController::scrollToTopThen(std::function<void()> step) {
    if (employeeData_ && !employeeData_->isEmpty() && !employeeData_->first().subproject.isEmpty())
        tableView_->scrollToRow({0, 0}, ui::TableView::ScrollPosition::Middle, true);
    ui::RunLoop::after(stepDelay, std::move(step), this);
}

// The flag is read when the button is pressed, not when the delayed step runs.
void EmployeeTableViewController::toggleEdit() {
    if (!isEditable_)
        scrollToTopThen([this] { enterEditMode(); });
    else
        scrollToTopThen([this] { saveEdits(); });
}

void EmployeeTableViewController::enterEditMode() {
    // The flag is toggled rather than set; the reload redraws every cell with the new flag.
    isEditable_ = !isEditable_;
    editButton_->setTitle(QStringLiteral("保存"));
    tableView_->reloadData();
}

// With done false nothing changes and the screen stays in edit mode. The table is not reloaded
// here; cells are redrawn by the reload in loadEmployeeData's reply.
void EmployeeTableViewController::leaveEditMode(bool done) {
    if (!done)
        return;
    isEditable_ = !isEditable_;
    editButton_->setTitle(QStringLiteral("编辑"));
}

// Does nothing once the overlay has been destroyed.
void EmployeeTableViewController::setScreenLocked(bool locked) {
    if (lockScreenView_)
        lockScreenView_->setLocked(locked);
}

void EmployeeTableViewController::addFamilyMember() {
    // No member means a new one: the dialog opens empty and the relationship field stays editable.
    showFamilyMemberDialog(std::nullopt);
}

// Sets maritalField and contactViews to the on-screen controls, or null for a row not on screen,
// so saveEdits can focus the control that failed a check. contactViews holds emailTextView,
// cityTextView, addressTextView, phoneTextView and sosnameTextView, in that order.
EmployeeTableViewController::ContactValues
EmployeeTableViewController::editedValues(ui::TextField*& maritalField, QList<QWidget*>& contactViews) const {
    // What the cells on screen show wins; rows off screen answer from the record and its edits.
    const Subproject basic = itemAt({0, 0});
    const Subproject contact = itemAt({2, 0});
    ContactValues values{basic.zfamst.value_or(QString()),  contact.city.value_or(QString()),
                         contact.locat.value_or(QString()), contact.telephone.value_or(QString()),
                         contact.email.value_or(QString()), contact.zecontact.value_or(QString())};
    maritalField = nullptr;
    contactViews = {nullptr, nullptr, nullptr, nullptr, nullptr};
    if (auto* cell = qobject_cast<BasicInfoCell*>(tableView_->cellForRow({0, 0}))) {
        maritalField = cell->maritalStatusTextField;
        // An empty field counts as empty even if the record holds a value, so it then fails the
        // marital-status check.
        values.zfamst = maritalField->text();
    }
    if (auto* cell = qobject_cast<ContactInfoCell*>(tableView_->cellForRow({2, 0}))) {
        contactViews = {cell->emailTextView, cell->cityTextView, cell->addressTextView, cell->phoneTextView,
                        cell->sosnameTextView};
        values.city = cell->cityTextView->text();
        values.locat = cell->addressTextView->text();
        values.telephone = cell->phoneTextView->text();
        values.email = cell->emailTextView->text();
        values.zecontact = cell->sosnameTextView->text();
    }
    return values;
}

void EmployeeTableViewController::saveEdits() {
    // Saving needs the basic row at section 0 and the contact row at section 2. With another
    // layout, or with either row missing, the press does nothing and edit mode stays on.
    if (titleOf(0) != employee::basicTitle || titleOf(2) != employee::contactTitle ||
        numberOfRows(*tableView_, 0) == 0 || numberOfRows(*tableView_, 2) == 0)
        return;
    ui::TextField* maritalField = nullptr;
    QList<QWidget*> views;
    const ContactValues values = editedValues(maritalField, views);
    // Checks run in order and only the first failure is shown; a bad email and an empty city
    // together report just the email. A null control, from a row off screen, gives an alert that
    // focuses nothing.
    const struct {
        bool failed;
        QString message;
        QWidget* control;
    } checks[] = {
        {!isEmailAddress(values.email), QStringLiteral("你输入的不是邮箱格式，请重新输入"), views[0]},
        {values.zfamst.isEmpty(), QStringLiteral("婚姻状况不能为空"), maritalField},
        {values.city.isEmpty(), QStringLiteral("户口地址不能为空"), views[1]},
        {values.locat.isEmpty(), QStringLiteral("现住地址不能为空"), views[2]},
        {values.telephone.isEmpty(), QStringLiteral("手机号码不能为空"), views[3]},
        {values.zecontact.isEmpty(), QStringLiteral("紧急联络人不能为空"), views[4]},
    };
    for (const auto& check : checks) {
        if (check.failed) {
            showCheckAlert(check.message, check.control);
            return;
        }
    }
    // The lock stays until a reply arrives; both handlers release it first.
    setScreenLocked(true);
    saveContactInfo(
        jobnumber(), values.zfamst, values.city, values.locat, values.telephone, values.email,
        values.zecontact,
        [this](std::optional<qint64>, const std::optional<QString>& msg) {
            setScreenLocked(false);
            // Saved: the reload that follows shows what the server stored.
            editedData_.clear();
            showResultAlert(QString(), msg, QStringLiteral("确定"), [this] {
                loadEmployeeData();
                // Edit mode ends only after the user dismisses the result alert.
                leaveEditMode(true);
            });
        },
        [this](qint64 code, const QString& message) {
            setScreenLocked(false);
            // Code 9 gets the signed-in-elsewhere alert instead of the server's message.
            if (code == 9)
                showSignedInElsewhereAlert(this);
            else
                showResultAlert(QString(), message, QStringLiteral("确认"));
        },
        this);
}

void EmployeeTableViewController::showCheckAlert(const QString& message, QWidget* control) {
    auto* alert = new ui::Alert(QStringLiteral("提示"), message);
    // The control may be deleted while the alert is up, so it is held by QPointer; a null or
    // non-text control gets no focus.
    QPointer<QWidget> focus(control);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [focus] {
        if (auto* field = qobject_cast<ui::TextField*>(focus.data()))
            field->becomeFirstResponder();
        else if (auto* view = qobject_cast<ui::TextView*>(focus.data()))
            view->becomeFirstResponder();
    });
    alert->present(this);
}

void EmployeeTableViewController::showResultAlert(const QString& title, const std::optional<QString>& message,
                                                  const QString& button, std::function<void()> then) {
    // An absent message shows as empty text.
    auto* alert = new ui::Alert(title, message.value_or(QString()));
    alert->addAction(button, ui::Alert::ActionStyle::Default, std::move(then));
    alert->present(this);
}

// Replaces any earlier dialog, then adds fields in a fixed order: relationship 0, fanam 1, favor
// 2, gender 3, fgbdt 4, ztitle 5, zsevorg 6, zalive 7, znotes 8. optionPicked and
// confirmFamilyMember reach the fields by these positions.
void EmployeeTableViewController::showFamilyMemberDialog(const std::optional<Subproject>& member) {
    if (familyDialog_)
        familyDialog_->deleteLater();
    auto* dialog = new ui::Alert(QStringLiteral("新增家庭成员/社会关系"));
    // The dialog is kept after it closes, so confirmFamilyMember can still read its fields and
    // present it again after a failed check.
    dialog->setKeptWhenClosed(true);
    familyDialog_ = dialog;
    const Subproject shown = member.value_or(Subproject{});
    const auto toolbar = [this] {
        return new PickerToolbar([this] { cancelPicker(); }, [this] { donePicker1(); });
    };
    // Its reference captures are used only while this function runs; the picker's own callback
    // captures this and the tag by value.
    const auto optionField = [&](const QString& placeholder, const std::optional<QString>& value, int tag,
                                 const QStringList& options) {
        auto* picker = new ui::PickerWheel;
        picker->setTag(tag);
        picker->setItems(options);
        // A stored value that is not among the options leaves the wheel on its default row, while
        // the field still shows the stored text.
        if (value && options.contains(*value))
            picker->selectRow(int(options.indexOf(*value)), false);
        picker->setOnSelect([this, tag](int row) { optionPicked(tag, row); });
        ui::TextField* field = dialog->addTextField(placeholder, value.value_or(QString()));
        field->setFilledByPicker(true);
        field->setInputView(picker);
        field->setInputAccessoryView(toolbar());
        return field;
    };
    ui::TextField* relationship =
        optionField(QStringLiteral("家庭成员关系"), shown.famsa, kRelationshipTag, relationships);
    // An existing member's relationship is locked because confirmFamilyMember sends the old famsa,
    // fanam, favor and gender along with the new values.
    relationship->setUserInteractionEnabled(!member);
    dialog->addTextField(QStringLiteral("姓        氏"), shown.fanam.value_or(QString()));
    dialog->addTextField(QStringLiteral("名        字"), shown.favor.value_or(QString()));
    optionField(QStringLiteral("性       别"), shown.gender, kGenderTag, genders);
    auto* datePicker = new ui::DateWheel(ui::DateWheel::Mode::YearMonthDay);
    // An empty or unparsable fgbdt gives an invalid date, and the wheel then starts at the current
    // time in the RunLoop time zone; "1980/05/01" starts it at midnight on that day.
    const QDate birth = QDate::fromString(shown.fgbdt.value_or(QString()), kDateFormat);
    datePicker->setDateTime(birth.isValid() ? QDateTime(birth, QTime(0, 0), ui::RunLoop::timeZone())
                                            : ui::RunLoop::now().toTimeZone(ui::RunLoop::timeZone()));
    ui::TextField* birthField =
        dialog->addTextField(QStringLiteral("出生日期"), shown.fgbdt.value_or(QString()));
    birthField->setFilledByPicker(true);
    birthField->setInputView(datePicker);
    birthField->setInputAccessoryView(toolbar());
    datePicker->setOnChange(
        [birthField, datePicker] { birthField->setText(datePicker->dateTime().toString(kDateFormat)); });
    dialog->addTextField(QStringLiteral("称        谓"), shown.ztitle.value_or(QString()));
    dialog->addTextField(QStringLiteral("服务单位"), shown.zsevorg.value_or(QString()));
    optionField(QStringLiteral("存        殁"), shown.zalive, kAliveTag, aliveStatus);
    dialog->addTextField(QStringLiteral("联系方式"), shown.znotes.value_or(QString()));
    dialog->addAction(QStringLiteral("确认"), ui::Alert::ActionStyle::Default,
                      [this, member] { confirmFamilyMember(member); });
    dialog->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    dialog->present(this);
}

void EmployeeTableViewController::optionPicked(int tag, int row) {
    // Wheel callbacks can fire after the dialog is closed or replaced; they are ignored then.
    if (!familyDialog_ || !familyDialog_->isShowing())
        return;
    const QList<ui::TextField*> fields = familyDialog_->textFields();
    // Positions follow the field order built in showFamilyMemberDialog; QStringList::value gives
    // an empty string for a row outside the list.
    if (tag == kRelationshipTag)
        fields[0]->setText(relationships.value(row));
    else if (tag == kGenderTag)
        fields[3]->setText(genders.value(row));
    else if (tag == kAliveTag)
        fields[7]->setText(aliveStatus.value(row));
}

// Writes the wheel value of the field being edited into that field and closes its input; only the
// first editing field is handled. A negative selected row is clamped to 0, so an untouched gender
// wheel reporting -1 writes 男.
void EmployeeTableViewController::donePicker1() {
    if (!familyDialog_ || !familyDialog_->isShowing())
        return;
    for (ui::TextField* field : familyDialog_->textFields()) {
        if (!field->isEditing())
            continue;
        if (auto* wheel = qobject_cast<ui::PickerWheel*>(field->inputView())) {
            // Any tag other than relationship or gender falls through to the alive-status list.
            const QStringList& options = wheel->tag() == kRelationshipTag ? relationships
                                         : wheel->tag() == kGenderTag     ? genders
                                                                          : aliveStatus;
            field->setText(options.value(qMax(0, wheel->selectedRow())));
        } else if (auto* date = qobject_cast<ui::DateWheel*>(field->inputView())) {
            field->setText(date->dateTime().toString(kDateFormat));
        }
        field->resignFirstResponder(true);
        return;
    }
}

// Closes input on every field; text the wheel has already written stays.
void EmployeeTableViewController::cancelPicker() {
    if (!familyDialog_)
        return;
    for (ui::TextField* field : familyDialog_->textFields())
        field->resignFirstResponder(true);
}

// Reads all nine fields in dialog order; the first four (relationship, fanam, favor, gender) are
// required.
void EmployeeTableViewController::confirmFamilyMember(const std::optional<Subproject>& member) {
    if (!familyDialog_)
        return;
    QStringList texts;
    for (ui::TextField* field : familyDialog_->textFields())
        texts.append(field->text());
    if (texts[0].isEmpty() || texts[1].isEmpty() || texts[2].isEmpty() || texts[3].isEmpty()) {
        auto* alert =
            new ui::Alert(QStringLiteral("错误"), QStringLiteral("家庭成员关系、姓氏、名字和性别不能为空。"));
        // The error alert's button presents the kept dialog again, with the typed text, if that
        // dialog still exists.
        QPointer<ui::Alert> dialog = familyDialog_;
        alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [this, dialog] {
            if (dialog)
                dialog->present(this);
        });
        alert->present(this);
        return;
    }
    // For a new member the old values are empty strings.
    const Subproject old = member.value_or(Subproject{});
    // New values come from fields 0 to 8 in order, followed by the old famsa, fanam, favor and
    // gender.
    const FamilyMemberChange change{jobnumber(),
                                    texts[0],
                                    texts[1],
                                    texts[2],
                                    texts[3],
                                    texts[4],
                                    texts[5],
                                    texts[6],
                                    texts[7],
                                    texts[8],
                                    old.famsa.value_or(QString()),
                                    old.fanam.value_or(QString()),
                                    old.favor.value_or(QString()),
                                    old.gender.value_or(QString())};
    setScreenLocked(true);
    saveFamilyMember(
        change,
        [this](const FamilyinfoModify& reply) {
            setScreenLocked(false);
            // The record is reloaded only after the result alert is dismissed.
            showResultAlert(QString(), reply.msg, QStringLiteral("确定"), [this] { loadEmployeeData(); });
        },
        [this](qint64 code, const QString& message) {
            setScreenLocked(false);
            if (code == 9)
                showSignedInElsewhereAlert(this);
            else
                showResultAlert(QStringLiteral("提示"), message, QStringLiteral("确定"));
        },
        this);
}
