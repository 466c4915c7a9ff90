#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ov {

class PlayerCore;

inline constexpr char kPlaylistFileName[] = "ovPlaylist.ovl";

// The file's lines as paths: UTF-8, or Latin-1 for a line that is not valid UTF-8 (files
// written by older tools). CR LF and LF line ends both read; empty lines are dropped.
QStringList ParsePlaylistText(const QByteArray& bytes);
// One path per line, UTF-8, each line ended by CR LF.
QByteArray ComposePlaylistText(const QStringList& paths);
// Whether the exit writes the file: only when remembered, and an empty list only when the
// user erased it (an empty list that was never erased leaves the old file alone).
bool ShouldSavePlaylist(bool remember, int entryCount, bool erased);
// The file in the folder named by general/installedDir; the program folder when that is empty.
QString PlaylistFilePath(const PlayerCore& w);

// Start-up, after the command line: appends the entries whose files still exist.
void LoadPlaylistFile(PlayerCore& w);
// The exit sequence: writes the entries whose files still exist, replacing the file
// atomically. A failure is logged and leaves the old file as it was.
void SavePlaylistFile(PlayerCore& w);

} // namespace ov
