#include "core/playlist/PlaylistOps.h"

#include "core/app/PlayerCore.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"

namespace ov {

bool AppendPlaylistEntry(PlayerCore& w, const QString& path) {
    PlaylistBox& box = w.playlist;
    if (box.Count() >= kPlaylistSlots) return false;
    PlaylistRecord& list = *w.playlistRecord;
    list.CurrentName = ExtractFileName(path);
    list.CurrentFolder = ExtractFilePath(path);
    box.items << list.CurrentName;
    const int p = box.Count() - 1;
    list.Names[p] = list.CurrentName;
    list.Folders[p] = list.CurrentFolder;
    list.Durations[p].clear();
    return true;
}

void NoteMovieLoaded(PlayerCore& w) {
    PlaylistRecord& list = *w.playlistRecord;
    if (list.CurrentIndex == -1) list.CurrentIndex = 0;
    if (list.CurrentIndex < kPlaylistSlots)
        list.Durations[list.CurrentIndex] = w.mediaSummary.Video.DurationText.left(255);
    if (w.playlist.Count() < 2) w.playlist.ItemIndex = 0;
}

void NoteDroppedMovie(PlayerCore& w) {
    if (!w.ui->FilesDropped) return;
    w.playlistRecord->CurrentName = w.movie->Title;
    w.playlistRecord->CurrentFolder = ExtractFilePath(w.movie->FullPath);
}

void AdvanceAfterEnd(PlayerCore& w) {
    PlaylistRecord& list = *w.playlistRecord;
    PlaylistBox& box = w.playlist;
    if (list.CurrentIndex < box.Count() - 1) {
        const int next = box.ItemIndex + 1;
        if (next >= 0 && next < box.Count()) {
            box.ItemIndex = next;
            list.CurrentName = box.items[next];
            // The entry's own folder: entries may come from different folders.
            const QString folder = list.Folders[next].isEmpty() ? list.CurrentFolder : list.Folders[next];
            InitializeMovie(w, folder + box.items[next], [&w, next] {
                w.playlistRecord->CurrentIndex = static_cast<std::int16_t>(next);
                UpdatePlaylistButtons(w);
            });
            return;
        }
    } else if (box.Count() == list.CurrentIndex + 1) {
        PlaylistEnded(w);
        return;
    }
    UpdatePlaylistButtons(w);
}

void PlaylistEnded(PlayerCore& w) {
    // 1: close the player. Turning the computer off comes with the countdown dialog.
    if (w.config->pIfEnd == 1) w.ExitProgram();
}

void UpdatePlaylistButtons(PlayerCore& w) {
    const int index = w.playlistRecord->CurrentIndex;
    w.model.playlistPrevEnabled = index >= 1;
    w.model.playlistNextEnabled = index < w.playlist.Count() - 1;
    w.MarkChanged();
}

} // namespace ov
