/*
 * Tests drive the ticket-booking form and its cost-centre picker against the fake server. They
 * cover the supervisor look-ups on opening, the order of the field checks, the submission body,
 * dates, read-only detail mode and how the reason options wrap at two window widths. The fixture
 * sets the user's position and stubs the direct-supervisor endpoint in SetUp. open pushes a form
 * and waits for both supervisor look-ups. fill then puts every checked row into a passing state,
 * so each case only has to change one thing. Request counts given to waitFor add up per path
 * within a test.
 */
#include "FormsFixture.h"

#include "formkit/ButtonFooter.h"
#include "formkit/CheckButtonRow.h"
#include "formkit/CheckGroupView.h"
#include "formkit/LabelRow.h"
#include "formkit/LabelTitleRow.h"
#include "formkit/RadioButtonRow.h"
#include "formkit/RadioGroupView.h"
#include "formkit/TextFieldButtonRow.h"
#include "formkit/TextViewRow.h"
#include "forms/ticket/CostcenterViewController.h"
#include "forms/ticket/DingpiaoSendViewController.h"
#include "forms/tripext/ChuchaiyanqiSendViewController.h"
#include "ui/Button.h"
#include "ui/DatePicker.h"
#include "ui/Dates.h"
#include "ui/ImageView.h"
#include "ui/TableView.h"
#include "ui/TextView.h"

#include <QJsonArray>
#include <QSet>
#include <QTest>

#include <functional>

namespace tickettest {

// Paths are passed through api() to key the fake server's replies and request counts.
const QString kCostCentres = QStringLiteral("/notesdp/getCostcenter");
const QString kDirect = QStringLiteral("/notesdp/getdeptapprove");
const QString kCreateTicket = QStringLiteral("/notesdp/notescreateDP");
// Used instead of kCreateTicket when the look-up reports the applicant as their own department
// manager.
const QString kCreateOwn = QStringLiteral("/notesdp/notescreatedwzgDP");

// What the picker handed back.
struct PickRecorder : costcengterDelegate {
    // Each pick is stored as value, a bar, then pageflag, so one comparison checks both arguments.
    QStringList picks;
    void didPickCostcenter(const QString& value, const QString& pageflag) override {
        picks.append(value + QLatin1Char('|') + pageflag);
    }
};

} // namespace tickettest

using namespace tickettest;

class TicketFormTest : public FormsFixture {
protected:
    // The position set here is expected back as both applytitle and position in the submitted
    // body.
    void SetUp() override {
        FormsFixture::SetUp();
        User::shared().setPosition(QStringLiteral("工艺工程师"));
        // Only 赵敏 is expected as the direct supervisor: the part before the slash is what the
        // checks later name.
        reply(kDirect, ok({{"bmzszg", QStringLiteral("赵敏/人力资源部")}}));
    }
    // A new form makes one direct-supervisor request and one department-manager request. Waiting
    // for both lets the checks see both supervisors.
    DingpiaoSendViewController* open() {
        auto* form = new DingpiaoSendViewController;
        push(form);
        waitFor(kDirect, 1);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        return form;
    }
    // Every row filled so that the checks pass for the applicant 张伟 (supervisor 王建国).
    static void fill(DingpiaoSendViewController* form) {
        form->didPickCostcenter(QStringLiteral("C1001 总装一厂管理课"), QStringLiteral("2"));
        form->begindateRow->subTitle = QStringLiteral("2026/03/20");
        form->enddateRow->subTitle = QStringLiteral("2026/03/23");
        form->routingextviewRow->text = QStringLiteral("上海-广州");
        form->didPickChangyong({QStringLiteral("李娜"), QStringLiteral("王建国")});
    }
    // The submit button sits inside the footer row's view rather than in the navigation bar.
    ui::Button* submitButton(DingpiaoSendViewController* form) {
        return form->cundangsongqianRow->view()->button;
    }
};

// The second centre has no "cbzx" key, which the last step relies on.
TEST_F(TicketFormTest, CostCentrePickerListsHandsBackAndEmptiesOnFailure) {
    const QJsonArray centres{QJsonObject{{"cbzx", QStringLiteral("C1001 总装一厂管理课")}},
                             QJsonObject{{"costcenter", QStringLiteral("C9")}}};
    reply(kCostCentres, listReply(centres));
    PickRecorder recorder;
    auto* picker = new CostcenterViewController;
    picker->costcengterDelegate = &recorder;
    picker->pageflag = QStringLiteral("2");
    push(picker);
    waitFor(kCostCentres, 1);
    const auto sent = server.lastRequest(api(kCostCentres));
    // These parameters come from the fixture's user profile, not from the picker.
    EXPECT_EQ(sent->param("costCenter"), QStringLiteral("C1020"));
    EXPECT_EQ(sent->param("OU1"), QStringLiteral("华东制造"));
    EXPECT_EQ(sent->param("empno"), QStringLiteral("A10023"));
    ASSERT_EQ(picker->tableView()->numberOfRows(0), 2);
    driver.screenshot(QStringLiteral("forms-ticket-costcentres"));

    // A failure after a success leaves no rows; code 9 shows only the alert.
    reply(kCostCentres, refused(0, QStringLiteral("服务器忙")));
    // Reloads directly, without going through the table's refresh control.
    picker->loadCostcenters();
    waitFor(kCostCentres, 2);
    EXPECT_EQ(picker->tableView()->numberOfRows(0), 0);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("服务器忙"));
    // Clearing the toasts lets the check below prove that code 9 adds no toast.
    test::Driver::clearToasts();
    reply(kCostCentres, refused(9, QStringLiteral("异地")));
    picker->loadCostcenters();
    waitFor(kCostCentres, 3);
    EXPECT_EQ(alertText(), QStringLiteral("异地登录提醒|账号在其他设备登录，请重新登录！"));
    EXPECT_TRUE(test::Driver::toasts().isEmpty());
    // The alert is closed so the later tap reaches the table.
    alert()->dismiss();

    // The entry without "cbzx" hands back empty text; the picker closes.
    reply(kCostCentres, listReply(centres));
    picker->loadCostcenters();
    waitFor(kCostCentres, 4);
    picker->tableView()->layoutIfNeeded();
    // Row 1 is the entry with only "costcenter". It hands back empty text with pageflag "2",
    // recorded as "|2".
    ASSERT_TRUE(driver.tap(picker->tableView()->cellForRow({0, 1})));
    settle(1);
    EXPECT_EQ(recorder.picks, QStringList{QStringLiteral("|2")});
    EXPECT_NE(stack->topViewController(), picker);
}

// 成本中心 and 前次单号 open their pickers only from the arrow button: a finger anywhere on a 30 × 30
// area around the arrow opens the picker, while the drawn arrow keeps its size.
TEST_F(TicketFormTest, PickerArrowsAnswerAThirtyPointArea) {
    // Each case gives the row's name, a step that opens the form and returns its arrow button, and
    // the class name of the picker it should push.
    const struct {
        const char* name;
        std::function<ui::Button*()> open;
        const char* pickerClass;
    } cases[] = {
        {"成本中心", [this] { return open()->costcenterRow->cell()->rightButton; },
         "CostcenterViewController"},
        {"前次单号",
         [this] {
             auto* form = new ChuchaiyanqiSendViewController;
             push(form);
             // The count is 2 because the first case's form already made one department-manager
             // request in this test.
             waitFor(QStringLiteral("/common/getDeptManager"), 2);
             return form->costcenterRow->cell()->rightButton;
         },
         "CostcenterccyqViewController"},
    };
    const QSize drawn = ui::ImageView::imageNamed(QStringLiteral("jiantouright.png")).size();
    for (const auto& c : cases) {
        ui::Button* arrow = c.open();
        ui::ViewController* form = stack->topViewController();
        ASSERT_TRUE(test::Driver::reachable(arrow)) << c.name;
        EXPECT_EQ(arrow->image().size(), drawn) << c.name;
        QWidget* top = arrow->window();
        // The centre is mapped into window coordinates so that childAt finds whichever widget lies
        // on top there.
        const QPoint centre = arrow->mapTo(top, arrow->rect().center());
        // Offsets from -14 to +15 span 30 points on each axis. Every corner of that square must
        // land on the arrow itself.
        for (const QPoint corner : {QPoint(-14, -14), QPoint(15, -14), QPoint(-14, 15), QPoint(15, 15)}) {
            const QPoint point = centre + corner;
            QWidget* hit = top->childAt(point);
            ASSERT_NE(hit, nullptr) << c.name;
            EXPECT_EQ(hit, arrow) << c.name << " " << corner.x() << "," << corner.y();
            QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, point));
            settle(3.5); // past the repeat-tap guard
            EXPECT_STREQ(stack->topViewController()->metaObject()->className(), c.pickerClass)
                << c.name << " " << corner.x() << "," << corner.y();
            // A corner that opened nothing has already failed above. Popping only after a push
            // keeps the form on top for the next corner.
            if (stack->topViewController() != form) {
                stack->pop(false);
                settle();
            }
        }
        // Returning to the root lets the next case push a fresh form.
        stack->popToRoot(false);
        settle();
    }
}

TEST_F(TicketFormTest, NewFormWaitsForBothSupervisorsBeforeItCanBeSent) {
    // Holding the direct-supervisor reply lets the test watch the form while only the unit
    // supervisor is known.
    server.reply(api(kDirect), test::FakeReply::json(ok({{"bmzszg", QStringLiteral("赵敏")}})).held());
    auto* form = new DingpiaoSendViewController;
    push(form);
    ASSERT_TRUE(server.waitForHeld(api(kDirect), 1));
    // settle runs inside the predicate so that replies are processed while waiting.
    ASSERT_TRUE(test::spinUntil([&] {
        settle(0.1);
        return !form->zhuguan.isEmpty();
    }));
    EXPECT_EQ(form->title(), QStringLiteral("填写订票核定单"));
    EXPECT_EQ(form->zhuguan, QStringLiteral("王建国"));
    // Send stays disabled until both supervisors are known. It turns on only after the held reply
    // arrives.
    EXPECT_FALSE(submitButton(form)->isEnabled());
    server.releaseAll();
    waitFor(kDirect, 1);
    EXPECT_EQ(form->bmzszg, QStringLiteral("赵敏"));
    EXPECT_TRUE(submitButton(form)->isEnabled());
    const auto sent = server.lastRequest(api(kDirect));
    EXPECT_EQ((QStringList{sent->param("OU1"), sent->param("OU2"), sent->param("CostCenter"),
                           sent->param("empno")}),
              (QStringList{"华东制造", "总装一厂", "C1020", "A10023"}));
    EXPECT_EQ(form->companyNameRow->title, QStringLiteral("华东制造股份"));
    // A new form starts with the ticket type set to "机票".
    EXPECT_EQ(form->tpyeRow->cell()->radioGroupView->selectedValue(), QStringLiteral("机票"));
    EXPECT_EQ(form->routingextviewRow->subTitle, QStringLiteral("0/45"));
    driver.screenshot(QStringLiteral("forms-ticket-create"));
}

TEST_F(TicketFormTest, MissingDirectSupervisorClosesTheForm) {
    // Both a reply without "bmzszg" and one whose value is "//" count as a missing direct
    // supervisor.
    const QJsonObject replies[] = {ok(), ok({{"bmzszg", "//"}})};
    for (const QJsonObject& answer : replies) {
        reply(kDirect, answer);
        auto* form = new DingpiaoSendViewController;
        push(form);
        waitFor(kDirect, server.requestCount(api(kDirect)));
        ASSERT_TRUE(test::spinUntil([&] {
            settle(0.1);
            return alertText() == QStringLiteral("提示|未获取到您的直属主管信息,请重新登录或咨询资讯处!");
        }));
        ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
        settle(1);
        // Confirming the alert closes the form.
        EXPECT_NE(stack->topViewController(), form);
    }
}

TEST_F(TicketFormTest, ChecksRunInOrderAndTheLastReviewerMatchesTheRightSupervisor) {
    DingpiaoSendViewController* form = open();
    // With nothing filled in, the cost centre is the first check to fail.
    EXPECT_EQ(form->checkFailure(), QStringLiteral("成本中心不可为空"));
    const struct {
        const char* toast;
        std::function<void(DingpiaoSendViewController*)> change;
    } cases[] = {
        {"", [](auto*) {}},
        {"起程日期不可为空", [](auto* f) { f->begindateRow->subTitle = QString(); }},
        {"回程日期不可为空", [](auto* f) { f->enddateRow->subTitle.reset(); }},
        {"行程说明不可为空", [](auto* f) { f->routingextviewRow->text.reset(); }},
        {"", [](auto* f) { f->enddateRow->subTitle = QStringLiteral("2026/03/20"); }},
        {"起程日期大于回程日期，请重新挑选日期",
         [](auto* f) { f->enddateRow->subTitle = QStringLiteral("2026/03/19"); }},
        {"起程日期大于回程日期，请重新挑选日期",
         [](auto* f) { f->enddateRow->subTitle = QStringLiteral("2026-03-25"); }},
        {"最后一位复核人员不是单位主管 王建国，请重新挑选",
         [](auto* f) {
             f->didPickChangyong({QStringLiteral("王建国"), QStringLiteral("李娜")});
         }},
        {"请挑选复核人员", [](auto* f) { f->clearReviewers(); }},
    };
    // fill rewrites the cost centre, both dates, the route and the reviewers, so each case starts
    // from a passing form whatever the previous case changed.
    for (const auto& c : cases) {
        fill(form);
        c.change(form);
        EXPECT_EQ(form->checkFailure(), QString::fromUtf8(c.toast)) << c.toast;
    }
    // An applicant who is their own unit supervisor ends with the direct supervisor.
    form->zhuguan = QStringLiteral("张伟");
    fill(form);
    EXPECT_EQ(form->checkFailure(), QStringLiteral("最后一位复核人员不是直属主管 赵敏，请重新挑选"));
    form->didPickChangyong({QStringLiteral("赵敏")});
    EXPECT_EQ(form->checkFailure(), QString());
    form->clearReviewers();
    EXPECT_EQ(form->checkFailure(), QStringLiteral("请挑选复核人员"));
}

TEST_F(TicketFormTest, SubmissionMapsTheReasonAndSendsEveryKey) {
    DingpiaoSendViewController* form = open();
    fill(form);
    const struct {
        int option;
        const char* sent;
    } reasons[] = {{0, "出差"}, {1, "返台探亲"}, {2, "眷属探亲使用"}, {3, "其他"}};
    for (const auto& r : reasons) {
        // Options 0 to 3 map to the reason strings sent in the body. The last tap, option 3,
        // leaves "其他" selected for the submission.
        ASSERT_TRUE(driver.tap(form->reasonRow->cell()->radioGroupView->butAry.at(r.option)));
        EXPECT_EQ(form->mappedReason(), QString::fromUtf8(r.sent));
    }
    // Type option 1 is expected in the body as "火车票".
    ASSERT_TRUE(driver.tap(form->tpyeRow->cell()->radioGroupView->butAry.at(1)));

    reply(kCreateTicket, refused(-2, QStringLiteral("网络错误!")));
    ASSERT_TRUE(driver.tap(submitButton(form)));
    // Tapping submit only asks for confirmation. The request goes out after the confirm button is
    // tapped.
    EXPECT_EQ(alertText(), QStringLiteral("确定存档送签吗？|"));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateTicket, 1);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("网络错误!"));
    // After a network error the button stays enabled so the form can be sent again.
    EXPECT_TRUE(submitButton(form)->isEnabled());

    reply(kCreateTicket, refused(9, QStringLiteral("异地")));
    ASSERT_TRUE(driver.tap(submitButton(form)));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateTicket, 2);
    EXPECT_EQ(alertText(), QStringLiteral("异地登录提醒|账号在其他设备登录，请重新登录！"));
    alert()->dismiss();
    settle();

    // 15 keys are compared below. The body must hold exactly 8 more.
    reply(kCreateTicket, ok({{"frmno", "DP9"}}));
    ASSERT_TRUE(driver.tap(submitButton(form)));
    settle();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateTicket, 3);
    const QJsonObject body = server.lastRequest(api(kCreateTicket))->jsonObject();
    const QJsonObject expected{{"username", "张伟"},
                               {"costcenter", "C1020"},
                               {"cbzx", "C1001 总装一厂管理课"},
                               {"empno", "A10023"},
                               {"ou1", "华东制造"},
                               {"ou2", "总装一厂"},
                               {"applytitle", "工艺工程师"},
                               {"reason", "其他"},
                               {"position", "工艺工程师"},
                               {"type", "火车票"},
                               {"begin", "2026/03/20"},
                               {"end", "2026/03/23"},
                               {"condition", ""},
                               {"routing", "上海-广州"},
                               {"deptflow", "李娜,王建国"}};
    EXPECT_EQ(body.size(), expected.size() + 8); // and the six device fields, "mobile" and "token"
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(body.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(alertText(), QStringLiteral("开立成功|单号为：DP9"));
    // After a successful submission the button stays disabled. Confirming the result alert closes
    // the form.
    EXPECT_FALSE(submitButton(form)->isEnabled());
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    settle(1);
    EXPECT_NE(stack->topViewController(), form);
}

TEST_F(TicketFormTest, OwnSupervisorFilesOnTheSupervisorsPath) {
    // The look-up names the applicant 张伟 as the department manager. That shows the extra reviewer
    // row and sends the form to kCreateOwn.
    reply(QStringLiteral("/common/getDeptManager"), ok({{"domainzg", QStringLiteral("张伟/总装一厂")}}));
    DingpiaoSendViewController* form = open();
    EXPECT_FALSE(form->setfuheRow1->cellInstance()->isHidden());
    fill(form);
    form->didPickChangyong({QStringLiteral("赵敏")});
    reply(kCreateOwn, ok({{"frmname", QStringLiteral("订票核定单")}, {"frmno", "DP2"}}));
    // Calls the check-and-send step directly, which still asks for confirmation.
    form->checkTicketForm();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreateOwn, 1);
    // On this path the success title starts with the frmname from the reply.
    EXPECT_EQ(alertText(), QStringLiteral("订票核定单开立成功|单号为：DP2"));
    EXPECT_EQ(server.requestCount(api(kCreateTicket)), 0);
}

TEST_F(TicketFormTest, DatesKeepTheirPickAndTheReturnRangeFollowsTheDeparture) {
    // With the clock fixed at 2026-03-16, an empty departure gives a return range from March 2025
    // to March 2027. A departure of 2026/05/20 gives a range from that day to May 2027.
    ui::RunLoop::useVirtualClock(QDateTime(QDate(2026, 3, 16), QTime(9, 0), ui::RunLoop::timeZone()));
    DingpiaoSendViewController* form = open();
    using Range = std::pair<QDateTime, QDateTime>;
    EXPECT_EQ(DingpiaoSendViewController::returnDateRange(QString(), QDate(2026, 3, 16)),
              Range(ui::dates::make(2025, 3), ui::dates::make(2027, 3)));
    EXPECT_EQ(DingpiaoSendViewController::returnDateRange(QStringLiteral("2026/05/20"), QDate(2026, 3, 16)),
              Range(ui::dates::make(2026, 5, 20), ui::dates::make(2027, 5)));
    ASSERT_TRUE(driver.tap(form->begindateRow->cellInstance()));
    settle();
    auto* picker = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
    ASSERT_NE(picker, nullptr);
    // The picker takes a dash-written value, but the form stores the date with slashes.
    picker->setSelectedValue(QStringLiteral("2026-05-20"));
    picker->confirm();
    settle();
    EXPECT_EQ(form->startdate, QStringLiteral("2026/05/20"));
    // Kept in the row, so a refresh of the row shows it again.
    form->begindateRow->update();
    EXPECT_EQ(form->begindateRow->cell()->subTitleLabel->text(), QStringLiteral("2026/05/20"));
    form->didPickCostcenter(QStringLiteral("C1004"), QStringLiteral("1"));
    form->costcenterRow->update();
    EXPECT_EQ(form->costcenterRow->cell()->textField->text(), QStringLiteral("C1004"));
}

// A record with a form number opens read-only. It skips both supervisor look-ups and asks only for
// the form name.
TEST_F(TicketFormTest, ListedFormShowsReadOnlyWithoutSupervisorLookUps) {
    DingpiaoData record;
    record.frmno = QStringLiteral("DP5");
    record.frmstate = QStringLiteral("已归档");
    record.tpye = QStringLiteral("机票");
    record.reason = QStringLiteral("返台探亲");
    record.condition = QStringLiteral("公费&#订位否");
    record.desc = QStringLiteral("已订票");
    record.costcenter = QStringLiteral("C1001");
    auto* form = new DingpiaoSendViewController;
    form->formType = DingpiaoSendViewController::FormType::detail;
    form->Dingpiaodetailmodel = record;
    push(form);
    waitFor(QStringLiteral("/common/getfromName"), 1);
    EXPECT_EQ(form->title(), QStringLiteral("DP5"));
    EXPECT_EQ(server.requestCount(api(QStringLiteral("/common/getDeptManager"))), 0);
    EXPECT_EQ(server.requestCount(api(kDirect)), 0);
    EXPECT_EQ(form->statelabelRow->subTitle, QStringLiteral("已归档"));
    // The condition string is expected to tick both boxes.
    EXPECT_EQ(form->checkGroupRow->cell()->checkGroupView->refreshCheckGroupvalue(), (QStringList{"1", "1"}));
    EXPECT_EQ(form->routingextviewRow->rowHeight, 40);
    EXPECT_TRUE(form->costcenterRow->cell()->rightButton->isHidden());
    EXPECT_FALSE(form->descviewRow->cell()->textView->isEditable());
    driver.screenshot(QStringLiteral("forms-ticket-detail"));

    // Without a form number the same detail record opens as a new form. It looks up the direct
    // supervisor, uses the fill-in title and hides the empty check group.
    record.frmno.reset();
    record.condition = QString();
    auto* unnumbered = new DingpiaoSendViewController;
    unnumbered->formType = DingpiaoSendViewController::FormType::detail;
    unnumbered->Dingpiaodetailmodel = record;
    push(unnumbered);
    waitFor(kDirect, 1);
    EXPECT_EQ(unnumbered->title(), QStringLiteral("填写订票核定单"));
    EXPECT_TRUE(unnumbered->checkGroupRow->cell()->checkGroupView->isHidden());
}

// The reasons wrap at the window's width: in the smallest window each option lies whole inside it and
// a person taps it there, and the row grows to hold the second line. A person who resizes the window
// sees the options follow.
TEST_F(TicketFormTest, ReasonOptionsWrapInsideTheWindowAndFollowItsWidth) {
    // At 320 points wide the four reason options don't fit on one line.
    window->resize(320, 568);
    DingpiaoSendViewController* form = open();
    settle();
    formkit::RadioGroupView* reasons = form->reasonRow->cell()->radioGroupView;
    // Counts the distinct top edges of the options, so 2 means the options wrapped onto two lines.
    const auto lineCount = [reasons] {
        QSet<int> tops;
        for (const auto& option : reasons->butAry)
            tops.insert(option->y());
        return tops.size();
    };
    const struct {
        int option;
        const char* sent;
    } cases[] = {{3, "其他"}, {0, "出差"}, {2, "眷属探亲使用"}, {1, "返台探亲"}};
    for (const auto& c : cases) {
        ui::Button* option = reasons->butAry.at(c.option);
        EXPECT_TRUE(test::Driver::shownWhole(option)) << c.sent;
        ASSERT_TRUE(driver.tap(option)) << c.sent;
        EXPECT_EQ(form->mappedReason(), QString::fromUtf8(c.sent));
    }
    EXPECT_EQ(lineCount(), 2);
    EXPECT_TRUE(driver.everyControlWhole());
    EXPECT_TRUE(driver.everyControlReachable());

    window->resize(375, 812);
    settle();
    EXPECT_EQ(lineCount(), 1);
    // At 375 points all options fit on one line, and the row keeps its own height of 40.
    EXPECT_EQ(form->reasonRow->cell()->height(), 40) << "one line in the row's own height";
    window->resize(320, 568);
    settle();
    EXPECT_EQ(lineCount(), 2);
    EXPECT_TRUE(test::Driver::shownWhole(reasons->butAry.at(3)));
    // QRect::bottom is the last pixel row, so adding 1 gives the height the row needs to show the
    // last option whole.
    EXPECT_GE(form->reasonRow->cell()->height(), reasons->butAry.at(3)->geometry().bottom() + 1);
}
