#pragma once

#include "approvers/NotesagentModel.h"
#include "approvers/PickerDelegates.h"
#include "ui/Http.h"
#include "ui/ViewController.h"

#include <QDate>

#include <array>
#include <memory>
#include <optional>

namespace formkit {
class ButtonFooter;
class FormMaker;
class LabelPerRow;
class LabelRow;
class LabelTitleRow;
class SwitchRow;
} // namespace formkit
namespace ui {
class TableView;
}

// "Notes代理人": the signed-in user's Notes delegates for one company at a time, in three settings
// (general "一般代理人", official-document "公文代理人", petition "签呈代理人"), each with its agents,
// begin and end date and a switch, plus "同步所有公司" to save them for every company. The values
// live in the cells: loading writes them there and saving reads them back.
class NotesagentViewController : public ui::ViewController, public myAgentKYPDelegate {
    Q_OBJECT
public:
    explicit NotesagentViewController(QWidget* parent = nullptr);
    ~NotesagentViewController() override;

    // One delegate setting and its rows.
    struct Kind {
        QString heading;
        QString typeflag;
        QString beginFlag;
        QString endFlag;
        QString CheckItem::*agentsField = nullptr;
        QString CheckItem::*beginField = nullptr;
        QString CheckItem::*endField = nullptr;
        QString CheckItem::*switchField = nullptr;
        std::shared_ptr<formkit::LabelTitleRow> headingRow;
        std::shared_ptr<formkit::LabelPerRow> agentsRow;
        std::shared_ptr<formkit::LabelPerRow> beginRow;
        std::shared_ptr<formkit::LabelPerRow> endRow;
        std::shared_ptr<formkit::SwitchRow> toggleRow;
    };

    std::optional<QueryCompany> queryCompanyModel;
    std::optional<CheckDLRForApplyManResponse> CheckDLRForApplyManResponseModel;
    // Dates picked on this visit, "yyyy/MM/dd", by the date rows' flags "01" to "06".
    QString startdate, enddate, gstartdate, genddate, qstartdate, qenddate;
    QString flag = QStringLiteral("01");

    formkit::FormMaker* maker();
    const std::array<Kind, 3>& kinds() const { return kinds_; }
    std::shared_ptr<formkit::LabelTitleRow> companyNameRow;
    std::shared_ptr<formkit::SwitchRow> alltoggleRow;
    std::shared_ptr<formkit::ButtonFooter> saveallRow; // "清除代理人"
    std::shared_ptr<formkit::ButtonFooter> saveRow;    // "保存"

    // What the screen shows: the company, and per kind agents, begin, end and the switch.
    QString company() const;
    QString agentsText(int kind) const;
    QString beginText(int kind) const;
    QString endText(int kind) const;
    bool isOn(int kind) const;

    void didPickAgents(const QString& names, const QString& typeflag) override;
    void showAgentSettings(const QString& company);
    void showDatePicker(const QDateTime& earliest, const QDateTime& latest);
    static QDate dateFromText(const QString& text);
    void showCompanyPicker();

    // The taps of the rows and buttons.
    void pickAgents(int kind);
    void pickBeginDate(int kind);
    void pickEndDate(int kind);
    void clearAgents();
    void checkAndConfirmSave();

protected:
    void viewDidLoad() override;

private:
    void makeRows();
    void styleRows();
    void buildForm();
    void loadCompanies();
    void loadSettings(const QString& company);
    void companiesLoaded(const QueryCompany& record);
    void agentSettingsLoaded(const CheckDLRForApplyManResponse& record, const QString& company);
    void loadFailed(const QString& message);
    void closeWithAlert(const QString& message);
    void companyPicked(const std::optional<QString>& company);
    void datePicked(const QString& text);
    QString* pickedDateFor(const QString& flag);
    std::shared_ptr<formkit::LabelPerRow> rowForFlag(const QString& flag) const;
    void saveAgentSettings(const QString& company);
    void setSaveEnabled(bool enabled);
    void saveSucceeded(const QString& msg);
    void saveFailed(qint64 code, const QString& message);
    static QString valueOf(const std::shared_ptr<formkit::LabelPerRow>& row);
    static void setValue(const std::shared_ptr<formkit::LabelPerRow>& row, const QString& text);

    ui::TableView* tableView_ = nullptr;
    formkit::FormMaker* maker_ = nullptr;
    std::array<Kind, 3> kinds_;
    std::shared_ptr<formkit::LabelRow> blankRow_;
    ui::HttpSequence settingsRequests_;
};
