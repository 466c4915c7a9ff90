#include "core/playlist/PlaylistOps.h"

#include "core/app/PlayerCore.h"
#include "core/app/Product.h"
#include "core/playback/Loader.h"
#include "core/playback/Seeking.h"
#include "core/playback/Transport.h"
#include "core/system/DebugLog.h"
#include "ports/Clipboard.h"
#include "ports/Dialogs.h"

#include <QCoreApplication>

namespace ov {

namespace {

// Entries open from their own folder: a list may hold files of many folders.
QString EntryPath(const Playlist& list, int p) {
    const PlaylistEntry& e = list.Entry(p);
    return (e.Folder.isEmpty() ? list.CurrentFolder : e.Folder) + e.Name;
}

// Makes entry p current and selected, then opens it. The current entry is set before the
// load, so the loaded movie's duration lands in its own entry.
void OpenEntry(PlayerCore& w, int p) {
    Playlist& list = w.playlist;
    list.ItemIndex = p;
    list.CurrentName = list.Entry(p).Name;
    list.CurrentIndex = p;
    w.MarkChanged();
    InitializeMovie(w, EntryPath(list, p));
}

} // namespace

bool AppendPlaylistPath(PlayerCore& w, const QString& path) {
    if (w.playlist.Append(ExtractFileName(path), ExtractFilePath(path)) < 0) return false;
    w.MarkChanged();
    return true;
}

bool AppendPlaylistEntry(PlayerCore& w, const QString& path) {
    if (w.playlist.IndexOfPath(path) >= 0) return true;
    if (AppendPlaylistPath(w, path)) return true;
    DebugLog("FAIL: the playlist is full (" + QString::number(kPlaylistSlots) +
             " entries), not added: " + path);
    return false;
}

bool AddPlaylistEntryAsCurrent(PlayerCore& w, const QString& path) {
    Playlist& list = w.playlist;
    if (list.IndexOfPath(path) >= 0) return true;
    if (!AppendPlaylistEntry(w, path)) return false;
    list.CurrentName = ExtractFileName(path);
    list.CurrentFolder = ExtractFilePath(path);
    return true;
}

void AddFilesToPlaylist(PlayerCore& w) {
    Playlist& list = w.playlist;
    // 1
    w.ui->AddButtonUsed = true;
    const QStringList files = w.platform.dialogs.OpenFiles(
        {QCoreApplication::translate("ov::PlaylistOps", "Видео файлы|*.*"), true, true, QString()});
    // 2, 3: nothing is opened.
    if (!files.isEmpty()) {
        AddChosenFiles(w, files, false);
        list.ItemIndex = list.CurrentIndex;
        LayoutPlaylistPanel(w);
    }
    // 4: only enables.
    if (list.CurrentIndex > 0) w.playlist.prevEnabled = true;
    if (list.CurrentIndex < list.Count() - 1) w.playlist.nextEnabled = true;
    w.MarkChanged();
}

void PlayNextEntry(PlayerCore& w) {
    Playlist& list = w.playlist;
    if (list.CurrentIndex < list.Count() - 1) {
        // From no selection the first entry; from the last one nowhere.
        const int next = list.ItemIndex + 1;
        if (list.Valid(next)) OpenEntry(w, next);
    }
    UpdatePlaylistButtons(w);
}

void PlayPreviousEntry(PlayerCore& w) {
    Playlist& list = w.playlist;
    if (list.CurrentIndex > 0) {
        // Nothing selected: nothing before it.
        const int previous = list.ItemIndex - 1;
        if (list.Valid(previous)) OpenEntry(w, previous);
    }
    UpdatePlaylistButtons(w);
}

void PlaySelectedEntry(PlayerCore& w) {
    Playlist& list = w.playlist;
    UiFlags& ui = *w.ui;
    int selected = list.ItemIndex;
    // 1
    if (list.Valid(selected) && selected == list.CurrentIndex && w.movie->Opened) {
        ui.PlaylistRestart = true;
        skng_SetVideoToBegin(w);
        return;
    }
    // 3: the first play after a drop starts at the top when nothing further down is chosen.
    if (ui.FilesDropped && selected < 1) selected = 0;
    // Nothing selected (a double click on an empty list): nothing to play.
    if (!list.Valid(selected)) return;
    if (ui.FilesDropped) ui.PlaylistRestart = true;
    // 2, 4, 5
    OpenEntry(w, selected);
    // 6
    UpdatePlaylistButtons(w);
    ui.FilesDropped = false;
}

void RemoveSelectedEntry(PlayerCore& w) {
    Playlist& list = w.playlist;
    const int selected = list.ItemIndex;
    if (!list.Valid(selected)) return;
    // 1
    if (selected == list.CurrentIndex || list.Count() <= 1) CloseMovie(w);
    // 2
    list.Remove(selected);
    // The current entry keeps its place in the list: one before it went, so it moved up.
    if (list.CurrentIndex > selected) --list.CurrentIndex;
    if (list.CurrentIndex >= list.Count()) list.CurrentIndex = list.Count() - 1;
    // 3
    list.ItemIndex = list.CurrentIndex;
    LayoutPlaylistPanel(w);
    UpdatePlaylistButtons(w);
}

void ErasePlaylist(PlayerCore& w) {
    Playlist& list = w.playlist;
    w.ui->PlaylistErased = true;
    CloseMovie(w);
    list.Clear();
    list.CurrentIndex = -1;
    list.ItemIndex = -1;
    LayoutPlaylistPanel(w);
    UpdatePlaylistButtons(w);
}

namespace {

// Moves the selected entry by one place (-1 up, +1 down). The current entry stays current
// whichever of the two exchanged entries it is, and the selection follows the moved entry.
void MoveSelectedEntry(PlayerCore& w, int step) {
    Playlist& list = w.playlist;
    const int from = list.ItemIndex;
    const int to = from + step;
    if (!list.Valid(from) || !list.Valid(to)) return;
    list.Swap(from, to);
    if (list.CurrentIndex == from)
        list.CurrentIndex = to;
    else if (list.CurrentIndex == to)
        list.CurrentIndex = from;
    list.ItemIndex = to;
    UpdatePlaylistButtons(w);
}

} // namespace

void MoveEntryUp(PlayerCore& w) {
    MoveSelectedEntry(w, -1);
}

void MoveEntryDown(PlayerCore& w) {
    MoveSelectedEntry(w, +1);
}

void SortPlaylist(PlayerCore& w) {
    w.platform.dialogs.MessageBox(
        QCoreApplication::translate("ov::PlaylistOps", "Does not done yet."), ProductName());
}

void CopyEntryToClipboard(PlayerCore& w) {
    const Playlist& list = w.playlist;
    QString text;
    // The list selects one line at most; the 1024-byte buffer's rule still holds for it.
    int count = 0;
    if (list.Valid(list.ItemIndex)) {
        const QString line = list.Entry(list.ItemIndex).Name.left(255);
        count += static_cast<int>(line.size()) + 3;
        if (count < 1024) text += line + "\r\n";
    }
    if (w.platform.clipboard) w.platform.clipboard->SetText(text);
}

void PlaylistSelectionChanged(PlayerCore& w, int position) {
    Playlist& list = w.playlist;
    list.ItemIndex = list.Valid(position) ? position : -1;
    w.MarkChanged();
}

void LayoutPlaylistPanel(PlayerCore& w) {
    w.MarkChanged();
}

void NoteMovieLoaded(PlayerCore& w) {
    Playlist& list = w.playlist;
    // 1
    if (list.CurrentIndex == -1) list.CurrentIndex = 0;
    list.SetDuration(list.CurrentIndex, w.mediaSummary.Video.DurationText);
    // 2
    if (list.Count() < 2) list.ItemIndex = 0;
    // 3: the order starts after the entry that plays now.
    if (w.config->pShuffle)
        list.shuffle = std::make_unique<Shuffle>(list.CurrentIndex, list.shuffleSeed());
    w.MarkChanged();
}

void NoteDroppedMovie(PlayerCore& w) {
    if (!w.ui->FilesDropped) return;
    w.playlist.CurrentName = w.movie->Title;
    w.playlist.CurrentFolder = ExtractFilePath(w.movie->FullPath);
}

void AdvanceAfterEnd(PlayerCore& w) {
    Playlist& list = w.playlist;
    if (list.CurrentIndex < list.Count() - 1) {
        if (w.config->pShuffle) {
            // Shuffle switched on after this movie was loaded: the order starts now.
            if (!list.shuffle)
                list.shuffle = std::make_unique<Shuffle>(list.CurrentIndex, list.shuffleSeed());
            const int r = list.shuffle->Next(list.Count());
            // Every entry drawn: nothing more plays, and the playlist has not ended either.
            if (list.Valid(r)) OpenEntry(w, r);
        } else {
            const int next = list.ItemIndex + 1;
            if (list.Valid(next)) OpenEntry(w, next);
        }
    } else if (list.Count() == list.CurrentIndex + 1) {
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
    const int index = w.playlist.CurrentIndex;
    w.playlist.prevEnabled = index >= 1;
    w.playlist.nextEnabled = index < w.playlist.Count() - 1;
    w.MarkChanged();
}

} // namespace ov
