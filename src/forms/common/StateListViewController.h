#pragma once

#include "core/ApiRequest.h"
#include "ui/TableViewDataSource.h"
#include "ui/TableViewDelegate.h"
#include "ui/ViewController.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace ui {
class Button;
class TableView;
} // namespace ui
class ReturnedFormVoiding;
class WorkflowListCell;

// One state list of a workflow: the user's forms in one state ("key" "1" in signing, "2" archived,
// "3" returned, "4" own), loaded with a pull-down, shown in fixed-height cards, opened read-only
// by a tap. The returned list also learns the form type's Notes database and server with a second
// request and voids a form through the one void request.
//
// Only the reply to the latest load applies. A failed load shows its message as a toast (code 9:
// the signed-in-elsewhere alert) and, by the workflow's policy, keeps or empties the rows.
class StateListViewController : public ui::ViewController,
                                public ui::TableViewDataSource,
                                public ui::TableViewDelegate {
    Q_OBJECT
public:
    enum class RefreshOn { ViewLoad, EveryAppearance };
    enum class OnFailure { KeepRows, EmptyRows };
    enum class VoidTargets { None, AfterEveryReply, AfterSuccess };

    struct Config {
        QString path; // the list request, e.g. "/notes2/checkQJForApplyMan"
        QString key;  // "1" … "4"
        QString cellIdentifier;
        std::function<WorkflowListCell*()> makeCell;
        double rowHeight = 92;
        RefreshOn refreshOn = RefreshOn::ViewLoad;
        OnFailure onFailure = OnFailure::EmptyRows;
        VoidTargets voidTargets = VoidTargets::None; // set for the returned lists
        // A resource with a JSON array of records shown from each load's start until its reply.
        QString preloadResource;
        // The list request carries the signed-in user's "mobile" itself (empty text when the user
        // has none), so the request layer never puts one in.
        bool sendsMobile = false;
        // The signed-in-elsewhere message of a void refused with code 9.
        QString voidSignedInElsewhere = QStringLiteral("账号在其他设备登陆，请重新登录！");
    };

    // A list of `path` with `key`: cards of `cellIdentifier` `rowHeight` high, loaded once when
    // the view loads and emptied or kept on a failure as `onFailure` says.
    static Config makeConfig(const QString& path, const QString& key, const QString& cellIdentifier,
                             std::function<WorkflowListCell*()> makeCell, double rowHeight,
                             OnFailure onFailure);

    explicit StateListViewController(Config config, QWidget* parent = nullptr);
    ~StateListViewController() override;

    ui::TableView* tableView() const { return tableView_; }
    const Config& config() const { return config_; }

    // Sends the list request; with `showRefreshing` the pull-down header shows the refreshing
    // state until the reply (a reload after a void shows none).
    void loadList(bool showRefreshing = true);

    // The returned list's void target and void flow; null in the other lists.
    ReturnedFormVoiding* voiding() const { return voiding_.get(); }

    // The confirmation and void request for the row the button's tag names.
    void zuofeibuttonWithSender(ui::Button* button);

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void resizeEvent(QResizeEvent* event) override;

    // What each workflow's record list supplies.
    virtual int recordCount() const = 0;
    virtual bool hasRecords() const = 0;
    // Takes the reply's records; false when "checkitems" is missing or does not convert.
    virtual bool takeRecords(const AppResponse& reply) = 0;
    virtual void emptyRecords() = 0;
    // Takes the records of a JSON array; false when it does not convert.
    virtual bool takePreloaded(const QJsonValue& records) = 0;
    virtual void configureCell(WorkflowListCell* cell, int row) = 0;
    // The form number of the row, empty when it has none or the row is gone.
    virtual QString frmnoAt(int row) const = 0;
    // The fill-in screen showing the row's record read-only.
    virtual ui::ViewController* detailScreen(int row) = 0;

private:
    int numberOfRows(ui::TableView&, int section) override;
    ui::TableViewCell* cellForRow(ui::TableView&, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath&) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override;

    void preload();
    void listLoaded(int load);
    void listFailed(int load, qint64 code, const QString& message);

    Config config_;
    ui::TableView* tableView_ = nullptr;
    QWidget* view1_ = nullptr;
    int latestLoad_ = 0;
    std::unique_ptr<ReturnedFormVoiding> voiding_;
};
