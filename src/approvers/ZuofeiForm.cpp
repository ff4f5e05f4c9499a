/*
 * Decodes a reply object as a ZuofeiForm and reports it through the caller's callbacks, and posts
 * the void request, whose reply is decoded the same way.
 */
#include "approvers/ZuofeiForm.h"

#include "core/ModelReply.h"

void decodeZuofeiFormReply(const QJsonObject& reply, const ApiFailure& failure, const ZuofeiSuccess& success,
                           JsonMode mode) {
    const std::optional<ZuofeiForm> form = convertJSONToModel<ZuofeiForm>(reply, mode);
    if (!form) {
        // A missing failure callback makes a decode error silent.
        if (failure)
            failure(kDataErrorCode, dataErrorMessage());
        return;
    }
    if (success)
        success(form->db, form->server);
}

void requestNotessetzuofei(const QString& server, const QString& db, const QString& fromno,
                           const QString& path, ZuofeiSuccess success, ApiFailure failure, QObject* context) {
    const QJsonObject parameters{{"server", server}, {"db", db}, {"fromno", fromno}};
    sendApiRequestJSON(
        path, parameters,
        [success, failure](const AppResponse& reply) {
            // Lenient mode takes a db or server that is not text as missing, so such a reply still
            // reaches success.
            decodeZuofeiFormReply(reply.json, failure, success, JsonMode::Lenient);
        },
        failure, context);
}
