/*
 * Declares the attendance reply types and the two request functions. Each struct lists its JSON
 * keys in a static fields() tuple of jsonField pairs, which convertJSONToModel reads to fill the
 * members. KaoqingDetail nests a list of KListDetails under "details".
 */
#pragma once

// Attendance records (monthly, yearly and clock-in) and their requests.

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

struct KListDetails {
    // Every value is an optional string, so the table code picks a fallback with value_or when one
    // is missing.
    std::optional<QString> subtitle, subdata, check_time, content, date;
    static auto fields() {
        return std::tuple{
            jsonField("subtitle", &KListDetails::subtitle), jsonField("subdata", &KListDetails::subdata),
            jsonField("check_time", &KListDetails::check_time), jsonField("content", &KListDetails::content),
            jsonField("date", &KListDetails::date)};
    }
};

// The whole reply of both endpoints; the same type serves monthly, yearly and clock-in results.
struct KaoqingDetail {
    std::optional<QString> ename, pernr, stext, msg;
    // One table row per element; the controller reads rows by index from this list.
    QList<KListDetails> details;
    static auto fields() {
        return std::tuple{jsonField("ename", &KaoqingDetail::ename),
                          jsonField("pernr", &KaoqingDetail::pernr),
                          jsonField("stext", &KaoqingDetail::stext), jsonField("msg", &KaoqingDetail::msg),
                          jsonField("details", &KaoqingDetail::details)};
    }
};

using KaoqingSuccess = std::function<void(const KaoqingDetail&)>;

// The whole reply as a `KaoqingDetail`, or -1 "数据错误!!!".
void parseKaoqingDetail(const QJsonObject& reply, const KaoqingSuccess& success, const ApiFailure& failure);

// "/sapKQCX/ZPERSONAL_KQCX": "empno", "year" ("yyyyMM" or "yyyy"), "btype" ("" monthly, "1" yearly).
ui::HttpHandle fetchKaoqingDetail(const QString& empno, const QString& year, const QString& btype,
                                  KaoqingSuccess success, ApiFailure failure, QObject* context = nullptr);
// "/sapCI/ZHR_TEVEN": the clock-in records, "empno" only.
ui::HttpHandle fetchClockInRecords(const QString& empno, KaoqingSuccess success, ApiFailure failure,
                                   QObject* context = nullptr);
