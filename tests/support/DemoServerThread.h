#pragma once

#include "DemoServer.h"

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

    devserver::DemoServer server{BRISVANE_SOURCE_DIR "/devserver/data"};
    int port = -1;
    std::thread thread;
};

} // namespace test
