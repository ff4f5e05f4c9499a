/*
 * Feeds one reply body, with HTTP status 200, through three reply dispatchers and returns a
 * message for the first broken rule, or a null string when every rule holds. dispatchOnce checks
 * that a dispatcher calls exactly one of its two callbacks. It also checks that a success carries
 * that dispatcher's own success code, and that a failure never does.
 */
#include "FuzzHarnesses.h"

#include "core/ApiRequest.h"

namespace fuzzharness {

namespace {

using Dispatcher = void (*)(const ui::HttpReply&, const ApiSuccess&, const ApiFailure&);

QString dispatchOnce(const char* name, Dispatcher dispatcher, qint64 successCode,
                     const ui::HttpReply& reply) {
    int calls = 0;
    QString broken;
    dispatcher(
        reply,
        [&](const AppResponse& response) {
            ++calls;
            if (response.code != successCode)
                broken = QStringLiteral("%1: success with code %2").arg(name).arg(response.code);
            // Called only to run masking on whatever response the body produced; its result is
            // dropped.
            response.maskedDescription();
        },
        [&](qint64 code, const QString&) {
            ++calls;
            if (code == successCode)
                broken = QStringLiteral("%1: failure with the success code").arg(name);
        });
    // Zero calls or two both count as broken, even when neither callback set a message.
    if (calls != 1)
        return QStringLiteral("%1: %2 callbacks").arg(name).arg(calls);
    return broken;
}

} // namespace

QString replyDispatch(const QByteArray& body) {
    ui::HttpReply reply;
    reply.status = 200;
    reply.body = body;
    for (const QString& broken :
         {dispatchOnce("dispatchApiReply", dispatchApiReply, 1, reply),
          dispatchOnce("dispatchLockServerReply", dispatchLockServerReply, 200, reply),
          dispatchOnce("dispatchReplyKeepingSession", dispatchReplyKeepingSession, 1, reply)})
        if (!broken.isNull())
            return broken;
    return {};
}

} // namespace fuzzharness
