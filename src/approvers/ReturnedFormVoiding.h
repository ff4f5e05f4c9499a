#pragma once

#include "approvers/ZuofeiForm.h"

#include "ui/Http.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace ui {
class ViewController;
}

// What every returned-forms list ("已退回") does to void a form, written once for all workflows.
// The list owns one, made with its screen and its list path:
//
//   voiding = std::make_unique<ReturnedFormVoiding>(this, QStringLiteral("/notes2/checkQJForApplyMan"));
//   ...after each successful fetch:          voiding->fetchVoidTarget();
//   ...the row's "作废" button (tag = row):  voiding->confirmVoid(record.frmno, [this] { refresh(); });
class ReturnedFormVoiding {
public:
    ReturnedFormVoiding(ui::ViewController* list, QString listPath);

    // The void target: at most one record, the one read last; empty until a read succeeds.
    QList<ZuofeiForm> alldata;
    // The message of the signed-in-elsewhere alert after a void refused with code 9.
    QString signedInElsewhereMessage = QStringLiteral("账号在其他设备登录，请重新登录！");

    // Sends the list request again, form-encoded, with only "key" "3", and keeps the reply's
    // top-level `db` and `server` in `alldata`. A failure changes nothing and shows nothing; only
    // the reply to the newest of these requests counts.
    void fetchVoidTarget();

    // The "作废" tap on a row with this form number. The form number and the void target are taken
    // now; when any of the three is missing or empty a toast says so and nothing is sent. Otherwise
    // "确定作废此单吗？单号<number>" asks first: "取消" does nothing, "确定" sends the void request
    // with the busy indicator showing. Success shows "提示" / "<number> 作废成功！", whose "确定"
    // runs `refetch`; code 9 shows the signed-in-elsewhere alert and then the sign-in screen; any
    // other failure shows its message as a toast.
    void confirmVoid(const std::optional<QString>& frmno, std::function<void()> refetch);

    // The toast of a refused void.
    static QString missingTargetMessage();

private:
    void sendVoid(const QString& server, const QString& db, const QString& fromno,
                  std::function<void()> refetch);

    QPointer<ui::ViewController> list_;
    QString listPath_;
    ui::HttpSequence targetRequests_;
};
