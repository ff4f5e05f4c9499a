/*
 * Declares the shapes of the pallet record and of the three replies from the /notesPallet/
 * service, the three request functions and the readers that turn a reply object into a success or
 * failure call. Each struct lists its JSON keys in a static fields() tuple that pairs every key
 * with the member it fills. A screen calls a request function with a success callback, an
 * ApiFailure and an optional context object, and keeps the returned ui::HttpHandle so that it can
 * cancel an earlier request before starting a new one.
 */
#pragma once

// Pallet records and their requests ("/notesPallet/").

#include "core/ApiRequest.h"
#include "core/JsonModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

// One pallet record. Quantities travel as text.
struct ZhanbanData {
    // Every member is an optional string, quantities and counts included, so readers such as the
    // form screen turn them into text through textOf before showing them.
    std::optional<QString> applyman;
    std::optional<QString> applyunit;
    std::optional<QString> attachedimage;
    std::optional<QString> customercode;
    std::optional<QString> customername;
    std::optional<QString> customerusageqty;
    std::optional<QString> damagedqty;
    std::optional<QString> form;
    std::optional<QString> frmno;
    std::optional<QString> frmstate;
    std::optional<QString> imagecount;
    std::optional<QString> inspectdate;
    std::optional<QString> inspector;
    std::optional<QString> nextsigner;
    std::optional<QString> qualifiedqty;
    std::optional<QString> rejectedqty;
    std::optional<QString> rowcount;
    std::optional<QString> vehiclenumber;

    // A member left out of this tuple has no JSON key tied to it, so a new member needs an entry
    // here as well. The keys here are spelled the same as the members.
    static auto fields() {
        using M = ZhanbanData;
        return std::tuple{jsonField("applyman", &M::applyman),
                          jsonField("applyunit", &M::applyunit),
                          jsonField("attachedimage", &M::attachedimage),
                          jsonField("customercode", &M::customercode),
                          jsonField("customername", &M::customername),
                          jsonField("customerusageqty", &M::customerusageqty),
                          jsonField("damagedqty", &M::damagedqty),
                          jsonField("form", &M::form),
                          jsonField("frmno", &M::frmno),
                          jsonField("frmstate", &M::frmstate),
                          jsonField("imagecount", &M::imagecount),
                          jsonField("inspectdate", &M::inspectdate),
                          jsonField("inspector", &M::inspector),
                          jsonField("nextsigner", &M::nextsigner),
                          jsonField("qualifiedqty", &M::qualifiedqty),
                          jsonField("rejectedqty", &M::rejectedqty),
                          jsonField("rowcount", &M::rowcount),
                          jsonField("vehiclenumber", &M::vehiclenumber)};
    }
};

// The list reply. `code` is read as the reply dispatcher reads it.
struct ZhanbanDataResponse {
    // The records of the list reply arrive under the "checkitems" key.
    QList<ZhanbanData> checkitems;
    // Defaults to 0 and is the only member here read through readReplyCode, the same as the code
    // of the customer reply.
    qint64 code = 0;
    std::optional<QString> db;
    std::optional<QString> msg;
    std::optional<QString> server;

    static auto fields() {
        using M = ZhanbanDataResponse;
        return std::tuple{jsonField("checkitems", &M::checkitems), jsonField("code", &M::code, readReplyCode),
                          jsonField("db", &M::db), jsonField("msg", &M::msg),
                          jsonField("server", &M::server)};
    }
};

// The customer look-up reply.
struct ZhanbanCustomerResponse {
    qint64 code = 0;
    std::optional<QString> custname;
    std::optional<QString> msg;

    static auto fields() {
        using M = ZhanbanCustomerResponse;
        return std::tuple{jsonField("code", &M::code, readReplyCode), jsonField("custname", &M::custname),
                          jsonField("msg", &M::msg)};
    }
};

// The create reply.
struct ZhanbanReturnDataModel {
    // Every member is optional text, so a create reply that lacks a key still yields a model, and
    // the form shows the missing frmname or frmno as empty text.
    std::optional<QString> db;
    std::optional<QString> docid;
    std::optional<QString> frmname;
    std::optional<QString> frmno;
    std::optional<QString> server;
    std::optional<QString> sign;

    static auto fields() {
        using M = ZhanbanReturnDataModel;
        return std::tuple{jsonField("db", &M::db),           jsonField("docid", &M::docid),
                          jsonField("frmname", &M::frmname), jsonField("frmno", &M::frmno),
                          jsonField("server", &M::server),   jsonField("sign", &M::sign)};
    }
};

// The values of a new pallet record, all sent as text.
struct ZhanbanCreateValues {
    // Plain strings, not optionals: every value is always present in a new record, even if it is
    // empty.
    QString username, empno, costCenter, ou1, ou2, attachedImageStr, customercode, customername,
        vehiclenumber, customerusageqty, qualifiedqty, damagedqty, rejectedqty;
    // The record is filed with one image and one row unless a caller sets these.
    QString imagecount = QStringLiteral("1");
    QString rowcount = QStringLiteral("1");

    QJsonObject body() const;
};

// Inline constants, so every file that includes this header shares one instance of each path.
inline const QString kPalletListPath = QStringLiteral("/notesPallet/checkPalletMForDutyMan");
inline const QString kPalletCustomerPath = QStringLiteral("/notesPallet/ZBAPI_GET_CUSTOMER_DATA");
inline const QString kPalletCreatePath = QStringLiteral("/notesPallet/notescreatePallet");

// The signed-in user's pallet records.
ui::HttpHandle fetchPalletList(std::function<void(const QList<ZhanbanData>&)> success, ApiFailure failure,
                               QObject* context = nullptr);
// The name of the customer with the code as typed.
ui::HttpHandle requestGetCustomerData(const QString& custno, std::function<void(const QString&)> success,
                                      ApiFailure failure, QObject* context = nullptr);
// Files a new pallet record (JSON body).
ui::HttpHandle requestNotescreatePallet(const ZhanbanCreateValues& values,
                                        std::function<void(const ZhanbanReturnDataModel&)> success,
                                        ApiFailure failure, QObject* context = nullptr);

// Reply readers of the three requests, given a code-1 reply object.
void decodeZhanbanDataResponse(const QJsonObject& reply,
                               const std::function<void(const QList<ZhanbanData>&)>& success,
                               const ApiFailure& failure);
// Its success callback takes a single string, matching the success callback of
// requestGetCustomerData.
void decodeZhanbanCustomerResponse(const QJsonObject& reply,
                                   const std::function<void(const QString&)>& success,
                                   const ApiFailure& failure);
// A code-1 create reply has filed the record: a member of the wrong type counts as absent.
void decodeZhanbanReturnDataModel(const QJsonObject& reply,
                                  const std::function<void(const ZhanbanReturnDataModel&)>& success,
                                  const ApiFailure& failure);
