#pragma once

#include "DemoServer.h"

#include <QJsonObject>
#include <QString>

#include <functional>

#include <optional>

namespace devserver {

// The demo accounts of data/accounts.json. Each has an optional Notes name ("notes"), a password,
// the profile ("userinfo", whose "mobile" is the account's key) and, for the accounts that are
// never let in, the "refusal" ({"code", "msg"}) their sign-in answers with.
namespace accounts {

std::optional<QJsonObject> byNotesName(DemoServer& server, const QString& name);
std::optional<QJsonObject> byMobile(DemoServer& server, const QString& mobile);

// The account whose session token the request carries; nullopt when the token was not issued here.
std::optional<QJsonObject> signedIn(DemoServer& server, const ApiRequest& request);

// Changes an account for the rest of the run (the data file stays as it is): `change` edits the
// first account that `matches`. Answers whether one did.
bool update(DemoServer& server, const std::function<bool(const QJsonObject&)>& matches,
            const std::function<void(QJsonObject&)>& change);
QString mobileOf(const QJsonObject& account);
// The account's refusal code, 0 when it signs in.
int refusalOf(const QJsonObject& account);

// The sign-in reply: code 1 with the profile, the password and a freshly issued token.
QJsonObject signInReply(DemoServer& server, const QJsonObject& account);

} // namespace accounts
} // namespace devserver
