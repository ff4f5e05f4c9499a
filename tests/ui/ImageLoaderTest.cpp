/*
 * Exercises the shared image loader against a fake HTTP server: which addresses it refuses, how a
 * picture moves from the network into the memory and disk caches, which request wins for a view,
 * what a failed or orphaned load leaves behind, and how the disk cache evicts by use. Because the
 * loader is one process-wide object, SetUp points it at this test's cache directory and empties
 * both caches, and a test that changes its capacity restores it. Views here only record the
 * top-left colour of each image they receive, so colours and counts show what arrived and how
 * often.
 */
#include "ui/ImageLoader.h"
#include "ui/Http.h"
#include "ui/ImageView.h"

#include "support/FakeServer.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>

namespace {

// Every pixel has the colour asked for, so pixel (0,0) of whatever a view receives tells which
// address it came from.
QByteArray png(const QColor& colour) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A view that records what the loader put into it.
struct RecordingView : QObject {
    QList<QColor> shown;
    // One entry per delivery, so a list of two means the view was given a picture twice.
    void setImage(const QImage& image) { shown.append(image.pixelColor(0, 0)); }
};

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory is set before clearDisk so the clearing empties this test's directory and
        // not one left from an earlier test.
        loader.setCacheDirectory(home.cacheDir() + "/images");
        loader.clearMemory();
        loader.clearDisk();
        server.reply("/red.png", test::FakeReply::raw(png(Qt::red), "image/png"));
        server.reply("/blue.png", test::FakeReply::raw(png(Qt::blue), "image/png"));
    }
    QString url(const QString& path) const { return server.baseUrl() + path; }

    test::TestHome home;
    test::FakeServer server;
    // A reference to the singleton: its counters and disk capacity outlive the test, hence the
    // snapshots of loadCount and the capacity restored at the end.
    ui::ImageLoader& loader = ui::ImageLoader::shared();
};

TEST_F(ImageLoaderTest, RefusesEveryAddressButHttpAndHttps) {
    QFile local(home.root() + "/secret.png");
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(png(Qt::green));
    local.close();

    RecordingView view;
    const int before = loader.loadCount();
    const QString refused[] = {
        QUrl::fromLocalFile(local.fileName()).toString(),
        "data:image/png;base64," + QString::fromLatin1(png(Qt::green).toBase64()),
        local.fileName(),
        "ftp://127.0.0.1/red.png",
        "javascript:alert(1)",
        "http:///red.png",
        "",
    };
    for (const QString& address : refused)
        loader.load(address, &view);
    // Checked at once, without spinning: a refused address starts no request at all, rather than
    // one that fails later.
    EXPECT_EQ(ui::Http::unsettledCount(), 0);
    EXPECT_TRUE(view.shown.isEmpty());
    EXPECT_EQ(loader.loadCount(), before);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(ImageLoaderTest, LoadsOnceThenServesFromMemoryAndDisk) {
    RecordingView first, second, third;
    const int before = loader.loadCount();

    loader.load(url("/red.png"), &first);
    ASSERT_TRUE(test::spinUntil([&] { return !first.shown.isEmpty(); }));
    EXPECT_EQ(first.shown, QList<QColor>{QColor(Qt::red)});

    loader.load(url("/red.png"), &second); // memory: shown at once
    // Not waited for, so a memory hit reaches the view inside load itself.
    EXPECT_EQ(second.shown, QList<QColor>{QColor(Qt::red)});

    loader.clearMemory();
    loader.load(url("/red.png"), &third); // disk
    EXPECT_EQ(third.shown, QList<QColor>{QColor(Qt::red)});
    // Three loads but one fetch: the disk hit also reached the view synchronously and counted as
    // no load.
    EXPECT_EQ(loader.loadCount() - before, 1);
    EXPECT_EQ(server.requestCount("/red.png"), 1);

    loader.clearMemory();
    loader.clearDisk();
    loader.load(url("/red.png"), &third);
    // third already holds red from the disk, so a second entry marks the fresh fetch.
    ASSERT_TRUE(test::spinUntil([&] { return third.shown.size() == 2; }));
    EXPECT_EQ(server.requestCount("/red.png"), 2);
}

TEST_F(ImageLoaderTest, NewestRequestForAViewWins) {
    server.reply("/slow.png", test::FakeReply::raw(png(Qt::green), "image/png").held());
    ui::ImageView photo;
    loader.load(url("/slow.png"), &photo);
    ASSERT_TRUE(server.waitForHeld("/slow.png"));
    // Asked while the slow reply is still held, so two requests for one view are open together.
    loader.load(url("/blue.png"), &photo);
    ASSERT_TRUE(test::spinUntil([&] { return !photo.image().isNull(); }));

    server.release("/slow.png");
    RecordingView other; // a view that asked for the slow picture still gets it
    loader.load(url("/slow.png"), &other);
    // Waiting for other ensures the slow reply has been handled before photo is checked; photo
    // staying blue shows the superseded reply did not overwrite it.
    ASSERT_TRUE(test::spinUntil([&] { return !other.shown.isEmpty(); }));
    EXPECT_EQ(photo.image().toImage().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(ImageLoaderTest, FailedLoadsChangeNothingAndCacheNothing) {
    server.reply("/missing.png", test::FakeReply::raw("not found", "text/plain", 404));
    // A success whose body is HTML, so it fails at decoding rather than by status.
    server.reply("/page.png", test::FakeReply::raw("<html></html>"));
    RecordingView view;
    loader.load(url("/missing.png"), &view);
    loader.load(url("/page.png"), &view);
    ASSERT_TRUE(server.waitForReplies(2));
    ASSERT_TRUE(test::spinUntil([] { return ui::Http::unsettledCount() == 0; }));
    EXPECT_TRUE(view.shown.isEmpty());

    loader.load(url("/missing.png"), &view);
    ASSERT_TRUE(server.waitForReplies(3));
    // Two requests for the same address show the 404 left nothing cached.
    EXPECT_EQ(server.requestCount("/missing.png"), 2);
}

TEST_F(ImageLoaderTest, ViewGoneBeforeTheReplyIsSafe) {
    auto* view = new RecordingView;
    loader.load(url("/red.png"), view);
    delete view;
    ASSERT_TRUE(server.waitForReplies(1));
    ASSERT_TRUE(test::spinUntil([] { return ui::Http::unsettledCount() == 0; }));
    RecordingView later;
    loader.load(url("/red.png"), &later);
    // Not waited for: the reply that found its view deleted was still cached.
    EXPECT_EQ(later.shown, QList<QColor>{QColor(Qt::red)});
}

TEST_F(ImageLoaderTest, DiskCacheDropsTheLeastRecentlyUsedPicturesPastItsCapacity) {
    server.reply("/green.png", test::FakeReply::raw(png(Qt::green), "image/png"));
    const qint64 capacity = loader.diskCapacity();
    // If a red PNG is 80 bytes, the capacity is 200: two files (160) fit, a third (240) does not.
    loader.setDiskCapacity(png(Qt::red).size() * 5 / 2); // room for two pictures
    RecordingView view;
    // File times tell the use order: let the clock move on between uses.
    const auto nextMoment = [] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // More than 2 ms must pass so consecutive uses get distinct file times.
        test::spinUntil([now] { return QDateTime::currentMSecsSinceEpoch() > now + 2; });
    };
    const auto show = [&](const char* path) {
        const qsizetype before = view.shown.size();
        loader.load(url(path), &view);
        // A failed ASSERT here ends only the lambda; the stream names the path that failed.
        ASSERT_TRUE(test::spinUntil([&] { return view.shown.size() > before; })) << path;
        nextMoment();
    };
    show("/red.png");
    show("/blue.png");
    loader.clearMemory();
    show("/red.png"); // from the disk: red is now the most recently used
    EXPECT_EQ(server.requestCount("/red.png"), 1);
    // Green makes three; blue, unused since red was read back, is the one dropped.
    show("/green.png");
    EXPECT_EQ(QDir(loader.cacheDirectory()).entryList(QDir::Files).size(), 2);

    loader.clearMemory();
    show("/red.png");
    show("/blue.png");
    EXPECT_EQ(server.requestCount("/red.png"), 1);
    EXPECT_EQ(server.requestCount("/blue.png"), 2); // dropped from the disk, fetched again
    loader.setDiskCapacity(capacity);
}

} // namespace
