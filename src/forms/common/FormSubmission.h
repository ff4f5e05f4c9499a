#pragma once

#include "core/ApiRequest.h"
#include "core/ModelReply.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace ui {
class ViewController;
}

// The steps every workflow submission shares: the confirmation, the create path, the create
// request and the two ways a reply ends.
namespace formsubmission {

// "确定存档送签吗？" with "取消" (nothing) and "确定" (runs `confirmed`).
void confirm(ui::ViewController* screen, std::function<void()> confirmed);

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

// A failed create: code 9 shows the signed-in-elsewhere alert, any other code the message as a toast.
void showCreateFailure(ui::ViewController* screen, qint64 code, const QString& message);

} // namespace formsubmission
