#include "core/playlist/PlaylistFile.h"

#include "core/app/PlayerCore.h"
#include "core/app/Product.h"
#include "core/playback/Loader.h"
#include "core/playlist/PlaylistOps.h"
#include "core/system/AtomicFile.h"
#include "core/system/DebugLog.h"
#include "ports/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace ov {

namespace {
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
} // namespace

QStringList ParsePlaylistText(const QByteArray& bytes) {
    QStringList paths;
    // A byte-order mark starts the file, not a path: one inside a line is part of the name.
    const QByteArray text = bytes.startsWith(kUtf8Bom) ? bytes.mid(3) : bytes;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty()) continue;
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString path = utf8(line);
        if (utf8.hasError()) path = QString::fromLatin1(line);
        if (!path.isEmpty()) paths << path;
    }
    return paths;
}

QByteArray ComposePlaylistText(const QStringList& paths) {
    QByteArray text;
    // Else the reader would take the first name's own mark for the file's.
    if (!paths.isEmpty() && paths.first().startsWith(QChar(0xFEFF))) text = kUtf8Bom;
    for (const QString& path : paths) text += path.toUtf8() + "\r\n";
    return text;
}

bool ShouldSavePlaylist(bool remember, int entryCount, bool erased) {
    return remember && (entryCount > 0 || erased);
}

QString PlaylistFilePath(const PlayerCore& w) {
    QString folder = w.config ? w.config->installedDir : QString();
    if (folder.isEmpty() && w.configFile) folder = w.configFile->folder;
    return QDir(folder).filePath(QLatin1String(kPlaylistFileName));
}

void LoadPlaylistFile(PlayerCore& w) {
    if (!w.config->RmbPlaylist) return;
    QFile file(PlaylistFilePath(w));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return;
    const QStringList paths = ParsePlaylistText(file.readAll());
    file.close();
    // The file only adds entries; the current name and folder stay those of the command line.
    int refused = 0;
    for (const QString& path : paths) {
        // A relative line would be read against whatever folder the player was started in.
        if (!QDir::isAbsolutePath(path) || !FileExistsNotDir(path)) continue;
        // Listed once, like every way into the list: else the command line's file would come
        // back a second time and the saved list grow at every start.
        if (w.playlist.IndexOfPath(path) >= 0) continue;
        if (refused > 0 || !AppendPlaylistPath(w, path)) ++refused;
    }
    if (refused > 0)
        DebugLog(QStringLiteral("The playlist is full: %1 entries of %2 not added.")
                     .arg(refused)
                     .arg(file.fileName()));
    w.ui->PlaylistRestored = true;
    w.MarkChanged();
}

void SavePlaylistFile(PlayerCore& w) {
    if (!ShouldSavePlaylist(w.config->RmbPlaylist != 0, w.playlist.Count(), w.ui->PlaylistErased))
        return;
    const Playlist& list = w.playlist;
    QStringList paths;
    for (int p = 0; p < list.Count(); ++p) {
        const PlaylistEntry& e = list.Entry(p);
        const QString path = (e.Folder.isEmpty() ? list.CurrentFolder : e.Folder) + e.Name;
        // Files that have gone since are dropped from the list.
        if (FileExistsNotDir(path)) paths << path;
    }
    const QString name = PlaylistFilePath(w);
    AtomicFile file(name);
    if (file.Open() && file.Write(ComposePlaylistText(paths)) && file.Commit()) return;
    DebugLog("FAIL: cannot save the playlist to " + name + ": " + file.ErrorText());
    if (w.playlistSaveFailureReported) return;
    w.playlistSaveFailureReported = true;
    w.platform.dialogs.MessageBox(
        QStringLiteral("Orvane Player could not save the playlist:\nCannot write %1: %2\n\n"
                       "The playlist file stays as it was.")
            .arg(name, file.ErrorText()),
        ProductName());
}

} // namespace ov
