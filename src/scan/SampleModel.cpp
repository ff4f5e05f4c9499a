/*
 * Request and reply helpers for sample records. Two look-ups, one by batch number (pcno) and one
 * by form number (frmnob), share one path that turns the reply into a list of SampleData. The save
 * operation sends SampleOperateValues and reads back a SampleReturnDataModel. Each request goes
 * through sendApiRequest, whose success callback passes the raw JSON to a handle…Reply function
 * that also gets the caller's ApiFailure. currentSampledata keeps one process-wide record list.
 */
#include "scan/SampleModel.h"

#include "core/ModelReply.h"

Q_LOGGING_CATEGORY(lcSampling, "brisvane.sampling")

QJsonObject SampleOperateValues::parameters() const {
    // Every field is sent under the key of the same name, empty ones included, so all fourteen
    // keys are present in every request.
    return {{QStringLiteral("key"), key},
            {QStringLiteral("frmnob"), frmnob},
            {QStringLiteral("plasticbinderid"), plasticbinderid},
            {QStringLiteral("samplingtime"), samplingtime},
            {QStringLiteral("accompanyman"), accompanyman},
            {QStringLiteral("confirmstatus"), confirmstatus},
            {QStringLiteral("confirmtime"), confirmtime},
            {QStringLiteral("samplingreceivetime"), samplingreceivetime},
            {QStringLiteral("samplingreceiveoperator"), samplingreceiveoperator},
            {QStringLiteral("sealnnotes"), sealnnotes},
            {QStringLiteral("mage"), mage},
            {QStringLiteral("mage2"), mage2},
            {QStringLiteral("sealnumberstatus"), sealnumberstatus},
            {QStringLiteral("jcplasticbinderid"), jcplasticbinderid}};
}

// This function-local static is created once, empty (nullopt), on first use. Callers get a
// reference to it and may change it.
std::optional<QList<SampleData>>& currentSampledata() {
    static std::optional<QList<SampleData>> list;
    return list;
}

namespace {

ui::HttpHandle sampleLookUp(const QString& path, const QJsonObject& parameters, SampleListSuccess success,
                            ApiFailure failure, QObject* context) {
    // A failed request goes straight to `failure`. A reply that arrives is decoded by
    // handleSampleListReply, which is also given `failure`.
    return sendApiRequest(
        path, parameters,
        [success, failure](const AppResponse& reply) { handleSampleListReply(reply.json, success, failure); },
        failure, context);
}

} // namespace

ui::HttpHandle requestCheckQYJLForDutyManpcno(const QString& key, const QString& pcno,
                                              SampleListSuccess success, ApiFailure failure,
                                              QObject* context) {
    return sampleLookUp(kSampleBatchPath, {{QStringLiteral("key"), key}, {QStringLiteral("pcno"), pcno}},
                        std::move(success), std::move(failure), context);
}

ui::HttpHandle requestCheckQYJLForDutyMan(const QString& key, const QString& frmnob,
                                          SampleListSuccess success, ApiFailure failure, QObject* context) {
    return sampleLookUp(kSampleCodePath, {{QStringLiteral("key"), key}, {QStringLiteral("frmnob"), frmnob}},
                        std::move(success), std::move(failure), context);
}

void handleSampleListReply(const QJsonObject& reply, const SampleListSuccess& success,
                           const ApiFailure& failure) {
    // Only the JSON is carried over; every other field of the AppResponse keeps its default.
    AppResponse response;
    response.json = reply;
    deliverList<SampleData>(response, success, failure);
}

ui::HttpHandle requestNotesOperate(const SampleOperateValues& values,
                                   std::function<void(const SampleReturnDataModel&)> success,
                                   ApiFailure failure, QObject* context) {
    return sendApiRequest(
        kSampleOperatePath, values.parameters(),
        [success, failure](const AppResponse& reply) {
            handleSampleOperateReply(reply.json, success, failure);
        },
        failure, context);
}

void handleSampleOperateReply(const QJsonObject& reply,
                              const std::function<void(const SampleReturnDataModel&)>& success,
                              const ApiFailure& failure) {
    AppResponse response;
    response.json = reply;
    // The save reply is read with JsonMode::Lenient, which the list look-ups do not pass.
    deliverRecord<SampleReturnDataModel>(response, success, failure, JsonMode::Lenient);
}
