/*
 * Tests the power-off adapter that talks to logind over D-Bus, using a private bus on which a fake
 * manager answers CanPowerOff and records PowerOff calls. The adapter's PowerOff answers through a
 * callback, so Ask waits on the event loop until that answer arrives. The cases cover each
 * CanPowerOff answer, an access-denied reply, a bus with no logind on it and a connection that
 * never opened. One test reads the real system bus, but it only asks and never powers off.
 */
#include "adapters/desktop/LogindPower.h"
#include "support/PrivateBus.h"
#include "support/Waiting.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <gtest/gtest.h>
#include <optional>

using namespace ov;
using ov::test::PrivateBus;
using ov::test::WaitUntil;

namespace {

// Stands in for logind on a private bus. It only records a power-off; nothing is turned off.
class FakeLogind : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // The test sets these fields before each request and reads them back afterwards, so one fake
    // object serves every case.
    QString can = QStringLiteral("yes");
    bool refuse = false;
    int powerOffs = 0;
    bool interactive = false; // the last request's flag

public slots:
    QString CanPowerOff() { return can; }
    void PowerOff(bool interactive) {
        // Refused calls are counted too, so a test can tell a refused request from one that was
        // never sent.
        ++powerOffs;
        this->interactive = interactive;
        // sendErrorReply comes from QDBusContext and turns this call's reply into a D-Bus error,
        // which the adapter is expected to report as Refused.
        if (refuse)
            sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"),
                           QStringLiteral("Interactive authentication required."));
    }
};

// Gives nullopt if no answer arrives within five seconds, so the comparison in the caller fails
// instead of the test hanging.
std::optional<PowerOffAnswer> Ask(LogindPower& power) {
    std::optional<PowerOffAnswer> answer;
    power.PowerOff([&](PowerOffAnswer a) { answer = a; });
    WaitUntil([&] { return answer.has_value(); }, 5000);
    return answer;
}

} // namespace

TEST(LogindPower, AnswersByWhatLogindSays) {
    PrivateBus bus;
    if (bus.address.isEmpty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
    FakeLogind logind;
    ASSERT_TRUE(bus.Serve(logind, LogindPower::kService, LogindPower::kPath));
    LogindPower power(bus.Connect(QStringLiteral("player")));
    // PowerOff is sent only for yes and challenge. The answers no and na are settled from
    // CanPowerOff alone: na maps to NotAvailable and no maps to Refused.
    const struct {
        const char* can;
        bool refuse;
        PowerOffAnswer answer;
        bool requested;
    } cases[] = {
        {"yes", false, PowerOffAnswer::Requested, true},
        {"challenge", false, PowerOffAnswer::Requested, true},
        {"yes", true, PowerOffAnswer::Refused, true},
        {"no", false, PowerOffAnswer::Refused, false},
        {"na", false, PowerOffAnswer::NotAvailable, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.can) + (c.refuse ? ", refused" : ""));
        logind.can = QString::fromLatin1(c.can);
        logind.refuse = c.refuse;
        // Reset before each request, so the counts show only this case's call.
        logind.powerOffs = 0;
        logind.interactive = false;
        EXPECT_EQ(Ask(power), c.answer);
        EXPECT_EQ(logind.powerOffs, c.requested ? 1 : 0) << "only when allowed";
        EXPECT_EQ(logind.interactive, c.requested) << "the user may be asked to authorize it";
    }
}

TEST(LogindPower, NoBusOrNoLogindIsTheFirstFailure) {
    {
        PrivateBus bus;
        if (bus.address.isEmpty()) GTEST_SKIP() << "no dbus-daemon to run a private bus";
        LogindPower power(bus.Connect(QStringLiteral("player")));
        // With no logind served on the bus, the CanPowerOff query itself fails, so the result is
        // no value rather than a string.
        EXPECT_EQ(power.CanPowerOff(), std::nullopt);
        EXPECT_EQ(Ask(power), PowerOffAnswer::NoSystemBus);
    }
    // A path that cannot exist gives a connection that never connects, which is the case where no
    // bus is reachable at all.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no-bus"));
    ASSERT_FALSE(none.isConnected());
    LogindPower power(none);
    EXPECT_EQ(Ask(power), PowerOffAnswer::NoSystemBus);
    // A named connection stays registered in Qt until it is removed, so this one is dropped to
    // leave nothing behind for later tests.
    QDBusConnection::disconnectFromBus(QStringLiteral("no-bus"));
}

// Only asks whether the machine may power off; never asks for it.
TEST(LogindPower, TheSystemBusAnswersCanPowerOff) {
    if (!QDBusConnection::systemBus().isConnected()) GTEST_SKIP() << "no system bus here";
    LogindPower power;
    const std::optional<QString> can = power.CanPowerOff();
    if (!can) GTEST_SKIP() << "no logind on the system bus";
    EXPECT_TRUE(QStringList({"yes", "no", "challenge", "na"}).contains(*can)) << can->toStdString();
}

#include "LogindPowerTest.moc"
