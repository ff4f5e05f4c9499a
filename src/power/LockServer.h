#pragma once

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QString>

#include <functional>
#include <optional>

// The lock server's record of one padlock.
struct Lockdata {
    std::optional<QString> lockId;
    std::optional<QString> mac; // lower-case hexadecimal digits, no separators
    std::optional<QString> hardwareVersion;
    std::optional<QString> softwareVersion;
    std::optional<QString> state; // "1" open, "0" closed
    std::optional<QString> electricity;
    std::optional<QString> status;
    std::optional<QString> equipmentNo;
    std::optional<QString> isDiscard;
    std::optional<QString> createDate;
    std::optional<QString> keyNumber;

    static auto fields() {
        using R = Lockdata;
        return std::tuple{jsonField("lockId", &R::lockId),
                          jsonField("mac", &R::mac),
                          jsonField("hardwareVersion", &R::hardwareVersion),
                          jsonField("softwareVersion", &R::softwareVersion),
                          jsonField("state", &R::state),
                          jsonField("electricity", &R::electricity),
                          jsonField("status", &R::status),
                          jsonField("equipmentNo", &R::equipmentNo),
                          jsonField("isDiscard", &R::isDiscard),
                          jsonField("createDate", &R::createDate),
                          jsonField("keyNumber", &R::keyNumber)};
    }
};

// The look-up's reply. A "data" that is no lock record leaves `data` absent; the reply still reads.
struct LockResutdata {
    std::optional<qint64> code;
    std::optional<QString> msg;
    std::optional<Lockdata> data;
};

// The reply of the two reports.
struct LocknoneReturnDataModel {
    std::optional<qint64> code;
    std::optional<QString> msg;

    static auto fields() {
        return std::tuple{jsonField("code", &LocknoneReturnDataModel::code, readReplyCode),
                          jsonField("msg", &LocknoneReturnDataModel::msg)};
    }
};

std::optional<LockResutdata> convertJSONToLockResutdata(const QJsonObject& reply);

// The record of the last padlock scanned, for the whole app (main thread only).
std::optional<Lockdata>& currentLockdata();
// `lockId` of the current record, empty when there is none.
QString currentLockId();

// The client token sent as "uuid" (setting "lockserver/client_token").
QString lockServerToken();

using LockReportSuccess = std::function<void(std::optional<qint64> code, const std::optional<QString>& msg)>;

// The three requests: JSON POSTs of text values to `baseUrl` + path with "uuid" and
// "Content-Type" "application/json". Only http and https addresses are posted; any other gives
// -2 "网络错误!". Success is code 200; -1 "数据错误!!!" when a code-200 reply does not convert.
void requestLockInfo(const QString& baseUrl, const QString& lockId,
                     std::function<void(const LockResutdata&)> success, ApiFailure failure, QObject* context);

struct LockRecordReport {
    QString type;
    QString state;
    QString lockId;
    QString electricity;
    QString createUser;
    QString equipmentName;
    QString equipmentNo;
    QString workOrder;
};
void requestLockRecordReport(const QString& baseUrl, const LockRecordReport& report,
                             LockReportSuccess success, ApiFailure failure, QObject* context);

struct LockWorkReport {
    QString type;
    QString state;
    QString lockId;
    QString systemName;
    QString equipmentName;
    QString equipmentNo;
    QString workOrder;
    QString phoneModel;
    QString address;
    QString remarks;
    QString operatorName; // "operator"
    QString keyNumber;
};
void requestLockWorkReport(const QString& baseUrl, const LockWorkReport& report, LockReportSuccess success,
                           ApiFailure failure, QObject* context);
