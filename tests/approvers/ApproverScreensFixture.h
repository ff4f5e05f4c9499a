/*
 * Shared fixture for the approver screen tests. Opener sits at the root of a navigation controller
 * in the window and implements the three picker delegate interfaces, appending each callback's
 * payload so that tests can count and inspect picks. SetUp points ui::Files at the per-test
 * documents folder before building the stack. The helpers push screens without animation, tap or
 * swipe table rows, read a cell's marks, and build directory replies for the fake server.
 */
#pragma once

#include "app/HomeFixture.h"

#include "approvers/AddressTableViewCell.h"
#include "approvers/PickerDelegates.h"
#include "core/AppConstants.h"
#include "support/Driver.h"
#include "ui/BusyIndicator.h"
#include "ui/Files.h"
#include "ui/Label.h"
#include "ui/TableTestSupport.h"
#include "ui/TableView.h"
#include "ui/TextView.h"

#include <QJsonArray>

// The screen that opens a picker and records what comes back.
class Opener : public ui::ViewController,
               public changyongDelegate,
               public changyongagentDelegate,
               public myAgentKYPDelegate {
public:
    // One entry per callback, so repeated picks stay visible.
    QList<QStringList> reviewers;
    QList<QStringList> agents;
    QList<QPair<QString, QString>> delegates;

    void didPickChangyong(const QStringList& names) override { reviewers.append(names); }
    void didPickChangyongagent(const QStringList& agent) override { agents.append(agent); }
    void didPickAgents(const QString& names, const QString& typeflag) override {
        delegates.append({names, typeflag});
    }
};

// A signed-in user, the main scenes, and an opener at the bottom of a navigation stack.
class ApproverScreensFixture : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        ui::Files::setDocumentsPath(home.documentsDir());
        opener = new Opener;
        navigation = new ui::NavigationController(opener);
        window->setRootViewController(navigation);
        settle();
    }
    void TearDown() override {
        // Resets the documents path only after the base teardown has run.
        HomeFixture::TearDown();
        ui::Files::setDocumentsPath({});
    }

    // Pushes without animation and settles, so the screen is laid out when returned.
    template <class T> T* push(T* screen) {
        navigation->push(screen, false);
        settle();
        return screen;
    }
    ui::ViewController* top() const { return navigation->topViewController(); }

    // A finger on a row, after scrolling it into view.
    void tapRow(ui::TableView* table, const ui::IndexPath& path) {
        // Scrolling the row to the top first makes cellForRow return a live cell; the assertion
        // fails if there is none to tap.
        table->scrollToRow(path, ui::TableView::ScrollPosition::Top);
        table->layoutIfNeeded();
        ASSERT_TRUE(driver.tap(table->cellForRow(path)));
        settle();
    }
    void swipeRow(ui::TableView* table, const ui::IndexPath& path) {
        table->layoutIfNeeded();
        const QPoint centre = tabletest::rowCentre(*table, path);
        // A leftward horizontal drag of 120 points from the row's centre.
        tabletest::drag(*table, centre, centre - QPoint(120, 0));
        settle();
    }
    static AddressTableViewCell* cellAt(ui::TableView* table, const ui::IndexPath& path) {
        table->layoutIfNeeded();
        return qobject_cast<AddressTableViewCell*>(table->cellForRow(path));
    }
    static QString markOf(ui::TableView* table, const ui::IndexPath& path) {
        AddressTableViewCell* cell = cellAt(table, path);
        // Joins the cell's two image model strings; "?" means no AddressTableViewCell exists at
        // that path.
        return cell ? cell->addressimageModel + cell->changyongimageModel : QStringLiteral("?");
    }

    // A null name or number leaves its key out, while an empty string is sent as an empty value;
    // so the empty-name person has a username key and the last person has no jobnumber.
    static QJsonObject person(const QString& name, const QString& number, const QString& company = "华东制造",
                              const QString& dept = "总装一厂") {
        QJsonObject p{{"ou1", company}, {"ou2", dept}};
        if (!name.isNull())
            p.insert("username", name);
        if (!number.isNull())
            p.insert("jobnumber", number);
        return p;
    }
    static QJsonObject staffReply(const QJsonArray& people) {
        return {{"code", 1}, {"msg", "查询成功"}, {"checkitems", people}};
    }
    // A small directory: two groups and people the pickers cannot take.
    static QJsonArray smallStaff() {
        // Two companies, plus an empty name and a missing job number.
        return {person("张伟", "A10023"),
                person("王建国", "A10002"),
                person("赵敏", "A10003", "华南电子", "厂长室"),
                person("David Chen", "B1"),
                person("", "B2"),
                person("无工号", QString())};
    }

    bool busy(QWidget* screen) const { return ui::BusyIndicator::isShowing(screen); }

    test::Driver driver{nullptr};
    Opener* opener = nullptr;
    ui::NavigationController* navigation = nullptr;
};
