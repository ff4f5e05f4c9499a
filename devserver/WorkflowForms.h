#pragma once

#include "DemoServer.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace devserver::workflows {

// The demo workflow forms of data/workflows.json, by family ("QJ", "JBSQ"), kept in memory: the
// lists by state key ("1" in signing, "2" archived, "3" returned, "4" all of the family), new
// forms filed in signing, and voided returned forms taken out.

// The list reply of `family` for the request's "key", with the family's "db" and "server" on top.
QJsonObject listReply(DemoServer& server, const QString& family, const QString& key);

// Files `record` in signing under a new number with `prefix`; the create reply.
QJsonObject file(DemoServer& server, const QString& family, const QString& prefix, QJsonObject record);

// Voids the returned form `fromno` of the family stored in `db`; false when there is none.
bool voidReturned(DemoServer& server, const QString& db, const QString& fromno);

// The days a trip from `fdate` `ftime` to `tdate` `ttime` ("yyyy/MM/dd", "HH:mm") counts: every
// calendar day, less half a day when it starts at noon or later or ends at noon or earlier. None
// when a value does not read or the end is not after the start.
std::optional<QString> tripDays(const QString& fdate, const QString& tdate, const QString& ftime,
                                const QString& ttime);

// A handler that answers code 9 unless the request carries a session this server issued.
DemoServer::Handler signedInOnly(DemoServer& server, DemoServer::Handler handler);

} // namespace devserver::workflows
