#pragma once

// How model files turn a successful reply into records (failure: -1 "数据错误!!!").
//
//   sendApiRequest(path, params, [=](const AppResponse& r) { deliverList<QingjiaData>(r, success, failure);
//   },
//                  failure, context);

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QLatin1String>

inline constexpr qint64 kDataErrorCode = -1;
QString dataErrorMessage(); // "数据错误!!!"

// The records of the list under `key` ("checkitems" unless the reply names another, e.g. "details").
// Fails when the reply is empty, the key is missing or null, or the list does not convert.
template <JsonRecord R>
void deliverList(const AppResponse& reply, const std::function<void(const QList<R>&)>& success,
                 const ApiFailure& failure, const char* key = "checkitems") {
    const QJsonValue payload = reply.json.value(QLatin1String(key));
    std::optional<QList<R>> records;
    if (!reply.json.isEmpty() && !payload.isNull() && !payload.isUndefined())
        records = convertJSONToModelArray<R>(payload);
    if (!records) {
        if (failure)
            failure(kDataErrorCode, dataErrorMessage());
        return;
    }
    if (success)
        success(*records);
}

// The record made from the whole reply object.
template <JsonRecord R>
void deliverRecord(const AppResponse& reply, const std::function<void(const R&)>& success,
                   const ApiFailure& failure, JsonMode mode = JsonMode::Strict) {
    const auto record = convertJSONToModel<R>(reply.json, mode);
    if (!record) {
        if (failure)
            failure(kDataErrorCode, dataErrorMessage());
        return;
    }
    if (success)
        success(*record);
}
