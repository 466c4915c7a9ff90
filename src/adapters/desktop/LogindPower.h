#pragma once
#include "ports/Power.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>

namespace ov {

// Turns the computer off through systemd-logind on the system bus: CanPowerOff, then
// PowerOff(interactive) so the desktop may ask the user to authorize it. Both calls are
// asynchronous; the answer comes back on the UI thread.
class LogindPower : public QObject, public Power {
    Q_OBJECT
public:
    // On the system bus, connected when first needed.
    explicit LogindPower(QObject* parent = nullptr);
    // On the given bus (tests use a private one with a stand-in service).
    explicit LogindPower(const QDBusConnection& bus, QObject* parent = nullptr);

    void PowerOff(Answered answered) override;

    // logind's own answer ("yes", "no", "challenge", "na"), asked and waited for; none when
    // there is no bus or no logind on it.
    std::optional<QString> CanPowerOff();

    static constexpr const char* kService = "org.freedesktop.login1";
    static constexpr const char* kPath = "/org/freedesktop/login1";
    static constexpr const char* kInterface = "org.freedesktop.login1.Manager";
    // Long enough for a user to read and answer an authorization prompt.
    static constexpr int kPowerOffTimeoutMs = 120000;

private:
    void RequestPowerOff(const Answered& answered);
    QDBusConnection& Bus();

    std::optional<QDBusConnection> bus_;
};

} // namespace ov
