// brisvane-devserver: the stand-in API and lock server with demo data, on 127.0.0.1 only.
//   brisvane-devserver [--port N] [--data DIR]
// Defaults: port 8471 (or $BRISVANE_DEVSERVER_PORT; 0 picks a free one), data from the source tree
// (or $BRISVANE_DEVSERVER_DATA). The tokens it issues are kept in the build folder (or
// $BRISVANE_DEVSERVER_STATE), so a restarted server still knows the apps signed in to it; uploaded
// photos go to "uploads" beside that file (or $BRISVANE_DEVSERVER_UPLOADS).

#include "DemoServer.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int defaultPort = 8471;

struct Options {
    int port = defaultPort;
    QString dataDir = BRISVANE_DEVSERVER_DATA;
    QString stateFile = BRISVANE_DEVSERVER_STATE;
    QString uploadDir; // empty: beside the state file
};

bool readPort(const QString& text, int& port) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > 65535)
        return false;
    port = value;
    return true;
}

bool readOptions(int argc, char** argv, Options& options) {
    if (const auto env = qEnvironmentVariable("BRISVANE_DEVSERVER_PORT");
        !env.isEmpty() && !readPort(env, options.port))
        return false;
    if (const auto env = qEnvironmentVariable("BRISVANE_DEVSERVER_DATA"); !env.isEmpty())
        options.dataDir = env;
    if (const auto env = qEnvironmentVariable("BRISVANE_DEVSERVER_STATE"); !env.isEmpty())
        options.stateFile = env;
    if (const auto env = qEnvironmentVariable("BRISVANE_DEVSERVER_UPLOADS"); !env.isEmpty())
        options.uploadDir = env;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue && readPort(QString::fromLocal8Bit(argv[i + 1]), options.port))
            ++i;
        else if (arg == "--data" && hasValue)
            options.dataDir = QString::fromLocal8Bit(argv[++i]);
        else
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: brisvane-devserver [--port 0-65535] [--data DIR]\n");
        return 2;
    }
    devserver::DemoServer server(options.dataDir);
    server.sessions().keepIn(options.stateFile);
    server.keepUploadsIn(options.uploadDir.isEmpty()
                             ? QFileInfo(options.stateFile).absolutePath() + QStringLiteral("/uploads")
                             : options.uploadDir);
    const int port = server.bind(options.port);
    if (port <= 0) {
        std::fprintf(stderr, "brisvane-devserver: cannot listen on 127.0.0.1:%d\n", options.port);
        return 1;
    }
    std::printf(
        "brisvane-devserver listening on http://127.0.0.1:%d (API /NotesAPI, lock server /lockserver/lock)\n",
        port);
    std::fflush(stdout);
    server.run();
    return 0;
}
