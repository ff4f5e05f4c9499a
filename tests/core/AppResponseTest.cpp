/*
 * Checks AppResponse::parse on JSON objects: which forms of "code" it accepts, when the whole
 * parse fails, that msg is kept only when it is text and that the full object is kept, and how
 * maskedDescription hides token and password values at any depth while leaving the server
 * message's place markers intact.
 */
#include "core/AppResponse.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// Parses a literal into an object; text that is not a JSON object gives an empty object.
QJsonObject object(const char* text) {
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// A code is accepted as an integral JSON number or as a string of an optional sign and digits,
// inside the qint64 range. Blanks, decimals in text, booleans, null, arrays and values one past
// the range all fail the whole parse.
TEST(AppResponse, ReadsTheCodeByItsExactRules) {
    const struct {
        const char* reply;
        std::optional<qint64> code;
    } cases[] = {
        {R"({"code": 1})", 1},
        {R"({"code": "1"})", 1},
        {R"({"code": "+5"})", 5},
        {R"({"code": "-2"})", -2},
        {R"({"code": 1.0})", 1},
        {R"({"code": "9223372036854775807"})", 9223372036854775807LL},
        {R"({"code": "-9223372036854775808"})", std::numeric_limits<qint64>::min()},
        {R"({"code": 9223372036854775807})", 9223372036854775807LL},
        {R"({"code": " 1"})", std::nullopt},
        {R"({"code": "1 "})", std::nullopt},
        {R"({"code": "abc"})", std::nullopt},
        {R"({"code": "+"})", std::nullopt},
        {R"({"code": ""})", std::nullopt},
        {R"({"code": "1.0"})", std::nullopt},
        {R"({"code": "9223372036854775808"})", std::nullopt},
        {R"({"code": 9223372036854775808})", std::nullopt},
        {R"({"code": 1e300})", std::nullopt},
        {R"({"code": 1.5})", std::nullopt},
        {R"({"code": true})", std::nullopt},
        {R"({"code": null})", std::nullopt},
        {R"({"code": [1]})", std::nullopt},
        {R"({"msg": "no code"})", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto response = AppResponse::parse(object(c.reply));
        // A bad or missing code means no response at all, not a response with a default code.
        ASSERT_EQ(response.has_value(), c.code.has_value()) << c.reply;
        if (response) {
            EXPECT_EQ(response->code, *c.code) << c.reply;
        }
    }
}

// A numeric msg is dropped rather than turned into text, while the rest of the reply stays in
// json.
TEST(AppResponse, KeepsMsgOnlyAsTextAndTheWholeReply) {
    const auto withText = AppResponse::parse(object(R"({"code": 0, "msg": "失败", "checkitems": []})"));
    ASSERT_TRUE(withText);
    EXPECT_EQ(withText->msg, "失败");
    EXPECT_TRUE(withText->json.contains("checkitems"));
    const auto withNumber = AppResponse::parse(object(R"({"code": 0, "msg": 404})"));
    ASSERT_TRUE(withNumber);
    EXPECT_FALSE(withNumber->msg);
}

// Masking covers values of every kind under those keys, including an object and a number, and
// leaves other fields such as mobile readable.
TEST(AppResponse, MasksTokenAndPasswordAtAnyDepth) {
    const auto response = AppResponse::parse(object(R"({"code": 1, "token": "t0p",
        "userinfo": {"mobile": "13800138001", "token": "s3cret-token", "password": "Pa55word",
                     "nested": [{"token": {"deep": "x1"}}, {"password": 12345}]}})"));
    ASSERT_TRUE(response);
    const QString line = response->maskedDescription();
    for (const char* secret : {"t0p", "s3cret-token", "Pa55word", "x1", "12345"})
        EXPECT_FALSE(line.contains(secret)) << secret;
    EXPECT_TRUE(line.contains("13800138001"));
    EXPECT_TRUE(line.contains("******"));
}

// The message goes into the line verbatim: "%2" and "%1" are not filled in as argument markers.
TEST(AppResponse, PlaceMarkersInTheServerMessageStayInTheLogLine) {
    const auto response = AppResponse::parse(object(R"({"code": 7, "msg": "余额 %2 不足 %1"})"));
    ASSERT_TRUE(response);
    EXPECT_TRUE(response->maskedDescription().startsWith(
        QStringLiteral("AppResponse(msg: 余额 %2 不足 %1, code: 7, json: ")))
        << response->maskedDescription().toStdString();
}
