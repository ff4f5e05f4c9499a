/*
 * Tests of the fake HTTP server, driven through Qt's network client the way the app talks to it.
 * They check that form and JSON bodies are decoded, that header lookup ignores case, that a
 * once-reply goes before the standing one and unscripted paths get the default, and that JSON
 * scalars are written bare. They also cover held replies released out of order, a dropped
 * connection, and server shutdown with a request still held. `post` returns a shared Answer that
 * is filled in when the reply finishes, and `arrived` spins the event loop until it is.
 */
#include "support/FakeServer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using test::FakeReply;
using test::FakeServer;

namespace {

// Filled in only from the finished handler; `status` stays 0 when the reply carries no HTTP
// status, since an invalid attribute converts to 0.
struct Answer {
    bool finished = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
};

// Posts through Qt's own client, as the app does, and records the answer when it arrives.
std::shared_ptr<Answer> post(QNetworkAccessManager& nam, const QString& url, const QByteArray& body,
                             const QByteArray& contentType) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    // Shared, so the Answer stays alive for both the caller and the lambda, whichever of them
    // outlives the other.
    auto answer = std::make_shared<Answer>();
    auto* reply = nam.post(request, body);
    QObject::connect(reply, &QNetworkReply::finished, [reply, answer] {
        answer->finished = true;
        answer->error = reply->error();
        answer->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer->body = reply->readAll();
        // deleteLater rather than delete, because the reply is still emitting `finished` while
        // this lambda runs.
        reply->deleteLater();
    });
    return answer;
}

bool arrived(const std::shared_ptr<Answer>& a) {
    // Uses spinUntil's default real-time limit and returns false if the reply never finished
    // within it.
    return test::spinUntil([&] { return a->finished; });
}

} // namespace

// Each test gets a fresh server on a new ephemeral port and its own client, so no scripts or
// recorded requests carry over.
class FakeServerTest : public ::testing::Test {
protected:
    FakeServer server;
    QNetworkAccessManager nam;
};

TEST_F(FakeServerTest, FormBodyIsDecodedExactly) {
    // Reserved characters arrive percent-encoded; a bare "+" in a form body is a blank.
    const QByteArray body = "a=1%2B1%3D2&b=x%26y&name=%E5%BC%A0%E4%B8%89&blank=a+b&empty=&flag";
    auto answer = post(nam, server.baseUrl() + "/main/NotesLogin", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(arrived(answer));

    const auto request = server.lastRequest("/main/NotesLogin");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "POST");
    // The raw body is kept byte for byte alongside the decoded form.
    EXPECT_EQ(request->body, body);
    const QList<QPair<QString, QString>> expected{{"a", "1+1=2"},   {"b", "x&y"},  {"name", "张三"},
                                                  {"blank", "a b"}, {"empty", ""}, {"flag", ""}};
    EXPECT_EQ(request->form, expected);
    EXPECT_EQ(request->param("name"), "张三");
    EXPECT_TRUE(request->hasParam("empty"));
    EXPECT_FALSE(request->hasParam("missing"));
}

TEST_F(FakeServerTest, JsonBodyAndHeadersAreRecorded) {
    QNetworkRequest request{QUrl(server.baseUrl() + "/main/create")};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("uuid", "abc-1");
    const QByteArray body = R"({"username":"李四","days":2.5,"ok":true,"list":[1]})";
    auto* reply = nam.post(request, body);
    // Posted by hand rather than through `post`, because a raw custom header has to be set on the
    // request.
    ASSERT_TRUE(test::spinUntil([&] { return reply->isFinished(); }));
    reply->deleteLater();

    const auto recorded = server.lastRequest();
    ASSERT_TRUE(recorded);
    EXPECT_EQ(recorded->path, "/main/create");
    EXPECT_TRUE(recorded->contentType.startsWith("application/json"));
    // The header was sent as "uuid" and is read back as "UUID", which checks that the lookup
    // ignores case.
    EXPECT_EQ(recorded->header("UUID"), "abc-1");
    // A JSON body leaves `form` empty, so `param` falls back to JSON members: the number and the
    // boolean come back as text, and the array as compact JSON.
    EXPECT_TRUE(recorded->form.isEmpty());
    EXPECT_EQ(recorded->param("username"), "李四");
    EXPECT_EQ(recorded->param("days"), "2.5");
    EXPECT_EQ(recorded->param("ok"), "true");
    EXPECT_EQ(recorded->param("list"), "[1]");
}

TEST_F(FakeServerTest, ScriptedRepliesOnceBeforeStandingAndDefaultForOthers) {
    // The standing reply is set first and the once-reply queued after it, yet the once-reply still
    // answers first.
    server.reply("/main/QueryVersion", FakeReply::json(QJsonObject{{"code", 1}}));
    server.replyOnce("/main/QueryVersion", FakeReply::raw("<html>bad gateway</html>", "text/html", 502));

    auto first = post(nam, server.baseUrl() + "/main/QueryVersion", "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(arrived(first));
    EXPECT_EQ(first->status, 502);
    EXPECT_EQ(first->body, "<html>bad gateway</html>");

    auto second = post(nam, server.baseUrl() + "/main/QueryVersion", "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(arrived(second));
    EXPECT_EQ(second->status, 200);
    EXPECT_EQ(second->body, R"({"code":1})");

    // This path has no script, so the default reply answers it: status 200 with code 0 and a
    // message.
    auto other = post(nam, server.baseUrl() + "/main/unknown", "", "application/x-www-form-urlencoded");
    ASSERT_TRUE(arrived(other));
    EXPECT_EQ(other->status, 200);
    const auto object = QJsonDocument::fromJson(other->body).object();
    EXPECT_EQ(object.value("code").toInt(), 0);
    EXPECT_EQ(object.value("msg").toString(), "接口不存在");
}

TEST(FakeReplyTest, BareJsonScalarsAreWrittenAsThemselves) {
    // A scalar or an array is written as its own JSON text, not wrapped in an object.
    EXPECT_EQ(FakeReply::json(42).body, "42");
    EXPECT_EQ(FakeReply::json("1").body, R"("1")");
    EXPECT_EQ(FakeReply::json(QJsonArray{1, 2}).body, "[1,2]");
}

TEST_F(FakeServerTest, HeldRepliesWaitAndAreReleasedInAnyOrder) {
    server.reply("/list", FakeReply::json(QJsonObject{{"code", 1}, {"page", "scripted"}}).held());
    auto a = post(nam, server.baseUrl() + "/list", "page=1", "application/x-www-form-urlencoded");
    // Waiting until the first request is held before sending the second fixes the arrival order,
    // so `a` gets the lower id.
    ASSERT_TRUE(server.waitForHeld("/list", 1));
    auto b = post(nam, server.baseUrl() + "/list", "page=2", "application/x-www-form-urlencoded");
    ASSERT_TRUE(server.waitForHeld("/list", 2));

    // A 50 ms real-time pause whose condition never holds, giving any wrongly sent reply time to
    // arrive; the false result is ignored.
    test::spinUntil([] { return false; }, 50);
    EXPECT_FALSE(a->finished);
    EXPECT_FALSE(b->finished);
    EXPECT_EQ(server.repliesSent(), 0);

    // `requests(path)` lists requests in arrival order, so index 1 is `b`.
    const int secondId = server.requests("/list").at(1).id;
    // The replacement body answers this one request instead of the scripted reply.
    ASSERT_TRUE(server.releaseRequest(secondId, FakeReply::json(QJsonObject{{"page", 2}})));
    ASSERT_TRUE(arrived(b));
    EXPECT_EQ(QJsonDocument::fromJson(b->body).object().value("page").toInt(), 2);
    EXPECT_FALSE(a->finished);

    // Release by path picks the oldest reply still held, which is now `a`, and `a` gets the
    // scripted body.
    ASSERT_TRUE(server.release("/list"));
    ASSERT_TRUE(arrived(a));
    EXPECT_EQ(QJsonDocument::fromJson(a->body).object().value("page").toString(), "scripted");
    // Nothing is held any more, so a release returns false.
    EXPECT_FALSE(server.release("/list"));
}

TEST_F(FakeServerTest, DroppedConnectionIsATransportFailure) {
    // The headers are sent and then the socket closes, so Qt reports an error, yet the request is
    // still recorded.
    server.reply("/main/NotesLogin", FakeReply::connectionDropped());
    auto answer =
        post(nam, server.baseUrl() + "/main/NotesLogin", "a=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(arrived(answer));
    EXPECT_NE(answer->error, QNetworkReply::NoError);
    EXPECT_EQ(server.requestCount("/main/NotesLogin"), 1);
}

TEST(FakeServerLifetime, StopsPromptlyWithARequestStillHeld) {
    QNetworkAccessManager nam;
    // Created on the heap so that reset can destroy it in the middle of the test while a reply is
    // held.
    auto server = std::make_unique<FakeServer>();
    server->reply("/slow", FakeReply::json(QJsonObject{}).held());
    auto answer = post(nam, server->baseUrl() + "/slow", "", "text/plain");
    ASSERT_TRUE(server->waitForHeld("/slow"));
    server.reset(); // must not hang
    // Only checks that the client's reply finishes once the server is gone; its error is not
    // examined.
    EXPECT_TRUE(arrived(answer));
}
