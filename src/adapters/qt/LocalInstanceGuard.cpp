#include "adapters/qt/LocalInstanceGuard.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

namespace ov {

namespace {

// A request is one line: "activate", or "open " and the file's absolute path, UTF-8 and
// percent-encoded so that no name can break the line.
const QByteArray activateMessage = QByteArrayLiteral("activate\n");
const QByteArray openPrefix = QByteArrayLiteral("open ");
constexpr int connectTimeoutMs = 1000;
constexpr int writeTimeoutMs = 2000;
constexpr int lockTimeoutMs = 5000;
constexpr int lockPollMs = 5;
// Room for the longest path Linux takes, percent-encoded; a peer that sends more is not one of
// ours.
constexpr qsizetype maxRequestBytes = 16 * 1024;
// The nice value of the "high" priority class.
constexpr int highPriorityNice = -10;

// The display the player shows on: one player per user and display, whatever the login
// session says (a start from a terminal may have no session id while the desktop's has one).
QString DisplayName() {
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (!wayland.isEmpty()) return QStringLiteral("wayland/") + wayland;
    QString x = qEnvironmentVariable("DISPLAY");
    // ":0.0" is screen 0 of display ":0", the same display.
    const qsizetype colon = x.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = x.indexOf(QLatin1Char('.'), colon + 1);
    if (colon >= 0 && dot > colon) x.truncate(dot);
    return QStringLiteral("x11/") + x;
}

QByteArray RequestFor(const QString& file) {
    if (file.isEmpty()) return activateMessage;
    // The running player has a working folder of its own.
    const QByteArray request = openPrefix +
                               QFileInfo(file).absoluteFilePath().toUtf8().toPercentEncoding() +
                               QByteArrayLiteral("\n");
    // Too long to be a path: coming to the front is still worth asking for.
    return request.size() <= maxRequestBytes ? request : activateMessage;
}

// A socket path must fit in sun_path (108 bytes), so the identity is hashed.
QString GuardBase(const QString& windowClass, const QString& caption) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    const QString identity = windowClass + QChar(0) + caption + QChar(0) +
                             QString::number(getuid()) + QChar(0) + DisplayName();
    const QByteArray hash =
        QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex().left(24);
    return folder + QStringLiteral("/orvane-") + QString::fromLatin1(hash);
}

// The lock is held for a millisecond or so; QLockFile's own waiting backs off to whole seconds,
// which would keep a crowd of simultaneous starts waiting for nothing.
void TakeLock(QLockFile& lock) {
    const QDeadlineTimer deadline(lockTimeoutMs);
    while (!lock.tryLock(0)) {
        // When someone holds it far too long, going on unguarded beats not starting at all.
        if (deadline.hasExpired() || lock.error() != QLockFile::LockFailedError) return;
        QThread::msleep(lockPollMs);
    }
}

} // namespace

LocalInstanceGuard::LocalInstanceGuard(QObject* parent) : QObject(parent) {}

LocalInstanceGuard::~LocalInstanceGuard() = default;

QString LocalInstanceGuard::ServerPath(const QString& windowClass, const QString& caption) {
    return GuardBase(windowClass, caption) + QStringLiteral(".sock");
}

QString LocalInstanceGuard::LockPath(const QString& windowClass, const QString& caption) {
    return GuardBase(windowClass, caption) + QStringLiteral(".lock");
}

void LocalInstanceGuard::RaisePriority() {
    errno = 0;
    const int current = getpriority(PRIO_PROCESS, 0);
    if (current == -1 && errno != 0) return;
    // Ask for the high class first, then for less, until the system allows one step.
    for (int nice = highPriorityNice; nice < current; ++nice) {
        if (setpriority(PRIO_PROCESS, 0, nice) == 0) return;
    }
}

bool LocalInstanceGuard::BringRunningToFront(const QString& windowClass, const QString& caption,
                                             const QString& file) {
    const QString serverPath = ServerPath(windowClass, caption);
    // Without the lock two simultaneous starts can both fail to connect and both listen.
    // A lock left by a crashed start is stale by its PID and taken over. Held until return.
    QLockFile lock(LockPath(windowClass, caption));
    TakeLock(lock);

    QLocalSocket socket;
    socket.connectToServer(serverPath);
    if (socket.waitForConnected(connectTimeoutMs)) {
        socket.write(RequestFor(file));
        socket.waitForBytesWritten(writeTimeoutMs);
        socket.disconnectFromServer();
        if (socket.state() != QLocalSocket::UnconnectedState)
            socket.waitForDisconnected(writeTimeoutMs);
        return true;
    }

    // Nobody answers: a socket file left here belongs to a player that died.
    if (!server_) {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_, &QLocalServer::newConnection, this,
                &LocalInstanceGuard::AcceptConnections);
    }
    QLocalServer::removeServer(serverPath);
    server_->listen(serverPath); // When this fails the player still runs, just unguarded.
    return false;
}

void LocalInstanceGuard::AcceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequests(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // The request may have arrived before the connection was taken.
        if (socket->bytesAvailable() > 0) ReadRequests(socket);
    }
}

void LocalInstanceGuard::ReadRequests(QLocalSocket* socket) {
    QStringList files;
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(maxRequestBytes + 1);
        if (!line.endsWith('\n')) {
            socket->abort();
            break;
        }
        if (line == activateMessage)
            files << QString();
        else if (line.startsWith(openPrefix) && line.size() > openPrefix.size() + 1)
            files << QString::fromUtf8(
                QByteArray::fromPercentEncoding(line.mid(openPrefix.size()).chopped(1)));
    }
    if (socket->bytesAvailable() > maxRequestBytes) socket->abort();
    // Opening a file may run a message box's event loop, in which this socket can go away:
    // the requests are answered once its signal is done.
    for (const QString& file : files) {
        QMetaObject::invokeMethod(
            this,
            [this, file] {
                if (OnActivateRequest) OnActivateRequest(file);
            },
            Qt::QueuedConnection);
    }
}

} // namespace ov
