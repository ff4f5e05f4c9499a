#pragma once

#include <QHostAddress>
#include <QString>
#include <QTcpSocket>

namespace test {

// A loopback port where nothing listens: a connection to it is refused at once. The port stays
// bound, never listening, while this object lives, so that no other program on a busy machine can
// start to listen there meanwhile, as it could on a port that was only probed and let go.
class RefusingPort {
public:
    RefusingPort() { socket_.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress); }

    // "http://127.0.0.1:<port>" followed by `path`.
    QString url(const QString& path = {}) const {
        return QStringLiteral("http://127.0.0.1:%1").arg(socket_.localPort()) + path;
    }

private:
    QTcpSocket socket_;
};

} // namespace test
