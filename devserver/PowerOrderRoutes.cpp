/*
 * Serves the duty man's power cut and restore orders from the "orders" array of the "power" data
 * set. Each order holds its devices as parallel lists joined by "&#": "operate", "mage",
 * "scankey", "sbname" and "sbno", and a device is addressed by its position in them. orderList
 * shows the unsent orders of one key, operate marks one device done, and signOrder sets "sent" so
 * that the order leaves the list. checkQRcode maps a scanned key back to its device. Every change
 * copies the array, edits one order and writes the array back through storeOrders. All four routes
 * are wrapped by signedInPowerRoute.
 */
#include "Accounts.h"
#include "DemoServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace devserver {
namespace {

// The duty man's power cut ("key" "1") and restore ("key" "2") orders of data/power.json. Handling
// a device marks it done; sending an order on for signing takes it off the list. Every order
// carries this server's own lock server as "qsdurlname".

const QString powerData = QStringLiteral("power");
const QString deviceSeparator = QStringLiteral("&#");

QString lockServerBase(const ApiRequest& request) {
    const QString host = request.header(QStringLiteral("Host"));
    return QStringLiteral("http://") + (host.isEmpty() ? QStringLiteral("127.0.0.1:8471") : host) +
           QStringLiteral("/lockserver");
}

// Returns a copy, so edits to it last only once they are passed to storeOrders.
QJsonArray orders(DemoServer& server) {
    return server.data(powerData).value(QStringLiteral("orders")).toArray();
}

// Writes back the whole "power" object with the new array, keeping any other keys it holds.
void storeOrders(DemoServer& server, const QJsonArray& list) {
    QJsonObject data = server.data(powerData);
    data.insert(QStringLiteral("orders"), list);
    server.replaceData(powerData, data);
}

// Skips orders whose "key" differs from the request's "key", and orders already sent. The "key" is
// dropped from each item, and the lock server address is added as "qsdurlname".
DemoReply orderList(DemoServer& server, const ApiRequest& request) {
    QJsonArray items;
    for (const QJsonValue& value : orders(server)) {
        QJsonObject order = value.toObject();
        if (order.value(QStringLiteral("key")).toString() != request.param(QStringLiteral("key")) ||
            order.value(QStringLiteral("sent")).toBool())
            continue;
        order.remove(QStringLiteral("key"));
        order.insert(QStringLiteral("qsdurlname"), lockServerBase(request));
        items.append(order);
    }
    return QJsonObject{{"code", 1}, {"msg", QStringLiteral("查询成功")}, {"checkitems", items}};
}

// Marks device `number` (1-based) of the order done and keeps its photo address.
DemoReply operate(DemoServer& server, const ApiRequest& request) {
    QJsonArray list = orders(server);
    // "number" is 1-based, so "3" addresses list position 2. A non-numeric value converts to 0,
    // becomes -1 and is refused below.
    const int index = request.param(QStringLiteral("number")).toInt() - 1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        QJsonObject order = list.at(i).toObject();
        if (order.value(QStringLiteral("frmno")).toString() != request.param(QStringLiteral("frmNo")))
            continue;
        // Marking device 2 of "0&#0&#0" gives "0&#1&#0".
        QStringList operate = order.value(QStringLiteral("operate")).toString().split(deviceSeparator);
        QStringList mage = order.value(QStringLiteral("mage")).toString().split(deviceSeparator);
        if (index < 0 || index >= operate.size())
            return failureReply(0, QStringLiteral("设备序号不正确"));
        operate[index] = QStringLiteral("1");
        // "mage" may be shorter than "operate"; an empty string splits to a single element, for
        // example. Padding with empty entries makes the device's position exist before it is
        // written.
        while (mage.size() < operate.size())
            mage.append(QString());
        mage[index] = request.param(QStringLiteral("mage"));
        order.insert(QStringLiteral("operate"), operate.join(deviceSeparator));
        order.insert(QStringLiteral("mage"), mage.join(deviceSeparator));
        // Only the first order whose "frmno" matches is changed and stored.
        list.replace(i, order);
        storeOrders(server, list);
        return QJsonObject{{"code", 1},
                           {"msg", QStringLiteral("提交成功")},
                           {"db", "qsd.nsf"},
                           {"server", "notes01"},
                           {"frmname", order.value(QStringLiteral("key")).toString() == "2"
                                           ? QStringLiteral("送电单")
                                           : QStringLiteral("切电单")},
                           {"frmno", order.value(QStringLiteral("frmno"))}};
    }
    return failureReply(0, QStringLiteral("表单不存在"));
}

DemoReply signOrder(DemoServer& server, const ApiRequest& request) {
    QJsonArray list = orders(server);
    for (qsizetype i = 0; i < list.size(); ++i) {
        QJsonObject order = list.at(i).toObject();
        if (order.value(QStringLiteral("frmno")).toString() != request.param(QStringLiteral("frmNo")))
            continue;
        // The order is found before the two signers are checked. An unknown form number therefore
        // gets the form-not-found reply even when the signers are missing.
        if (request.param(QStringLiteral("nextSigner")).isEmpty() ||
            request.param(QStringLiteral("jianhuMan")).isEmpty())
            return failureReply(0, QStringLiteral("请挑选复核人员和监护人"));
        // Once "sent" is true, orderList skips this order.
        order.insert(QStringLiteral("sent"), true);
        order.insert(QStringLiteral("nextsigner"), request.param(QStringLiteral("nextSigner")));
        list.replace(i, order);
        storeOrders(server, list);
        return QJsonObject{{"code", 1},
                           {"msg", QStringLiteral("送签成功")},
                           {"db", "qsd.nsf"},
                           {"server", "notes01"},
                           {"frmname", order.value(QStringLiteral("key")).toString() == "2"
                                           ? QStringLiteral("送电单")
                                           : QStringLiteral("切电单")},
                           {"frmno", order.value(QStringLiteral("frmno"))}};
    }
    return failureReply(0, QStringLiteral("表单不存在"));
}

// What a device code stands for: the order and device it belongs to.
DemoReply checkQRcode(DemoServer& server, const ApiRequest& request) {
    // "skey" carries JSON text with a "key" member. Unparsable text gives an empty object, hence
    // an empty key, so no order matches.
    const QJsonDocument code = QJsonDocument::fromJson(request.param(QStringLiteral("skey")).toUtf8());
    const QString key = code.object().value(QStringLiteral("key")).toString();
    for (const QJsonValue& value : orders(server)) {
        const QJsonObject order = value.toObject();
        const int index =
            int(order.value(QStringLiteral("scankey")).toString().split(deviceSeparator).indexOf(key));
        if (key.isEmpty() || index < 0)
            continue;
        const QString name =
            order.value(QStringLiteral("sbname")).toString().split(deviceSeparator).value(index);
        const QString number =
            order.value(QStringLiteral("sbno")).toString().split(deviceSeparator).value(index);
        return QJsonObject{{"code", 1},
                           {"msg", QStringLiteral("查询成功")},
                           {"qrcode", number + QStringLiteral(" ") + name},
                           {"urlname", lockServerBase(request)}};
    }
    return failureReply(0, QStringLiteral("未找到此设备"));
}

// Wraps a plain handler function so that it runs only with a session; otherwise it returns the
// signed-in-elsewhere reply. The server is captured by reference, so it must outlive the
// registered routes.
template <class F> DemoServer::Handler signedInPowerRoute(DemoServer& server, F handler) {
    return [&server, handler](const ApiRequest& request) {
        if (!accounts::signedIn(server, request))
            return DemoReply(signedInElsewhere());
        return handler(server, request);
    };
}

void registerPowerOrderRoutes(DemoServer& server) {
    server.api("/notesqsd/checkQSDForDutyMan", signedInPowerRoute(server, &orderList));
    server.api("/notesqsd/notesOperateQSD4", signedInPowerRoute(server, &operate));
    server.api("/notesqsd/notesQSDSDWZG3", signedInPowerRoute(server, &signOrder));
    server.api("/notesqsd/checkQRcode", signedInPowerRoute(server, &checkQRcode));
}

const RegisterRoutes registeredPowerOrderRoutes(&registerPowerOrderRoutes);

} // namespace
} // namespace devserver
