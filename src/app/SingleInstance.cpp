/*
 * A named local socket keeps one app running per user. A new start first tries forwardToRunning,
 * which connects, writes the address plus a line feed, and disconnects. When that fails it calls
 * listen and becomes the server. The server reads one trimmed line per connection and passes it to
 * receive, aborting any connection with more than 8 KiB waiting.
 */
#include "app/SingleInstance.h"

#include <QLocalSocket>

namespace {
// A hand-over address is short; anything longer is not one.
constexpr qint64 maxMessageBytes = 8 * 1024;
} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), name_(name) {
    // Only the same user may connect to the socket.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.setMaxPendingConnections(4);
}

bool SingleInstance::forwardToRunning(const QString& address, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(address.toUtf8() + '\n');
    socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen(QObject* context, std::function<void(const QString&)> receive) {
    if (!server_.listen(name_)) {
        // A socket file left by a crashed run: nobody answered forwardToRunning, so take it over.
        QLocalServer::removeServer(name_);
        if (!server_.listen(name_))
            return false;
    }
    // Closing when context is destroyed stops new connections once the receiver is gone.
    connect(context, &QObject::destroyed, this, [this] { server_.close(); });
    connect(&server_, &QLocalServer::newConnection, context, [this, context, receive] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, context, [socket, receive] {
                // Checked before canReadLine, so a sender that never writes a line feed is cut off
                // at the limit instead of filling the buffer.
                if (socket->bytesAvailable() > maxMessageBytes) {
                    socket->abort();
                    return;
                }
                if (!socket->canReadLine())
                    return;
                const QString address = QString::fromUtf8(socket->readLine()).trimmed();
                // One address per connection: anything after the first line is never read.
                socket->disconnectFromServer();
                receive(address);
            });
        }
    });
    return true;
}
