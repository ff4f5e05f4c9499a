/*
 * Drives the request layer against a fake server and checks that each reply, good or bad, ends in
 * exactly one callback that comes only after the send call has returned. Transport failures and
 * unreadable bodies give code -2, JSON that parses but has no usable code gives -1, and any other
 * reply passes on the server's own code and text. Further cases cover the reply size cap, a
 * refused connection, a time-out, session end on code 9, lock-server replies, the device and
 * credential fields added to requests, the device model table and secret masking in the debug log.
 * The ApiRequestTest cases use CoreFixture's fresh stores and user, and settle() waits for the
 * first callback and for every transfer to end, so a stray second callback would show.
 */
#include "CoreFixture.h"

#include "core/DeviceModelName.h"
#include "support/NetworkFaults.h"
#include "support/RefusingPort.h"
#include "ui/Http.h"

#include <QJsonArray>
#include <QJsonDocument>

using test::FakeReply;

namespace {

// Varied records, so that a compressing server cannot shrink it to nothing.
QByteArray tenMegabyteReply() {
    // The body opens a JSON object and an array that the loop then fills with records.
    QByteArray body = R"({"code":1,"msg":"ok","checkitems":[)";
    quint32 seed = 12345;
    // Grows until the body reaches 10 MiB, so it ends a little past that size by the length of the
    // last record.
    while (body.size() < 10 * 1024 * 1024) {
        // A linear congruential step; quint32 arithmetic wraps modulo 2^32, so each record gets a
        // new value without any overflow.
        seed = seed * 1103515245u + 12345u;
        // The name is the seed in base 36 and the token is the seed shifted right by 3 in decimal,
        // so no two neighbouring records repeat.
        body += R"({"name":")" + QByteArray::number(seed, 36) + R"(","token":")" +
                QByteArray::number(seed >> 3) + R"("},)";
    }
    // Removes the comma left by the last record, or the array would not be valid JSON.
    body.chop(1);
    return body + "]}";
}

} // namespace

// Adds nothing to CoreFixture, so every case starts with device "iPhone12,1" named "Brisvane QA"
// on 17.2, a reset user and a 60 s default time-out.
class ApiRequestTest : public CoreFixture {};

TEST_F(ApiRequestTest, BadRepliesEndInExactlyOneCallbackWithTheirCodeAndMessage) {
    // The table shows that the HTTP status is ignored once the body holds a readable code (status
    // 500 still gives 3), that a non-text msg becomes an empty message, that "+5" reads as 5, and
    // that a leading byte-order mark does not stop the body from being read.
    const struct {
        const char* name;
        FakeReply reply;
        // Only code 1 is checked as a success; every other code is checked against the failure's
        // code and message.
        qint64 code; // 1: success
        QString message;
    } cases[] = {
        {"dropped connection", FakeReply::connectionDropped(), -2, "网络错误!"},
        {"HTML 502", FakeReply::raw("<html><body>502 Bad Gateway</body></html>", "text/html", 502), -2,
         "网络错误!"},
        {"empty body", FakeReply::raw("", "application/json"), -2, "网络错误!"},
        {"broken JSON", FakeReply::raw(R"({"code":1,)", "application/json"), -2, "网络错误!"},
        {"JSON array", FakeReply::raw(R"([{"code":1}])", "application/json"), -1, "返回数据错误"},
        {"bare number", FakeReply::raw("1", "application/json"), -1, "返回数据错误"},
        {"bare string", FakeReply::raw(R"("ok")", "application/json"), -1, "返回数据错误"},
        {"code with a blank", FakeReply::raw(R"({"code":" 1"})", "application/json"), -1, "返回数据错误"},
        {"code of letters", FakeReply::raw(R"({"code":"abc"})", "application/json"), -1, "返回数据错误"},
        {"code 1.5", FakeReply::raw(R"({"code":1.5})", "application/json"), -1, "返回数据错误"},
        {"code beyond 64 bits",
         FakeReply::raw(R"({"code":"9223372036854775808","msg":"x"})", "application/json"), -1,
         "返回数据错误"},
        {"no code", FakeReply::raw(R"({"msg":"no code"})", "application/json"), -1, "返回数据错误"},
        {"code +5", FakeReply::raw(R"({"code":"+5","msg":"拒绝"})", "application/json"), 5, "拒绝"},
        {"msg as a number", FakeReply::raw(R"({"code":0,"msg":404})", "application/json"), 0, ""},
        {"JSON with status 500", FakeReply::raw(R"({"code":3,"msg":"忙"})", "application/json", 500), 3,
         "忙"},
        {"code as text 1", FakeReply::raw(R"({"code":"1"})", "application/json"), 1, ""},
        {"byte-order mark", FakeReply::raw("\xEF\xBB\xBF{\"code\":1}", "application/json"), 1, ""},
        // Sent as octet-stream: the test server gzips JSON in tiny chunks, which Qt takes seconds to read.
        {"10 MB reply", FakeReply::raw(tenMegabyteReply(), "application/octet-stream"), 1, ""},
    };
    // Each pass replaces the route's reply, so earlier cases cannot answer later ones.
    for (const auto& c : cases) {
        server.reply(api("/t"), c.reply);
        Outcome outcome;
        sendApiRequest("/t", {}, outcome.success(), outcome.failure(), &outcome.context);
        // Zero calls here means the callbacks are never run synchronously from inside
        // sendApiRequest.
        EXPECT_EQ(outcome.calls(), 0) << c.name; // never inside the call
        ASSERT_TRUE(outcome.settle()) << c.name;
        EXPECT_EQ(outcome.calls(), 1) << c.name;
        if (c.code == 1) {
            // The failure's code and message are added to the output so that an unexpected failure
            // shows what it carried.
            EXPECT_EQ(outcome.successes, 1) << c.name << " " << outcome.code << outcome.message.toStdString();
        } else {
            EXPECT_EQ(outcome.code, c.code) << c.name;
            EXPECT_EQ(outcome.message, c.message) << c.name;
        }
    }
}

// Lowers the global cap to 4096 bytes. The small body is 17 + 3000 + 2 = 3019 bytes and passes;
// the large one is 6019 bytes and must fail.
TEST_F(ApiRequestTest, AReplyPastTheSizeCapIsANetworkErrorAndOneBelowItIsRead) {
    // Checked before the cap is lowered, so this asserts the shipped default and not the test's
    // value.
    EXPECT_GE(ui::Http::defaultMaxReplyBytes(), 64 * 1024 * 1024) << "far above the address book";
    // Saved so that the global cap can be restored once the loop ends.
    const qint64 cap = ui::Http::defaultMaxReplyBytes();
    ui::Http::setDefaultMaxReplyBytes(4096);
    QByteArray padding(3000, 'x');
    const QByteArray small = R"({"code":1,"msg":")" + padding + R"("})";
    // fill with a size resizes the array to 6000 bytes before filling it.
    padding.fill('y', 6000);
    const QByteArray large = R"({"code":1,"msg":")" + padding + R"("})";
    const struct {
        const char* name;
        FakeReply reply;
        qint64 code;
    } cases[] = {
        {"below the cap", FakeReply::raw(small, "application/octet-stream"), 1},
        {"past the cap", FakeReply::raw(large, "application/octet-stream"), -2},
        {"past the cap, error status", FakeReply::raw(large, "application/octet-stream", 500), -2},
    };
    // The third case shows that a 500 status does not bypass the cap: the oversize body still
    // gives the network error and not a read code.
    for (const auto& c : cases) {
        server.reply(api("/t"), c.reply);
        Outcome outcome;
        sendApiRequest("/t", {}, outcome.success(), outcome.failure(), &outcome.context);
        ASSERT_TRUE(outcome.settle()) << c.name;
        EXPECT_EQ(outcome.calls(), 1) << c.name;
        if (c.code == 1) {
            EXPECT_EQ(outcome.successes, 1) << c.name;
        } else {
            EXPECT_EQ(outcome.code, c.code) << c.name;
            EXPECT_EQ(outcome.message, "网络错误!") << c.name;
        }
    }
    // Puts the default back so later tests are not limited to 4096 bytes.
    ui::Http::setDefaultMaxReplyBytes(cap);
}

// A port that refuses connections gives -2 through the JSON-body sender as well.
TEST_F(ApiRequestTest, RefusedConnectionAndTimeOutAreNetworkErrors) {
    const test::RefusingPort refusing;
    setBaseURL(refusing.url("/NotesAPI"));
    Outcome refused;
    sendApiRequestJSON("/t", {}, refused.success(), refused.failure(), &refused.context);
    ASSERT_TRUE(refused.settle());
    EXPECT_EQ(refused.failures, 1);
    EXPECT_EQ(refused.code, -2);

    // Points back at the fake server for the time-out half.
    setBaseURL(server.baseUrl() + "/NotesAPI");
    // The default limit reaches the transfer; the test ends it itself, as the time-out would, once
    // the server has the request, which it answers only afterwards.
    ui::Http::setDefaultTimeout(30);
    // A held reply is sent only when released, so the request stays open until the test ends it.
    server.reply(api("/slow"), FakeReply::json(QJsonObject{{"code", 1}}).held());
    Outcome slow;
    sendApiRequest("/slow", {}, slow.success(), slow.failure(), &slow.context);
    // Waiting until the server holds the request makes sure the transfer is open before it is
    // timed out.
    ASSERT_TRUE(server.waitForHeld(api("/slow")));
    // Exactly one open transfer is expected, and the 30 set above shows as 30000 on it.
    EXPECT_EQ(test::timeOutOpenTransfers(), QList<int>{30000});
    // The forced time-out delivers the failure here.
    ASSERT_TRUE(slow.settle());
    // Releasing now makes the server send its answer after the failure was already given.
    server.release(api("/slow"));
    ASSERT_TRUE(server.waitForReplies(1));
    // The second settle gives the late answer time to arrive; the count must stay at one.
    ASSERT_TRUE(slow.settle());
    EXPECT_EQ(slow.calls(), 1);
    EXPECT_EQ(slow.code, -2);
    EXPECT_EQ(slow.message, "网络错误!");
}

// Code 1 passes the whole reply object to the success callback, extra keys included, and a missing
// msg stays absent rather than empty.
TEST_F(ApiRequestTest, CodeOneSucceedsWithTheWholeReplyAndAnAbsentMessage) {
    server.replyJson(api("/ok"), {{"code", 1}, {"checkitems", QJsonArray{1, 2}}});
    Outcome outcome;
    sendApiRequest("/ok", {}, outcome.success(), outcome.failure(), &outcome.context);
    ASSERT_TRUE(outcome.settle());
    ASSERT_EQ(outcome.successes, 1);
    EXPECT_FALSE(outcome.response->msg);
    EXPECT_EQ(outcome.response->json.value("checkitems").toArray().size(), 2);
}

// Code 9 marks the user signed out before the failure callback runs and stores "false" under the
// "islogin" preference, yet keeps the token.
TEST_F(ApiRequestTest, CodeNineEndsTheSessionBeforeTheFailure) {
    User::shared().setIslogin("true");
    User::shared().setToken("tok");
    server.replyJson(api("/t"), {{"code", 9}, {"msg", "账号在其他设备登录"}});
    bool signedOutFirst = false;
    Outcome outcome;
    sendApiRequest(
        "/t", {}, outcome.success(),
        [&](qint64 code, const QString& message) {
            // Read inside the callback, so it shows the sign-out had already happened when the
            // failure was delivered.
            signedOutFirst = User::shared().islogin() == "false";
            outcome.failure()(code, message);
        },
        &outcome.context);
    ASSERT_TRUE(outcome.settle());
    EXPECT_EQ(outcome.code, 9);
    EXPECT_EQ(outcome.message, "账号在其他设备登录");
    EXPECT_TRUE(signedOutFirst);
    EXPECT_EQ(ui::Preferences::text("islogin"), "false");
    EXPECT_EQ(User::shared().token(), "tok");
}

// Lock-server replies follow other rules: 200 is the only success, 1 is a failure there, and 9
// fails without ending the session.
TEST_F(ApiRequestTest, LockServerRepliesSucceedOn200AndLeaveTheSessionOnNine) {
    User::shared().setIslogin("true");
    const struct {
        QByteArray body;
        bool success;
        qint64 code;
    } cases[] = {
        {R"({"code":200})", true, 200}, {R"({"code":1,"msg":"m"})", false, 1}, {R"({"code":9})", false, 9}};
    for (const auto& c : cases) {
        ui::HttpReply reply;
        reply.status = 200;
        reply.body = c.body;
        Outcome outcome;
        // The dispatch is called directly with a built reply, so the outcome is filled
        // synchronously and no settle is needed.
        dispatchLockServerReply(reply, outcome.success(), outcome.failure());
        EXPECT_EQ(outcome.successes == 1, c.success) << c.body.toStdString();
        if (!c.success) {
            EXPECT_EQ(outcome.code, c.code);
        }
    }
    // Checked after all three cases, including the code 9 one.
    EXPECT_EQ(User::shared().islogin(), "true");
}

// The fixture's user has no mobile or token, so the first request must carry neither; the device
// fields overwrite the caller's own "PhoneAppType" and "verson".
TEST_F(ApiRequestTest, AddsDeviceFieldsAndTheUsersCredentialsOnlyWhenTheCallerHasNone) {
    server.replyJson(api("/t"), {{"code", 1}});
    Outcome anonymous;
    sendApiRequest("/t", {{"verson", "2.0"}, {"PhoneAppType", "android"}, {"plus", "a+b=c&d"}},
                   anonymous.success(), anonymous.failure(), &anonymous.context);
    ASSERT_TRUE(anonymous.settle());
    auto request = server.lastRequest(api("/t"));
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->hasParam("mobile"));
    EXPECT_FALSE(request->hasParam("token"));
    EXPECT_EQ(request->param("PhoneAppType"), "ios");
    EXPECT_EQ(request->param("PhoneDeviceBrand"), "Apple");
    // The model name comes from deviceModelName applied to the fixture's "iPhone12,1".
    EXPECT_EQ(request->param("PhoneSystemModel"), "iPhone 11");
    EXPECT_EQ(request->param("PhoneSystemDevice"), "Brisvane QA");
    EXPECT_EQ(request->param("PhoneSystemVersion"), "17.2");
    EXPECT_EQ(request->param("verson"), "ios");
    // The '+', '=' and '&' must survive the form encoding unchanged.
    EXPECT_EQ(request->param("plus"), "a+b=c&d");

    // With stored credentials the JSON body keeps the caller's own mobile but gains the stored
    // token, which the caller did not send.
    User::shared().setMobile("13800138001");
    User::shared().setToken("stored-token");
    Outcome own;
    sendApiRequestJSON("/t", {{"mobile", "13900139002"}}, own.success(), own.failure(), &own.context);
    ASSERT_TRUE(own.settle());
    request = server.lastRequest(api("/t"));
    // sendApiRequestJSON sends a JSON body, unlike sendApiRequest.
    EXPECT_TRUE(request->contentType.startsWith("application/json"));
    EXPECT_EQ(request->jsonObject().value("mobile").toString(), "13900139002");
    EXPECT_EQ(request->jsonObject().value("token").toString(), "stored-token");
}

// Known identifiers map to display names; unknown ones and a lower-case variant come back
// unchanged, so the lookup is case-sensitive.
TEST(DeviceModelName, MapsKnownIdentifiersAndPassesOthersThrough) {
    const std::pair<const char*, const char*> cases[] = {
        {"iPhone12,1", "iPhone 11"},
        {"x86_64", "Simulator"},
        {"i386", "Simulator"},
        {"iPod5,1", "iPod Touch (5 Gen)"},
        {"iPhone12,8", "iPhone SE(2nd generation)"},
        {"iPhone9,3", "美版、台版iPhone 7"},
        {"iPad1,2", "iPad 3G"},
        {"iPhone10,6", "iPhone X"},
        {"iPhone18,5", "iPhone 17e"},
        {"iPhone99,1", "iPhone99,1"},
        {"iphone12,1", "iphone12,1"},
    };
    for (const auto& [identifier, name] : cases)
        EXPECT_EQ(deviceModelName(identifier), QString::fromUtf8(name)) << identifier;
}

// The message handler must be a captureless lambda to convert to a plain function pointer, so the
// collected lines live in a static list that is cleared first.
TEST_F(ApiRequestTest, DataLineMasksSecretsAtAnyDepthOnTheDebugCategory) {
    static QStringList lines;
    lines.clear();
    // Turns on the debug level of the data category, which is off otherwise.
    QLoggingCategory::setFilterRules("brisvane.api.data.debug=true");
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            // Keeps only lines of the data category, ignoring other logging during the request.
            if (QByteArray(context.category) == "brisvane.api.data")
                lines << text;
        });
    // Secrets sit at the top level, inside a nested object and inside an object within an array.
    server.replyJson(
        api("/main/NotesLogin"),
        {{"code", 1},
         {"token", "top-secret-1"},
         {"userinfo", QJsonObject{{"token", "top-secret-2"},
                                  {"password", "Pa55-word"},
                                  {"list", QJsonArray{QJsonObject{{"password", "Pa55-deep"}}}}}}});
    Outcome outcome;
    sendApiRequest("/main/NotesLogin", {}, outcome.success(), outcome.failure(), &outcome.context);
    ASSERT_TRUE(outcome.settle());
    // The previous handler and filter are restored before any check, so a failing check does not
    // leave them installed.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules("brisvane.api.data.debug=false");
    const QString all = lines.join('\n');
    // Proves the data line was logged at all, or the checks for absent secrets would pass
    // vacuously.
    EXPECT_TRUE(all.contains("data=")) << all.toStdString();
    for (const char* secret : {"top-secret-1", "top-secret-2", "Pa55-word", "Pa55-deep"})
        EXPECT_FALSE(all.contains(secret)) << secret;
}
