/*
 * Formats the version and system texts read through SystemInfo, and runs the start-up requirement
 * checks that report through Dialogs. GetOSVersionText splits the kernel release with
 * SplitKernelRelease into normalized numbers and a remainder. GetOSName joins whichever name parts
 * are known. CheckSystemRequirements runs each check on its own; a failing check logs, shows a
 * message box and calls closeMovie.
 */
#include "core/system/SystemChecks.h"

#include "core/app/Product.h"
#include "core/system/DebugLog.h"
#include "ports/Dialogs.h"
#include "ports/SystemInfo.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ov {

namespace {


// A kernel release such as "6.1.0-18-amd64": up to three leading numbers, then the rest.
struct KernelRelease {
    // Parts the release does not give keep "0", so "6" yields 6.0.0.
    QString major = QStringLiteral("0");
    QString minor = QStringLiteral("0");
    QString build = QStringLiteral("0");
    QString extra;
};

KernelRelease SplitKernelRelease(const QString& release) {
    // The pattern takes one to three dot-separated numbers, one optional separator, then the rest.
    // For "6.1.0-18-amd64" it captures 6, 1 and 0, with extra "18-amd64". The nine-digit cap keeps
    // toInt inside int range.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,9})(?:\.(\d{1,9}))?(?:\.(\d{1,9}))?[-.+_~]?(.*)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    KernelRelease parts;
    const QRegularExpressionMatch match = pattern.match(release);
    // A release that does not begin with a digit fails the match; the numbers stay "0" and the
    // whole text becomes extra.
    if (!match.hasMatch()) {
        parts.extra = release;
        return parts;
    }
    // Going through toInt drops leading zeros ("05" becomes "5"). An optional group that did not
    // match leaves the default "0".
    const auto number = [&match](int group, QString& into) {
        if (match.capturedLength(group) > 0) into = QString::number(match.captured(group).toInt());
    };
    number(1, parts.major);
    number(2, parts.minor);
    number(3, parts.build);
    parts.extra = match.captured(4);
    // A bare "6.1.0" has nothing after the numbers; the whole release still says more than "".
    if (parts.extra.isEmpty()) parts.extra = release;
    return parts;
}

} // namespace

QString GetDirectXVersion(SystemInfo& system) {
    // The text is fixed and is not read from the system; only the sufficiency check chooses
    // between it and "?".
    return system.MediaFrameworkSufficient() ? QStringLiteral("4.09.00.0904") : QStringLiteral("?");
}

QString GetProgramVersion(SystemInfo& system, int form) {
    const std::optional<ProgramVersion> version = system.ProgramFileVersion();
    if (!version) return {};
    const QString majorMinor = QStringLiteral("%1.%2").arg(version->major).arg(version->minor);
    // Any form other than 1 or 2 gives just major.minor.
    switch (form) {
    case 1:
        return majorMinor + QStringLiteral(" (build %1)").arg(version->build);
    case 2:
        return majorMinor + QStringLiteral(".%1").arg(version->build);
    default:
        return majorMinor;
    }
}

QString GetOSVersionText(SystemInfo& system) {
    const std::optional<OsRelease> os = system.OperatingSystem();
    if (!os) return {};
    const KernelRelease release = SplitKernelRelease(os->kernelRelease);
    // With kernel name "Linux" and release "6.1.0-18-amd64" the result is "Linux Version 6.1\r\n
    // (Build 0: 18-amd64)".
    return os->kernelName + QStringLiteral(" Version ") + release.major + QLatin1Char('.') +
           release.minor + QStringLiteral("\r\n") + QStringLiteral(" (Build ") + release.build +
           QStringLiteral(": ") + release.extra + QLatin1Char(')');
}

QString GetOSName(SystemInfo& system) {
    const std::optional<OsRelease> os = system.OperatingSystem();
    if (!os) return QStringLiteral("Not determined");
    // Same shape as "name edition service-pack ": each known part followed by one blank.
    QString name;
    // The parts go in the order pretty name, kernel name, kernel release. Each non-empty part adds
    // a trailing blank, so any result ends in a space. When all three are empty, the result is
    // "Not determined".
    for (const QString& part : {os->prettyName, os->kernelName, os->kernelRelease}) {
        if (!part.isEmpty()) name += part + QLatin1Char(' ');
    }
    return name.isEmpty() ? QStringLiteral("Not determined") : name;
}

void CheckSystemRequirements(SystemInfo& system, Dialogs& dialogs,
                             const std::function<void()>& closeMovie) {
    const auto report = [&](const QString& logLine, const QString& message) {
        DebugLog(logLine);
        dialogs.MessageBox(message, ProductName(), MessageButtons::Ok);
        if (closeMovie) closeMovie();
    };
    // The two checks do not depend on each other, so both may fire and closeMovie may run twice in
    // one call.
    if (!system.MediaFrameworkSufficient()) {
        report(QStringLiteral("FAIL: DirectX version is lower than required!"),
               QCoreApplication::translate("ov::SystemChecks",
                                           "Orvane Player required Direct 9, not lower."));
    }
    if (system.SoundDeviceCount() <= 0) {
        report(QStringLiteral("FAIL: Sound card is not detected!"),
               QCoreApplication::translate("ov::SystemChecks", "No sound card detected!"));
    }
}

} // namespace ov
