#pragma once
#include "ports/VolumeMonitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <optional>

namespace ov {

// Discs through UDisks2 on the system bus: a filesystem that gets a mount point has arrived
// there, one that loses it has gone. Without a system bus it says so once in the debug log and
// watches nothing; the mounted volumes are then what the usual mount folders hold.
class UDisksVolumeMonitor : public QObject, public VolumeMonitor {
    Q_OBJECT
public:
    explicit UDisksVolumeMonitor(QObject* parent = nullptr);
    // On the given bus (tests use a private one).
    explicit UDisksVolumeMonitor(const QDBusConnection& bus, QObject* parent = nullptr);

    void Start() override;
    bool Watching() const override { return watching_; }
    QStringList MountedVolumes() const override;

    // The folders whose sub-folders are mount points of removable media, and the folders
    // themselves (/mnt): /media/$USER, /run/media/$USER, /media, /mnt.
    static QStringList MountFolders();

private slots:
    void PropertiesChanged(const QDBusMessage& message);

private:
    std::optional<QDBusConnection> bus_;
    bool watching_ = false;
    // Each filesystem's mount point (object path → folder), as last seen.
    QHash<QString, QString> mounted_;
};

} // namespace ov
