/*
 * Reads the void target (db and server) with a list request and, on a row's tap, checks it and the
 * form number, asks for confirmation and sends the void request, showing the outcome on the list
 * screen. list_ is a QPointer; each callback copies it and returns when the screen is gone.
 * targetRequests_ lets only the newest read's reply through.
 */
#include "approvers/ReturnedFormVoiding.h"

#include "core/SharedScreens.h"
#include "core/ToastHelpers.h"
#include "ui/Alert.h"
#include "ui/ViewController.h"

ReturnedFormVoiding::ReturnedFormVoiding(ui::ViewController* list, QString listPath)
    : list_(list), listPath_(std::move(listPath)) {}

QString ReturnedFormVoiding::missingTargetMessage() {
    return QStringLiteral("作废资料不全，请下拉刷新后再试");
}

void ReturnedFormVoiding::fetchVoidTarget() {
    // The token marks this reply; a reply to an earlier fetch that arrives later is dropped at the
    // isLatest check.
    const quint64 token = targetRequests_.next();
    QPointer<ui::ViewController> list = list_;
    sendApiRequest(
        listPath_, {{"key", "3"}},
        [this, list, token](const AppResponse& reply) {
            if (!list || !targetRequests_.isLatest(token))
                return;
            decodeZuofeiFormReply(
                reply.json, {},
                [this](const std::optional<QString>& db, const std::optional<QString>& server) {
                    // A one-element list replaces any earlier target rather than adding to it.
                    alldata = {ZuofeiForm{db, server}};
                });
        },
        {}, list_);
}

void ReturnedFormVoiding::confirmVoid(const std::optional<QString>& frmno, std::function<void()> refetch) {
    if (!list_)
        return;
    const QString fromno = frmno.value_or(QString());
    // With no target read yet, a default ZuofeiForm has both fields empty, so the check below
    // refuses.
    const ZuofeiForm target = alldata.isEmpty() ? ZuofeiForm{} : alldata.first();
    const QString server = target.server.value_or(QString());
    const QString db = target.db.value_or(QString());
    if (fromno.isEmpty() || server.isEmpty() || db.isEmpty()) {
        showToast(list_, missingTargetMessage());
        return;
    }
    auto* alert = new ui::Alert(QStringLiteral("确定作废此单吗？单号") + fromno);
    alert->addAction(QStringLiteral("取消"), ui::Alert::ActionStyle::Cancel);
    QPointer<ui::ViewController> list = list_;
    alert->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default,
                     [this, list, server, db, fromno, refetch = std::move(refetch)] {
                         if (list)
                             sendVoid(server, db, fromno, refetch);
                     });
    alert->present(list_);
}

void ReturnedFormVoiding::sendVoid(const QString& server, const QString& db, const QString& fromno,
                                   std::function<void()> refetch) {
    QPointer<ui::ViewController> list = list_;
    // Each callback hides the busy indicator, but only while the screen still exists.
    showToastActivity(list);
    requestNotessetzuofei(
        server, db, fromno, kZuofeiPath,
        [list, fromno, refetch](const std::optional<QString>&, const std::optional<QString>&) {
            if (!list)
                return;
            hideToastActivity(list);
            auto* done = new ui::Alert(QStringLiteral("提示"), fromno + QStringLiteral(" 作废成功！"));
            done->addAction(QStringLiteral("确定"), ui::Alert::ActionStyle::Default, [list, refetch] {
                if (list && refetch)
                    refetch();
            });
            done->present(list);
        },
        [list, elsewhere = signedInElsewhereMessage](qint64 code, const QString& message) {
            if (!list)
                return;
            hideToastActivity(list);
            if (code == kSignedInElsewhereCode)
                showSignedInElsewhereAlert(list, elsewhere);
            else
                showToast(list, message);
        },
        list);
}
