#include "core/playback/Dvd.h"

#include "core/app/OverlayText.h"
#include "core/app/PlayerCore.h"
#include "core/playback/Loader.h"
#include "core/system/DebugLog.h"
#include "ports/MediaGraph.h"
#include "ports/VolumeMonitor.h"

#include <QCoreApplication>
#include <QDir>

namespace ov {

namespace {

constexpr int kDriveTextWidth = 255;

QString IfoPath(const QString& root) {
    return QDir(root).filePath(QStringLiteral("VIDEO_TS/VIDEO_TS.IFO"));
}

// The navigator of the DVD loaded now; null with a normal file or no movie.
DvdControl* LoadedDvd(PlayerCore& w) {
    if (!w.movie->Opened || !w.movie->DvdMode) return nullptr;
    return w.platform.graph.QueryDvdControl();
}

} // namespace

void VolumeArrived(PlayerCore& w, const QString& root) {
    w.ui->DvdDrive = root.left(kDriveTextWidth);
    if (w.config->dvdAutorun) dvd_searchForDVD(w);
}

void VolumeRemoved(PlayerCore& w, const QString& root) {
    w.ui->DvdDrive.clear();
    // Only the DVD's own disc going closes it; a volume not named may be that disc.
    if (!w.movie->Opened || !w.movie->DvdMode) return;
    const QString folder = QDir::cleanPath(root);
    if (root.isEmpty() || w.movie->FullPath.startsWith(folder + QLatin1Char('/')))
        CloseMovie(w);
}

QString FindMountedDvd(const QStringList& mountPoints) {
    for (const QString& root : mountPoints)
        if (FileExistsNotDir(IfoPath(root))) return root;
    return {};
}

void dvd_searchForDVD(PlayerCore& w) {
    // Without arrivals to learn from, a disc mounted now is taken as the one inserted.
    if (w.ui->DvdDrive.isEmpty() && w.platform.volumes && !w.platform.volumes->Watching())
        w.ui->DvdDrive = FindMountedDvd(w.platform.volumes->MountedVolumes()).left(kDriveTextWidth);
    if (w.ui->DvdDrive.isEmpty()) {
        ShowOverlayText(w, QCoreApplication::translate("ov::Dvd", "No DVD disk found"), 3, 0);
        return;
    }
    const QString ifo = IfoPath(w.ui->DvdDrive);
    if (!FileExistsNotDir(ifo)) {
        ShowOverlayText(w, QCoreApplication::translate("ov::Dvd", "No DVD information found"), 3, 0);
        return;
    }
    InitializeMovie(w, ifo);
}

void dvd_mainDVDMenu(PlayerCore& w) {
    if (DvdControl* dvd = LoadedDvd(w)) dvd->ShowMenu(DvdMenuId::Root);
}

void dvd_nextChapter(PlayerCore& w) {
    if (DvdControl* dvd = LoadedDvd(w)) dvd->PlayNextChapter();
}

void dvd_prevChapter(PlayerCore& w) {
    if (DvdControl* dvd = LoadedDvd(w)) dvd->PlayPrevChapter();
}

void FilterGraph1DVDTitleChange(PlayerCore& w, int title) {
    w.movie->DvdPlace = QCoreApplication::translate("ov::Dvd", " (title: %1)").arg(title);
    w.MarkChanged();
}

// The navigator keeps playing: a title set's VOB files are slices of it, not its chapters.
void FilterGraph1DVDChapterStart(PlayerCore& w, int chapter) {
    w.movie->DvdPlace = QCoreApplication::translate("ov::Dvd", " (chapter: %1)").arg(chapter);
    w.MarkChanged();
}

} // namespace ov
