/*
 * Asks systemd-logind over D-Bus whether the machine may be powered off, then requests it, and
 * reports one PowerOffAnswer through the callback. Bus() supplies the bus lazily: the injected
 * one, or else the system bus on first use. PowerOff asks CanPowerOff asynchronously and goes on
 * to RequestPowerOff only on "yes" or "challenge". The watchers are children of this object, and
 * their replies are handled with this object as context. The public CanPowerOff blocks instead.
 */
#include "adapters/desktop/LogindPower.h"

#include "core/system/DebugLog.h"

#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>

namespace ov {

namespace {

QDBusMessage Call(const char* method) {
    // This is a bare call to logind's manager, and callers append any arguments.
    return QDBusMessage::createMethodCall(
        QString::fromLatin1(LogindPower::kService), QString::fromLatin1(LogindPower::kPath),
        QString::fromLatin1(LogindPower::kInterface), QString::fromLatin1(method));
}

// No logind on the bus is as good as no bus: nothing there can turn the computer off.
bool NoService(const QDBusError& error) {
    // Any other error, such as a denied call, is left for the caller to report as Refused.
    return error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::NoServer ||
           error.type() == QDBusError::Disconnected;
}

} // namespace

LogindPower::LogindPower(QObject* parent) : QObject(parent) {}

LogindPower::LogindPower(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {}

QDBusConnection& LogindPower::Bus() {
    // The injected bus is never replaced, and the system bus is connected only on first use.
    if (!bus_) bus_ = QDBusConnection::systemBus();
    return *bus_;
}

std::optional<QString> LogindPower::CanPowerOff() {
    if (!Bus().isConnected()) return std::nullopt;
    // This is a blocking call with the default D-Bus timeout. An error reply, including no logind,
    // gives nothing.
    const QDBusReply<QString> reply = Bus().call(Call("CanPowerOff"));
    if (!reply.isValid()) return std::nullopt;
    return reply.value();
}

void LogindPower::PowerOff(Answered answered) {
    if (!Bus().isConnected()) {
        DebugLog("FAIL: no system bus to ask for the power-off.");
        answered(PowerOffAnswer::NoSystemBus);
        return;
    }
    // The callback is copied into the lambda, so it outlives this call.
    auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(Call("CanPowerOff")), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, answered](QDBusPendingCallWatcher* done) {
                // deleteLater is used because the watcher is still emitting its own signal.
                done->deleteLater();
                const QDBusPendingReply<QString> reply = *done;
                if (reply.isError()) {
                    DebugLog("FAIL: CanPowerOff: " + reply.error().message());
                    answered(NoService(reply.error()) ? PowerOffAnswer::NoSystemBus
                                                      : PowerOffAnswer::Refused);
                    return;
                }
                const QString can = reply.value();
                DebugLog("CanPowerOff: " + can);
                if (can == QLatin1String("na")) {
                    answered(PowerOffAnswer::NotAvailable);
                } else if (can == QLatin1String("yes") || can == QLatin1String("challenge")) {
                    RequestPowerOff(answered);
                } else {
                    answered(PowerOffAnswer::Refused);
                }
            });
}

void LogindPower::RequestPowerOff(const Answered& answered) {
    QDBusMessage call = Call("PowerOff");
    call << true; // interactive: the desktop may ask the user to authorize it
    auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(call, kPowerOffTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [answered](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                // PowerOff returns no value, so any non-error reply counts as Requested.
                const QDBusPendingReply<> reply = *done;
                if (reply.isError()) {
                    DebugLog("FAIL: PowerOff: " + reply.error().message());
                    answered(PowerOffAnswer::Refused);
                    return;
                }
                answered(PowerOffAnswer::Requested);
            });
}

} // namespace ov
