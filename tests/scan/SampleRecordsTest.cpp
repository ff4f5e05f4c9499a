/*
 * Tests the sample model's reply handlers without any screen. handleSampleListReply turns a
 * look-up reply into a list of SampleData and calls the success callback, or calls the failure
 * callback with a code and a message. handleSampleOperateReply does the same for a save reply. A
 * further check covers the full parameter set that SampleOperateValues builds for a save.
 */
#include "scan/SampleModel.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

TEST(SampleRecordsTest, LookUpRepliesConvertAsAWhole) {
    struct Case {
        const char* reply;
        int count; // -1: fails with -1 "数据错误!!!"
    };
    // The list is judged as a whole. A single malformed element, a missing, object or null
    // checkitems, or a count given as a string or a fraction fails the entire reply. Null counts
    // and absent fields pass.
    const Case cases[] = {
        {R"({"code":1,"checkitems":[]})", 0},
        {R"({"code":1})", -1},
        {R"({"code":1,"checkitems":{}})", -1},
        {R"({"code":1,"checkitems":[{"frmnob":"Q1","bccount":"1"}]})", -1},
        {R"({"code":1,"checkitems":[{"frmnob":"Q1","bccount":1.5}]})", -1},
        {R"({"code":1,"checkitems":[{"frmnob":7}]})", -1},
        {R"({"code":1,"checkitems":[{"frmnob":"Q1","bccount":null},{"frmnob":"Q2","confirmcount":2}]})", 2},
        {R"({"code":1,"checkitems":[{"frmnob":"Q1"},"Q2"]})", -1},
        {R"({"code":1,"checkitems":null})", -1},
    };
    for (const Case& c : cases) {
        std::optional<QList<SampleData>> records;
        qint64 code = 0;
        QString message;
        handleSampleListReply(
            QJsonDocument::fromJson(c.reply).object(), [&](const QList<SampleData>& list) { records = list; },
            [&](qint64 failed, const QString& text) {
                code = failed;
                message = text;
            });
        // A negative count means failure is expected. The success callback must then not have run,
        // and the failure callback must carry -1 and the data-error message.
        if (c.count < 0) {
            EXPECT_FALSE(records) << c.reply;
            EXPECT_EQ(code, -1) << c.reply;
            EXPECT_EQ(message, QStringLiteral("数据错误!!!")) << c.reply;
        } else {
            ASSERT_TRUE(records) << c.reply;
            EXPECT_EQ(records->size(), c.count) << c.reply;
        }
    }
}

TEST(SampleRecordsTest, CountsAreWholeNumbersAndAbsentFieldsStayAbsent) {
    std::optional<QList<SampleData>> records;
    // This reply has no code key and an empty object as its second item, yet it still reaches the
    // success callback with two records.
    handleSampleListReply(QJsonDocument::fromJson(
                              R"({"checkitems":[{"frmnob":"Q1","bccount":-3,"confirmcount":2.0,"mage":null,)"
                              R"("extra":{"a":1}},{}]})")
                              .object(),
                          [&](const QList<SampleData>& list) { records = list; }, {});
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2);
    const SampleData& first = records->at(0);
    // -3 is kept with its sign, and 2.0 becomes 2 because it has no fraction; 1.5 in the first
    // test fails the whole reply.
    EXPECT_EQ(first.bccount, -3);
    EXPECT_EQ(first.confirmcount, 2);
    // A null and an absent field both leave the optional empty, and the unknown extra key is
    // ignored.
    EXPECT_FALSE(first.mage);
    EXPECT_FALSE(first.itemname);
    EXPECT_FALSE(records->at(1).frmnob);
}

TEST(SampleRecordsTest, ASaveReplyOfCodeOneAlwaysSucceedsAndAllFourteenKeysGo) {
    std::optional<SampleReturnDataModel> reply;
    // Code given as the string "1" still reads as 1. A number in frmname leaves it empty rather
    // than failing the reply.
    handleSampleOperateReply(QJsonDocument::fromJson(R"({"code":"1","frmname":3,"msg":"保存成功"})").object(),
                             [&](const SampleReturnDataModel& r) { reply = r; }, {});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 1);
    EXPECT_FALSE(reply->frmname);
    EXPECT_EQ(reply->msg, QStringLiteral("保存成功"));

    // With only the stage key set, all fourteen keys are still sent. keys() lists them in
    // QJsonObject's sorted order, and the receiving stage is sent as "3".
    SampleOperateValues values;
    values.key = samplestage::receiving;
    const QJsonObject parameters = values.parameters();
    EXPECT_EQ(parameters.keys(),
              (QStringList{"accompanyman", "confirmstatus", "confirmtime", "frmnob", "jcplasticbinderid",
                           "key", "mage", "mage2", "plasticbinderid", "samplingreceiveoperator",
                           "samplingreceivetime", "samplingtime", "sealnnotes", "sealnumberstatus"}));
    EXPECT_EQ(parameters.value("key").toString(), QStringLiteral("3"));
}

} // namespace
