/*
 * Checks the power-order requests and parsing helpers without any screen: order lists, form
 * submission, scanned device codes, device matching within an order, the shown device count and
 * the lock-server calls. Most tests queue a reply on the fixture's server, start a request with a
 * success callback, a failure callback and a QObject context, then spin the event loop until one
 * callback has run. They then check both the outcome and the request the server recorded.
 * Table-driven cases use SCOPED_TRACE so a failing assertion names its case.
 */
#include "PowerFixture.h"
#include "power/LockServer.h"
#include "power/OrderDevices.h"
#include "power/QiesongdianModel.h"

#include <QJsonArray>
#include <QJsonDocument>

using test::FakeReply;

namespace {

// Filled by whichever callback runs; both paths set done so spinUntil can stop on either, while
// code and message keep 0 and empty unless a callback writes them.
struct Outcome {
    bool done = false;
    qint64 code = 0;
    QString message;
};

// Dereferences the converted optional without a check, so every object passed here must convert.
QiesongdianData order(const QJsonObject& object) {
    return *convertJSONToModel<QiesongdianData>(object);
}

// Adds nothing to the fixture; it only gives TEST_F a suite name.
class PowerModelTest : public test::PowerFixture {};

// An empty checkitems array gives zero orders, and entries missing most fields still count, so two
// partial entries give two orders. A missing or null list, or an entry whose rowcount is a JSON
// number, fails the whole reply with -1 and the data-error message.
TEST_F(PowerModelTest, ListRepliesGiveOrdersOrFailWithDataError) {
    const struct {
        const char* name;
        QJsonObject reply;
        int orders; // -1: failure -1 "数据错误!!!"
    } cases[] = {
        {"empty list", {{"code", 1}, {"checkitems", QJsonArray()}}, 0},
        {"missing", {{"code", 1}}, -1},
        {"null", {{"code", 1}, {"checkitems", QJsonValue::Null}}, -1},
        {"rowcount as a number", {{"code", 1}, {"checkitems", QJsonArray{QJsonObject{{"rowcount", 3}}}}}, -1},
        {"partial order",
         {{"code", 1},
          {"checkitems", QJsonArray{QJsonObject{{"frmno", "Q1"}}, QJsonObject{{"system", "S"}}}}},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing per case means lastRequest can only return this case's request.
        server.clearRequests();
        reply(qsdpaths::list, c.reply);
        Outcome outcome;
        QList<QiesongdianData> received;
        QObject context; // a late reply goes with the locals it would write
        // The first argument is sent as the key parameter, which the check after the wait
        // confirms.
        requestCheckQSDForDutyMan(
            QStringLiteral("2"),
            [&](const QList<QiesongdianData>& list) {
                outcome.done = true;
                received = list;
            },
            [&](qint64 code, const QString& message) {
                outcome = {true, code, message};
            },
            &context);
        // Either callback sets done, so this ends on success or failure; if neither runs in time
        // the ASSERT stops the loop.
        ASSERT_TRUE(test::spinUntil([&] { return outcome.done; }));
        EXPECT_EQ(server.lastRequest(api(qsdpaths::list))->param("key"), "2");
        if (c.orders < 0) {
            EXPECT_EQ(outcome.code, -1);
            EXPECT_EQ(outcome.message, "数据错误!!!");
        } else {
            EXPECT_EQ(received.size(), c.orders);
        }
    }
}

// The operate request must send each field under its own server spelling, and its reply is read
// leniently: a frmname that arrives as a number is treated as absent rather than failing the
// reply.
TEST_F(PowerModelTest, SubmitRequestsSendTheirKeysAsSpelledAndReadTheReplyLeniently) {
    reply(qsdpaths::operate, {{"code", 1}, {"frmname", 5}, {"frmno", "QSD-1"}});
    // The ten values line up with the ten expected parameters below, in order; the two null
    // QStrings at the end go out as empty lockId and address.
    OperateQSD4Values values{"1",    "QSD-1",   "http://img/1.jpg", "已断电", "3", "李娜", "2026/12/14 09:30",
                             "王强", QString(), QString()};
    std::optional<QiesongdianReturnDataModel> filed;
    std::optional<QiesongdianStateReturnDataModel> signedOn;
    QObject context; // a late reply goes with the locals it would write
    requestNotesOperateQSD4(
        values, [&](const QiesongdianReturnDataModel& r) { filed = r; }, [](qint64, const QString&) {},
        &context);
    ASSERT_TRUE(test::spinUntil([&] { return filed.has_value(); }));
    EXPECT_FALSE(filed->frmname); // a filed device is never reported as failed
    EXPECT_EQ(filed->frmno, "QSD-1");
    // Safe to dereference because filed was set only after the request was answered.
    const auto sent = *server.lastRequest(api(qsdpaths::operate));
    const QList<QPair<QString, QString>> expected{
        {"key", "1"},    {"frmNo", "QSD-1"},     {"mage", "http://img/1.jpg"},      {"description", "已断电"},
        {"number", "3"}, {"nextSigner", "李娜"}, {"phoneTime", "2026/12/14 09:30"}, {"jianhuMan", "王强"},
        {"lockId", ""},  {"address", ""}};
    for (const auto& [key, value] : expected) {
        // hasParam tells a key sent with an empty value from one never sent, which is what the
        // empty lockId and address entries need.
        EXPECT_TRUE(sent.hasParam(key)) << key.toStdString();
        EXPECT_EQ(sent.param(key), value) << key.toStdString();
    }
    // mobile is not in values; it comes from the fixture's signed-in user.
    EXPECT_EQ(sent.param("mobile"), "13800138001");

    // A reply carrying only code still counts as success, and the absent frmno is read as empty.
    reply(qsdpaths::sign, {{"code", 1}});
    requestNotesQSDSDWZG3(
        "2", "QSD-2", "李娜", "王强", [&](const QiesongdianStateReturnDataModel& r) { signedOn = r; },
        [](qint64, const QString&) {}, &context);
    ASSERT_TRUE(test::spinUntil([&] { return signedOn.has_value(); }));
    EXPECT_FALSE(signedOn->frmno);
    const auto signRequest = *server.lastRequest(api(qsdpaths::sign));
    EXPECT_EQ(signRequest.param("key"), "2");
    EXPECT_EQ(signRequest.param("frmNo"), "QSD-2");
    EXPECT_EQ(signRequest.param("nextSigner"), "李娜");
    EXPECT_EQ(signRequest.param("jianhuMan"), "王强");
}

// A scanned device code is accepted only as a JSON object with a string key; extra fields are
// ignored. A numeric key, a missing key, an array, bare text and empty text all give an empty
// result.
TEST_F(PowerModelTest, DeviceCodesAreJsonObjectsWithATextKey) {
    EXPECT_EQ(ScanqiesongdianResult::fromScannedText(R"({"key":"D-1","x":2})")->key, "D-1");
    for (const char* text : {R"({"key":5})", R"({"other":"D-1"})", R"(["D-1"])", "D-1", ""})
        EXPECT_FALSE(ScanqiesongdianResult::fromScannedText(text)) << text;
}

// matchDevice compares the key exactly, case and spaces included, with each '&#' entry of scankey,
// and takes the first hit. The hit's index then picks the entry from every other list.
TEST_F(PowerModelTest, DeviceMatchingFindsTheFirstExactKeyAndChecksTheOrderLinesUp) {
    // scankey has four entries with K2 repeated, while the other lists have three, so K2 matches
    // index 1. An operate entry of 1 marks a device completed: device 1 is open, devices 2 and 3
    // are done.
    const QJsonObject threeDevices{{"scankey", "K1&#K2&#K3&#K2"}, {"pdsname", "R1&#R2&#R3"},
                                   {"pno", "P1&#P2&#P3"},         {"sbname", "N1&#N2&#N3"},
                                   {"sbno", "S1&#S2&#S3"},        {"beizhu", "B1&#B2&#B3"},
                                   {"operate", "0&#1&#1"},        {"lockout", "2&#1&#2"}};
    // Returns a copy of the base order with one field replaced, so each case changes a single
    // list.
    auto with = [&](const char* key, const char* value) {
        QJsonObject copy = threeDevices;
        copy.insert(QLatin1String(key), value);
        return copy;
    };
    using orderdevices::MatchFailure;
    // The cases show the rules. Only an operate entry that is exactly "1" is completed, so an
    // empty one or " 1" counts as open, and a device is last when no other entry is open. A sbname
    // or pno list one entry short or long gives Incomplete. lockout may be longer but must reach
    // the matched index. A key found in scankey past the other lists' length is Incomplete, not
    // NotInOrder. An order with no scankey matches the empty key as device 1.
    const struct {
        const char* name;
        QJsonObject order;
        QString key;
        std::optional<MatchFailure> failure;
        QString number;
        bool last;
    } cases[] = {
        {"first device, others completed", threeDevices, "K1", {}, "1", true},
        {"completed device", threeDevices, "K2", MatchFailure::Completed, {}, false},
        {"case differs", threeDevices, "k1", MatchFailure::NotInOrder, {}, false},
        {"blank around", threeDevices, " K1", MatchFailure::NotInOrder, {}, false},
        {"key beyond the other lists", threeDevices, "K4", MatchFailure::NotInOrder, {}, false},
        {"another device still open", with("operate", "0&#0&#1"), "K1", {}, "1", false},
        {"empty operate entry is open", with("operate", "1&#&#0"), "K3", {}, "3", false},
        {" 1 counts as open", with("operate", " 1&#1&#0"), "K3", {}, "3", false},
        {"one list short", with("sbname", "N1&#N2"), "K1", MatchFailure::Incomplete, {}, false},
        {"one list long", with("pno", "P1&#P2&#P3&#P4"), "K1", MatchFailure::Incomplete, {}, false},
        {"lockout short", with("lockout", "2&#1"), "K3", MatchFailure::Incomplete, {}, false},
        {"lockout long", with("lockout", "2&#1&#2&#2"), "K1", {}, "1", true},
        {"found beyond the lists", with("scankey", "A&#B&#C&#K9"), "K9", MatchFailure::Incomplete, {}, false},
        {"no scankey matches the empty key", QJsonObject{{"operate", "0"}}, "", {}, "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = orderdevices::matchDevice(order(c.order), c.key);
        if (c.failure) {
            // A failure returns no device, so only the reason is compared.
            ASSERT_FALSE(result.device);
            EXPECT_EQ(result.failure, *c.failure);
            continue;
        }
        ASSERT_TRUE(result.device);
        EXPECT_EQ(result.device->number, c.number);
        EXPECT_EQ(result.device->islastsb, c.last);
    }
    // With all three devices open, matching K3 checks that index 2 is read from every list, pno
    // arriving as pname.
    const auto third = orderdevices::matchDevice(order(with("operate", "0&#0&#0")), "K3").device;
    ASSERT_TRUE(third);
    EXPECT_EQ(third->pdsname, "R3");
    EXPECT_EQ(third->pname, "P3");
    EXPECT_EQ(third->sbname, "N3");
    EXPECT_EQ(third->sbno, "S3");
    EXPECT_EQ(third->beizhu, "B3");
    EXPECT_EQ(third->lockout, "2");
}

// rowcount is read as a whole non-negative number. A missing value, a negative one or any text
// with stray characters such as "2x" gives 0. The result is capped at the number of '&#' entries
// in sbno, three here, so "99" shows 3.
TEST_F(PowerModelTest, ShownDeviceCountIsReadableNonNegativeAndCapped) {
    const struct {
        std::optional<QString> rowcount;
        int shown;
    } cases[] = {{"2", 2}, {std::nullopt, 0}, {"-1", 0}, {"abc", 0}, {"2x", 0}, {"99", 3}, {"0", 0}};
    for (const auto& c : cases) {
        QiesongdianData record;
        record.rowcount = c.rowcount;
        record.sbno = QStringLiteral("a&#b&#c");
        EXPECT_EQ(orderdevices::shownDeviceCount(record), c.shown)
            << c.rowcount.value_or("none").toStdString();
    }
}

// Both lock reports post a JSON body built from their text fields, with the client token in a uuid
// header and no other credentials. The success callback receives code and msg as optionals, and a
// reply without msg leaves message empty.
TEST_F(PowerModelTest, LockRequestsPostTheirTextValuesWithTheClientTokenOnly) {
    server.replyJson(lockPath("lockRecordReport"), {{"code", 200}});
    server.replyJson(lockPath("workReport"), {{"code", 200}, {"msg", "ok"}});
    int done = 0;
    std::optional<qint64> code;
    std::optional<QString> message;
    QObject context; // a late reply goes with the locals it would write
    // Eight strings, mapped in order onto the eight fields of the expected record body.
    requestLockRecordReport(
        lockBase(), {"1", "0", "LK-1", "87", "张伟", "主电源", "SB-1", "QSD-1"},
        [&](std::optional<qint64> c, const std::optional<QString>& m) {
            code = c;
            message = m;
            ++done;
        },
        [](qint64, const QString&) {}, &context);
    // Twelve strings, one per work-report field in the order checked below, including an empty
    // address.
    requestLockWorkReport(
        lockBase(),
        {"2", "100", "LK-1", "动力", "主电源", "SB-1", "QSD-1", "iPhone 11", "", "王工-班-138", "张伟", "K1"},
        [&](std::optional<qint64>, const std::optional<QString>&) { ++done; }, [](qint64, const QString&) {},
        &context);
    // done counts the two success callbacks, so this waits for both replies.
    ASSERT_TRUE(test::spinUntil([&] { return done == 2; }));
    EXPECT_EQ(code, 200);
    EXPECT_FALSE(message);

    const auto record = *server.lastRequest(lockPath("lockRecordReport"));
    EXPECT_EQ(record.header("uuid"), lockServerToken());
    EXPECT_TRUE(record.contentType.startsWith("application/json"));
    EXPECT_EQ(record.jsonObject(), (QJsonObject{{"type", "1"},
                                                {"state", "0"},
                                                {"lockId", "LK-1"},
                                                {"electricity", "87"},
                                                {"createUser", "张伟"},
                                                {"equipmentName", "主电源"},
                                                {"equipmentNo", "SB-1"},
                                                {"workOrder", "QSD-1"}}));
    const auto work = *server.lastRequest(lockPath("workReport"));
    EXPECT_EQ(work.jsonObject(), (QJsonObject{{"type", "2"},
                                              {"state", "100"},
                                              {"lockId", "LK-1"},
                                              {"systemName", "动力"},
                                              {"equipmentName", "主电源"},
                                              {"equipmentNo", "SB-1"},
                                              {"workOrder", "QSD-1"},
                                              {"phoneModel", "iPhone 11"},
                                              {"address", ""},
                                              {"remarks", "王工-班-138"},
                                              {"operator", "张伟"},
                                              {"keyNumber", "K1"}}));
    // The test pins only the token's length, 32 characters, not its content.
    EXPECT_EQ(lockServerToken().size(), 32);
}

// requestLockInfo succeeds only when code reads as 200, either as a number or as text, even when
// the HTTP status is 500. data becomes a lock record only when its fields read as text: a number
// inside it gives no record but still succeeds. A non-text msg gives -1 and the data-error
// message, other codes pass their msg through (empty if absent), a JSON array body gives -1 and a
// non-JSON body gives -2.
TEST_F(PowerModelTest, LockServerRepliesSucceedOnlyWith200AndLeaveTheSessionAlone) {
    // Signing the user in first lets the final check show that no lock-server reply, including
    // codes 9 and 1, ends the session.
    User::shared().setIslogin(QStringLiteral("true"));
    const struct {
        const char* name;
        FakeReply reply;
        qint64 code; // 200: success
        QString message;
        bool hasLock = false;
    } cases[] = {
        {"lock record",
         FakeReply::json(QJsonObject{{"code", 200}, {"data", QJsonObject{{"lockId", "L"}}}}),
         200,
         {},
         true},
        {"no data", FakeReply::json(QJsonObject{{"code", 200}}), 200, {}},
        {"null data", FakeReply::json(QJsonObject{{"code", 200}, {"data", QJsonValue::Null}}), 200, {}},
        {"number in data",
         FakeReply::json(QJsonObject{{"code", 200}, {"data", QJsonObject{{"electricity", 80}}}}),
         200,
         {}},
        {"code as text", FakeReply::json(QJsonObject{{"code", "200"}}), 200, {}},
        {"msg not text", FakeReply::json(QJsonObject{{"code", 200}, {"msg", 3}}), -1, "数据错误!!!"},
        {"code 9", FakeReply::json(QJsonObject{{"code", 9}, {"msg", "x"}}), 9, "x"},
        {"code 1", FakeReply::json(QJsonObject{{"code", 1}}), 1, ""},
        {"array", FakeReply::raw("[1]", "application/json"), -1, "返回数据错误"},
        {"HTML", FakeReply::raw("<html></html>"), -2, "网络错误!"},
        {"error status, body 200", FakeReply::json(QJsonObject{{"code", 200}}, 500), 200, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.reply(lockPath("getLockInfo"), c.reply);
        Outcome outcome;
        std::optional<LockResutdata> record;
        QObject context; // a late reply goes with the locals it would write
        requestLockInfo(
            lockBase(), QStringLiteral("LK 1"),
            [&](const LockResutdata& r) {
                record = r;
                outcome = {true, 200, {}};
            },
            [&](qint64 code, const QString& message) {
                outcome = {true, code, message};
            },
            &context);
        ASSERT_TRUE(test::spinUntil([&] { return outcome.done; }));
        EXPECT_EQ(outcome.code, c.code);
        if (c.code != 200)
            EXPECT_EQ(outcome.message, c.message);
        else
            EXPECT_EQ(record->data.has_value(), c.hasLock);
    }
    // The lock id, space included, is the body's only field.
    EXPECT_EQ(server.lastRequest(lockPath("getLockInfo"))->jsonObject(), (QJsonObject{{"lockId", "LK 1"}}));
    EXPECT_EQ(User::shared().islogin(), "true");
    // Unlike main-API requests, no token parameter is added.
    EXPECT_FALSE(server.lastRequest(lockPath("getLockInfo"))->hasParam("token"));
}

// An empty base and non-web schemes fail with -2 before any request is made. A base with a
// trailing slash is joined as it stands.
TEST_F(PowerModelTest, LockServerAddressesOtherThanWebOnesFailInTransport) {
    // Registered on the double-slash path that the trailing-slash base produces, so that case
    // reaches the server.
    server.replyJson(QStringLiteral("/lockserver//lock/getLockInfo"), {{"code", 200}});
    for (const QString& base : {QString(), QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("file:///tmp"),
                                lockBase() + QStringLiteral("/")}) {
        SCOPED_TRACE(base.toStdString());
        Outcome outcome;
        QObject context; // a late reply goes with the locals it would write
        requestLockInfo(
            base, QStringLiteral("L"),
            [&](const LockResutdata&) {
                outcome = {true, 200, {}};
            },
            [&](qint64 code, const QString& message) {
                outcome = {true, code, message};
            },
            &context);
        ASSERT_TRUE(test::spinUntil([&] { return outcome.done; }));
        if (base.endsWith('/'))
            EXPECT_EQ(outcome.code, 200); // posted as it stands, with the double slash
        else
            EXPECT_EQ(outcome.code, -2);
    }
}

} // namespace
