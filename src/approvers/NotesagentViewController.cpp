/*
 * Screen for viewing and saving one user's Notes delegate settings, company by company. On load it
 * fetches the company list and the settings for the user's own company. The three delegate kinds
 * share one row layout described by kinds_, whose member pointers tie each kind's rows to
 * CheckItem fields. Values live in the cells themselves: showAgentSettings fills them, the agent
 * and date pickers overwrite them, and saveAgentSettings reads them back into the fifteen save
 * texts. Picking another company reloads its settings, and only the latest settings request is
 * applied.
 */
#include "approvers/NotesagentViewController.h"

#include "approvers/AgentKYPViewController.h"
#include "core/AppConstants.h"
#include "core/SharedScreens.h"
#include "core/ToastHelpers.h"
#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "formkit/LabelPerRow.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/SwitchRow.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/Dates.h"
#include "ui/Hairline.h"
#include "ui/ImageBackButton.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/OptionPicker.h"
#include "ui/RunLoop.h"
#include "ui/Storyboard.h"
#include "ui/Style.h"
#include "ui/Switch.h"
#include "ui/TableView.h"

#include <algorithm>

#include <QEvent>

namespace {

// Dates are shown and sent in this form; datePicked turns the picker's dashes into slashes to
// match, so yyyy-MM-dd text becomes yyyy/MM/dd.
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
// Sent as the company, in place of the shown one, when the sync-all switch is on.
const QString kAllCompanies = QStringLiteral("all");

// The thin frame around the company name, 120 points in from each side of its cell.
class CompanyFrame : public QWidget {
public:
    explicit CompanyFrame(QWidget* cell) : QWidget(cell) {
        // Mouse events pass through so a tap on the framed area still reaches the cell and opens
        // the company picker.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setStyleSheet(QStringLiteral("border: 0.5px solid %1; border-radius: 5px;")
                          .arg(ui::Style::systemGray().name()));
        setAttribute(Qt::WA_StyledBackground);
        cell->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the cell's own resizes matter; returning false lets the cell handle every event as
        // usual.
        if (watched == parent() && event->type() == QEvent::Resize)
            follow();
        return false;
    }

private:
    void follow() {
        const QWidget* cell = parentWidget();
        // Width is the cell's width less 240, floored at 0. A 375-wide cell gives a frame 135 wide
        // starting at x 120, and a cell narrower than 240 gets zero width. raise keeps the frame
        // above its sibling widgets.
        setGeometry(120, 0, std::max(0, cell->width() - 240), cell->height());
        raise();
    }
};

QColor footerBackground() {
    return ui::Style::backgroundGrayColor();
}

} // namespace

NotesagentViewController::NotesagentViewController(QWidget* parent) : ui::ViewController(parent) {
    setObjectName(QStringLiteral("NotesagentViewController"));
    makeRows();
}

NotesagentViewController::~NotesagentViewController() {
    delete tableView_; // lets go of the rows' cells first
}

formkit::FormMaker* NotesagentViewController::maker() {
    // The table and form maker are created on the first call only. tableView_ stays null until
    // then, so buildForm calls maker() before it touches tableView_.
    if (!maker_) {
        // Grouped: the button footers scroll with the rows instead of floating over the last ones.
        tableView_ = new ui::TableView(ui::TableView::Style::Grouped, this);
        tableView_->setObjectName(QStringLiteral("tableView"));
        tableView_->setBackgroundColor(Qt::white);
        fillSafeArea(tableView_);
        maker_ = new formkit::FormMaker(tableView_, this);
    }
    return maker_;
}

void NotesagentViewController::makeRows() {
    using formkit::LabelPerRow;
    using formkit::LabelTitleRow;
    using formkit::SwitchRow;
    // Fills one Kind with its heading, the typeflag given to the agent picker, the two flags
    // naming its begin and end date slots, and pointers to the CheckItem fields it shows.
    const auto kind = [](const QString& heading, const QString& typeflag, const QString& beginFlag,
                         const QString& endFlag, QString CheckItem::*agents, QString CheckItem::*begin,
                         QString CheckItem::*end, QString CheckItem::*on) {
        Kind k;
        k.heading = heading;
        k.typeflag = typeflag;
        k.beginFlag = beginFlag;
        k.endFlag = endFlag;
        k.agentsField = agents;
        k.beginField = begin;
        k.endField = end;
        k.switchField = on;
        return k;
    };
    // Order matters: saveAgentSettings maps indices 0, 1 and 2 to the m…, pub… and sub… save
    // texts. The flag pairs must also match the cases in pickedDateFor.
    kinds_ = {kind(QStringLiteral("一般代理人"), "1", "01", "02", &CheckItem::magent, &CheckItem::msdate,
                   &CheckItem::medate, &CheckItem::magtswitch),
              kind(QStringLiteral("公文代理人"), "2", "03", "04", &CheckItem::agentname, &CheckItem::pubsdate,
                   &CheckItem::pubedate, &CheckItem::agentstart),
              kind(QStringLiteral("签呈代理人"), "3", "05", "06", &CheckItem::submitagent,
                   &CheckItem::subagsdate, &CheckItem::subagedate, &CheckItem::subagtswitch)};
    companyNameRow = std::make_shared<LabelTitleRow>();
    // Each kind gets its own five rows, so buildForm can list them one kind after another.
    for (Kind& kind : kinds_) {
        kind.headingRow = std::make_shared<LabelTitleRow>();
        kind.headingRow->title = kind.heading;
        kind.agentsRow = std::make_shared<LabelPerRow>();
        kind.agentsRow->title = QStringLiteral("代  理  人");
        kind.beginRow = std::make_shared<LabelPerRow>();
        kind.beginRow->title = QStringLiteral("开始日期");
        kind.endRow = std::make_shared<LabelPerRow>();
        kind.endRow->title = QStringLiteral("结束日期");
        kind.toggleRow = std::make_shared<SwitchRow>();
        kind.toggleRow->title = QStringLiteral("启        用");
    }
    alltoggleRow = std::make_shared<SwitchRow>();
    alltoggleRow->title = QStringLiteral("同步所有公司");
    blankRow_ = std::make_shared<formkit::LabelRow>();
    blankRow_->title = QString();
    blankRow_->subTitle = QString();
    saveallRow = std::make_shared<formkit::ButtonFooter>();
    saveRow = std::make_shared<formkit::ButtonFooter>();
}

void NotesagentViewController::viewDidLoad() {
    setTitle(QStringLiteral("Notes代理人"));
    // Both requests go out together. The settings request uses the user's own company before any
    // company has been picked.
    loadCompanies();
    loadSettings(User::shared().ou1().value_or(QString()));
    navigationItem()->setBackTitle(QStringLiteral("返回"));
    ui::setImageBackButton(this);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    styleRows();
    // The rows get their cell setup in styleRows before buildForm adds them and reloads the table.
    buildForm();
}

void NotesagentViewController::styleRows() {
    // Draws a light gray line along a cell's bottom edge with no insets, dividing it from the next
    // row.
    const auto bottomLine = [](QWidget* cell) {
        ui::Hairline::addBottom(cell, ui::Style::lightGray(), 0, 0);
    };
    companyNameRow->configureCell([](formkit::LabelTitleCell* cell) {
        cell->titleLabel->setFont(ui::Style::boldSystemFont(22));
        cell->titleLabel->setAlignment(Qt::AlignHCenter);
        cell->titleLabel->setTextColor(ui::Style::systemBlue());
        new CompanyFrame(cell);
    });
    companyNameRow->onSelected([this](formkit::RowMaker&) { showCompanyPicker(); });
    for (int i = 0; i < int(kinds_.size()); ++i) {
        Kind& kind = kinds_[i];
        kind.headingRow->configureCell([&](formkit::LabelTitleCell* cell) {
            cell->titleLabel->setFont(ui::Style::boldSystemFont(20));
            cell->titleLabel->setAlignment(Qt::AlignHCenter);
            cell->titleLabel->setTextColor(ui::Style::systemBlue());
            cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
            bottomLine(cell);
        });
        for (const auto& row : {kind.agentsRow, kind.beginRow, kind.endRow})
            row->configureCell([&](formkit::LabelPerCell* cell) {
                cell->setAccessory(ui::TableViewCell::Accessory::DisclosureIndicator);
                bottomLine(cell);
            });
        kind.toggleRow->configureCell([&](formkit::SwitchCell* cell) { bottomLine(cell); });
        // The handlers capture the index rather than the Kind, so each tap looks up kinds_ when it
        // happens.
        kind.agentsRow->onSelected([this, i](formkit::RowMaker&) { pickAgents(i); });
        kind.beginRow->onSelected([this, i](formkit::RowMaker&) { pickBeginDate(i); });
        kind.endRow->onSelected([this, i](formkit::RowMaker&) { pickEndDate(i); });
    }
    alltoggleRow->configureCell([&](formkit::SwitchCell* cell) { bottomLine(cell); });
    blankRow_->configureCell(
        [](formkit::LabelCell* cell) { cell->setSelectionStyle(ui::TableViewCell::SelectionStyle::None); });

    // Both footers share one look and differ only in their button title.
    const auto styleFooter = [](const std::shared_ptr<formkit::ButtonFooter>& footer, const QString& title) {
        footer->configure([&](formkit::ButtonFooterView* view) {
            view->setBackColor(footerBackground());
            view->button->setTitle(title);
            view->button->setBackgroundColor(ui::Style::buttonBlueColor());
        });
    };
    // This footer's button only blanks the three agent texts on screen; nothing is sent until the
    // save footer's confirm.
    styleFooter(saveallRow, QStringLiteral("清除代理人"));
    styleFooter(saveRow, QStringLiteral("保存"));
    saveallRow->buttonClick = [this] { clearAgents(); };
    saveRow->buttonClick = [this] { checkAndConfirmSave(); };
}

void NotesagentViewController::buildForm() {
    // The first section holds the company row, then five rows per kind in kinds_ order, then the
    // sync switch and the blank row: 1 + 15 + 2 = 18 rows. The save button sits alone as the
    // footer of an empty second section.
    QList<formkit::RowMakerPtr> rows{companyNameRow};
    for (const Kind& kind : kinds_)
        rows << kind.headingRow << kind.agentsRow << kind.beginRow << kind.endRow << kind.toggleRow;
    rows << alltoggleRow << blankRow_;
    auto first = formkit::SectionMaker::make(rows);
    first->setFooterViewMaker(saveallRow);
    auto second = formkit::SectionMaker::make();
    second->setFooterViewMaker(saveRow);
    maker()->appendSections({first, second});
    tableView_->reloadData();
}

// ---- Values in the cells ---------------------------------------------------------------------

QString NotesagentViewController::valueOf(const std::shared_ptr<formkit::LabelPerRow>& row) {
    // The text on screen is the value itself; only dates also keep a copy, in the slots returned
    // by pickedDateFor.
    return row->cell()->subTitleLabel->text();
}

void NotesagentViewController::setValue(const std::shared_ptr<formkit::LabelPerRow>& row,
                                        const QString& text) {
    row->cell()->subTitleLabel->setText(text);
}

QString NotesagentViewController::company() const {
    // The company is whatever the title shows, as set by showAgentSettings and companyPicked.
    return companyNameRow->cell()->titleLabel->text();
}
QString NotesagentViewController::agentsText(int kind) const {
    return valueOf(kinds_.at(kind).agentsRow);
}
QString NotesagentViewController::beginText(int kind) const {
    return valueOf(kinds_.at(kind).beginRow);
}
QString NotesagentViewController::endText(int kind) const {
    return valueOf(kinds_.at(kind).endRow);
}
bool NotesagentViewController::isOn(int kind) const {
    // Reads the switch in the cell, so the result reflects what the user last flipped.
    return kinds_.at(kind).toggleRow->cell()->switchButton->isOn();
}

// ---- Loading ---------------------------------------------------------------------------------

void NotesagentViewController::loadCompanies() {
    showToastActivity(this);
    // The QPointer turns a reply that arrives after the screen is gone into a no-op.
    QPointer<NotesagentViewController> self(this);
    requestCheckDLRCompany(
        [self](const QueryCompany& record) {
            if (self)
                self->companiesLoaded(record);
        },
        [self](qint64, const QString& message) {
            if (self)
                self->loadFailed(message);
        },
        this);
}

void NotesagentViewController::loadSettings(const QString& company) {
    showToastActivity(this);
    const User& user = User::shared();
    // Each call takes a new token, and a reply whose token is no longer the latest is dropped. If
    // requests 1 and 2 are both out and reply 1 arrives last, it is ignored, so quick company
    // changes show only the last company's settings.
    const quint64 token = settingsRequests_.next();
    QPointer<NotesagentViewController> self(this);
    requestCheckDLRForApplyMan(
        {user.username().value_or(QString()), company, user.ou1().value_or(QString())},
        [self, token, company](const CheckDLRForApplyManResponse& record) {
            if (self && self->settingsRequests_.isLatest(token))
                self->agentSettingsLoaded(record, company);
        },
        [self, token](qint64, const QString& message) {
            if (self && self->settingsRequests_.isLatest(token))
                self->loadFailed(message);
        },
        this);
}

void NotesagentViewController::companiesLoaded(const QueryCompany& record) {
    hideToastActivity(this);
    // Any code other than 1 closes the screen once the alert is confirmed, and the company list is
    // not kept.
    if (record.code != 1) {
        closeWithAlert(QStringLiteral("未获取到您您的公司信息,请重新登录或咨询资讯处!"));
        return;
    }
    queryCompanyModel = record;
}

void NotesagentViewController::agentSettingsLoaded(const CheckDLRForApplyManResponse& record,
                                                   const QString& company) {
    if (record.code != 1) {
        closeWithAlert(QStringLiteral("个人资料获取失败,请重新登录或咨询资讯处!"));
        return;
    }
    hideToastActivity(this);
    // The record is stored first because showAgentSettings reads the settings from it, not from an
    // argument.
    CheckDLRForApplyManResponseModel = record;
    showAgentSettings(company);
}

void NotesagentViewController::loadFailed(const QString& message) {
    hideToastActivity(this);
    closeWithAlert(message);
}

void NotesagentViewController::closeWithAlert(const QString& message) {
    auto* alert = new ui::Alert(QStringLiteral("提示"), message);
    QPointer<NotesagentViewController> self(this);
    // The alert's only action closes the screen, so each load failure ends the visit once it is
    // acknowledged.
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [self] {
        if (self)
            self->closeScreen(true);
    });
    alert->present(this);
}

void NotesagentViewController::showAgentSettings(const QString& company) {
    companyNameRow->cell()->titleLabel->setText(company);
    // Only the first check item is shown. With no stored reply or no items, a default CheckItem is
    // used, which empties every cell and turns every switch off.
    const bool stored =
        CheckDLRForApplyManResponseModel && !CheckDLRForApplyManResponseModel->checkitems.isEmpty();
    const CheckItem item = stored ? CheckDLRForApplyManResponseModel->checkitems.first() : CheckItem{};
    for (const Kind& kind : kinds_) {
        setValue(kind.agentsRow, item.*kind.agentsField);
        setValue(kind.beginRow, item.*kind.beginField);
        setValue(kind.endRow, item.*kind.endField);
        // A switch is on only for the exact text "1", and the row's isOn is kept equal to the
        // cell's switch.
        kind.toggleRow->cell()->switchButton->setOn(item.*kind.switchField == QStringLiteral("1"));
        kind.toggleRow->isOn = kind.toggleRow->cell()->switchButton->isOn();
    }
}

// ---- Company and agents ----------------------------------------------------------------------

void NotesagentViewController::showCompanyPicker() {
    auto* picker = new ui::OptionPicker(this);
    picker->setTitle(QStringLiteral("选择公司"));
    // Until the companies reply has been stored, the picker has no options.
    picker->setOptions(queryCompanyModel ? queryCompanyModel->companies : QStringList());
    picker->selectRows({0});
    picker->setAutoSelect(true);
    QPointer<NotesagentViewController> self(this);
    picker->setOnResult([self](const QList<ui::PickedOption>& picked) {
        // Only the first picked option counts, and companyPicked ignores a missing value.
        if (self && !picked.isEmpty())
            self->companyPicked(picked.first().value);
    });
    picker->showSheet();
}

void NotesagentViewController::companyPicked(const std::optional<QString>& company) {
    if (!company)
        return;
    // The title changes at once, before the new settings arrive; the reply then sets it again.
    companyNameRow->cell()->titleLabel->setText(*company);
    loadSettings(*company);
}

void NotesagentViewController::pickAgents(int kind) {
    ui::NavigationController* navigation = navigationController();
    auto* picker =
        mainStoryboard().instantiateAs<AgentKYPViewController>(QStringLiteral("AgentKYPViewController"));
    // Both the storyboard screen and a navigation controller are needed. A picker that cannot be
    // pushed is deleted, so it is not left behind.
    if (!picker)
        return;
    if (!navigation) {
        delete picker;
        return;
    }
    picker->delegate = this;
    picker->pageflagc = QStringLiteral("1");
    // The typeflag comes back with the names, which is how didPickAgents finds the kind to fill.
    picker->typeflag = kinds_.at(kind).typeflag;
    navigation->push(picker, true);
}

void NotesagentViewController::didPickAgents(const QString& names, const QString& typeflag) {
    // Each kind with a matching typeflag gets the names, and an unknown typeflag changes nothing.
    for (const Kind& kind : kinds_)
        if (kind.typeflag == typeflag)
            setValue(kind.agentsRow, names);
}

void NotesagentViewController::clearAgents() {
    for (const Kind& kind : kinds_)
        setValue(kind.agentsRow, QString());
}

// ---- Dates -----------------------------------------------------------------------------------

QDate NotesagentViewController::dateFromText(const QString& text) {
    return ui::dates::parseDate(text, kDateFormat);
}

// Maps each of the six flags to the slot holding the date picked on this visit; any other flag
// gives nullptr. The slots are written only by datePicked, never from loaded settings.
QString* NotesagentViewController::pickedDateFor(const QString& which) {
    if (which == "01")
        return &startdate;
    if (which == "02")
        return &enddate;
    if (which == "03")
        return &gstartdate;
    if (which == "04")
        return &genddate;
    if (which == "05")
        return &qstartdate;
    if (which == "06")
        return &qenddate;
    return nullptr;
}

std::shared_ptr<formkit::LabelPerRow> NotesagentViewController::rowForFlag(const QString& which) const {
    // Searches the begin and end flags of every kind; with no match the result is nullptr, and
    // datePicked then writes no cell.
    for (const Kind& kind : kinds_) {
        if (kind.beginFlag == which)
            return kind.beginRow;
        if (kind.endFlag == which)
            return kind.endRow;
    }
    return nullptr;
}

void NotesagentViewController::pickBeginDate(int kind) {
    // flag is shared state: showDatePicker reads it to preselect a date, and datePicked reads it
    // again when the result arrives.
    flag = kinds_.at(kind).beginFlag;
    const QDate today = ui::RunLoop::now().date();
    // The range is built from today's year and month, running from a year back to a year and a
    // month ahead as passed to make.
    showDatePicker(ui::dates::make(today.year() - 1, today.month()),
                   ui::dates::make(today.year() + 1, today.month() + 1, 0));
}

void NotesagentViewController::pickEndDate(int kind) {
    flag = kinds_.at(kind).endFlag;
    // Each kind's end is bounded by the begin date picked for that kind on this visit.
    const QDate begin = dateFromText(*pickedDateFor(kinds_.at(kind).beginFlag));
    if (!begin.isValid()) {
        const QDate today = ui::RunLoop::now().date();
        showDatePicker(ui::dates::make(today.year() - 1, today.month()),
                       ui::dates::make(today.year() + 1, today.month() + 1, 0));
        return;
    }
    // When there is a begin date, the end cannot come before that day and may run up to a year
    // past it.
    showDatePicker(ui::dates::startOfDay(begin), ui::dates::make(begin.year() + 1, begin.month() + 1, 0));
}

void NotesagentViewController::showDatePicker(const QDateTime& earliest, const QDateTime& latest) {
    auto* picker = new ui::DatePicker(ui::DatePicker::Mode::YearMonthDay, this);
    picker->setMinimumDate(earliest);
    picker->setMaximumDate(latest);
    const QString* picked = pickedDateFor(flag);
    // A date already picked for this slot is preselected; otherwise the picker keeps its own
    // default.
    if (picked && !picked->isEmpty())
        picker->setSelectedValue(*picked);
    QPointer<NotesagentViewController> self(this);
    picker->setOnResult([self](const ui::DateComponents&, const QString& text) {
        if (self)
            self->datePicked(text);
    });
    picker->showSheet();
}

void NotesagentViewController::datePicked(const QString& text) {
    QString value = text;
    value.replace(QLatin1Char('-'), QLatin1Char('/'));
    // Both are updated: the slot bounds later end-date pickers, and the cell holds the value that
    // gets saved.
    if (QString* field = pickedDateFor(flag))
        *field = value;
    if (const auto row = rowForFlag(flag))
        setValue(row, value);
}

// ---- Saving ----------------------------------------------------------------------------------

void NotesagentViewController::checkAndConfirmSave() {
    // Only kinds whose switch is on are checked; a kind that is switched off is saved with
    // whatever dates it shows, empty or not.
    for (int i = 0; i < int(kinds_.size()); ++i) {
        if (!isOn(i))
            continue;
        const QString name = kinds_.at(i).heading;
        if (beginText(i).isEmpty()) {
            showToast(this, name + QStringLiteral("开始日期不可为空"));
            return;
        }
        if (endText(i).isEmpty()) {
            showToast(this, name + QStringLiteral("结束日期不可为空"));
            return;
        }
        const QDate begin = dateFromText(beginText(i));
        const QDate end = dateFromText(endText(i));
        // A date that does not read as "yyyy/MM/dd" cannot be put in order either.
        if (!begin.isValid() || !end.isValid() || end < begin) {
            showToast(this, name + QStringLiteral("开始日期大于结束日期，请重新挑选日期"));
            return;
        }
    }
    const bool all = alltoggleRow->cell()->switchButton->isOn();
    // The target is fixed when the alert opens and captured by the confirm action.
    const QString target = all ? kAllCompanies : company();
    auto* alert = new ui::Alert(all ? QStringLiteral("确定将所有公司的代理人都设定跟该公司的代理人一致 ?")
                                    : QStringLiteral("确定保存吗？"));
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    QPointer<NotesagentViewController> self(this);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [self, target] {
        if (self)
            self->saveAgentSettings(target);
    });
    alert->present(this);
}

void NotesagentViewController::setSaveEnabled(bool enabled) {
    // Disabled while a save is in flight so another tap cannot send a second request; the gray
    // background shows the state.
    ui::Button* button = saveRow->view()->button;
    button->setEnabled(enabled);
    button->setBackgroundColor(enabled ? ui::Style::buttonBlueColor() : ui::Style::lightGray());
}

void NotesagentViewController::saveAgentSettings(const QString& target) {
    setSaveEnabled(false);
    showToastActivity(this);
    const User& user = User::shared();
    // "1" or empty, matching the rule showAgentSettings uses to turn a switch on.
    const auto switchText = [this](int kind) { return isOn(kind) ? QStringLiteral("1") : QString(); };
    SetAgentParameters p;
    p.username = user.username().value_or(QString());
    p.usercompany = user.ou1().value_or(QString());
    p.company = target;
    // Indices 0 to 2 follow kinds_ order, so reordering kinds_ would send the values under the
    // wrong kind's keys.
    p.magent = agentsText(0);
    p.msdate = beginText(0);
    p.medate = endText(0);
    p.magtswitch = switchText(0);
    p.agentname = agentsText(1);
    p.pubsdate = beginText(1);
    p.pubedate = endText(1);
    p.agentstart = switchText(1);
    p.submitagent = agentsText(2);
    p.subagsdate = beginText(2);
    p.subagedate = endText(2);
    p.subagtswitch = switchText(2);
    QPointer<NotesagentViewController> self(this);
    requestNotessetDLR(
        p,
        [self](qint64, const QString& msg) {
            if (self)
                self->saveSucceeded(msg);
        },
        [self](qint64 code, const QString& message) {
            if (self)
                self->saveFailed(code, message);
        },
        this);
}

void NotesagentViewController::saveSucceeded(const QString& msg) {
    hideToastActivity(this);
    // After a success the save button stays disabled; confirming the alert closes the screen.
    auto* alert = new ui::Alert(QStringLiteral("保存成功"), msg);
    QPointer<NotesagentViewController> self(this);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [self] {
        if (self)
            self->closeScreen(true);
    });
    alert->present(this);
}

void NotesagentViewController::saveFailed(qint64 code, const QString& message) {
    hideToastActivity(this);
    setSaveEnabled(true);
    // The signed-in-elsewhere code gets its own alert instead of the server message. Every failure
    // re-enables save, so the user can try again.
    if (code == kSignedInElsewhereCode)
        showSignedInElsewhereAlert(this);
    else
        showToast(this, message);
}
