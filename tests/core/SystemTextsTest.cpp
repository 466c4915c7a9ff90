/*
 * Checks the helpers that turn fake system information into version and operating-system texts,
 * and the requirement check that logs each missing piece, shows a message for it and asks to
 * close. Each case builds a new FakeSystemInfo, so any field it does not set keeps the fake's
 * default.
 */
#include "core/system/DebugLog.h"
#include "core/system/SystemChecks.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeSystemInfo.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(SystemTexts, ProgramVersionForms) {
    // Form 1 adds the build in parentheses and form 2 joins it as a third dotted number. Any other
    // form, 0 or 3 here, gives only major.minor, and with no version every form gives an empty
    // string.
    const struct {
        std::optional<ProgramVersion> version;
        int form;
        const char* text;
    } cases[] = {
        {ProgramVersion{1, 0, 0, 211}, 1, "1.0 (build 211)"},
        {ProgramVersion{1, 0, 0, 211}, 2, "1.0.211"},
        {ProgramVersion{1, 0, 0, 211}, 0, "1.0"},
        {ProgramVersion{1, 0, 0, 211}, 3, "1.0"},
        // The build is the fourth number, not the third.
        {ProgramVersion{2, 5, 3, 7}, 2, "2.5.7"},
        {std::nullopt, 1, ""},
        {std::nullopt, 2, ""},
        {std::nullopt, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::FakeSystemInfo system;
        system.programVersion = c.version;
        EXPECT_EQ(GetProgramVersion(system, c.form), QString::fromLatin1(c.text));
    }
}

TEST(SystemTexts, DirectXVersionTextComesFromWhetherTheFrameworkIsSufficient) {
    test::FakeSystemInfo system;
    // The fake reports a sufficient framework by default, which yields a fixed version text; an
    // insufficient one gives "?".
    EXPECT_EQ(GetDirectXVersion(system), "4.09.00.0904");
    system.mediaFrameworkSufficient = false;
    EXPECT_EQ(GetDirectXVersion(system), "?");
}

TEST(SystemTexts, OperatingSystemTexts) {
    // The version text is "<system> Version <major>.<minor>", then CR LF and " (Build <n>:
    // <rest>)". From 6.18.44-fc-v1523, 44 is the build and the part after the first dash is the
    // rest; from 6.1.0-18-amd64 the build is 0. A release with no dash puts the whole release in
    // the rest, and one without numbers gives 0.0. The name is the distribution name, system and
    // release, each followed by a space, with an empty distribution name left out.
    const struct {
        std::optional<OsRelease> os;
        const char* versionText;
        const char* name;
    } cases[] = {
        {OsRelease{"Linux", "6.1.0-18-amd64", "Debian GNU/Linux 12 (bookworm)"},
         "Linux Version 6.1\r\n (Build 0: 18-amd64)",
         "Debian GNU/Linux 12 (bookworm) Linux 6.1.0-18-amd64 "},
        {OsRelease{"Linux", "6.18.44-fc-v1523", ""}, "Linux Version 6.18\r\n (Build 44: fc-v1523)",
         "Linux 6.18.44-fc-v1523 "},
        // Nothing after the numbers: the whole release stands in the build's text.
        {OsRelease{"Linux", "5.10", ""}, "Linux Version 5.10\r\n (Build 0: 5.10)", "Linux 5.10 "},
        {OsRelease{"Linux", "6.1.0", "Arch Linux"}, "Linux Version 6.1\r\n (Build 0: 6.1.0)",
         "Arch Linux Linux 6.1.0 "},
        {OsRelease{"Linux", "custom", ""}, "Linux Version 0.0\r\n (Build 0: custom)",
         "Linux custom "},
        {OsRelease{"", "", ""}, " Version 0.0\r\n (Build 0: )", "Not determined"},
        {std::nullopt, "", "Not determined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeSystemInfo system;
        system.operatingSystem = c.os;
        EXPECT_EQ(GetOSVersionText(system), QString::fromLatin1(c.versionText));
        EXPECT_EQ(GetOSName(system), QString::fromLatin1(c.name));
    }
}

TEST(SystemTexts, CheckSystemRequirementsReportsEachFailure) {
    const QString dxLog = "FAIL: DirectX version is lower than required!";
    const QString dxMessage = "Orvane Player required Direct 9, not lower.";
    const QString soundLog = "FAIL: Sound card is not detected!";
    const QString soundMessage = "No sound card detected!";
    const struct {
        const char* name;
        bool sufficient;
        int soundDevices;
        QStringList logLines;
        QStringList messages;
    } cases[] = {
        {"all present", true, 1, {}, {}},
        {"framework not sufficient", false, 2, {dxLog}, {dxMessage}},
        {"no sound device", true, 0, {soundLog}, {soundMessage}},
        {"both missing", false, 0, {dxLog, soundLog}, {dxMessage, soundMessage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeSystemInfo system;
        system.mediaFrameworkSufficient = c.sufficient;
        system.soundDeviceCount = c.soundDevices;
        test::FakeDialogs dialogs;
        RecordingLogSink log;
        // The recording sink is installed only around the call and detached before the results are
        // checked.
        SetLogSink(&log);
        int closed = 0;
        // The callback counts the requests to close, one per failure message, which the last
        // expectation compares with the message count.
        CheckSystemRequirements(system, dialogs, [&] { ++closed; });
        SetLogSink(nullptr);

        EXPECT_EQ(log.lines, c.logLines);
        EXPECT_EQ(dialogs.Texts(), c.messages);
        for (const auto& message : dialogs.messages)
            EXPECT_EQ(message.caption, "Orvane Player");
        EXPECT_EQ(closed, c.messages.size());
    }
}

} // namespace
} // namespace ov
