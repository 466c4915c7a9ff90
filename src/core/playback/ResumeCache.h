#pragma once
#include "ports/MediaTime.h"

#include <QString>
#include <optional>

namespace ov {

class PlayerCore;

// Where each movie was left, kept in MediaCache.xml in the program's folder: one FILE element
// per movie with its path (`id`), the position (`PlayPos`) and the length (`Duration`) in whole
// seconds. The document is read and released within each call; nothing stays in memory.
class ResumeCache {
public:
    explicit ResumeCache(QString fileName);

    // MediaCache.xml in the program's folder.
    static QString DefaultFileName();

    // Stores the position of the movie at `path`. Nothing is written when the position or the
    // length is under one second. A damaged file is kept aside as MediaCache.xml.damaged and a
    // fresh one started. Throws ov::Error when the file cannot be written.
    void Save(const QString& path, RefTime position, RefTime length) const;

    // Where the movie at `path` continues; nothing for an unknown movie, a damaged file, an
    // entry that is not numbers, or a position within the last seconds of the stored length or
    // of `currentLength` (when known, > 0).
    std::optional<RefTime> Find(const QString& path, RefTime currentLength = 0) const;

    const QString& FileName() const { return fileName_; }

private:
    QString fileName_;
};

// A resume into the last seconds would end the movie again at once.
inline constexpr RefTime kNoResumeNearEnd = 5 * RefTimePerSecond;

// The exit sequence's step: the loaded movie's position goes into the cache. Never throws: a
// cache that cannot be written must not stop the rest of the exit sequence.
void SaveCurrentVideoPos(PlayerCore& w);
// The loader's step: the loaded movie continues where it was left.
void SeekToLastStop(PlayerCore& w);

} // namespace ov
