/*
 * Tracks where removable filesystems are mounted by listening to UDisks2 PropertiesChanged signals
 * on the system bus. Mount-point changes are reported through OnArrival and OnRemoval. Start must
 * run before any signal is seen. mounted_ keeps each object path's last mount point, so only real
 * changes are reported. MountedVolumes ignores the bus and lists the usual mount folders and their
 * sub-folders.
 */
#include "adapters/desktop/UDisksVolumeMonitor.h"

#include "core/system/DebugLog.h"

#include <QDBusArgument>
#include <QDir>
#include <QVariantMap>

namespace ov {

namespace {

constexpr const char* kService = "org.freedesktop.UDisks2";
constexpr const char* kFilesystem = "org.freedesktop.UDisks2.Filesystem";

// MountPoints is an array of NUL-terminated byte strings; the first one counts.
QString FirstMountPoint(const QVariant& value) {
    QList<QByteArray> points;
    // The value may arrive still marshalled as a D-Bus array of byte arrays, or already converted
    // into a list.
    if (value.canConvert<QDBusArgument>()) value.value<QDBusArgument>() >> points;
    else points = value.value<QList<QByteArray>>();
    if (points.isEmpty()) return {};
    QByteArray first = points.first();
    // The trailing NUL is dropped, so "/media/u/DVD\0" becomes "/media/u/DVD".
    if (first.endsWith('\0')) first.chop(1);
    return QString::fromLocal8Bit(first);
}

} // namespace

UDisksVolumeMonitor::UDisksVolumeMonitor(QObject* parent) : QObject(parent) {}

UDisksVolumeMonitor::UDisksVolumeMonitor(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), bus_(bus) {}

void UDisksVolumeMonitor::Start() {
    if (!bus_) bus_ = QDBusConnection::systemBus();
    if (!bus_->isConnected()) {
        DebugLog("FAIL: no system bus: inserted discs are not noticed; the DVD search looks at "
                 "the mounted volumes");
        watching_ = false;
        return;
    }
    // The empty path matches every object of the service. Filtering by interface and property
    // happens in the slot.
    watching_ = bus_->connect(kService, {}, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QStringLiteral("PropertiesChanged"), this,
                              SLOT(PropertiesChanged(QDBusMessage)));
    if (!watching_) DebugLog("FAIL: UDisks2 changes cannot be watched");
}

void UDisksVolumeMonitor::PropertiesChanged(const QDBusMessage& message) {
    const QList<QVariant> args = message.arguments();
    // The first argument names the interface whose properties changed, and interfaces other than
    // Filesystem are ignored.
    if (args.size() < 2 || args.at(0).toString() != QLatin1String(kFilesystem)) return;
    QVariantMap changed;
    args.at(1).value<QDBusArgument>() >> changed;
    // Changes that do not touch MountPoints are ignored.
    if (!changed.contains(QStringLiteral("MountPoints"))) return;
    const QString object = message.path();
    const QString now = FirstMountPoint(changed.value(QStringLiteral("MountPoints")));
    const QString before = mounted_.value(object);
    // An unchanged mount point, such as a remount at the same folder, reports nothing.
    if (now == before) return;
    if (now.isEmpty()) mounted_.remove(object);
    else mounted_.insert(object, now);
    // A move to a new folder reports the removal of the old one before the arrival of the new one.
    // Either callback may be unset.
    if (!before.isEmpty() && OnRemoval) OnRemoval(before);
    if (!now.isEmpty() && OnArrival) OnArrival(now);
}

QStringList UDisksVolumeMonitor::MountFolders() {
    const QString user = qEnvironmentVariable("USER");
    QStringList folders;
    // Without USER, only the shared folders are listed.
    if (!user.isEmpty())
        folders << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user;
    folders << QStringLiteral("/media") << QStringLiteral("/mnt");
    return folders;
}

QStringList UDisksVolumeMonitor::MountedVolumes() const {
    QStringList volumes;
    for (const QString& folder : MountFolders()) {
        // Each folder is listed itself, whether or not it exists. A missing folder contributes no
        // sub-folders.
        volumes << folder;
        for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            volumes << QDir(folder).filePath(name);
    }
    return volumes;
}

} // namespace ov
