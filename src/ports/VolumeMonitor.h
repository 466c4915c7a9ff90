#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace ov {

// Arrival and removal of removable media. A mount point plays the part of a drive root.
class VolumeMonitor {
public:
    virtual ~VolumeMonitor() = default;
    virtual void Start() = 0;
    // False when arrivals cannot be watched (no system bus): the player then looks at what is
    // mounted when it needs a disc.
    virtual bool Watching() const = 0;
    // The mount points of the removable volumes mounted now.
    virtual QStringList MountedVolumes() const = 0;
    // A volume arrived: the mount point of its medium, or empty for a drive without a medium.
    std::function<void(const QString& root)> OnArrival;
    std::function<void(const QString& root)> OnRemoval;
};

} // namespace ov
