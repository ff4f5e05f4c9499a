/*
 * Builds the four "/notesqsd" requests for power cut and restore orders and turns their replies
 * into the records declared in QiesongdianModel.h; it also reads a scanned device QR code. Each
 * request function packs its arguments into a JSON object and passes it to sendApiRequest together
 * with a reply handler. That handler decodes the reply with deliverList or deliverRecord and then
 * calls either success with the decoded value or failure. The list and equipment-check decoders
 * are free functions, so they can also be used apart from their requests.
 */
#include "power/QiesongdianModel.h"

#include "core/ModelReply.h"

#include <QJsonDocument>

std::optional<ScanqiesongdianResult> ScanqiesongdianResult::fromScannedText(const QString& text) {
    // The scanned text is parsed as UTF-8 JSON. Text that does not parse, and JSON that is an
    // array or a bare value, yields nothing before any conversion is tried.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    // Checking the object's own fields is left to convertJSONToModel, and its optional result is
    // returned unchanged.
    return convertJSONToModel<ScanqiesongdianResult>(document.object());
}

void decodeQiesongdianList(const AppResponse& reply, const ApiFailure& failure,
                           const std::function<void(const QList<QiesongdianData>&)>& success) {
    deliverList<QiesongdianData>(reply, success, failure);
}

void decodeScansshebeiReply(const AppResponse& reply, const ApiFailure& failure,
                            const std::function<void(const ScansshebeiResult&)>& success) {
    deliverRecord<ScansshebeiResult>(reply, success, failure);
}

void requestCheckQSDForDutyMan(const QString& key, std::function<void(const QList<QiesongdianData>&)> success,
                               ApiFailure failure, QObject* context) {
    // success and failure are captured by copy, so they stay valid after this call returns.
    // failure reaches both sendApiRequest and the decoder, which uses it for replies that do not
    // decode.
    sendApiRequest(
        qsdpaths::list, {{QStringLiteral("key"), key}},
        [success, failure](const AppResponse& reply) { decodeQiesongdianList(reply, failure, success); },
        failure, context);
}

void requestCheckQRcode(const QString& mobile, const QString& skey,
                        std::function<void(const ScansshebeiResult&)> success, ApiFailure failure,
                        QObject* context) {
    sendApiRequest(
        qsdpaths::checkQRcode, {{QStringLiteral("mobile"), mobile}, {QStringLiteral("skey"), skey}},
        [success, failure](const AppResponse& reply) { decodeScansshebeiReply(reply, failure, success); },
        failure, context);
}

void requestNotesOperateQSD4(const OperateQSD4Values& values,
                             std::function<void(const QiesongdianReturnDataModel&)> success,
                             ApiFailure failure, QObject* context) {
    // The parameter names are the server's own: frmNo, nextSigner, phoneTime, jianhuMan and lockId
    // are camel case, unlike the lower-case keys of the list records.
    const QJsonObject parameters{{QStringLiteral("key"), values.key},
                                 {QStringLiteral("frmNo"), values.frmNo},
                                 {QStringLiteral("mage"), values.mage},
                                 {QStringLiteral("description"), values.description},
                                 {QStringLiteral("number"), values.number},
                                 {QStringLiteral("nextSigner"), values.nextSigner},
                                 {QStringLiteral("phoneTime"), values.phoneTime},
                                 {QStringLiteral("jianhuMan"), values.jianhuMan},
                                 {QStringLiteral("lockId"), values.lockId},
                                 {QStringLiteral("address"), values.address}};
    sendApiRequest(
        qsdpaths::operate, parameters,
        [success, failure](const AppResponse& reply) {
            // Unlike the list and equipment-check decoders, this reply is read with
            // JsonMode::Lenient. The signing reply below is read the same way.
            deliverRecord<QiesongdianReturnDataModel>(reply, success, failure, JsonMode::Lenient);
        },
        failure, context);
}

void requestNotesQSDSDWZG3(const QString& key, const QString& frmNo, const QString& nextSigner,
                           const QString& jianhuMan,
                           std::function<void(const QiesongdianStateReturnDataModel&)> success,
                           ApiFailure failure, QObject* context) {
    // Only these four values are sent for signing. The per-device fields travel with the handling
    // request instead.
    const QJsonObject parameters{{QStringLiteral("key"), key},
                                 {QStringLiteral("frmNo"), frmNo},
                                 {QStringLiteral("nextSigner"), nextSigner},
                                 {QStringLiteral("jianhuMan"), jianhuMan}};
    sendApiRequest(
        qsdpaths::sign, parameters,
        [success, failure](const AppResponse& reply) {
            deliverRecord<QiesongdianStateReturnDataModel>(reply, success, failure, JsonMode::Lenient);
        },
        failure, context);
}
