#include "core/playlist/FileGathering.h"

#include "core/app/PlayerCore.h"
#include "core/playback/Loader.h"
#include "core/playlist/PlaylistOps.h"
#include "core/system/DebugLog.h"
#include "core/system/VideoExtensions.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace ov {

namespace {

// The list is full: the rest of this drop is not added, and one line says so.
void PlaylistFull(PlayerCore& w) {
    if (w.folderScanner) w.folderScanner->Cancel();
    if (std::exchange(w.playlistFullReported, true)) return;
    DebugLog(QStringLiteral("The playlist is full (%1 entries): the rest of the drop is not added.")
                 .arg(kPlaylistSlots));
}

void AddDroppedFile(PlayerCore& w, const QString& path) {
    if (!IsVideoFile(ExtractFileExt(ExtractFileName(path)))) return;
    Playlist& list = w.playlist;
    if (!AppendPlaylistPath(w, path)) return PlaylistFull(w);
    list.CurrentName = ExtractFileName(path);
    list.CurrentFolder = ExtractFilePath(path);
    list.DroppedPath = path;
    list.CurrentIndex = 0;
    w.ui->FilesDropped = true;
}

void AddScannedFile(PlayerCore& w, const QString& path) {
    Playlist& list = w.playlist;
    if (list.Full()) return PlaylistFull(w);
    if (list.ItemIndex < 1) list.ItemIndex = 0;
    const int s = std::max(0, list.ItemIndex);
    if (s < kScanSlots) {
        list.ScanNames[s] = ExtractFileName(path);
        list.ScanFolders[s] = ExtractFilePath(path);
        list.ScanPaths[s] = path;
        w.ui->ScanFound[s] = true;
    }
    DebugLog(path);
    list.CurrentIndex = list.ItemIndex;
    // The scan leaves the current name and folder alone.
    AppendPlaylistPath(w, path);
}

} // namespace

void FilesDroppedOnWindow(PlayerCore& w, const QStringList& paths) {
    w.playlistFullReported = false;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // Any folder is walked, whatever its name: "Films.2008" is an ordinary folder here.
        const bool folder = info.isDir();
        if (folder || (w.folderScanner && w.folderScanner->Busy())) {
            if (w.folderScanner) w.folderScanner->Enqueue(path, folder);
            continue;
        }
        AddDroppedFile(w, path);
    }
    w.ui->FilesDropped = true;
    w.MarkChanged();
}

void AddGathered(PlayerCore& w, const std::vector<GatherItem>& items) {
    for (const GatherItem& item : items) {
        if (item.kind == GatherItem::Kind::DroppedFile) AddDroppedFile(w, item.path);
        else AddScannedFile(w, item.path);
        // A full list cancelled the rest.
        if (w.folderScanner && !w.folderScanner->Busy() && w.playlistFullReported) break;
    }
    w.MarkChanged();
}

} // namespace ov
