#include "gui/app/instance_handoff.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>

namespace sorvanta::gui {
namespace {
constexpr char kGreeting[] = "SORVANTA-OPEN 1\n";
// A file argument is a path; anything longer is not one of ours.
constexpr qsizetype kMaxMessage = 8192;
}  // namespace

QString handoffServerName(const QString& dataFolder) {
    const QByteArray key =
        QByteArray::number(static_cast<qulonglong>(::getuid())) + '\n' + dataFolder.toUtf8();
    return QStringLiteral("sorvanta-") +
           QString::fromLatin1(
               QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
}

bool handToRunningProgram(const QString& dataFolder, const QString& argument,
                          int timeoutMilliseconds) {
    QLocalSocket socket;
    socket.connectToServer(handoffServerName(dataFolder));
    if (!socket.waitForConnected(timeoutMilliseconds)) return false;
    QByteArray message(kGreeting);
    message += argument.toUtf8();
    message += '\n';
    if (message.size() > kMaxMessage) return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMilliseconds)) return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMilliseconds);
    return true;
}

HandoffListener::HandoffListener(const QString& dataFolder, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    // Only this user's programs may connect.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = handoffServerName(dataFolder);
    // The folder's lock is ours, so a socket of this name is left from a
    // program that ended without closing it.
    if (!server_->listen(name)) {
        QLocalServer::removeServer(name);
        server_->listen(name);
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            auto received = std::make_shared<QByteArray>();
            auto read = [this, socket, received] {
                *received += socket->readAll();
                if (received->size() > kMaxMessage) {
                    socket->abort();
                    return;
                }
                const qsizetype greeting = static_cast<qsizetype>(sizeof(kGreeting) - 1);
                if (received->size() < greeting) return;
                if (!received->startsWith(kGreeting)) {
                    socket->abort();
                    return;
                }
                const qsizetype end = received->indexOf('\n', greeting);
                if (end < 0) return;
                const QString argument =
                    QString::fromUtf8(received->mid(greeting, end - greeting)).trimmed();
                received->clear();
                emit openRequested(argument);
            };
            connect(socket, &QLocalSocket::readyRead, this, read);
            if (socket->bytesAvailable() > 0) read();
        }
    });
}

bool HandoffListener::listening() const {
    return server_->isListening();
}

}  // namespace sorvanta::gui
