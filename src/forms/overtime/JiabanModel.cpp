/*
 * Decodes the overtime list reply and builds the create request. The create body starts as the
 * applicant's JSON and then takes the nine form values. formsubmission::sendCreate posts that body
 * to the given path and hands the limited create reply to success.
 */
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
    QJsonObject body = v.applicant.json();
    const QJsonObject rest{{QStringLiteral("overTimeDate"), v.overTimeDate},
                           {QStringLiteral("reason"), v.reason},
                           {QStringLiteral("startTime"), v.startTime},
                           {QStringLiteral("endTime"), v.endTime},
                           {QStringLiteral("totalTime"), v.totalTime},
                           {QStringLiteral("allWork"), v.allWork},
                           {QStringLiteral("deptflow"), v.deptflow},
                           {QStringLiteral("frm"), v.frm},
                           {QStringLiteral("flag"), v.flag}};
    // QJsonObject::insert replaces an existing key, so a form value with the same name as an
    // applicant field overwrites it instead of adding a second entry.
    for (auto it = rest.begin(); it != rest.end(); ++it)
        body.insert(it.key(), it.value());
    formsubmission::sendCreate<JiabanReturnDataModel>(path, body, std::move(success), std::move(failure),
                                                      context);
}
