/*
 * Walks the approver screens end to end against an in-process demo server. The test logs in
 * through the storyboard login screen and fills the reviewer list from the address book by
 * initials search. It fills the agent list from the employee directory, checks that a form's
 * pickers hand back those people, and saves the Notes delegates. Each step relies on what earlier
 * steps saved, because the lists persist in the documents folder. The fixture clears the shared
 * user's sign-in fields and points the base URL at the demo server before the test.
 */
#include "app/HomeFixture.h"

#include "DemoServer.h"
#include "approvers/AllhremployeeViewController.h"
#include "approvers/ChangyongagentViewController.h"
#include "approvers/ChangyongfuheViewController.h"
#include "approvers/ContactViewController.h"
#include "approvers/NotesagentViewController.h"
#include "formkit/ButtonFooter.h"
#include "formkit/FormMaker.h"
#include "support/DemoServerThread.h"
#include "support/Driver.h"
#include "ui/Button.h"
#include "ui/Files.h"
#include "ui/SearchBar.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <thread>

namespace {

// A form's reviewer and agent buttons, reduced to what they hand over.
struct FormPicks : changyongDelegate, changyongagentDelegate {
    // Each callback overwrites the last pick rather than appending.
    QStringList reviewers;
    QStringList agent;
    void didPickChangyong(const QStringList& names) override { reviewers = names; }
    void didPickChangyongagent(const QStringList& nameAndCompany) override { agent = nameAndCompany; }
};

class ApproverWalkTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        ui::Files::setDocumentsPath(home.documentsDir());
        // Calls each setter through a pointer to member, clearing these fields so no sign-in state
        // from another test carries over.
        for (auto set : {&User::setMobile, &User::setToken, &User::setUsername, &User::setOu1})
            (User::shared().*set)(std::nullopt);
        // A positive port shows the demo server thread is listening before the base URL uses it.
        ASSERT_GT(demo.port, 0);
        setBaseURL(demo.apiBase());
    }
    void TearDown() override {
        HomeFixture::TearDown();
        ui::Files::setDocumentsPath({});
    }
    // Spins with the clock running, for up to ten seconds by default.
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
        return test::spinWithClock(done, timeoutMs);
    }
    // qobject_cast yields null when the top screen is another type, so the callers' ASSERT_NE
    // checks identify the screen.
    template <class T> T* topAs() const { return qobject_cast<T*>(settingsStack->topViewController()); }
    void tapRow(ui::TableView* table, const ui::IndexPath& path) {
        table->scrollToRow(path, ui::TableView::ScrollPosition::Top);
        table->layoutIfNeeded();
        ASSERT_TRUE(driver.tap(table->cellForRow(path)));
        settle();
        ui::RunLoop::advance(3); // past the repeat-tap guard
    }
    // Types into the search bar and taps the first result.
    void searchAndPick(AddressListViewController* book, const QString& text) {
        ui::SearchBar* search = book->searchBar();
        ASSERT_TRUE(driver.tap(search->textField()));
        // On a real display the focus, and with it the search's cancel button, comes a moment later.
        ASSERT_TRUE(test::Driver::waitFor([&] { return search->cancelButton()->isVisible(); }));
        // Clears what the last search left, key by key.
        ASSERT_TRUE(
            driver.type(search->textField(), QString(search->textField()->text().size(), QLatin1Char('\b'))));
        ASSERT_TRUE(driver.type(search->textField(), text));
        settle();
        // Fails here, with the query text, if the search matched no one.
        ASSERT_FALSE(book->searchDataSource().isEmpty()) << text.toStdString();
        // Picks the first result row.
        tapRow(book->tableView(), {0, 0});
        ASSERT_TRUE(driver.tap(search->cancelButton()));
        settle();
    }

    test::DemoServerThread demo;
    test::Driver driver;
    ui::NavigationController* settingsStack = nullptr;
};

TEST_F(ApproverWalkTest, PickReviewersAndAnAgentSearchByInitialsAndSetDelegates) {
    window->setRootViewController(ui::Storyboard::main().instantiate(QStringLiteral("LoginViewController")));
    settle();
    ASSERT_TRUE(driver.type(driver.byName<ui::TextField>(QStringLiteral("mobileTextFiled")),
                            QStringLiteral("zhangwei")));
    ASSERT_TRUE(driver.type(driver.byName<ui::TextField>(QStringLiteral("passwordTextFiled")),
                            QStringLiteral("Demo@2026")));
    ASSERT_TRUE(driver.tapStartsWork(driver.byName(QStringLiteral("submitButton"))));
    // The login screen presents the tab bar controller once sign-in succeeds.
    ASSERT_TRUE(waitUntil([&] {
        auto* login = window->rootViewController();
        return login && login->presentedViewController();
    }));
    auto* tabs = qobject_cast<ui::TabBarController*>(window->rootViewController()->presentedViewController());
    ASSERT_NE(tabs, nullptr);
    settle();
    settingsStack = stackOf(tabs, 2);
    ASSERT_TRUE(driver.tap(QStringLiteral("我的")));
    settle();

    // Settings: the frequently used reviewers, filled from the address book by initials.
    ASSERT_TRUE(driver.tap(QStringLiteral("常用复核人员")));
    settle(1);
    auto* reviewers = topAs<ChangyongfuheViewController>();
    ASSERT_NE(reviewers, nullptr);
    EXPECT_EQ(reviewers->pageflag, "2");
    ASSERT_TRUE(driver.tapStartsWork(reviewers->rightBarButton())); // "新增" opens the address book
    settle(1);
    auto* book = topAs<ContactViewController>();
    ASSERT_NE(book, nullptr);
    // Waits for an exact count rather than a non-empty list before searching.
    ASSERT_TRUE(waitUntil([&] { return book->addressSource().size() == 300; }));
    settle();
    driver.screenshot(QStringLiteral("approvers-walk-1-address-book"));
    searchAndPick(book, QStringLiteral("wjg")); // 王建国
    searchAndPick(book, QStringLiteral("zm"));  // 赵敏
    // Picks accumulate in the text view, comma-joined in pick order.
    EXPECT_EQ(book->textview()->text(), QStringLiteral("王建国,赵敏"));
    driver.screenshot(QStringLiteral("approvers-walk-2-picked"));
    ASSERT_TRUE(driver.tap(book->rightBarButton())); // "选择"
    settle(1);
    // Choosing pops back to the reviewer list, which now holds both picks.
    ASSERT_EQ(topAs<ChangyongfuheViewController>(), reviewers);
    EXPECT_EQ(reviewers->dataModel().changyongList.size(), 2);
    driver.screenshot(QStringLiteral("approvers-walk-3-reviewers"));
    settingsStack->pop(false);
    settle();

    // The frequently used agents, from the employee directory.
    ASSERT_TRUE(driver.tap(QStringLiteral("常用代理人员")));
    settle(1);
    auto* agents = topAs<ChangyongagentViewController>();
    ASSERT_NE(agents, nullptr);
    ASSERT_TRUE(driver.tapStartsWork(agents->rightBarButton())); // the employee directory
    settle(1);
    auto* directory = topAs<AllhremployeeViewController>();
    ASSERT_NE(directory, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !directory->addressSource().isEmpty(); }));
    searchAndPick(directory, QStringLiteral("刘洋"));
    ASSERT_TRUE(driver.tap(directory->rightBarButton()));
    settle(1);
    EXPECT_EQ(agents->dataModel().changyongList.size(), 1);
    settingsStack->pop(false);
    settle();

    // A form picks two reviewers and an agent from these lists.
    FormPicks form;
    auto* reviewerPicker = new ChangyongfuheViewController;
    reviewerPicker->changyongdelegate = &form;
    settingsStack->push(reviewerPicker, false);
    settle();
    // Taps the second row, then the first, so the handed-over list follows tap order, not list
    // order.
    tapRow(reviewerPicker->tableView(), {0, 1});
    tapRow(reviewerPicker->tableView(), {0, 0});
    ASSERT_TRUE(driver.tap(reviewerPicker->rightBarButton()));
    settle(1);
    EXPECT_EQ(form.reviewers, QStringList({"赵敏", "王建国"}));
    auto* agentPicker = new ChangyongagentViewController;
    agentPicker->changyongdelegate = &form;
    settingsStack->push(agentPicker, false);
    settle();
    tapRow(agentPicker->tableView(), {0, 0});
    // The agent picker hands over name and company on a single row tap, with no confirm button.
    EXPECT_EQ(form.agent, QStringList({"刘洋", "华东制造"}));

    // The Notes delegates, for a user with a Notes account.
    User::shared().setLevel(1);
    ASSERT_TRUE(driver.tap(QStringLiteral("Notes代理人")));
    settle(1);
    auto* delegates = topAs<NotesagentViewController>();
    ASSERT_NE(delegates, nullptr);
    // The delegate screen fills its fields only after its lookup reply arrives.
    ASSERT_TRUE(waitUntil([&] { return delegates->CheckDLRForApplyManResponseModel.has_value(); }));
    settle();
    EXPECT_EQ(delegates->company(), QStringLiteral("华东制造"));
    EXPECT_EQ(delegates->agentsText(0), QStringLiteral("刘洋"));
    driver.screenshot(QStringLiteral("approvers-walk-4-notes-delegates"));
    ui::TableView* settingsForm = delegates->maker()->tableView();
    settingsForm->layoutIfNeeded();
    // Scrolls to the bottom so the save button is on screen; std::max keeps the offset at zero
    // when the content is shorter than the viewport.
    settingsForm->setContentOffset(
        {0, std::max(0.0, settingsForm->contentSize().height() - settingsForm->viewport()->height())});
    settle();
    driver.screenshot(QStringLiteral("approvers-walk-5-notes-delegates-buttons"));
    ASSERT_TRUE(driver.tap(delegates->saveRow->view()->button));
    settle();
    // Confirming the alert starts the save; a success alert follows.
    ASSERT_TRUE(driver.tapAlertActionStartsWork(QStringLiteral("确定")));
    ASSERT_TRUE(
        waitUntil([&] { return driver.alert() && driver.alert()->title() == QStringLiteral("保存成功"); }));
    ASSERT_TRUE(driver.tapAlertAction(QStringLiteral("确定")));
    settle(1);
    // Dismissing the success alert leaves the delegate screen.
    EXPECT_NE(topAs<NotesagentViewController>(), delegates);
}

} // namespace
