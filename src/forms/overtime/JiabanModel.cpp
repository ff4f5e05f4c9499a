#include "forms/overtime/JiabanModel.h"

#include "core/ModelReply.h"
#include "forms/common/FormSubmission.h"

void decodeJiabanDataList(const AppResponse& reply,
                          const std::function<void(const QList<JiabanData>&)>& success,
                          const ApiFailure& failure) {
    deliverList<JiabanData>(reply, success, failure);
}

void requestNotescreateJBSQD(const JiabanCreateValues& v, const QString& path,
                             std::function<void(const JiabanReturnDataModel&)> success, ApiFailure failure,
                             QObject* context) {
    const QJsonObject body{{QStringLiteral("applyUnit"), v.applyUnit},
                           {QStringLiteral("username"), v.username},
                           {QStringLiteral("costCenter"), v.costCenter},
                           {QStringLiteral("empno"), v.empno},
                           {QStringLiteral("ou1"), v.ou1},
                           {QStringLiteral("ou2"), v.ou2},
                           {QStringLiteral("overTimeDate"), v.overTimeDate},
                           {QStringLiteral("reason"), v.reason},
                           {QStringLiteral("startTime"), v.startTime},
                           {QStringLiteral("endTime"), v.endTime},
                           {QStringLiteral("totalTime"), v.totalTime},
                           {QStringLiteral("allWork"), v.allWork},
                           {QStringLiteral("deptflow"), v.deptflow},
                           {QStringLiteral("frm"), v.frm},
                           {QStringLiteral("flag"), v.flag}};
    formsubmission::sendCreate<JiabanReturnDataModel>(path, body, std::move(success), std::move(failure),
                                                      context);
}
