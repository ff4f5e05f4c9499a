/*
 * Checks the pallet module's reply decoders, the create body and the plate format, with no screen.
 * Each decoder takes a parsed reply and calls either its success callback with the converted value
 * or its failure callback with a code and a message. Cases are tables of raw JSON text run one by
 * one with fresh results. A reply that converts badly fails with -1 and "数据错误!!!", while a reply
 * that is well formed but says no carries its own code and message.
 */
#include "pallet/PickNumberViewController.h"
#include "pallet/ZhanbanModel.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

QJsonObject parse(const char* json) {
    // Invalid JSON or a non-object parses to an empty object.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Neither callback ran if ok is false and code is still 0.
struct Outcome {
    bool ok = false;
    qint64 code = 0;
    QString message;
};

TEST(PalletRecordsTest, ListRepliesConvertAsAWhole) {
    struct Case {
        const char* reply;
        int count; // -1: fails with -1 "数据错误!!!"
    };
    // Traced: an empty array gives 0 records, and a missing or null "checkitems" fails. A number
    // where text is read fails the whole reply, while "3" as text and a null frmno both pass,
    // giving 2. A top-level "db" of the wrong type fails even with no items.
    const Case cases[] = {
        {R"({"code":1,"checkitems":[]})", 0},
        {R"({"code":1})", -1},
        {R"({"code":1,"checkitems":null})", -1},
        {R"({"code":1,"checkitems":[{"frmno":"A1","damagedqty":3}]})", -1},
        {R"({"code":1,"checkitems":[{"frmno":"A1","damagedqty":"3"},{"frmno":null}]})", 2},
        // "code" is read as the dispatcher reads it, so a reply it let through converts.
        {R"({"code":"1","checkitems":[{"frmno":"A1"}]})", 1},
        {R"({"code":1,"db":7,"checkitems":[]})", -1},
    };
    for (const Case& c : cases) {
        // Fresh per case, so one case's records cannot leak into the next.
        QList<ZhanbanData> records;
        Outcome out;
        decodeZhanbanDataResponse(
            parse(c.reply),
            [&](const QList<ZhanbanData>& list) {
                out.ok = true;
                records = list;
            },
            [&](qint64 code, const QString& message) {
                out.code = code;
                out.message = message;
            });
        if (c.count < 0) {
            EXPECT_FALSE(out.ok) << c.reply;
            EXPECT_EQ(out.code, -1) << c.reply;
            EXPECT_EQ(out.message, QStringLiteral("数据错误!!!")) << c.reply;
        } else {
            ASSERT_TRUE(out.ok) << c.reply;
            EXPECT_EQ(records.size(), c.count) << c.reply;
        }
    }
    QList<ZhanbanData> records;
    decodeZhanbanDataResponse(
        parse(R"({"code":1,"checkitems":[{"frmno":null,"damagedqty":"3","vehiclenumber":"沪A12345"}]})"),
        [&](const QList<ZhanbanData>& list) { records = list; }, {});
    ASSERT_EQ(records.size(), 1);
    EXPECT_FALSE(records[0].frmno);
    EXPECT_EQ(records[0].damagedqty, QStringLiteral("3"));
    EXPECT_EQ(records[0].vehiclenumber, QStringLiteral("沪A12345"));
}

TEST(PalletRecordsTest, CustomerRepliesGiveTheNameOrTheMessage) {
    struct Case {
        const char* reply;
        bool ok;
        const char* name;
        qint64 code;
        const char* message;
    };
    // Traced: a present custname succeeds even when empty. A msg without custname fails with the
    // reply's code and msg. Neither fails with code 1 and a fixed text. A custname or msg of the
    // wrong type fails with -1 even when custname is present.
    const Case cases[] = {
        {R"({"code":1,"custname":"宏达物流"})", true, "宏达物流", 0, ""},
        {R"({"code":1,"custname":""})", true, "", 0, ""},
        {R"({"code":1,"msg":"查无此客户"})", false, "", 1, "查无此客户"},
        {R"({"code":1})", false, "", 1, "客户名称查询失败"},
        {R"({"code":1,"custname":5})", false, "", -1, "数据错误!!!"},
        {R"({"code":1,"msg":false,"custname":"x"})", false, "", -1, "数据错误!!!"},
    };
    for (const Case& c : cases) {
        Outcome out;
        QString name;
        decodeZhanbanCustomerResponse(
            parse(c.reply),
            [&](const QString& n) {
                out.ok = true;
                name = n;
            },
            [&](qint64 code, const QString& message) {
                out.code = code;
                out.message = message;
            });
        EXPECT_EQ(out.ok, c.ok) << c.reply;
        // The name stays empty on failure, since only the success callback sets it.
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.reply;
        if (!c.ok) {
            EXPECT_EQ(out.code, c.code) << c.reply;
            EXPECT_EQ(out.message, QString::fromUtf8(c.message)) << c.reply;
        }
    }
}

TEST(PalletRecordsTest, ACreateReplyOfCodeOneAlwaysSucceeds) {
    for (const char* reply : {R"({"code":1})", R"({"code":1,"frmno":12,"frmname":"栈板管理单"})"}) {
        std::optional<ZhanbanReturnDataModel> record;
        bool failed = false;
        decodeZhanbanReturnDataModel(
            parse(reply), [&](const ZhanbanReturnDataModel& r) { record = r; },
            [&](qint64, const QString&) { failed = true; });
        ASSERT_TRUE(record) << reply;
        EXPECT_FALSE(failed);
        EXPECT_FALSE(record->frmno) << reply; // a member of the wrong type counts as absent
    }
}

// Only two fields are set; the rest keep their defaults and still come out as text members.
TEST(PalletRecordsTest, TheCreateBodyIsFifteenTexts) {
    ZhanbanCreateValues values;
    values.username = QStringLiteral("张伟");
    values.damagedqty = QStringLiteral("007");
    const QJsonObject body = values.body();
    EXPECT_EQ(body.size(), 15);
    for (auto it = body.begin(); it != body.end(); ++it)
        EXPECT_TRUE(it.value().isString()) << it.key().toStdString();
    EXPECT_EQ(body.value("attachedImageStr").toString(), QString());
    EXPECT_EQ(body.value("imagecount").toString(), QStringLiteral("1"));
    EXPECT_EQ(body.value("rowcount").toString(), QStringLiteral("1"));
    // The quantity goes out as typed, leading zeros kept, not as a number.
    EXPECT_EQ(body.value("damagedqty").toString(), QStringLiteral("007"));
}

TEST(PalletRecordsTest, PlateFormat) {
    struct Case {
        const char* plate;
        bool valid;
    };
    // A province character, an uppercase letter, then five or six more: seven or eight in all. Six
    // or ten characters fail, as do a letter first, a digit second, lowercase, a space and an
    // empty plate.
    const Case cases[] = {
        {"沪A12345", true},  {"苏E8K7D6F", true}, {"京AIO123", true}, // I and O pass the pattern
        {"沪A1234", false},  {"A沪12345", false}, {"沪112345", false},  {"沪A1234567", false},
        {"沪a12345", false}, {"", false},         {"沪A12 345", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickNumberViewController::isValidPlate(QString::fromUtf8(c.plate)), c.valid) << c.plate;
}

} // namespace
