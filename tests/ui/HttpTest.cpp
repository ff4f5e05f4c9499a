#include "ui/Http.h"

#include "support/FakeServer.h"
#include "support/NetworkFaults.h"
#include "support/RefusingPort.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTemporaryDir>

using test::FakeReply;
using test::FakeServer;
using ui::Http;
using ui::HttpReply;

namespace {

struct Calls {
    QList<HttpReply> replies;
    int count() const { return int(replies.size()); }
    Http::Completion sink() {
        return [this](const HttpReply& reply) { replies.append(reply); };
    }
};

TEST(HttpFormEncoding, EncodesEverythingButUnreservedCharacters) {
    const struct {
        QString value;
        QByteArray encoded;
    } cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},   {"1+1=2", "1%2B1%3D2"},       {"a&b", "a%26b"}, {"a b", "a%20b"},
        {"张三", "%E5%BC%A0%E4%B8%89"}, {"50%/?#", "50%25%2F%3F%23"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Http::percentEncode(c.value), c.encoded) << c.value.toStdString();
    EXPECT_EQ(Http::formEncode({{"k&=", "v+"}, {"name", "王 五"}}),
              "k%26%3D=v%2B&name=%E7%8E%8B%20%E4%BA%94");
}

class HttpTest : public ::testing::Test {
protected:
    FakeServer server;
    Calls calls;
    QObject connections; // connections that end with the test
    QUrl url(const QString& path) const { return QUrl(server.baseUrl() + path); }
    bool waitForCalls(int n) {
        return test::spinUntil([&] { return calls.count() >= n; });
    }
    // Until every request has run or dropped its completion.
    static bool waitUntilSettled() {
        return test::spinUntil([] { return Http::unsettledCount() == 0; });
    }
};

TEST_F(HttpTest, FormPostArrivesDecodedAndTheCompletionIsNeverInsideTheCall) {
    server.reply("/p", FakeReply::json(QJsonObject{{"code", 1}}));
    Http::postForm(url("/p"), {{"a", "1+1=2"}, {"b", "x&y"}, {"name", "张三"}}, calls.sink());
    EXPECT_EQ(calls.count(), 0);
    ASSERT_TRUE(waitForCalls(1));
    const auto request = server.lastRequest("/p");
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->contentType.startsWith("application/x-www-form-urlencoded"));
    EXPECT_EQ(request->param("a"), "1+1=2");
    EXPECT_EQ(request->param("b"), "x&y");
    EXPECT_EQ(request->param("name"), "张三");
    EXPECT_EQ(calls.replies[0].status, 200);
    EXPECT_FALSE(calls.replies[0].transportError);
}

TEST_F(HttpTest, EveryStatusIsAReplyWithItsBody) {
    server.reply("/500", FakeReply::raw("{\"code\":7}", "application/json", 500));
    server.reply("/404", FakeReply::raw("<html>nope</html>", "text/html", 404));
    server.reply("/502", FakeReply::raw("<html>Bad Gateway</html>", "text/html", 502));
    for (const char* path : {"/500", "/404", "/502"})
        Http::postJson(url(path), "{}", calls.sink());
    ASSERT_TRUE(waitUntilSettled());
    ASSERT_EQ(calls.count(), 3);
    QMap<int, QByteArray> bodies;
    for (const auto& reply : calls.replies) {
        EXPECT_FALSE(reply.transportError) << reply.status;
        bodies.insert(reply.status, reply.body);
    }
    EXPECT_EQ(bodies.value(500), "{\"code\":7}");
    EXPECT_EQ(bodies.value(404), "<html>nope</html>");
    EXPECT_EQ(bodies.value(502), "<html>Bad Gateway</html>");
}

TEST_F(HttpTest, TransportFailuresAreApartFromReplies) {
    server.reply("/drop", FakeReply::connectionDropped());
    server.reply("/slow", FakeReply::json(QJsonObject{{"code", 1}}).held());
    const test::RefusingPort refusing;
    Http::postForm(QUrl(refusing.url("/x")), {}, calls.sink());
    Http::postForm(url("/drop"), {}, calls.sink());
    Http::get(QUrl("http://"), calls.sink());
    ASSERT_TRUE(waitForCalls(3));
    // A limit far longer than any busy machine takes: the test ends the transfer itself, as the
    // time-out would, once the server has the request; its reply, written afterwards, must not add
    // a second completion.
    ui::HttpOptions ownWait;
    ownWait.timeoutSeconds = 30;
    Http::postForm(url("/slow"), {}, calls.sink(), ownWait);
    ASSERT_TRUE(server.waitForHeld("/slow"));
    EXPECT_EQ(test::timeOutOpenTransfers(), QList<int>{30000});
    ASSERT_TRUE(waitForCalls(4));
    server.release("/slow");
    ASSERT_TRUE(server.waitForReplies(2)); // "/drop" and "/slow"
    ASSERT_TRUE(waitUntilSettled());
    ASSERT_EQ(calls.count(), 4);
    int timedOut = 0;
    for (const auto& reply : calls.replies) {
        EXPECT_TRUE(reply.transportError) << reply.errorText.toStdString();
        EXPECT_TRUE(reply.body.isEmpty());
        timedOut += reply.timedOut ? 1 : 0;
    }
    EXPECT_EQ(timedOut, 1);
}

TEST_F(HttpTest, JsonPostCarriesHeadersAndCancelAndContextStopTheCompletion) {
    server.reply("/lock", FakeReply::json(QJsonObject{{"code", 200}}).held());
    ui::HttpOptions options;
    options.headers = {{"uuid", "0123456789abcdef0123456789abcdef"}};
    Http::postJson(url("/lock"), R"({"a":"b"})", calls.sink(), options);
    auto cancelled = Http::postJson(url("/lock"), "{}", calls.sink());
    auto owner = std::make_unique<QObject>();
    Http::postJson(url("/lock"), "{}", calls.sink(), {}, owner.get());
    ASSERT_TRUE(server.waitForHeld("/lock", 3));
    cancelled.cancel();
    owner.reset();
    server.releaseAll();
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(calls.count(), 1);
    EXPECT_FALSE(cancelled.isActive());
    // The three travel on parallel connections, so the server records them in the order they
    // arrived, not the order they were sent: find the one with the header.
    const auto recorded = server.requests("/lock");
    ASSERT_EQ(recorded.size(), 3);
    const auto withHeader = [](const test::RecordedRequest& r) { return !r.header("uuid").isEmpty(); };
    ASSERT_EQ(std::count_if(recorded.begin(), recorded.end(), withHeader), 1);
    const auto first = *std::find_if(recorded.begin(), recorded.end(), withHeader);
    EXPECT_EQ(first.header("uuid"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(first.contentType, "application/json");
    EXPECT_EQ(first.jsonObject().value("a").toString(), "b");
}

// As the app quits, a transfer still under way (its screen gone with the window) is ended and the
// manager let go while the application is whole, so nothing of either is left unreleased; a later
// request makes a manager of its own.
TEST_F(HttpTest, ShutDownEndsATransferUnderWayAndLetsTheManagerGo) {
    server.reply("/slow", FakeReply::json(QJsonObject{{"code", 1}}).held());
    QPointer<QNetworkAccessManager> manager = Http::manager();
    auto screen = std::make_unique<QObject>();
    Http::postJson(url("/slow"), "{}", calls.sink(), {}, screen.get());
    ASSERT_TRUE(server.waitForHeld("/slow", 1));
    screen.reset();

    Http::shutDown();
    EXPECT_EQ(manager, nullptr);
    ASSERT_TRUE(waitUntilSettled());
    server.releaseAll();
    EXPECT_EQ(calls.count(), 0);

    server.reply("/after", FakeReply::json(QJsonObject{{"code", 1}}));
    Http::postJson(url("/after"), "{}", calls.sink());
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_NE(Http::manager(), nullptr);
}

// The transfer has ended and its completion waits for its turn of the event loop: a cancel in
// that gap (here, from the access manager's own "finished") still stops the completion.
TEST_F(HttpTest, CancelAfterTheTransferEndedStillStopsTheCompletion) {
    server.reply("/done", FakeReply::json(QJsonObject{{"code", 1}}));
    ui::HttpHandle handle;
    bool transferEnded = false;
    QObject::connect(Http::manager(), &QNetworkAccessManager::finished, &connections, [&](QNetworkReply*) {
        transferEnded = true;
        QMetaObject::invokeMethod(
            &connections, [&] { handle.cancel(); }, Qt::QueuedConnection);
    });
    handle = Http::get(url("/done"), calls.sink());
    ASSERT_TRUE(test::spinUntil([&] { return transferEnded; }));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(calls.count(), 0);
    EXPECT_FALSE(handle.isActive());
}

TEST_F(HttpTest, MultipartKeepsItsBoundaryAndParts) {
    server.reply("/main/upload", FakeReply::json(QJsonObject{{"code", "1"}}));
    ui::HttpOptions options;
    options.headers = {{"Content-Type", "multipart/form-data"}}; // a caller's bare type loses no boundary
    Http::postMultipart(url("/main/upload"),
                        {ui::HttpPart::file("file", "image.png", "image/png", QByteArray("\x89PNG\r\n", 6)),
                         ui::HttpPart::text("remark", "备注 1")},
                        calls.sink(), options);
    ASSERT_TRUE(waitForCalls(1));
    const auto request = server.lastRequest("/main/upload");
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->contentType.startsWith("multipart/form-data; boundary="))
        << request->contentType.toStdString();
    ASSERT_EQ(request->parts.size(), 2);
    EXPECT_EQ(request->parts[0].name, "file");
    EXPECT_EQ(request->parts[0].fileName, "image.png");
    EXPECT_EQ(request->parts[0].contentType, "image/png");
    EXPECT_EQ(request->parts[0].content, QByteArray("\x89PNG\r\n", 6));
    EXPECT_EQ(request->param("remark"), "备注 1");
}

TEST_F(HttpTest, GetUsesTheSharedCacheAndPostNever) {
    QTemporaryDir cacheDir;
    Http::setupCache(4 * 1024 * 1024, 20 * 1024 * 1024, cacheDir.path());
    EXPECT_EQ(Http::cacheDiskCapacity(), 20 * 1024 * 1024);
    test::FakeReply cacheable = FakeReply::raw("picture", "image/png");
    server.reply("/img", cacheable);
    server.reply("/api", FakeReply::json(QJsonObject{{"code", 1}}));
    // The fake server sends no cache headers; "cached if present" still serves a stored GET.
    ui::HttpOptions cached;
    cached.cache = ui::CachePolicy::CachedIfPresent;
    Http::get(url("/img"), calls.sink(), cached);
    ASSERT_TRUE(waitForCalls(1));
    Http::get(url("/img"), calls.sink(), cached);
    Http::postForm(url("/api"), {}, calls.sink(), cached);
    ASSERT_TRUE(waitForCalls(3));
    Http::postForm(url("/api"), {}, calls.sink(), cached);
    ASSERT_TRUE(waitForCalls(4));
    EXPECT_EQ(server.requestCount("/api"), 2);
    EXPECT_EQ(calls.replies[0].body, "picture");
    EXPECT_EQ(server.requestCount("/img"), 1);
    EXPECT_TRUE(calls.replies[1].fromCache);
    Http::clearCache();
}

} // namespace
