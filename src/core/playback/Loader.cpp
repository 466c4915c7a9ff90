#include "core/playback/Loader.h"

#include "core/app/Product.h"
#include "core/app/PlayerCore.h"
#include "core/app/OverlayText.h"
#include "core/app/WindowActions.h"
#include "core/playback/Seeking.h"
#include "core/playback/RefTime.h"
#include "core/playback/ResumeCache.h"
#include "core/playback/Transport.h"
#include "core/playlist/PlaylistOps.h"
#include "core/system/DebugLog.h"
#include "core/system/VideoExtensions.h"
#include "ports/Dialogs.h"
#include "ports/MediaGraph.h"
#include "ports/MediaInfoReader.h"
#include "ports/VideoWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

namespace ov {

namespace {

void Message(PlayerCore& w, const QString& text) { w.platform.dialogs.MessageBox(text, ProductName()); }

QString Quoted(const QString& s) { return "\"" + s + "\""; }

void LoadedFine(PlayerCore& w) {
    DebugLog("I got " + w.movie->Title + ". Seems, this file has been loaded fine.");
}

void CancelLoading(PlayerCore& w);
void MediaAnalysed(PlayerCore& w, unsigned serial, const MediaFacts& facts);
void ContinueLoading(PlayerCore& w);
void FinishLoading(PlayerCore& w);
} // namespace

QString ExtractFilePath(const QString& path) {
    const int slash = path.lastIndexOf('/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString ExtractFileName(const QString& path) { return path.mid(path.lastIndexOf('/') + 1); }

bool FileExistsNotDir(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

void InitializeMovie(PlayerCore& w, const QString& path, std::function<void()> then) {
    MovieState& movie = *w.movie;
    // 1
    DebugLog("cl_initializeMovie: I got " + Quoted(path));
    // 2
    if (!FileExistsNotDir(path)) {
        Message(w,
                QCoreApplication::translate("ov::Loader", "Error: A movie named %1 is not exist!!")
                    .arg(Quoted(path)));
        if (then) then();
        return;
    }
    // 3
    if (movie.Opened || movie.Playing) CloseMovie(w);
    // 4
    movie.FullPath = path;
    movie.FileName = ExtractFileName(path);
    const QString ext = ExtractFileExt(movie.FileName);
    movie.Title = movie.FileName.left(movie.FileName.size() - ext.size());
    NoteDroppedMovie(w);
    // 5
    if (!IsVideoFile(ext)) {
        w.MarkChanged();
        if (then) then();
        return;
    }
    // The render and the analysis report back later; this load replaces any that waits.
    PendingLoad& load = w.pendingLoad;
    const unsigned serial = load.Begin(std::move(then));
    // 6
    w.mediaSummary.FileName = path;
    // A DVD is opened by its information file; ".ifo" elsewhere in the path means nothing.
    movie.DvdMode = ext.compare(QStringLiteral(".ifo"), Qt::CaseInsensitive) == 0;
    if (movie.DvdMode) {
        load.Analysed();
    } else {
        const std::weak_ptr<const bool> alive = w.alive;
        w.platform.mediaInfo.AnalyzeInBackground(
            path, [&w, alive, serial](const MediaFacts& facts) {
                if (alive.expired() || !w.Accepting()) return;
                PublishScope scope(w);
                MediaAnalysed(w, serial, facts);
            });
    }
    // 7
    OpenMedia(w, path, false);
    load.RenderStarted();
    ContinueLoading(w);
}

unsigned PendingLoad::Begin(std::function<void()> then) {
    active_ = true;
    starting_ = true;
    prerolled_ = false;
    analysed_ = false;
    then_ = std::move(then);
    return ++serial_;
}

bool PendingLoad::Prerolled() {
    if (!active_ || prerolled_) return false;
    prerolled_ = true;
    return true;
}

bool PendingLoad::TakesAnalysis(unsigned serial) const {
    return active_ && serial_ == serial && !analysed_;
}

std::function<void()> PendingLoad::End() {
    active_ = false;
    return std::exchange(then_, nullptr);
}

bool LoadPending(const PlayerCore& w) { return w.pendingLoad.Pending(); }

void FilterGraph1Prerolled(PlayerCore& w) {
    if (w.pendingLoad.Prerolled()) ContinueLoading(w);
}

namespace {

void CancelLoading(PlayerCore& w) { w.pendingLoad.End(); }

void MediaAnalysed(PlayerCore& w, unsigned serial, const MediaFacts& facts) {
    if (!w.pendingLoad.TakesAnalysis(serial)) return;
    w.mediaSummary.Apply(facts);
    w.pendingLoad.Analysed();
    ContinueLoading(w);
}

void ContinueLoading(PlayerCore& w) {
    if (!w.pendingLoad.Ready()) return;
    const std::function<void()> then = w.pendingLoad.End();
    FinishLoading(w);
    if (then) then();
}

// Steps 8 to 23, once the graph and the analysis have reported.
void FinishLoading(PlayerCore& w) {
    MovieState& movie = *w.movie;
    const Config& config = *w.config;
    const QString path = movie.FullPath;
    // 8
    const QFileInfo entry(path);
    movie.FileSize = entry.exists() && !entry.isDir() ? static_cast<std::int32_t>(entry.size()) : -1;
    movie.VideoWidth = w.mediaSummary.Video.Width;
    movie.VideoHeight = w.mediaSummary.Video.Height;
    movie.FourCC = w.mediaSummary.Video.FourCC;
    // 9
    movie.Loaded = true;
    w.platform.video.SetAutoHideCursor(config.msHideSecs * 1000);
    // 10
    movie.DurationMs = w.platform.graph.Duration();
    const ColorValues colors = w.platform.video.ColorControl();
    movie.Brightness = static_cast<std::int16_t>(colors.Brightness);
    movie.Contrast = static_cast<std::int16_t>(colors.Contrast);
    movie.Saturation = static_cast<std::int16_t>(colors.Saturation);
    movie.Hue = static_cast<std::int16_t>(colors.Hue);
    // 11: the layout keeps the elapsed time beside its separator.
    // 12: the minimum size follows the picture, with step 16.
    // 13
    w.playTimer.start();
    w.seekBar.SetMarkerWidth(4);
    w.seekBar.SetLoopBEnabled(true);
    // 14
    movie.StopTime = w.position->StopPosition();
    movie.StopTimeRead = true;
    SetProgressMax(w, movie.StopTime);
    w.seekBar.SetLoopEnd(movie.StopTime);
    // 15
    NoteMovieLoaded(w);
    // 16
    UpdateMinimumSize(w);
    // 17
    if (config.ovDisableSS) w.platform.video.SetNoScreenSaver(true);
    // 18: the video area becomes the picture, fitted to the screen the window is on.
    const Bounds bounds = LoadedMovieBounds(w, config.ovCWZUM && !movie.FullScreen);
    // 19
    if (config.ovSeekToLastStop) SeekToLastStop(w);
    // 20
    w.SetBounds(bounds);
    w.MarkChanged();
    // 21
    if (config.ovBeginPlaying) {
        movie.Playing = false;
        Play(w);
    } else {
        Pause(w);
    }
    // 22
    if (movie.DvdMode) {
        if (DvdControl* dvd = w.platform.graph.QueryDvdControl()) {
            dvd->SetOption(DvdOption::NotifyParentalLevelChange, false);
            dvd->SetOption(DvdOption::HMSFTimeCodeEvents, true);
        }
    }
    // 23
    ShowOverlayText(w,
                    movie.Title + " [" + FormatRefTime(false, movie.StopTime) + "] (" +
                        w.mediaSummary.FileFormat + ", " + movie.FourCC + ")",
                    4, 14);
    // The end of a load that worked, for whoever reads the log (the system tests wait for it).
    DebugLog("Loaded " + Quoted(path) + ".");
}

} // namespace

void OpenMedia(PlayerCore& w, const QString& path, bool addToPlaylist) {
    if (addToPlaylist) {
        AddPlaylistEntryAsCurrent(w, path);
        // The file's entry is the one that plays: its duration is recorded there, and ">"
        // goes on from it. At start-up the list is empty, so this is position 0.
        const int p = w.playlist.IndexOfPath(path);
        if (p >= 0) {
            w.playlist.CurrentIndex = p;
            w.playlist.ItemIndex = p;
        }
        InitializeMovie(w, path);
        return;
    }
    if (!IsVideoFile(ExtractFileExt(ExtractFileName(path)))) {
        Message(w, QCoreApplication::translate("ov::Loader",
                                               "Sorry! But Orvane Player is only VIDEO player."));
        return;
    }
    MediaGraph& graph = w.platform.graph;
    graph.ClearGraph();
    graph.SetActive(false);
    graph.SetMode(w.movie->DvdMode ? GraphMode::gmDVD : GraphMode::gmNormal);
    graph.SetActive(true);
    // The graph answers later: Prerolled, or RenderFailed with the reason.
    if (w.movie->DvdMode) graph.RenderDvd(path, 1);
    else graph.RenderFile(path);
    w.zvSoundLevelChange(graph.Volume());
    w.movie->Opened = true;
    w.movie->Playing = true;
    w.MarkChanged();
}

void CloseMovie(PlayerCore& w) {
    MovieState& movie = *w.movie;
    // A load still waiting for its reports goes with the movie.
    CancelLoading(w);
    // 1
    w.config->latestMovie.clear();
    // 2
    w.platform.video.SetAutoHideCursor(0);
    w.platform.video.RepaintBackground();
    // 3
    w.platform.graph.ClearGraph();
    w.platform.graph.SetActive(false);
    // 4
    movie.Title.clear();
    movie.FileName.clear();
    movie.FullPath.clear();
    movie.Opened = false;
    movie.Playing = false;
    // 5: the title panel shows the start-up title and the logo again.
    movie.Loaded = false;
    w.ui->MovieClosed = true;
    w.ui->PlayButtonPauses = false;
    movie.DvdMode = false;
    movie.DvdPlace.clear();
    // 6
    SetProgressMin(w, 0);
    SetProgressPos(w, 0);
    SetProgressMax(w, 1);
    // 7
    if (w.playlist.Count() == 0) w.playlist.CurrentIndex = -1;
    w.MarkChanged();
}

void AddChosenFiles(PlayerCore& w, const QStringList& files, bool firstIndexFromNone) {
    for (auto it = files.crbegin(); it != files.crend(); ++it) {
        if (w.playlist.IndexOfPath(*it) >= 0) continue;
        if (w.playlist.Full()) {
            AppendPlaylistEntry(w, *it); // logs the refusal
            break;
        }
        if (firstIndexFromNone && w.playlist.CurrentIndex == -1) w.playlist.CurrentIndex = 0;
        AddPlaylistEntryAsCurrent(w, *it);
    }
}

void ui_OpenMedia(PlayerCore& w) {
    if (w.movie->Opened) {
        PlayPauseToggle(w);
        return;
    }
    Playlist& list = w.playlist;
    // 1
    DebugLog("Loading a new movie...");
    // 4, once the movie is loaded
    const auto finish = [&w] {
        if (w.playlist.CurrentIndex < w.playlist.Count() - 1)
            w.playlist.nextEnabled = true;
        w.MarkChanged();
    };
    // 2
    const QString latest = w.config->latestMovie;
    if (!latest.isEmpty() && w.config->ovRmbLastMovie) {
        if (FileExistsNotDir(latest)) {
            // A new entry with slots of its own, and the remembered file itself opened: a
            // restored playlist may fill position 0, whose slots and file are another entry's.
            AddPlaylistEntryAsCurrent(w, latest);
            list.CurrentName = ExtractFileName(latest);
            list.CurrentFolder = ExtractFilePath(latest);
            const int p = std::max(0, list.IndexOfPath(latest));
            list.ItemIndex = p;
            list.CurrentIndex = p;
            InitializeMovie(w, latest, finish);
            return;
        }
        Message(w, QCoreApplication::translate("ov::Loader", "Sorry! This file: %1 is NOT exists!")
                       .arg(Quoted(latest)));
        w.config->latestMovie.clear();
    } else {
        // 3
        const QStringList files = w.platform.dialogs.OpenFiles(
            {QCoreApplication::translate("ov::Loader", "Видео файлы|*.*"), true, true, QString()});
        if (!files.isEmpty()) {
            AddChosenFiles(w, files, false);
            // The chosen file from its own folder, and its entry made current: the list may
            // already hold entries from other folders (a closed movie's, a restored playlist).
            // Into an empty list the first one added is the last chosen, at position 0.
            const QString chosen = files.last();
            const int p = std::max(0, list.IndexOfPath(chosen));
            list.ItemIndex = p;
            list.CurrentIndex = p;
            InitializeMovie(w, chosen, [&w, finish] {
                LoadedFine(w);
                finish();
            });
            return;
        }
    }
    finish();
}

void ui_OpenMedia1(PlayerCore& w) {
    Playlist& box = w.playlist;
    const QStringList files = w.platform.dialogs.OpenFiles(
        {QCoreApplication::translate("ov::Loader", "Видео файлы|*.*"), true, true, QString()});
    const auto finish = [&w] {
        const Playlist& list = w.playlist;
        if (list.CurrentIndex < list.Count() - 1) w.playlist.nextEnabled = true;
        w.MarkChanged();
    };
    if (!files.isEmpty()) {
        AddChosenFiles(w, files, true);
        box.ItemIndex = box.ItemIndex < 0 ? 0 : std::min(box.ItemIndex + 1, box.Count() - 1);
        InitializeMovie(w, files.first(), [&w, finish] {
            Playlist& list = w.playlist;
            if (list.CurrentIndex >= 0) ++list.CurrentIndex;
            LoadedFine(w);
            finish();
        });
        return;
    }
    finish();
}

void FilterGraph1RenderFailed(PlayerCore& w, const QString& message) {
    if (!w.movie->Opened) return;
    // A load that waited for this render ends here: its caller's steps first, as after any
    // load, then the movie goes.
    if (w.pendingLoad.Pending()) {
        const std::function<void()> then = w.pendingLoad.End();
        if (then) then();
        if (!w.movie->Opened) return;
    }
    DebugLog("FAIL: cannot play " + Quoted(w.movie->FullPath) + ": " + message);
    CloseMovie(w);
    ShowOverlayText(w, QCoreApplication::translate("ov::Loader", "Cannot play: %1").arg(message), 4,
                    0);
    w.MarkChanged();
}

} // namespace ov
