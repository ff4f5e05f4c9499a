/*
 * Drives the last step of a workflow form: confirming the submit, choosing the create path,
 * locking the submit button under a busy indicator, and showing either the created form number or
 * the failure. lockForSubmission, finishSubmission and failSubmission wrap a caller's own request.
 * submitWithLimit runs its own two rounds: it sends with firstFlag and, when the reply's sign is
 * "0", asks the question and resends with flag "1". Every reply handler checks its QPointer to the
 * screen first, so a closed screen drops late answers.
 */
#include "forms/common/FormSubmission.h"

#include "core/ToastHelpers.h"
#include "core/User.h"
#include "forms/common/WorkflowAlerts.h"
#include "ui/Alert.h"
#include "ui/ViewController.h"

#include <QPointer>

namespace formsubmission {

void confirm(ui::ViewController* screen, std::function<void()> confirmed) {
    auto* alert = new ui::Alert(QStringLiteral("确定存档送签吗？"));
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, std::move(confirmed));
    alert->present(screen);
}

void confirmUnless(ui::ViewController* screen, const QString& failure, std::function<void()> confirmed) {
    // A non-empty failure text stops the submit with a toast, without asking for confirmation.
    if (!failure.isEmpty()) {
        showToast(screen, failure);
        return;
    }
    confirm(screen, std::move(confirmed));
}

QString createPath(const QString& zhuguan, const QString& path, const QString& ownSupervisorPath) {
    const QString username = User::shared().username().value_or(QString());
    // An empty username never matches, so an empty zhuguan cannot select the own-supervisor path.
    return !username.isEmpty() && zhuguan == username ? ownSupervisorPath : path;
}

void showCreated(ui::ViewController* screen, const QString& frmname, const QString& frmno) {
    auto* alert = new ui::Alert(frmname + QStringLiteral("开立成功"), QStringLiteral("单号为：") + frmno);
    QPointer<ui::ViewController> guard(screen);
    // "确定" closes the screen only if it still exists.
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [guard] {
        if (guard)
            guard->closeScreen(true);
    });
    alert->present(screen);
}

void showCreateFailure(ui::ViewController* screen, qint64 code, const QString& message,
                       const QString& signedInElsewhere) {
    // The signed-in-elsewhere code gets its own alert, using the caller's text or else the default
    // action text; any other code shows the message as a toast.
    if (code == kSignedInElsewhereCode)
        workflowalerts::showSignedInElsewhere(screen, signedInElsewhere.isEmpty()
                                                          ? workflowalerts::actionSignedInElsewhere()
                                                          : signedInElsewhere);
    else
        showToast(screen, message);
}

void lockForSubmission(ui::ViewController* screen, const std::function<void(bool)>& setSubmitEnabled) {
    setSubmitEnabled(false);
    showToastActivity(screen);
}

void finishSubmission(ui::ViewController* screen, const std::optional<QString>& frmname,
                      const std::optional<QString>& frmno) {
    hideToastActivity(screen);
    showCreated(screen, frmname.value_or(QString()), frmno.value_or(QString()));
}

void failSubmission(ui::ViewController* screen, const std::function<void(bool)>& setSubmitEnabled,
                    qint64 code, const QString& message, const SubmissionTexts& texts) {
    // beforeFailure runs before the indicator hides and the submit button comes back.
    if (texts.beforeFailure)
        texts.beforeFailure();
    hideToastActivity(screen);
    setSubmitEnabled(true);
    showCreateFailure(screen, code, message, texts.signedInElsewhere);
}

namespace {

QString replyText(const std::optional<QString>& value) {
    return value.value_or(QString());
}

void resendBeyondLimit(QPointer<ui::ViewController> guard, LimitedSend send,
                       std::function<void(bool)> setSubmitEnabled) {
    showToastActivity(guard);
    auto refused = [guard, setSubmitEnabled](const QString& message) {
        if (!guard)
            return;
        hideToastActivity(guard);
        setSubmitEnabled(true);
        showToast(guard, message);
    };
    send(
        QStringLiteral("1"),
        [guard, refused](const LimitedCreateReply& reply) {
            if (!guard)
                return;
            // On the resend, a sign of "0" is a refusal: its msg shows as a toast and the submit
            // button comes back.
            if (reply.sign == QStringLiteral("0")) {
                refused(replyText(reply.msg));
                return;
            }
            hideToastActivity(guard);
            showCreated(guard, replyText(reply.frmname), replyText(reply.frmno));
        },
        [refused](qint64, const QString& message) { refused(message); });
}

} // namespace

void submitWithLimit(ui::ViewController* screen, const QString& question, const QString& firstFlag,
                     LimitedSend send, std::function<void(bool)> setSubmitEnabled) {
    // The button stays disabled through the question and any resend; only a failure, a refusal or
    // "取消" enables it again.
    setSubmitEnabled(false);
    showToastActivity(screen);
    QPointer<ui::ViewController> guard(screen);
    send(
        firstFlag,
        [guard, question, send, setSubmitEnabled](const LimitedCreateReply& reply) {
            if (!guard)
                return;
            hideToastActivity(guard);
            qCDebug(lcApiData) << "sign==" << replyText(reply.sign);
            // Any sign other than "0", including a missing one, means the form was created.
            if (reply.sign != QStringLiteral("0")) {
                showCreated(guard, replyText(reply.frmname), replyText(reply.frmno));
                return;
            }
            // Nothing runs while the question waits; the resend shows the indicator again.
            auto* alert = new ui::Alert(question);
            // "取消" only gives back the submit button; nothing is sent again.
            alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel,
                             [guard, setSubmitEnabled] {
                                 if (guard)
                                     setSubmitEnabled(true);
                             });
            alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default,
                             [guard, send, setSubmitEnabled] {
                                 if (guard)
                                     resendBeyondLimit(guard, send, setSubmitEnabled);
                             });
            alert->present(guard);
        },
        [guard, setSubmitEnabled](qint64 code, const QString& message) {
            if (!guard)
                return;
            hideToastActivity(guard);
            setSubmitEnabled(true);
            showCreateFailure(guard, code, message);
        });
}

} // namespace formsubmission
