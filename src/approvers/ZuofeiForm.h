#pragma once

// The void request of returned forms, shared by every workflow.
//
//   requestNotessetzuofei(server, db, frmno, QStringLiteral("/notesccd/notessetzuofei"),
//       [](const std::optional<QString>& db, const std::optional<QString>& server) { ... },
//       [](qint64 code, const QString& message) { ... }, screen);

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QString>

#include <functional>
#include <optional>

// Where a form type's documents live: read from the top level of a reply.
struct ZuofeiForm {
    std::optional<QString> db;
    std::optional<QString> server;

    static auto fields() {
        return std::tuple{jsonField("db", &ZuofeiForm::db), jsonField("server", &ZuofeiForm::server)};
    }
};

using ZuofeiSuccess =
    std::function<void(const std::optional<QString>& db, const std::optional<QString>& server)>;

inline const QString kZuofeiPath = QStringLiteral("/notesccd/notessetzuofei");

// Reads a whole reply object as a ZuofeiForm: success with its `db` and `server` (each possibly
// missing), or failure(-1, "数据错误!!!") when "db" or "server" holds something other than text.
// Lenient reading takes such a value as missing instead.
void decodeZuofeiFormReply(const QJsonObject& reply, const ApiFailure& failure, const ZuofeiSuccess& success,
                           JsonMode mode = JsonMode::Strict);
inline void decodeZuofeiFormReplyThunk(const QJsonObject& reply, const ApiFailure& failure,
                                       const ZuofeiSuccess& success) {
    decodeZuofeiFormReply(reply, failure, success);
}

// Voids one form: posts {"server", "db", "fromno"} as a JSON body to `path`. A code-1 reply goes to
// success with the reply's `db` and `server`; its other members are not looked at, since the form
// is voided by then. Every other outcome is the dispatcher's failure (9 signed in elsewhere, -2,
// -1, the server's code and message).
void requestNotessetzuofei(const QString& server, const QString& db, const QString& fromno,
                           const QString& path, ZuofeiSuccess success, ApiFailure failure,
                           QObject* context = nullptr);
