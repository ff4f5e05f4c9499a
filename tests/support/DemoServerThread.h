#pragma once

#include "DemoServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <thread>

namespace test {

// The stand-in server with its demo data, serving on an ephemeral loopback port from its own thread.
class DemoServerThread {
public:
    DemoServerThread() {
        port = server.bind(0);
        thread = std::thread([this] { server.run(); });
        while (!server.isRunning())
            std::this_thread::yield();
    }
    ~DemoServerThread() {
        server.stop();
        thread.join();
    }
    DemoServerThread(const DemoServerThread&) = delete;
    DemoServerThread& operator=(const DemoServerThread&) = delete;

    // The API address the app is pointed at to reach this server.
    QString apiBase() const { return QStringLiteral("http://127.0.0.1:%1/NotesAPI").arg(port); }
    // Signs the demo employee in on the server's side; answers the token it issued, empty on failure.
    QString signInDemoEmployee() {
        devserver::ApiRequest request;
        request.method = "POST";
        request.path = "/main/MobileLogin";
        request.params = {{"mobile", "13800138001"}, {"password", "Demo@2026"}};
        const devserver::DemoReply reply = server.handle("/NotesAPI/main/MobileLogin", request);
        return QJsonDocument::fromJson(reply.body)
            .object()
            .value("userinfo")
            .toObject()
            .value("token")
            .toString();
    }

    devserver::DemoServer server{BRISVANE_SOURCE_DIR "/devserver/data"};
    int port = -1;
    std::thread thread;
};

} // namespace test
