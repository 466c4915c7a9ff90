/*
 * Holds the entries in a vector and bumps revision_ on each successful change, so callers can
 * compare Revision() to see whether anything changed. Invalid positions are ignored and leave the
 * revision untouched. Append refuses a full list of 513 entries.
 */
#include "core/playlist/Playlist.h"

#include <utility>

namespace ov {

QStringList Playlist::Names() const {
    QStringList names;
    names.reserve(Count());
    for (const PlaylistEntry& e : entries_)
        names << e.Name;
    return names;
}

int Playlist::IndexOfPath(const QString& path) const {
    // A linear search that returns the first entry whose Folder plus Name matches exactly.
    for (int p = 0; p < Count(); ++p)
        if (Entry(p).Path() == path) return p;
    return -1;
}

int Playlist::Append(const QString& name, const QString& folder) {
    if (Full()) return -1;
    entries_.push_back({name, folder, QString()});
    ++revision_;
    return Count() - 1;
}

void Playlist::Remove(int p) {
    if (!Valid(p)) return;
    // The entries after p shift up by one place.
    entries_.erase(entries_.begin() + p);
    ++revision_;
}

void Playlist::Swap(int a, int b) {
    if (!Valid(a) || !Valid(b)) return;
    std::swap(entries_[static_cast<std::size_t>(a)], entries_[static_cast<std::size_t>(b)]);
    ++revision_;
}

void Playlist::Clear() {
    entries_.clear();
    ++revision_;
}

void Playlist::SetDuration(int p, const QString& text) {
    if (!Valid(p)) return;
    // Text longer than 255 characters is cut to its first 255.
    entries_[static_cast<std::size_t>(p)].Duration = text.left(255);
    ++revision_;
}

} // namespace ov
