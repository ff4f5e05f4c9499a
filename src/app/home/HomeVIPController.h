#pragma once

#include "app/Version.h"
#include "app/home/HomeBaseViewController.h"
#include "app/home/HomeVipCategoriesCell.h"
#include "app/home/HomeVipViewModel.h"
#include "ui/TableView.h"

#include <QList>

#include <optional>

class HomeVipHeaderView;

// The home screen: the eight category tiles, then the first three headquarters announcements,
// company announcements and questionnaires, each list under a header with a refresh button.
// A tapped entry opens as a web page; its title shows the user's company.
class HomeVIPController : public HomeBaseViewController,
                          public ui::TableViewDataSource,
                          public ui::TableViewDelegate,
                          public HomeVipCategoriesCellDelegate {
    Q_OBJECT
public:
    static constexpr int listRows = 3;
    inline static const QString HomeVIPCellID = QStringLiteral("HomeVIPCell");
    inline static const QString HomeVipHeaderViewID = QStringLiteral("HomeVipHeaderView");
    inline static const QString HomeVipCategoriesCellID = QStringLiteral("HomeVipCategoriesCell");

    explicit HomeVIPController(QWidget* parent = nullptr);

    ui::TableView* tableView() const { return tableView_; }
    HomeVipViewModel* viewModel() const { return viewModel_; }
    const std::optional<QList<Version>>& versions() const { return versions_; }

    // The table's answers.
    int numberOfSections(ui::TableView&) override { return 4; }
    int numberOfRows(ui::TableView&, int section) override { return section == 0 ? 1 : listRows; }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& path) override;
    std::optional<double> heightForRow(ui::TableView&, const ui::IndexPath& path) override;
    std::optional<double> heightForHeader(ui::TableView&, int section) override;
    std::optional<double> heightForFooter(ui::TableView&, int section) override;
    QWidget* viewForHeader(ui::TableView& table, int section) override;
    QWidget* viewForFooter(ui::TableView&, int section) override;
    void didSelectRow(ui::TableView&, const ui::IndexPath& path) override { openListItem(path); }

    void openListItem(const ui::IndexPath& path);
    void refreshSection(int section);
    void openCategory(int index, const QString& url, const QString& title) override;
    void checkVersion();

    // The questionnaire's address with the user's name, company and unit appended, each value
    // percent-encoded.
    static QString questionnaireAddress(const QString& url1);
    // The title: the company, marked "(测试系统)" on the test server.
    static QString homeTitle();

protected:
    void viewDidLoad() override;

private:
    void push(ui::ViewController* screen);

    ui::TableView* tableView_;
    HomeVipViewModel* viewModel_;
    std::optional<QList<Version>> versions_;
    bool refreshing_[4] = {false, false, false, false};
    QList<QWidget*> footers_;
};
