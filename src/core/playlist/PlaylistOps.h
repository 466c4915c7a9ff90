#pragma once
#include <QString>

namespace ov {

class PlayerCore;

// A new entry at the end of the list with its name and folder slots, and the current name and
// folder set to it; false when the list is full.
bool AppendPlaylistEntry(PlayerCore& w, const QString& path);

// After a movie has been opened: the current entry, its duration text and the selection.
void NoteMovieLoaded(PlayerCore& w);
// The dropped-file step, run as soon as the loader knows the file exists.
void NoteDroppedMovie(PlayerCore& w);
// The end of a movie with two or more entries: the next one, or the end of the playlist.
void AdvanceAfterEnd(PlayerCore& w);
// The last entry has finished: what the end-of-playlist setting asks.
void PlaylistEnded(PlayerCore& w);
// ">" while an entry follows the current one, "<" while one precedes it.
void UpdatePlaylistButtons(PlayerCore& w);

} // namespace ov
