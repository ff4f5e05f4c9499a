/*
 * Serves the pallet forms from the in-memory "pallets" data set: a record list, a customer-name
 * look-up by code, and the filing of a new record. Each route first asks accounts::signedIn and
 * answers with the signed-in-elsewhere reply when there is no session. Reads take the data with
 * server.data; a new record is written back by replacing the whole "pallets" object with
 * server.replaceData. Because a new record is prepended, the list route shows newest first. The
 * routes are wired in through the static RegisterRoutes object at the end.
 */
#include "Accounts.h"
#include "DemoServer.h"

#include <QDateTime>
#include <QJsonArray>

namespace devserver {
// Named, so the routes files share one unity build without clashing.
namespace palletroutes {

// Pallet records of data/pallets.json, kept in memory: the list, the customer look-up by code and
// the filing of a new record, which joins the front of the list. Every path needs a session.

QJsonObject notSignedIn() {
    // Every route of this file answers a missing session with this reply, the same one
    // signedInElsewhere builds.
    return signedInElsewhere();
}

// Returns every stored record as "checkitems" in stored order, so the newest record comes first
// because createPallet prepends.
DemoReply palletList(DemoServer& server) {
    return QJsonObject{{"code", 1},
                       {"msg", QStringLiteral("查询成功")},
                       {"db", "pallet.nsf"},
                       {"server", "demo-notes"},
                       {"checkitems", server.data("pallets").value("records").toArray()}};
}

// "customers" is an object keyed by customer code. A code that is not a key, including an empty or
// missing "custno", gets the failure reply with code 0.
DemoReply customer(DemoServer& server, const ApiRequest& request) {
    const QJsonObject customers = server.data("pallets").value("customers").toObject();
    const QString code = request.param("custno");
    if (!customers.contains(code))
        return failureReply(0, QStringLiteral("客户代码不存在"));
    return QJsonObject{{"code", 1}, {"msg", QStringLiteral("查询成功")}, {"custname", customers.value(code)}};
}

// Accepts only text that parses as an unsigned 64-bit number: "12" passes, while "-3", "1.5", ""
// and a value too large for quint64 fail.
bool isWholeNumber(const QString& text) {
    bool ok = false;
    text.toULongLong(&ok);
    return ok && !text.isEmpty();
}

// The checks run in a fixed order and the first failure returns: the two text fields, then the
// four quantities, then the photo rule. Nothing is stored until all of them pass.
DemoReply createPallet(DemoServer& server, const ApiRequest& request, const QJsonObject& account) {
    for (const char* key : {"customername", "vehiclenumber"})
        if (request.param(key).isEmpty())
            return failureReply(0, QStringLiteral("资料不完整"));
    for (const char* key : {"customerusageqty", "qualifiedqty", "damagedqty", "rejectedqty"})
        if (!isWholeNumber(request.param(key)))
            return failureReply(0, QStringLiteral("数量须为整数"));
    // damagedqty has already passed isWholeNumber, so this conversion reads a real count. A
    // damaged count above zero needs a non-empty "attachedImageStr".
    if (request.param("damagedqty").toULongLong() > 0 && request.param("attachedImageStr").isEmpty())
        return failureReply(0, QStringLiteral("破损栈板须附照片"));

    QJsonObject data = server.data("pallets");
    QJsonArray records = data.value("records").toArray();
    const QDateTime now = QDateTime::currentDateTime();
    // The form number is "ZB", then the date as yyyyMMdd, then the record count plus one padded to
    // three digits. With four stored records, the suffix is "005".
    const QString frmno = QStringLiteral("ZB%1%2")
                              .arg(now.toString("yyyyMMdd"))
                              .arg(records.size() + 1, 3, 10, QLatin1Char('0'));
    // The applying unit comes from the signed-in account's "userinfo.ou2", not from the request.
    const QJsonObject profile = account.value("userinfo").toObject();
    const QJsonObject record{{"applyman", request.param("username")},
                             {"applyunit", profile.value("ou2")},
                             {"attachedimage", request.param("attachedImageStr")},
                             {"customercode", request.param("customercode")},
                             {"customername", request.param("customername")},
                             {"customerusageqty", request.param("customerusageqty")},
                             {"qualifiedqty", request.param("qualifiedqty")},
                             {"damagedqty", request.param("damagedqty")},
                             {"rejectedqty", request.param("rejectedqty")},
                             {"form", "PalletManage"},
                             {"frmno", frmno},
                             {"frmstate", QStringLiteral("签核中")},
                             {"imagecount", request.param("imagecount")},
                             {"inspectdate", now.toString("yyyy/MM/dd")},
                             {"inspector", request.param("username")},
                             {"nextsigner", ""},
                             {"rowcount", request.param("rowcount")},
                             {"vehiclenumber", request.param("vehiclenumber")}};
    // Prepending puts the new record at the head of the list. The whole "pallets" object is then
    // replaced, so its other keys, such as "customers", are kept.
    records.prepend(record);
    data.insert("records", records);
    server.replaceData("pallets", data);
    return QJsonObject{{"code", 1},
                       {"msg", QStringLiteral("开立成功")},
                       {"db", "pallet.nsf"},
                       {"docid", QStringLiteral("DOC-%1").arg(frmno)},
                       {"frmname", QStringLiteral("栈板管理单")},
                       {"frmno", frmno},
                       {"server", "demo-notes"},
                       {"sign", "1"}};
}

void registerPalletRoutes(DemoServer& server) {
    server.api("/notesPallet/checkPalletMForDutyMan", [&server](const ApiRequest& request) {
        return accounts::signedIn(server, request) ? palletList(server) : DemoReply(notSignedIn());
    });
    server.api("/notesPallet/ZBAPI_GET_CUSTOMER_DATA", [&server](const ApiRequest& request) {
        return accounts::signedIn(server, request) ? customer(server, request) : DemoReply(notSignedIn());
    });
    server.api("/notesPallet/notescreatePallet", [&server](const ApiRequest& request) {
        // signedIn yields the account as an optional. Only the create route needs its contents,
        // for the applicant's unit.
        const auto account = accounts::signedIn(server, request);
        return account ? createPallet(server, request, *account) : DemoReply(notSignedIn());
    });
}

const RegisterRoutes registeredPalletRoutes(&registerPalletRoutes);

} // namespace palletroutes
} // namespace devserver
