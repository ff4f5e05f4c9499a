/*
 * Tests PaicheShenqingViewController and the list cells against a fixture that answers named
 * endpoints with canned or held replies and drives taps, typing and alerts. Form tests start from
 * open(), which pushes the form and waits for its supervisor lookup. Most then call fill(), which
 * sets every field so all checks pass, and change one thing from there. The cases cover how picked
 * times are shown and stored, the order of checks, the submitted body and server error replies,
 * and fields only their pickers may write. They also cover the own-supervisor path, a failed name
 * lookup, length limits, keyboard lifting, the read-only detail layout and cell text.
 */
#include "FormsFixture.h"

#include "forms/vehicle/DaishenpiCell.h"
#include "forms/vehicle/PaicheShenqingViewController.h"
#include "ui/Button.h"
#include "ui/DateWheel.h"
#include "ui/Keyboard.h"
#include "ui/Label.h"
#include "ui/TextField.h"
#include "ui/TextView.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// Endpoint used by the regular submission; the own-supervisor path posts elsewhere and must leave
// this one untouched.
const QString kCreatePaiche = QStringLiteral("/notes/notescreateGWPC");

} // namespace

// Before each test, registers a complete name-lookup reply and a user password, so the form's
// startup lookup succeeds and submissions carry a password; single tests register their own reply
// to override the lookup.
class VehicleFormTest : public FormsFixture {
protected:
    // The base setup runs first so the fixture is ready before this fixture's replies and user
    // state are added.
    void SetUp() override {
        FormsFixture::SetUp();
        reply(QStringLiteral("/common/getfromName"), ok({{"companyname", QStringLiteral("华东制造股份")},
                                                         {"frmname", QStringLiteral("公务派车单")}}));
        User::shared().setPassword(QStringLiteral("Demo@2026"));
    }
    // Waiting for one supervisor lookup makes sure the form's startup requests are done before the
    // test reads or writes fields; detail forms are pushed directly because they make no such
    // request.
    PaicheShenqingViewController* open() {
        auto* form = new PaicheShenqingViewController;
        push(form);
        waitFor(QStringLiteral("/common/getDeptManager"), 1);
        return form;
    }
    // The flag must be set before applyPickedDate because it chooses the target: "1" writes the
    // start field and "2" the end field. Parts are passed unpadded and the form pads them, so
    // month 5 and minute 8 become "05" and "08".
    static void pickTime(PaicheShenqingViewController* form, const QString& flag, int year, int month,
                         int day, int hour, int minute) {
        form->flag = flag;
        form->applyPickedDate({year, month, day, hour, minute});
    }
    // Everything filled so that every check passes.
    static void fill(PaicheShenqingViewController* form) {
        form->applyResions->setText(QStringLiteral("客户来访接送"));
        // Start at 08:30 and end at 17:00 on the same day, so the start-before-end check passes.
        pickTime(form, QStringLiteral("1"), 2026, 3, 17, 8, 30);
        pickTime(form, QStringLiteral("2"), 2026, 3, 17, 17, 0);
        form->jierencheck->setSelected(true);
        form->jierenaddress->setText(QStringLiteral("虹桥机场T2"));
        form->songrenaddress->setText(QStringLiteral("总装一厂"));
        form->chengcherenyuan->setText(QStringLiteral("李娜"));
        form->jiaobanshixiang->setText(QStringLiteral("携带样品"));
        // Order matters: the last reviewer must be the supervisor the form loaded, and swapping
        // the two names makes the check fail.
        form->didPickChangyong({QStringLiteral("李娜"), QStringLiteral("王建国")});
    }
};

TEST_F(VehicleFormTest, PickedTimesAreShownAndKeptSplitInTwoDigits) {
    PaicheShenqingViewController* form = open();
    EXPECT_EQ(form->title(), QStringLiteral("填写公务派车"));
    EXPECT_EQ(form->company->text(), QStringLiteral("华东制造股份"));
    pickTime(form, QStringLiteral("1"), 2024, 5, 6, 7, 8);
    EXPECT_EQ(form->startdatetime->text(), QStringLiteral("2024/05/06 07:08"));
    // The start value is also kept split into three zero-padded strings (date, "07", "08"), which
    // are what the submission later sends.
    EXPECT_EQ((QStringList{form->lyr, form->s, form->f}), (QStringList{"2024/05/06", "07", "08"}));
    pickTime(form, QStringLiteral("2"), 2024, 12, 1, 9, 5);
    EXPECT_EQ(form->enddatetime->text(), QStringLiteral("2024/12/01 09:05"));
    // Picking the end leaves the start text as it was.
    EXPECT_EQ(form->startdatetime->text(), QStringLiteral("2024/05/06 07:08"));
    // The picker itself offers this year and the next, day and time.
    ASSERT_TRUE(driver.tap(form->startdatetimebutton));
    settle();
    // qobject_cast returns null when the open sheet is not a date picker, so the assert stops the
    // test before dereferencing it.
    auto* picker = qobject_cast<ui::DatePicker*>(ui::PickerSheet::current());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->dateWheel()->mode(), ui::DateWheel::Mode::DateAndTime);
    // Setting a value and confirming goes through the same path as a real pick, writing the start
    // field.
    picker->setSelectedValue(QStringLiteral("2026/11/30 18:45"));
    picker->confirm();
    settle();
    EXPECT_EQ(form->startdatetime->text(), QStringLiteral("2026/11/30 18:45"));
    // The whole create form fits in the window without a vertical scroll bar.
    EXPECT_EQ(form->scorllview->verticalScrollBar()->isVisible(), false);
    driver.screenshot(QStringLiteral("forms-vehicle-create"));
}

TEST_F(VehicleFormTest, EveryControlTakesAFingerAndATripKindTakesATapOnItsText) {
    PaicheShenqingViewController* form = open();
    EXPECT_TRUE(driver.everyTapTargetLargeEnough());
    // The leading space is part of the label text being matched, so the tap lands on the label
    // rather than the box itself.
    ASSERT_TRUE(driver.tap(QStringLiteral(" 送人")));
    EXPECT_TRUE(form->songrencheck->isSelected());
    // The label selects only its own box; the other trip kind stays unselected.
    EXPECT_FALSE(form->jierencheck->isSelected());
}

// Each case starts from a fully filled form, applies one change, and expects checkFailure to
// return that case's toast, or an empty string when the form still passes. Cases run in table
// order, each entry showing which failure wins.
TEST_F(VehicleFormTest, ChecksRunInOrderWithTheFirstFailureAsToast) {
    PaicheShenqingViewController* form = open();
    fill(form);
    EXPECT_EQ(form->checkFailure(), QString());
    // An empty toast string means the changed form is expected to pass.
    const struct {
        const char* toast;
        std::function<void(PaicheShenqingViewController*)> change;
    } cases[] = {
        {"申请事由不能为空", [](auto* f) { f->applyResions->setText({}); }},
        {"", [](auto* f) { f->applyResions->setText(QStringLiteral("   ")); }},
        {"派车时间不能为空", [](auto* f) { f->enddatetime->setText({}); }},
        {"开始时间必须小于结束时间", [](auto* f) { pickTime(f, QStringLiteral("2"), 2026, 3, 17, 8, 30); }},
        {"", [](auto* f) { pickTime(f, QStringLiteral("2"), 2026, 3, 17, 8, 31); }},
        {"开始时间必须小于结束时间",
         [](auto* f) { f->startdatetime->setText(QStringLiteral("2026/3/17 08:30")); }},
        {"派车方式不能为空", [](auto* f) { f->jierencheck->setSelected(false); }},
        {"派车地点不能为空", [](auto* f) { f->songrenaddress->setText({}); }},
        {"乘车人员不能为空", [](auto* f) { f->chengcherenyuan->setText({}); }},
        {"最后一位复核人员不是单位主管 王建国，请重新挑选",
         [](auto* f) {
             // Same reviewers, wrong order: the supervisor is no longer last, which fails.
             f->didPickChangyong({QStringLiteral("王建国"), QStringLiteral("李娜")});
         }},
        {"请挑选复核人员", [](auto* f) { f->deletefuherenyuanAction(); }},
    };
    // fill() runs before every case so earlier changes never leak into the next one.
    for (const auto& c : cases) {
        fill(form);
        c.change(form);
        // Streaming the toast labels a failing case in the output.
        EXPECT_EQ(form->checkFailure(), QString::fromUtf8(c.toast)) << c.toast;
    }
    // Both trip kinds selected is valid, and the optional out-parameter receives them joined with
    // a comma, pick-up first.
    fill(form);
    form->songrencheck->setSelected(true);
    QString jieren;
    EXPECT_EQ(form->checkFailure(&jieren), QString());
    EXPECT_EQ(jieren, QStringLiteral("接人,送人"));
    form->jierencheck->setSelected(false);
    // The same out-string is overwritten, not appended, on the next call.
    form->checkFailure(&jieren);
    EXPECT_EQ(jieren, QStringLiteral("送人"));
}

// Three submissions in a row: a held server error, a re-login error and a success, checking the
// button state, the messages and the full body.
TEST_F(VehicleFormTest, SubmissionSendsTheTwentyValuesAndClosesOnSuccess) {
    PaicheShenqingViewController* form = open();
    fill(form);
    // held() keeps the reply back until release(), so the test can see the button disabled while
    // the request is in flight.
    server.replyOnce(api(kCreatePaiche),
                     test::FakeReply::json(refused(-3, QStringLiteral("服务器忙"))).held());
    ASSERT_TRUE(driver.tap(form->cundangsongqian));
    settle();
    // alertText joins title and message with "|"; this confirmation has an empty message.
    EXPECT_EQ(alertText(), QStringLiteral("确定存档送签吗？|"));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    EXPECT_FALSE(form->cundangsongqian->isEnabled());
    // spinUntil retries release until the held request has arrived at the server.
    ASSERT_TRUE(test::spinUntil([&] { return server.release(api(kCreatePaiche)); }));
    waitFor(kCreatePaiche, 1);
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("服务器忙"));
    // After an error reply with code -3, the server's message is shown as a toast and the button
    // becomes usable again.
    EXPECT_TRUE(form->cundangsongqian->isEnabled());

    // Code 9 leads to a re-login alert instead of a toast.
    reply(kCreatePaiche, refused(9, QStringLiteral("异地")));
    form->cundangsongqianAction();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreatePaiche, 2);
    EXPECT_EQ(alertText(), QStringLiteral("异地登录提醒|账号在其他设备登陆，请重新登录！"));
    alert()->dismiss();
    settle();

    // The reply's checkdept differs from what the form sent; only frmno is used for the success
    // message.
    reply(kCreatePaiche, ok({{"frmno", "GW9"}, {"checkdept", 3}}));
    form->cundangsongqianAction();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreatePaiche, 3);
    const QJsonObject body = server.lastRequest(api(kCreatePaiche))->jsonObject();
    // The body holds the user's organisation values, the split start and end, both addresses,
    // passengers, the reviewers in picked order, the password and the notes.
    const QJsonObject expected{{"checkdept", "华东制造/总装一厂"},
                               {"username", "张伟"},
                               {"costCenter", "C1020"},
                               {"empno", "A10023"},
                               {"ou1", "华东制造"},
                               {"ou2", "总装一厂"},
                               {"reasons", "客户来访接送"},
                               {"jieren", "接人"},
                               {"lyr", "2026/03/17"},
                               {"s", "08"},
                               {"f", "30"},
                               {"lyr2", "2026/03/17"},
                               {"s2", "17"},
                               {"f2", "00"},
                               {"where", "虹桥机场T2"},
                               {"where2", "总装一厂"},
                               {"name2", "李娜"},
                               {"deptflow", "李娜,王建国"},
                               {"password", "Demo@2026"},
                               {"others", "携带样品"}};
    // Each expected key is compared by itself, so extra keys in the body do not fail the test.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(body.value(it.key()), it.value()) << it.key().toStdString();
    // A filed form is never shown as failed, whatever the reply's other members hold.
    EXPECT_EQ(alertText(), QStringLiteral("派车单开立成功|单号为：GW9"));
    // Confirming the success alert pops the form off the stack.
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    settle(1);
    EXPECT_NE(stack->topViewController(), form);
}

// The start, the end and 设定主管 are written by their pickers only: no tap, Tab or Shift+Tab gives
// them the focus, so nothing typed or pasted reaches what the form sends.
TEST_F(VehicleFormTest, PickedFieldsTakeNoFocusSoNothingTypedIsSent) {
    // fill() first, so each picked field holds a real value to compare against afterwards.
    PaicheShenqingViewController* form = open();
    fill(form);
    const std::pair<ui::TextField*, ui::Button*> picked[] = {{form->startdatetime, form->startdatetimebutton},
                                                             {form->enddatetime, form->enddatetimebutton},
                                                             {form->fuherenyuan, form->shedingzhuguan}};
    for (const auto& [field, button] : picked) {
        const QString shown = field->text();
        // type() returning false means the field could not take focus.
        EXPECT_FALSE(driver.type(field, QStringLiteral("xyz"))) << shown.toStdString();
        // Tabbing in from the field's own button and typing is expected to give 0.
        EXPECT_EQ(driver.tabInAndType(button, field, QStringLiteral("xyz")), 0) << shown.toStdString();
        EXPECT_EQ(field->text(), shown);
    }

    // A submission after the typing attempts still sends the picked reviewers and the split times
    // unchanged.
    reply(kCreatePaiche, ok({{"frmno", "GW10"}}));
    form->cundangsongqianAction();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(kCreatePaiche, 1);
    const QJsonObject body = server.lastRequest(api(kCreatePaiche))->jsonObject();
    const QJsonObject expected{{"deptflow", "李娜,王建国"}, {"lyr", "2026/03/17"}, {"s", "08"}, {"f", "30"},
                               {"lyr2", "2026/03/17"},      {"s2", "17"},          {"f2", "00"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(body.value(it.key()), it.value()) << it.key().toStdString();
}

// When the supervisor lookup names the logged-in user, the reviewer picker is hidden, an empty
// reviewer list passes, and the form posts to the separate supervisor endpoint.
TEST_F(VehicleFormTest, OwnSupervisorGoesWithoutReviewersToTheSupervisorsPath) {
    // The domainzg value is a slash-separated path whose first segment is read as zhuguan.
    reply(QStringLiteral("/common/getDeptManager"), ok({{"domainzg", QStringLiteral("/张伟/总装一厂")}}));
    PaicheShenqingViewController* form = open();
    EXPECT_EQ(form->zhuguan, QStringLiteral("张伟"));
    EXPECT_TRUE(form->shedingzhuguanview->isHidden());
    fill(form);
    form->deletefuherenyuanAction();
    EXPECT_EQ(form->checkFailure(), QString());
    reply(QStringLiteral("/notes/notescreatedwzg"), ok({{"frmno", "GW1"}}));
    form->cundangsongqianAction();
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    waitFor(QStringLiteral("/notes/notescreatedwzg"), 1);
    // The supervisor path sends an empty deptflow.
    EXPECT_EQ(server.lastRequest(api(QStringLiteral("/notes/notescreatedwzg")))->param("deptflow"),
              QString());
    EXPECT_EQ(server.requestCount(api(kCreatePaiche)), 0);
}

TEST_F(VehicleFormTest, ALookUpWithoutTheFormNameClosesTheForm) {
    // This lookup reply lacks frmname, which is what makes the form show the error and close.
    reply(QStringLiteral("/common/getfromName"), ok({{"companyname", QStringLiteral("华东制造股份")}}));
    PaicheShenqingViewController* form = open();
    waitFor(QStringLiteral("/common/getfromName"), 1);
    EXPECT_EQ(alertText(), QStringLiteral("提示|个人资料获取失败,请重新登录或咨询资讯处!"));
    ASSERT_TRUE(tapAlert(QStringLiteral("确定")));
    settle(1);
    EXPECT_NE(stack->topViewController(), form);
}

// Checks that the passengers box stops at 45 characters and that a return key in the notes box
// ends editing.
TEST_F(VehicleFormTest, TextBoxesStopAtFortyFiveAndReturnEndsEditing) {
    PaicheShenqingViewController* form = open();
    ui::TextView* passengers = form->chengcherenyuan;
    // 44 characters leave room for one more, shown as "44/45".
    ASSERT_TRUE(driver.type(passengers, QString(44, QChar(u'人'))));
    EXPECT_EQ(passengers->counterLabel()->text(), QStringLiteral("44/45"));
    // Of two more characters only the first fits; the second is dropped with the limit toast.
    ASSERT_TRUE(driver.type(passengers, QStringLiteral("甲乙")));
    EXPECT_EQ(passengers->text(), QString(44, QChar(u'人')) + QStringLiteral("甲"));
    EXPECT_EQ(passengers->counterLabel()->text(), QStringLiteral("45/45"));
    EXPECT_EQ(test::Driver::lastToast(), QStringLiteral("已到字数限制"));
    ASSERT_TRUE(driver.type(form->jiaobanshixiang, QStringLiteral("a")));
    // jiaodian reports "3" while the notes box is being edited.
    EXPECT_EQ(form->jiaodian(), QStringLiteral("3"));
    // The return is not inserted; it ends editing, clearing focus and jiaodian.
    ASSERT_TRUE(driver.type(form->jiaobanshixiang, QStringLiteral("\n")));
    EXPECT_EQ(form->jiaobanshixiang->text(), QStringLiteral("a"));
    EXPECT_FALSE(form->jiaobanshixiang->hasFocus());
    EXPECT_TRUE(form->jiaodian().isEmpty());
}

// Shows a 336-point keyboard twice: the reason field stays put, while the passengers block is
// shifted up.
TEST_F(VehicleFormTest, KeyboardLiftsThePassengersBlockButNotTheReason) {
    PaicheShenqingViewController* form = open();
    ASSERT_TRUE(driver.tap(form->applyResions));
    // With the reason field focused (jiaodian "1"), the keyboard causes no shift.
    driver.showKeyboard(336);
    settle();
    EXPECT_EQ(form->jiaodian(), QStringLiteral("1"));
    EXPECT_EQ(form->keyboardShift(), 0);
    driver.hideKeyboard();
    ASSERT_TRUE(driver.tap(form->chengcherenyuan));
    EXPECT_EQ(form->jiaodian(), QStringLiteral("2"));
    // Top of the passengers block in window coordinates, taken before the keyboard appears.
    const int top = form->chengcherenyuanview->mapTo(window.get(), QPoint(0, 0)).y();
    driver.showKeyboard(336);
    settle();
    const int keyboardTop = window->height() - 336;
    EXPECT_LT(form->keyboardShift(), 0);
    // The shift puts the block's bottom on the keyboard's top: with an 800-point window the
    // keyboard top is 464, and a block at 500 with viewh 100 gives 464 - 600 = -136.
    EXPECT_EQ(form->keyboardShift(), keyboardTop - (top + PaicheShenqingViewController::viewh));
    ASSERT_TRUE(driver.tap(form->statusview)); // a tap beside the fields closes the keyboard
    EXPECT_FALSE(form->chengcherenyuan->hasFocus());
    EXPECT_EQ(form->keyboardShift(), 0);
    EXPECT_TRUE(form->jiaodian().isEmpty());
}

// Pushes a read-only detail form once per trip-kind value and checks its text, which trip kinds
// are shown, the anchoring and the centring of the passengers line.
TEST_F(VehicleFormTest, FiledFormShowsItsRecordReadOnly) {
    // A lone trip kind is anchored above the passengers block: pick-up 60, drop-off 80 points.
    const struct {
        const char* jieren;
        bool pickUp;
        bool dropOff;
        // Expected distance from the shown trip-kind button down to the passengers block; 0 means
        // this is not checked.
        int anchor;
    } kinds[] = {{"接人,送人", true, true, 0},
                 {"接人", true, false, 60},
                 {"送人", false, true, 80},
                 {"", false, false, 0}};
    for (const auto& kind : kinds) {
        PaicheData record;
        record.frmno = QStringLiteral("GW7");
        record.lyr = QStringLiteral("2024/05/06");
        record.s = QStringLiteral("07");
        record.f = QStringLiteral("08");
        record.lyr2 = QStringLiteral("2024/05/06");
        record.s2 = QStringLiteral("18");
        record.jieren = QString::fromUtf8(kind.jieren);
        // Left in place for every kind, so any difference comes from the jieren value alone.
        record.type = QStringLiteral("01");
        record.name2 = QStringLiteral("李娜，");
        record.name3 = QStringLiteral("王芳");
        auto* form = new PaicheShenqingViewController;
        // Both the mode and the record are set before push.
        form->formType = PaicheShenqingViewController::FormType::detail;
        form->paichedetailmodel = record;
        push(form);
        EXPECT_EQ(form->title(), QStringLiteral("GW7"));
        // The detail form joins the split pieces with " : ", unlike the create form's "07:08".
        EXPECT_EQ(form->startdatetime->text(), QStringLiteral("2024/05/06 07 : 08"));
        // The end is left empty because the record has no f2.
        EXPECT_EQ(form->enddatetime->text(), QString()); // no end minute
        EXPECT_EQ(form->jierencheck->isHidden(), !kind.pickUp) << kind.jieren;
        EXPECT_EQ(form->songrencheck->isHidden(), !kind.dropOff) << kind.jieren;
        // bingchecheck is expected to be visible in every case.
        EXPECT_FALSE(form->bingchecheck->isHidden());
        // name2 and name3 are joined as they stand, keeping the comma already in name2.
        EXPECT_EQ(form->chengcherenyuan->text(), QStringLiteral("李娜，王芳"));
        EXPECT_FALSE(form->chengcherenyuan->isEditable());
        EXPECT_TRUE(form->cundangsongqianview->isHidden());
        if (kind.anchor > 0) {
            ui::Button* shown = kind.pickUp ? form->jierencheck : form->songrencheck;
            // Distance from the shown button's top, mapped into viewbg, to the passengers block's
            // top.
            EXPECT_EQ(form->chengcherenyuanview->y() - shown->mapTo(form->viewbg, QPoint()).y(), kind.anchor)
                << kind.jieren;
            EXPECT_TRUE(form->paichefangshiview->rect().contains(shown->geometry())) << kind.jieren;
        }
        // The one-line passengers text sits in the middle of its block.
        const double lineTop = form->chengcherenyuan->mapTo(form->chengcherenyuanview, QPoint()).y() +
                               form->chengcherenyuan->textInsets().top();
        const double lineBottom = lineTop + form->chengcherenyuan->contentHeight() -
                                  form->chengcherenyuan->textInsets().top() -
                                  form->chengcherenyuan->textInsets().bottom();
        // Allows up to 6 points between the line's middle and the block's middle.
        EXPECT_NEAR((lineTop + lineBottom) / 2, form->chengcherenyuanview->height() / 2.0, 6);
        if (kind.pickUp && kind.dropOff)
            driver.screenshot(QStringLiteral("forms-vehicle-detail"));
        if (kind.anchor == 60)
            driver.screenshot(QStringLiteral("forms-vehicle-detail-pick-up"));
        // Popping without animation and settling leaves the stack clean for the next kind.
        stack->pop(false);
        settle();
    }
    // Detail forms never request the supervisor.
    EXPECT_EQ(server.requestCount(api(QStringLiteral("/common/getDeptManager"))), 0);
}

// dateLine writes each side only when its s or s2 is non-empty, joining both with " - "; with both
// empty only the prefix is left.
TEST(VehicleCellsTest, DateLineShowsWhatTheHoursSayAndNoPassengersShowsTheSample) {
    const struct {
        const char* s;
        const char* s2;
        const char* line;
    } cases[] = {{"08", "17", "乘车日期: 2024/05/06 08:30 - 2024/05/07 17:00"},
                 {"08", "", "乘车日期: 2024/05/06 08:30"},
                 {"", "17", "乘车日期: 2024/05/07 17:00"},
                 {"", "", "乘车日期: "}};
    for (const auto& c : cases) {
        PaicheData record;
        record.lyr = QStringLiteral("2024/05/06");
        record.f = QStringLiteral("30");
        record.lyr2 = QStringLiteral("2024/05/07");
        record.f2 = QStringLiteral("00");
        record.s = QString::fromUtf8(c.s);
        record.s2 = QString::fromUtf8(c.s2);
        EXPECT_EQ(PaicheListCell::dateLine(record), QString::fromUtf8(c.line));
    }
    // An empty name2 still gives the passengers label and an empty next-signer label.
    DaishenpiCell cell;
    PaicheData record;
    record.name2 = QString();
    record.frmno = QStringLiteral("GW3");
    cell.setPaicheModel(record);
    EXPECT_EQ(cell.name->text(), QStringLiteral("乘车人:   "));
    EXPECT_EQ(cell.nextsigner->text(), QStringLiteral("下一签办: "));
    // Resetting name2 leaves it without a value, and the cell then shows its sample number and
    // state instead of the record's frmno.
    record.name2.reset();
    cell.setPaicheModel(record);
    EXPECT_EQ(cell.formno->text(), QStringLiteral("M202001099"));
    EXPECT_EQ(cell.states->text(), QStringLiteral("复核"));
    // A null model keeps the sample text the cell already shows.
    cell.setPaicheModel(std::nullopt);
    EXPECT_EQ(cell.formno->text(), QStringLiteral("M202001099"));
}
