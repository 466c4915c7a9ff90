/*
 * Implements the scripted processor and system facts. Unknown cpuid leaves answer all-zero
 * registers. The constructor fills defaults for the operating system, the program version and the
 * primary screen.
 */
#include "fakes/FakeSystemInfo.h"

namespace ov::test {

bool FakeCpuid::Supported() {
    return supported;
}

CpuidRegs FakeCpuid::Query(std::uint32_t leaf) {
    queried.push_back(leaf);
    const auto found = leaves.find(leaf);
    return found == leaves.end() ? CpuidRegs{} : found->second;
}

std::vector<ScreenArea> FakeSystemInfo::Screens() {
    if (!screens.empty()) return screens;
    // Without scripted screens, the primary screen's size becomes one area at the origin, with
    // both of its rectangles set to that size.
    const ScreenRect whole{0, 0, primaryScreen.width, primaryScreen.height};
    return {{whole, whole}};
}

FakeSystemInfo::FakeSystemInfo()
    : operatingSystem(OsRelease{QStringLiteral("Linux"), QStringLiteral("6.1.0-18-amd64"),
                                QStringLiteral("Debian GNU/Linux 12 (bookworm)")}),
      programVersion(ProgramVersion{1, 0, 0, 211}), primaryScreen{1920, 1080, 24, 60} {}

} // namespace ov::test
