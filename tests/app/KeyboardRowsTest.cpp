#include "DemoWalkFixture.h"

#include "forms/attendance/ChuqingShenqingViewController.h"
#include "forms/leave/QingjiaShenqingViewController.h"
#include "forms/overtime/JiabanSendViewController.h"
#include "forms/ticket/DingpiaoSendViewController.h"
#include "forms/trip/ChuchaiSendViewController.h"
#include "forms/tripext/ChuchaiyanqiSendViewController.h"
#include "forms/vehicle/PaicheShenqingViewController.h"
#include "pallet/ZhanbanShenqingViewController.h"
#include "power/QiesongdianSendViewController.h"
#include "scan/jieshouViewController.h"
#include "scan/quyangViewController.h"
#include "ui/Http.h"
#include "ui/PickerSheet.h"
#include "ui/TableViewCell.h"

namespace {

// One fill-in form and the captions of its rows whose tap opens a picker, a wheel, a date sheet or
// a list screen.
struct FormRows {
    const char* name;
    std::function<ui::ViewController*()> make;
    QStringList captions;
};

template <class Form> ui::ViewController* workflowForm(const QString& formmain = QStringLiteral("0")) {
    auto* form = new Form;
    form->formType = Form::FormType::create;
    if constexpr (requires { form->formmain; })
        form->formmain = formmain;
    return form;
}

QList<SampleData> oneSample() {
    SampleData record;
    record.frmnob = QStringLiteral("Q1");
    record.itemname = QStringLiteral("铜精矿");
    record.plasticbinderid = QStringLiteral("FQ1");
    return {record};
}

ui::ViewController* powerForm() {
    auto* form = new QiesongdianSendViewController;
    form->formType = QiesongdianSendViewController::FormType::create;
    form->formmain = QStringLiteral("1");
    form->system = QStringLiteral("总装一厂供电");
    form->pname = QStringLiteral("1号盘");
    form->sbname = QStringLiteral("1号设备");
    form->islastsb = true; // the last device's form names the reviewer and the guardian
    return form;
}

const FormRows kForms[] = {
    {"Leave",
     [] { return workflowForm<QingjiaShenqingViewController>(QStringLiteral("0")); },
     {"代理人", "起始时间1", "结束时间1", "请假类型1", "请假事由", "设定主管"}},
    {"Overtime",
     [] { return workflowForm<JiabanSendViewController>(QStringLiteral("0")); },
     {"加班日期", "起讫时间", "设定主管"}},
    {"Attendance",
     [] { return workflowForm<ChuqingShenqingViewController>(); },
     {"出勤日期", "时段班别", "设定主管"}},
    {"Trip",
     [] { return workflowForm<ChuchaiSendViewController>(QStringLiteral("1")); },
     {"代  理  人", "开始日期", "结束日期", "设定主管"}},
    {"TripExtension",
     [] { return workflowForm<ChuchaiyanqiSendViewController>(QStringLiteral("1")); },
     {"前次单号", "设定主管"}},
    {"Ticket",
     [] { return workflowForm<DingpiaoSendViewController>(QStringLiteral("1")); },
     {"起程日期", "回程日期", "成本中心", "设定主管"}},
    {"Vehicle",
     [] { return workflowForm<PaicheShenqingViewController>(); },
     {"开始时间", "结束时间", "设定主管"}},
    {"Power", powerForm, {"设定主管", "监  护  人"}},
    {"Pallet", [] { return workflowForm<ZhanbanShenqingViewController>(); }, {"客户代码", "车牌号码"}},
    {"Sampling",
     [] {
         auto* form = new quyangViewController;
         form->quyangdetailmodel = oneSample();
         return form;
     },
     {"封  签  号"}},
    {"Receiving",
     [] {
         auto* form = new jieshouViewController;
         form->jieshoudetailmodel = oneSample();
         return form;
     },
     {"接收封签"}},
};

// Each row of a fill-in form whose tap opens a picker or a list is reached by the keyboard alone:
// Tab and Shift+Tab land on it (the row itself, or the button in it that opens what it opens), it
// shows the focus, and Return or Space opens what a tap opens.
class KeyboardRowsTest : public DemoWalkFixture {
protected:
    void SetUp() override {
        DemoWalkFixture::SetUp();
        window->setRootViewController(
            ui::Storyboard::main().instantiate(QStringLiteral("LoginViewController")));
        settle();
        ASSERT_TRUE(signIn(QStringLiteral("zhangwei"), QStringLiteral("Demo@2026")));
        ASSERT_TRUE(waitUntil([&] { return tabs() != nullptr; }));
        settleWithReplies();
        ASSERT_TRUE(test::Driver(window.get()).tap(tabs()->tabButton(1)));
        stack = stackOf(tabs(), 1);
        ASSERT_NE(stack, nullptr);
    }

    // The form pushed on the workbench's stack, its look-ups answered, the window active.
    void open(const FormRows& rows) {
        stack->popToRoot(false);
        settle();
        form = rows.make();
        form->setHidesBottomBarWhenPushed(true);
        stack->push(form, false);
        settleWithReplies();
        ASSERT_EQ(stack->topViewController(), form);
        test::Driver::activate(window.get());
    }

    static void settleWithReplies() {
        settle(1);
        while (ui::Http::unsettledCount() > 0) {
            ASSERT_TRUE(test::spinUntil([] { return ui::Http::unsettledCount() == 0; }, 60000));
            settle(1);
        }
    }

    // The control a person reaches for the row: the row itself when it takes the focus, else the
    // last shown control of the row that does (its "挑选" or add button).
    QWidget* rowControl(const QString& caption) const {
        test::Driver driver(window.get());
        for (QWidget* label : driver.findAll(caption)) {
            if (!label->isVisible() || !form->isAncestorOf(label))
                continue;
            QWidget* row = label->parentWidget();
            for (QWidget* up = row; up && up != form; up = up->parentWidget())
                if (qobject_cast<ui::TableViewCell*>(up))
                    row = up;
            if (row->focusPolicy() & Qt::TabFocus)
                return row;
            QWidget* control = nullptr;
            for (QWidget* child : row->findChildren<QWidget*>())
                if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) &&
                    (!control || child->mapTo(row, QPoint()).x() >= control->mapTo(row, QPoint()).x()))
                    control = child;
            return control;
        }
        return nullptr;
    }

    // What shows over the form, named: a picker sheet or an alert by its title, another screen by
    // its class; empty when the form is on top.
    QString opened() const {
        if (ui::PickerSheet* sheet = ui::PickerSheet::current())
            return QStringLiteral("picker ") + sheet->title();
        if (ui::Alert* alert = ui::Alert::current(window.get()))
            return QStringLiteral("alert ") + alert->title();
        ui::ViewController* top =
            stack->presentedViewController() ? stack->presentedViewController() : stack->topViewController();
        return top == form ? QString() : QStringLiteral("screen ") + top->metaObject()->className();
    }

    void closeWhatOpened() {
        if (ui::PickerSheet* sheet = ui::PickerSheet::current())
            sheet->cancel();
        settle();
        for (int i = 0; i < 3 && ui::Alert::current(window.get()); ++i) {
            ui::Alert::current(window.get())->dismiss();
            settle();
        }
        // A second sheet may follow the first (the time after the date).
        if (ui::PickerSheet* sheet = ui::PickerSheet::current())
            sheet->cancel();
        while (stack->presentedViewController()) {
            stack->presentedViewController()->dismiss(false);
            settle();
        }
        if (stack->topViewController() != form)
            stack->popTo(form, false);
        settleWithReplies();
        settle(3.2); // past the repeat-tap guard of the last press
    }

    // What a finger's tap on the control opens.
    QString openedByTap(QWidget* control) {
        EXPECT_TRUE(test::Driver(window.get()).tap(control));
        settle(1);
        const QString shown = opened();
        closeWhatOpened();
        // The keyboard starts from nothing focused, not from where the finger left the focus.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        return shown;
    }

    // The key on the focused control opens `byTap`; a row shows that it holds the focus.
    void expectKeyOpens(QWidget* control, int key, const QString& byTap, const char* how) {
        const QImage focused = control->grab().toImage();
        test::Driver(window.get()).press(key);
        settle(1);
        EXPECT_EQ(opened(), byTap) << how;
        closeWhatOpened();
        if (!qobject_cast<ui::TableViewCell*>(control))
            return;
        control->clearFocus();
        settle();
        EXPECT_NE(control->grab().toImage(), focused) << how << ": the row shows no focus";
    }

    ui::NavigationController* stack = nullptr;
    ui::ViewController* form = nullptr;
};

TEST_F(KeyboardRowsTest, PickerRowsAreReachedByTabAndOpenWithReturnOrSpace) {
    test::Driver driver(window.get());
    for (const FormRows& rows : kForms) {
        SCOPED_TRACE(rows.name);
        ASSERT_NO_FATAL_FAILURE(open(rows));
        for (const QString& caption : rows.captions) {
            SCOPED_TRACE(caption.toStdString());
            QWidget* control = rowControl(caption);
            ASSERT_NE(control, nullptr) << "nothing in the row takes the keyboard focus";
            const QString byTap = openedByTap(control);
            ASSERT_NE(byTap, QString()) << "a tap opens nothing";
            const bool row = qobject_cast<ui::TableViewCell*>(control) != nullptr;
            ASSERT_TRUE(driver.tabTo(control));
            if (caption == rows.captions.first())
                driver.screenshot(QStringLiteral("keyboard-row-%1").arg(QLatin1String(rows.name)));
            expectKeyOpens(control, row ? Qt::Key_Return : Qt::Key_Space, byTap, "Tab");
            // From the control after it, Shift+Tab comes back.
            if (QApplication::focusWidget() != control) {
                ASSERT_TRUE(driver.tabTo(control));
            }
            driver.press(Qt::Key_Tab);
            ASSERT_TRUE(driver.tabTo(control, true));
            expectKeyOpens(control, Qt::Key_Space, byTap, "Shift+Tab");
        }
    }
}

} // namespace
