/*
 * Meeting is a booking as six strings, each filled from the JSON key of the same name through
 * fields(); fetchMeetingList sends the query, and the meetings constants are the fixed view and
 * table names the bookings screen passes.
 */
#pragma once

// Meeting-room bookings and the request that lists them.

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <tuple>

struct Meeting {
    QString id;
    QString topic;
    QString reservedfor;
    QString resourcename;
    QString startdate;
    QString enddate;
    // The tuple pairs each JSON key with its member for the conversion in core/JsonModel.
    static auto fields() {
        return std::tuple{jsonField("id", &Meeting::id),
                          jsonField("topic", &Meeting::topic),
                          jsonField("reservedfor", &Meeting::reservedfor),
                          jsonField("resourcename", &Meeting::resourcename),
                          jsonField("startdate", &Meeting::startdate),
                          jsonField("enddate", &Meeting::enddate)};
    }
};

// "/noteshygl/managemeet", a JSON body of the five keys; success hands over the "checkitems" list.
ui::HttpHandle fetchMeetingList(const QString& empno, const QString& db_vw, const QString& costCenter,
                                const QString& tableName, const QString& companyString,
                                std::function<void(const QList<Meeting>&)> success, ApiFailure failure,
                                QObject* context = nullptr);

namespace meetings {
// Sent as db_vw; bookingTable below is sent as tableName.
inline const QString bookingView = QStringLiteral("ResByDateForAPP");
inline const QString bookingTable = QStringLiteral("managemeeting");
} // namespace meetings
