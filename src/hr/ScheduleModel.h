#pragma once

// One month of shifts and the request that fetches it.

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

struct Schedule {
    std::optional<QString> schedule;
    std::optional<QString> date;
    static auto fields() {
        return std::tuple{jsonField("schedule", &Schedule::schedule), jsonField("day", &Schedule::date)};
    }
};

// "/main/noteshrSchedule" with "empno", "year", "month", "mobile", "token", "OU1", "costCenter"; the
// days come under the reply's "details".
ui::HttpHandle fetchScheduleList(const QString& year, const QString& empno, const QString& month,
                                 const QString& mobile, const QString& token, const QString& OU1,
                                 const QString& costCenter,
                                 std::function<void(const QList<Schedule>&)> success, ApiFailure failure,
                                 QObject* context = nullptr);
