#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ov {

struct CpuidRegs {
    std::uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
};

// The processor's identification instruction.
class Cpuid {
public:
    virtual ~Cpuid() = default;
    // Whether bit 21 of the flags register can be toggled.
    virtual bool Supported() = 0;
    virtual CpuidRegs Query(std::uint32_t leaf) = 0;
};

struct ScreenProperties {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshHz = 0;
};

// A rectangle in the coordinates window positions use: logical pixels (device pixels divided by
// the scale factor), on the desktop that spans every screen.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// One screen as window placement sees it.
struct ScreenArea {
    ScreenRect geometry;  // the whole screen
    ScreenRect available; // less the desktop's panels and docks
    bool operator==(const ScreenArea&) const = default;
};

// The operating system's own description of itself.
struct OsRelease {
    QString kernelName;    // uname sysname, e.g. "Linux"
    QString kernelRelease; // uname release, e.g. "6.1.0-18-amd64"
    QString prettyName;    // os-release PRETTY_NAME, empty when unknown
};

struct ProgramVersion {
    int major = 0, minor = 0, release = 0, build = 0;
};

// Facts about the machine and the program.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // Whether the media framework is recent enough and has what the player plays with.
    virtual bool MediaFrameworkSufficient() = 0;
    // Number of sound output devices.
    virtual int SoundDeviceCount() = 0;
    // Empty when the version query fails.
    virtual std::optional<OsRelease> OperatingSystem() = 0;
    // Empty when the program's version information cannot be read.
    virtual std::optional<ProgramVersion> ProgramFileVersion() = 0;
    // The primary screen in device pixels, as a device context counts them.
    virtual ScreenProperties PrimaryScreen() = 0;
    // Every screen in logical coordinates, the primary first; empty without a display.
    virtual std::vector<ScreenArea> Screens() = 0;
    virtual int MonitorCount() = 0;
    virtual Cpuid& Processor() = 0;
};

} // namespace ov
