#pragma once
#include "core/playlist/Shuffle.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ov {

inline constexpr int kPlaylistSlots = 513;
inline constexpr int kScanSlots = 257;

// One queued file: its name, its folder (ending with "/") and its duration text, which move
// together whenever the entry moves.
struct PlaylistEntry {
    QString Name;
    QString Folder;
    QString Duration; // empty until the entry has been loaded once; at most 255 characters
    QString Path() const { return Folder + Name; }
    bool operator==(const PlaylistEntry&) const = default;
};

// The playlist, held once: its entries, the selection of its list, the current entry and the
// shuffle order. Positions start at 0; -1 means none.
class Playlist {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Valid(int p) const { return p >= 0 && p < Count(); }
    bool Full() const { return Count() >= kPlaylistSlots; }
    // Only for a valid position.
    const PlaylistEntry& Entry(int p) const { return entries_[static_cast<std::size_t>(p)]; }
    QStringList Names() const;
    // The entry with exactly this full path; -1 when none.
    int IndexOfPath(const QString& path) const;

    // A new entry at the end; its position, or -1 when the list is full.
    int Append(const QString& name, const QString& folder);
    // Removes the entry; later entries move up one place with their slots.
    void Remove(int p);
    // Exchanges two entries with their slots.
    void Swap(int a, int b);
    void Clear();
    void SetDuration(int p, const QString& text);
    // Counts changes of the entries, so the lines are composed again only when they changed.
    unsigned Revision() const { return revision_; }

    // The list's selection (its ItemIndex).
    int ItemIndex = -1;
    // The entry that is or was last loaded from the list.
    int CurrentIndex = -1;
    QString CurrentName;
    QString CurrentFolder; // ends with "/"
    // "<" and ">": only the operations that have a rule for them change these.
    bool prevEnabled = true;
    bool nextEnabled = true;
    // The last video file dropped on the window.
    QString DroppedPath;
    // What the folder scan found, by the selection it found it at.
    std::array<QString, kScanSlots> ScanNames;
    std::array<QString, kScanSlots> ScanPaths;
    std::array<QString, kScanSlots> ScanFolders;
    // The shuffle order; none until a movie is loaded with shuffle on.
    std::unique_ptr<Shuffle> shuffle;
    // Seeds each new shuffle order; tests make it fixed.
    std::function<std::uint32_t()> shuffleSeed = ClockSeed;

private:
    std::vector<PlaylistEntry> entries_;
    unsigned revision_ = 0;
};

} // namespace ov
