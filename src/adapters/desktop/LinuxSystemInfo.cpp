/*
 * Answers the player's questions about this Linux machine. GStreamer is initialised once and
 * probed for its version, the playbin and videobalance elements and decoders for H.264 video and
 * MPEG-4 audio, and that result is cached. Sound outputs are counted with a GStreamer device
 * monitor. uname and the first readable os-release file describe the operating system. Qt supplies
 * the screen facts, and the screen methods give empty results without a QGuiApplication.
 * LinuxCpuid reaches the x86 CPUID instruction.
 */
#include "adapters/desktop/LinuxSystemInfo.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <gst/gst.h>
#include <sys/utsname.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace ov {

namespace {

// What the player needs from GStreamer to count as the "DirectX 9" it checks for.
constexpr unsigned requiredMajor = 1;
constexpr unsigned requiredMinor = 20;

// gst_init gets no arguments, so no GStreamer command-line options are parsed. The guard makes
// repeated calls harmless, so every entry point may call it.
void EnsureGstreamer() {
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
}

bool HasFactory(const char* name) {
    // Only whether the factory is registered matters, so the reference gst_element_factory_find
    // returns is dropped at once.
    GstElementFactory* factory = gst_element_factory_find(name);
    if (!factory) return false;
    gst_object_unref(factory);
    return true;
}

// Any decoder that decodebin would pick for these caps, whatever its name.
bool HasDecoderFor(const char* capsText) {
    GstCaps* caps = gst_caps_from_string(capsText);
    // Caps text that does not parse counts as no decoder.
    if (!caps) return false;
    // Only decoders of rank marginal or above are listed, so one of rank none, which autoplugging
    // skips, does not count.
    GList* decoders =
        gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODER, GST_RANK_MARGINAL);
    // FALSE means a sink template whose caps merely intersect these caps matches. They need not be
    // a subset.
    GList* matching = gst_element_factory_list_filter(decoders, caps, GST_PAD_SINK, FALSE);
    const bool found = matching != nullptr;
    // The filtered list holds its own references, so it and the full list are freed separately.
    gst_plugin_feature_list_free(matching);
    gst_plugin_feature_list_free(decoders);
    gst_caps_unref(caps);
    return found;
}

// Undoes the shell-style quoting os-release allows: "..." with backslash escapes, or '...'.
QString UnquoteOsReleaseValue(const QByteArray& raw) {
    // Whitespace is trimmed first, so the quote checks look at the ends of the trimmed value.
    const QByteArray value = raw.trimmed();
    // Single quotes are taken literally, with no escapes.
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return QString::fromUtf8(value.mid(1, value.size() - 2));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        QByteArray out;
        const QByteArray inner = value.mid(1, value.size() - 2);
        for (qsizetype i = 0; i < inner.size(); ++i) {
            const char c = inner[i];
            if (c == '\\' && i + 1 < inner.size() && QByteArray("\"\\$`").contains(inner[i + 1]))
                out += inner[++i];
            else
                out += c;
        }
        return QString::fromUtf8(out);
    }
    // An unquoted value, or one with a single stray quote, is returned as written.
    return QString::fromUtf8(value);
}

} // namespace

bool LinuxCpuid::Supported() {
#if defined(__x86_64__)
    // Toggle the ID bit (21) of RFLAGS and see whether it sticks. The 128-byte step keeps the
    // pushes clear of the red zone the compiler may be using below the stack pointer.
    unsigned long before = 0;
    unsigned long after = 0;
    // The original flags are saved in before and pushed back at the end, so RFLAGS is left as it
    // was found. The early-clobber outputs keep the two registers distinct.
    __asm__ __volatile__("sub $128, %%rsp\n\t"
                         "pushfq\n\t"
                         "pop %0\n\t"
                         "mov %0, %1\n\t"
                         "xor $0x200000, %1\n\t"
                         "push %1\n\t"
                         "popfq\n\t"
                         "pushfq\n\t"
                         "pop %1\n\t"
                         "push %0\n\t"
                         "popfq\n\t"
                         "add $128, %%rsp"
                         : "=&r"(before), "=&r"(after)
                         :
                         : "cc", "memory");
    // Support is shown only when bit 21 (0x200000) differs between the original and the re-read
    // flags, meaning the flag could be changed.
    return ((before ^ after) & 0x200000UL) != 0;
#else
    // Every target other than x86-64 reports CPUID as unsupported.
    return false;
#endif
}

CpuidRegs LinuxCpuid::Query(std::uint32_t leaf) {
    // When the leaf is unavailable or the target is not x86, the registers stay as CpuidRegs'
    // defaults. Sub-leaf 0 is always the one asked.
    CpuidRegs regs;
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // Leaves above the processor's range read as zeros instead of another leaf's data.
    if (__get_cpuid_count(leaf, 0, &eax, &ebx, &ecx, &edx)) regs = {eax, ebx, ecx, edx};
#else
    (void)leaf;
#endif
    return regs;
}

LinuxSystemInfo::LinuxSystemInfo(QStringList osReleasePaths)
    : osReleasePaths_(std::move(osReleasePaths)) {
    // GStreamer is ready from construction, though each probe still calls EnsureGstreamer itself.
    EnsureGstreamer();
}

bool LinuxSystemInfo::MediaFrameworkSufficient() {
    // The plugin registry does not change while the player runs.
    if (mediaSufficient_) return *mediaSufficient_;
    EnsureGstreamer();
    guint major = 0, minor = 0, micro = 0, nano = 0;
    gst_version(&major, &minor, &micro, &nano);
    // Version 1.20 or later is required. For example, 1.18 fails on the minor number, while 2.0
    // passes on the major number whatever its minor is.
    const bool recent = major > requiredMajor || (major == requiredMajor && minor >= requiredMinor);
    // A version that is too old skips the registry probes, and all four probes must succeed.
    const bool complete = recent && HasFactory("playbin") && HasFactory("videobalance") &&
                          HasDecoderFor("video/x-h264") &&
                          HasDecoderFor("audio/mpeg, mpegversion=(int)4");
    // The first answer, true or false, is returned on every later call.
    mediaSufficient_ = complete;
    return complete;
}

int LinuxSystemInfo::SoundDeviceCount() {
    EnsureGstreamer();
    // Devices are counted afresh on each call. Only the Audio/Sink class, that is outputs, counts.
    GstDeviceMonitor* monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, "Audio/Sink", nullptr);
    int count = 0;
    if (gst_device_monitor_start(monitor)) {
        GList* devices = gst_device_monitor_get_devices(monitor);
        count = static_cast<int>(g_list_length(devices));
        // Each listed device holds a reference that is released along with the list.
        g_list_free_full(devices, gst_object_unref);
        // The monitor is stopped only when it started, and a monitor that fails to start gives 0.
        gst_device_monitor_stop(monitor);
    }
    gst_object_unref(monitor);
    return count;
}

std::optional<OsRelease> LinuxSystemInfo::OperatingSystem() {
    utsname names{};
    // Only a failing uname gives no answer. A missing os-release just leaves prettyName as its
    // default.
    if (uname(&names) != 0) return std::nullopt;
    OsRelease os;
    os.kernelName = QString::fromUtf8(names.sysname);
    os.kernelRelease = QString::fromUtf8(names.release);
    // Paths that cannot be opened are skipped. The first one that opens is used even if it names
    // nothing, and later paths are not tried.
    for (const QString& path : osReleasePaths_) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        // os-release is a few hundred bytes; anything far larger is not one.
        os.prettyName = PrettyNameFromOsRelease(file.read(64 * 1024));
        break;
    }
    return os;
}

QString LinuxSystemInfo::PrettyNameFromOsRelease(const QByteArray& contents) {
    QString prettyName;
    QString name;
    for (const QByteArray& line : contents.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        // Lines without an '=', lines with nothing before it, and comment lines are skipped. For a
        // repeated key, the later line wins.
        if (equals <= 0 || line.trimmed().startsWith('#')) continue;
        // The key is trimmed, so "NAME = x" still matches NAME, and the value's leading space is
        // trimmed during unquoting.
        const QByteArray key = line.left(equals).trimmed();
        if (key == "PRETTY_NAME")
            prettyName = UnquoteOsReleaseValue(line.mid(equals + 1));
        else if (key == "NAME")
            name = UnquoteOsReleaseValue(line.mid(equals + 1));
    }
    // An empty PRETTY_NAME, such as PRETTY_NAME="", falls back to NAME.
    return (prettyName.isEmpty() ? name : prettyName).trimmed();
}

std::optional<ProgramVersion> LinuxSystemInfo::ProgramFileVersion() {
    // The version comes from compile-time macros, so an answer is always returned.
    return ProgramVersion{ORVANE_VERSION_MAJOR, ORVANE_VERSION_MINOR, ORVANE_VERSION_RELEASE,
                          ORVANE_VERSION_BUILD};
}

ScreenProperties LinuxSystemInfo::PrimaryScreen() {
    ScreenProperties props;
    // Qt screens need a QGuiApplication, so with a core-only application the default properties
    // are returned.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return props;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return props;
    // Device pixels, as a device context would count them.
    const QSize size = screen->size() * screen->devicePixelRatio();
    props.width = size.width();
    props.height = size.height();
    props.bitsPerPixel = screen->depth();
    // The refresh rate is rounded, so 59.94 Hz becomes 60.
    props.refreshHz = qRound(screen->refreshRate());
    return props;
}

std::vector<ScreenArea> LinuxSystemInfo::Screens() {
    std::vector<ScreenArea> screens;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return screens;
    const auto rect = [](const QRect& r) {
        return ScreenRect{r.x(), r.y(), r.width(), r.height()};
    };
    QList<QScreen*> all = QGuiApplication::screens();
    // The primary first.
    if (QScreen* primary = QGuiApplication::primaryScreen(); primary && all.removeOne(primary))
        all.prepend(primary);
    for (const QScreen* screen : all)
        screens.push_back({rect(screen->geometry()), rect(screen->availableGeometry())});
    return screens;
}

int LinuxSystemInfo::MonitorCount() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    return static_cast<int>(QGuiApplication::screens().size());
}

Cpuid& LinuxSystemInfo::Processor() {
    // The same LinuxCpuid owned by this object is returned on every call.
    return cpuid_;
}

} // namespace ov
