#pragma once

#include "core/ApiRequest.h"
#include "core/ModelReply.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

namespace ui {
class ViewController;
}

// The steps every workflow submission shares: the confirmation, the create path, the create
// request and the two ways a reply ends.
namespace formsubmission {

// "确定存档送签吗？" with "取消" (nothing) and "确定" (runs `confirmed`).
void confirm(ui::ViewController* screen, std::function<void()> confirmed);

// The toast `failure` when a check failed, else the confirmation.
void confirmUnless(ui::ViewController* screen, const QString& failure, std::function<void()> confirmed);

// The supervisor's own create path ("dwzg") when the supervisor's name is the applicant's
// (non-empty) user name, else the usual one.
QString createPath(const QString& zhuguan, const QString& path, const QString& ownSupervisorPath);

// Posts the JSON body to `path`. A code-1 reply has filed the form, so it is read leniently (a
// member of the wrong type counts as absent) and always reaches `success`.
template <JsonRecord R>
void sendCreate(const QString& path, const QJsonObject& body, std::function<void(const R&)> success,
                ApiFailure failure, QObject* context) {
    sendApiRequestJSON(
        path, body,
        [success, failure](const AppResponse& reply) {
            deliverRecord<R>(reply, success, failure, JsonMode::Lenient);
        },
        failure, context);
}

// The result alert: `frmname` + "开立成功", "单号为：" + `frmno`; "确定" closes the screen.
void showCreated(ui::ViewController* screen, const QString& frmname, const QString& frmno);

// What a workflow's submission shows in its own way.
struct SubmissionTexts {
    // Titles the result alert in place of the reply's form name.
    std::optional<QString> formName;
    // The message of the signed-in-elsewhere alert; empty for the "登陆" text.
    QString signedInElsewhere;
    // Runs first when the create request fails (ending the editing, say).
    std::function<void()> beforeFailure;
};

// Files a form with the submit buttons locked and the busy indicator shown: the result alert,
// or on a failure the buttons unlocked and the failure shown. `send` posts the create request.
template <JsonRecord R>
void submitOnce(ui::ViewController* screen,
                std::function<void(std::function<void(const R&)> success, ApiFailure failure)> send,
                std::function<void(bool enabled)> setSubmitEnabled, SubmissionTexts texts = {});

// A failed create: code 9 shows the signed-in-elsewhere alert (with `signedInElsewhere`, by default
// the "登陆" text), any other code the message as a toast.
void showCreateFailure(ui::ViewController* screen, qint64 code, const QString& message,
                       const QString& signedInElsewhere = {});

// The create reply: the new form's name and number, and where the server keeps it.
struct CreateReply {
    std::optional<QString> db;
    std::optional<QString> docid;
    std::optional<QString> frmname;
    std::optional<QString> frmno;
    std::optional<QString> server;

    static auto fields() {
        using M = CreateReply;
        return std::tuple{jsonField("db", &M::db), jsonField("docid", &M::docid),
                          jsonField("frmname", &M::frmname), jsonField("frmno", &M::frmno),
                          jsonField("server", &M::server)};
    }
};

// The create reply of the forms whose server may hold a form back at a limit: `sign` "0" asks
// whether to send it beyond the limit; `msg` says why a resend was refused.
struct LimitedCreateReply {
    std::optional<QString> db;
    std::optional<QString> docid;
    std::optional<QString> frmname;
    std::optional<QString> frmno;
    std::optional<QString> server;
    std::optional<QString> sign;
    std::optional<QString> msg;

    static auto fields() {
        using M = LimitedCreateReply;
        return std::tuple{jsonField("db", &M::db),           jsonField("docid", &M::docid),
                          jsonField("frmname", &M::frmname), jsonField("frmno", &M::frmno),
                          jsonField("server", &M::server),   jsonField("sign", &M::sign),
                          jsonField("msg", &M::msg)};
    }
};

// Sends the form with a "flag": `firstFlag` at first, "1" when it goes beyond the limit.
using LimitedSend = std::function<void(
    const QString& flag, std::function<void(const LimitedCreateReply&)> success, ApiFailure failure)>;

// Files a form that the server may hold back at a limit, with the submit button locked and the
// busy indicator shown while a request runs: a held-back form asks `question`; "取消" unlocks the
// button, "确定" sends the same form again with "flag" "1". A failure, or a second hold-back (its "msg" as a
// toast), unlocks the button; a filed form shows the result alert.
void submitWithLimit(ui::ViewController* screen, const QString& question, const QString& firstFlag,
                     LimitedSend send, std::function<void(bool enabled)> setSubmitEnabled);

void lockForSubmission(ui::ViewController* screen, const std::function<void(bool)>& setSubmitEnabled);
// The end of a submission: the result alert, or the unlocked buttons and the failure.
void finishSubmission(ui::ViewController* screen, const std::optional<QString>& frmname,
                      const std::optional<QString>& frmno);
void failSubmission(ui::ViewController* screen, const std::function<void(bool)>& setSubmitEnabled,
                    qint64 code, const QString& message, const SubmissionTexts& texts = {});

// The form name of a create reply; some replies carry none.
template <class R> std::optional<QString> replyFormName(const R& reply) {
    if constexpr (requires { reply.frmname; })
        return reply.frmname;
    else
        return std::nullopt;
}

template <JsonRecord R>
void submitOnce(ui::ViewController* screen,
                std::function<void(std::function<void(const R&)> success, ApiFailure failure)> send,
                std::function<void(bool enabled)> setSubmitEnabled, SubmissionTexts texts) {
    lockForSubmission(screen, setSubmitEnabled);
    QPointer<ui::ViewController> guard(screen);
    send(
        [guard, formName = texts.formName](const R& reply) {
            if (guard)
                finishSubmission(guard, formName ? formName : replyFormName(reply), reply.frmno);
        },
        [guard, setSubmitEnabled, texts](qint64 code, const QString& message) {
            if (guard)
                failSubmission(guard, setSubmitEnabled, code, message, texts);
        });
}

} // namespace formsubmission
