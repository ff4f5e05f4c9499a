/*
 * Helpers shared by the record forms: the header look-up that fills a form's company line or
 * closes the screen, the look of rows and footers, alerts that either close the screen or ask for
 * confirmation, and the time stamp used when saving. Each request and alert callback holds a
 * QPointer to the screen, so a screen destroyed before the reply or tap is left alone. Both
 * failure paths of the header look-up end in the same closing 提示 alert.
 */
#include "scan/RecordForms.h"

#include "core/User.h"
#include "formkit/ButtonFooter.h"
#include "formkit/LabelTitleRow.h"
#include "ui/Alert.h"
#include "ui/Dates.h"
#include "ui/RunLoop.h"
#include "ui/Style.h"
#include "ui/ViewController.h"

#include <QPointer>

namespace recordforms {

namespace {

void showNoticeThenClose(ui::ViewController* screen, const QString& message) {
    showResultThenClose(screen, QStringLiteral("提示"), message);
}

} // namespace

void requestFormHeader(ui::ViewController* screen, const QString& tableName,
                       std::function<void(const CompanyFormNameModel&)> found) {
    const User& user = User::shared();
    QPointer<ui::ViewController> guard(screen);
    requestGetfromName(
        textOf(user.jobnumber()), textOf(user.dept()), textOf(user.ou1()), tableName,
        [guard, found](const CompanyFormNameModel& model) {
            // The screen may be gone by the time the reply arrives; the reply is then dropped and
            // `found` is not called.
            if (!guard)
                return;
            // A reply that succeeds but has an absent or empty company name is treated as failed
            // profile data, so the screen closes instead of opening half-filled.
            if (textOf(model.companyname).isEmpty()) {
                showNoticeThenClose(guard, QStringLiteral("个人资料获取失败,请重新登录或咨询资讯处!"));
                return;
            }
            found(model);
        },
        [guard](qint64, const QString& message) {
            if (guard)
                showNoticeThenClose(guard, message);
        },
        screen);
}

void noHighlight(formkit::RowMaker& row) {
    row.cellInstance()->setSelectionStyle(ui::TableViewCell::SelectionStyle::None);
}

void styleFooter(formkit::ButtonFooter& footer, const QString& title) {
    footer.viewHeight = 60;
    footer.configure([title](formkit::ButtonFooterView* view) {
        view->setBackColor(ui::Style::backgroundGrayColor());
        view->button->setBackgroundColor(ui::Style::buttonBlueColor());
        view->button->setTitle(title);
    });
}

void showResultThenClose(ui::ViewController* screen, const QString& title, const QString& message) {
    auto* alert = new ui::Alert(title, message);
    QPointer<ui::ViewController> guard(screen);
    // 确定 is the only action, and its handler closes the screen only if the screen still exists.
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [guard] {
        if (guard)
            guard->closeScreen(true);
    });
    alert->present(screen);
}

void confirm(ui::ViewController* screen, const QString& question, std::function<void()> confirmed) {
    auto* alert = new ui::Alert(question);
    // 取消 has no handler, so it only dismisses the alert; `confirmed` runs from 确定 alone.
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, std::move(confirmed));
    alert->present(screen);
}

QString stampNow() {
    return ui::dates::format(ui::RunLoop::now(), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

} // namespace recordforms
