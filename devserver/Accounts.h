#pragma once

#include "DemoServer.h"

#include <QJsonObject>
#include <QString>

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

// The sign-in reply: code 1 with the profile, the password and a freshly issued token.
QJsonObject signInReply(DemoServer& server, const QJsonObject& account);

} // namespace accounts
} // namespace devserver
