#pragma once

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// One power cut or restore work order as the duty man's lists carry it. The per-device fields
// (scankey, pdsname, pno, sbname, sbno, beizhu, operate, lockout, description, mage) hold one entry
// per device joined by "&#"; the candidate lists (zbzgdeptflow, dyjhrdeptflow) are joined by ",".
struct QiesongdianData {
    std::optional<QString> applyman;
    std::optional<QString> applyname;
    std::optional<QString> applyno;
    std::optional<QString> applyunit;
    std::optional<QString> beizhu;
    std::optional<QString> caozuo;
    std::optional<QString> checkdept;
    std::optional<QString> companyc;
    std::optional<QString> companycode;
    std::optional<QString> description;
    std::optional<QString> dutyman;
    std::optional<QString> dyjhrdeptflow;
    std::optional<QString> form;
    std::optional<QString> frmno;
    std::optional<QString> lockout;
    std::optional<QString> mage;
    std::optional<QString> nextsigner;
    std::optional<QString> operate;
    std::optional<QString> pdsname;
    std::optional<QString> pdsroomcode;
    std::optional<QString> pno;
    std::optional<QString> rowcount;
    std::optional<QString> sbname;
    std::optional<QString> sbno;
    std::optional<QString> scankey;
    std::optional<QString> system;
    std::optional<QString> systemcode;
    std::optional<QString> xpfompagename;
    std::optional<QString> zbzgdeptflow;
    std::optional<QString> qsdurlname;

    static auto fields() {
        using R = QiesongdianData;
        return std::tuple{jsonField("applyman", &R::applyman),
                          jsonField("applyname", &R::applyname),
                          jsonField("applyno", &R::applyno),
                          jsonField("applyunit", &R::applyunit),
                          jsonField("beizhu", &R::beizhu),
                          jsonField("caozuo", &R::caozuo),
                          jsonField("checkdept", &R::checkdept),
                          jsonField("companyc", &R::companyc),
                          jsonField("companycode", &R::companycode),
                          jsonField("description", &R::description),
                          jsonField("dutyman", &R::dutyman),
                          jsonField("dyjhrdeptflow", &R::dyjhrdeptflow),
                          jsonField("form", &R::form),
                          jsonField("frmno", &R::frmno),
                          jsonField("lockout", &R::lockout),
                          jsonField("mage", &R::mage),
                          jsonField("nextsigner", &R::nextsigner),
                          jsonField("operate", &R::operate),
                          jsonField("pdsname", &R::pdsname),
                          jsonField("pdsroomcode", &R::pdsroomcode),
                          jsonField("pno", &R::pno),
                          jsonField("rowcount", &R::rowcount),
                          jsonField("sbname", &R::sbname),
                          jsonField("sbno", &R::sbno),
                          jsonField("scankey", &R::scankey),
                          jsonField("system", &R::system),
                          jsonField("systemcode", &R::systemcode),
                          jsonField("xpfompagename", &R::xpfompagename),
                          jsonField("zbzgdeptflow", &R::zbzgdeptflow),
                          jsonField("qsdurlname", &R::qsdurlname)};
    }
};

// The reply of "/notesqsd/notesOperateQSD4".
struct QiesongdianReturnDataModel {
    std::optional<QString> db;
    std::optional<QString> frmname;
    std::optional<QString> frmno;
    std::optional<QString> server;

    static auto fields() {
        using R = QiesongdianReturnDataModel;
        return std::tuple{jsonField("db", &R::db), jsonField("frmname", &R::frmname),
                          jsonField("frmno", &R::frmno), jsonField("server", &R::server)};
    }
};

// The reply of "/notesqsd/notesQSDSDWZG3".
struct QiesongdianStateReturnDataModel {
    std::optional<QString> db;
    std::optional<QString> frmname;
    std::optional<QString> frmno;
    std::optional<QString> server;

    static auto fields() {
        using R = QiesongdianStateReturnDataModel;
        return std::tuple{jsonField("db", &R::db), jsonField("frmname", &R::frmname),
                          jsonField("frmno", &R::frmno), jsonField("server", &R::server)};
    }
};

// The content of a device QR code: a JSON object with the text "key".
struct ScanqiesongdianResult {
    QString key;

    static auto fields() { return std::tuple{jsonField("key", &ScanqiesongdianResult::key)}; }

    // The record a scanned text holds; nothing when it is not a JSON object with a text "key".
    static std::optional<ScanqiesongdianResult> fromScannedText(const QString& text);
};

// The reply of the equipment check.
struct ScansshebeiResult {
    std::optional<QString> qrcode;
    std::optional<QString> urlname;

    static auto fields() {
        return std::tuple{jsonField("qrcode", &ScansshebeiResult::qrcode),
                          jsonField("urlname", &ScansshebeiResult::urlname)};
    }
};

namespace qsdpaths {
inline const QString list = QStringLiteral("/notesqsd/checkQSDForDutyMan");
inline const QString checkQRcode = QStringLiteral("/notesqsd/checkQRcode");
inline const QString operate = QStringLiteral("/notesqsd/notesOperateQSD4");
inline const QString sign = QStringLiteral("/notesqsd/notesQSDSDWZG3");
} // namespace qsdpaths

// The list reply's "checkitems" as orders; failure -1 "数据错误!!!" when missing or unreadable.
void decodeQiesongdianList(const AppResponse& reply, const ApiFailure& failure,
                           const std::function<void(const QList<QiesongdianData>&)>& success);

// The equipment check's reply; failure -1 "数据错误!!!" when it does not convert.
void decodeScansshebeiReply(const AppResponse& reply, const ApiFailure& failure,
                            const std::function<void(const ScansshebeiResult&)>& success);

// What the handling form submits for one device.
struct OperateQSD4Values {
    QString key;
    QString frmNo;
    QString mage;
    QString description;
    QString number;
    QString nextSigner;
    QString phoneTime;
    QString jianhuMan;
    QString lockId;
    QString address;
};

// The order's list of one state ("1" cut, "2" restore).
void requestCheckQSDForDutyMan(const QString& key, std::function<void(const QList<QiesongdianData>&)> success,
                               ApiFailure failure, QObject* context);

// "/notesqsd/checkQRcode" with "mobile" and "skey".
void requestCheckQRcode(const QString& mobile, const QString& skey,
                        std::function<void(const ScansshebeiResult&)> success, ApiFailure failure,
                        QObject* context);

// The device handled on the handling form. A code-1 reply has taken effect, so it is read leniently.
void requestNotesOperateQSD4(const OperateQSD4Values& values,
                             std::function<void(const QiesongdianReturnDataModel&)> success,
                             ApiFailure failure, QObject* context);

// The whole order sent on for signing.
void requestNotesQSDSDWZG3(const QString& key, const QString& frmNo, const QString& nextSigner,
                           const QString& jianhuMan,
                           std::function<void(const QiesongdianStateReturnDataModel&)> success,
                           ApiFailure failure, QObject* context);
