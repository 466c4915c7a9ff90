#include "core/playlist/PlaylistOps.h"

#include "core/app/PlayerCore.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"

namespace ov {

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
    switch (w.config->pIfEnd) {
    case 1:
        w.ExitProgram();
        break;
    case 2:
        // The player stays at the end of the last movie while the countdown runs.
        w.shutdown.Start();
        break;
    default:
        // "Do nothing", and any value the settings file should not hold.
        break;
    }
}

void UpdatePlaylistButtons(PlayerCore& w) {
    const int index = w.playlistRecord->CurrentIndex;
    w.model.playlistPrevEnabled = index >= 1;
    w.model.playlistNextEnabled = index < w.playlist.Count() - 1;
    w.MarkChanged();
}

} // namespace ov
