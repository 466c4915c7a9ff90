#pragma once
// A D-Bus daemon of the test's own, with stand-in services on it: no test talks to the
// machine's real services.
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

namespace ov::test {

class PrivateBus {
public:
    PrivateBus() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(5000)) return;
        QElapsedTimer timer;
        timer.start();
        while (!daemon_.canReadLine() && timer.elapsed() < 5000)
            daemon_.waitForReadyRead(100);
        address = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString& name : names)
            QDBusConnection::disconnectFromBus(name);
        daemon_.terminate();
        if (!daemon_.waitForFinished(3000)) daemon_.kill();
        daemon_.waitForFinished(3000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QDBusConnection Connect(const QString& name) {
        names << name;
        return QDBusConnection::connectToBus(address, name);
    }
    // Offers an object's slots as a service on a connection of its own.
    bool Serve(QObject& object, const QString& service, const QString& path) {
        QDBusConnection c = Connect(service + QStringLiteral("-service"));
        return c.isConnected() && c.registerService(service) &&
               c.registerObject(path, &object, QDBusConnection::ExportAllSlots);
    }

    QString address;
    QStringList names;

private:
    QProcess daemon_;
};

} // namespace ov::test
