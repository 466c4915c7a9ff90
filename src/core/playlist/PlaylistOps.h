#pragma once
#include <QString>

namespace ov {

class PlayerCore;

// The one adding rule: a new entry at the end of the list for the file at this full path,
// unless an entry has exactly that path already. False only when the list is full (513
// entries): nothing is added and one line is logged.
bool AppendPlaylistEntry(PlayerCore& w, const QString& path);
// The playlist file, drops and folder scans: a new entry at the end for the file at this full
// path, whatever the list holds already. False when the list is full; the caller says so.
bool AppendPlaylistPath(PlayerCore& w, const QString& path);
// The adding rule of the open dialogs: the file's entry is added and becomes the current
// name and folder; a path already listed is left alone. False when the list is full.
bool AddPlaylistEntryAsCurrent(PlayerCore& w, const QString& path);

// "+": asks for files and adds the new ones; opens nothing.
void AddFilesToPlaylist(PlayerCore& w);
// ">" and pl_nextInPlaylist: the entry after the selected one.
void PlayNextEntry(PlayerCore& w);
// "<" and pl_prevInPlaylist: the entry before the selected one.
void PlayPreviousEntry(PlayerCore& w);
// A double click and pl_playSelected: opens the selected entry, or rewinds it when loaded.
void PlaySelectedEntry(PlayerCore& w);
// "-" and pl_removeFromPlaylist.
void RemoveSelectedEntry(PlayerCore& w);
// "del" and pl_erasePlaylist.
void ErasePlaylist(PlayerCore& w);
// "^" / "v" and pl_moveUp / pl_moveDown: the selected entry one place.
void MoveEntryUp(PlayerCore& w);
void MoveEntryDown(PlayerCore& w);
// "123" and pl_sortPlaylist: not available.
void SortPlaylist(PlayerCore& w);
// pl_clipboardThisItem: the selected entry's name as plain text.
void CopyEntryToClipboard(PlayerCore& w);
// The user selected a line of the list (-1: none).
void PlaylistSelectionChanged(PlayerCore& w, int position);
// The panel's list changed: the view lays it out and enables its editing buttons again.
void LayoutPlaylistPanel(PlayerCore& w);

// After a movie has been opened: the current entry, its duration text, the selection and the
// shuffle order.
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
