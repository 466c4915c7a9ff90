#include "core/app/WindowActions.h"

#include "core/app/MainWindow.h"
#include "core/app/WindowPlacement.h"
#include "core/playback/cl_playFunctions.h"
#include "ports/MediaGraph.h"
#include "ports/SystemInfo.h"
#include "ports/Tray.h"
#include "ports/VideoWindow.h"

namespace ov {

namespace {

constexpr int kNudge = 10;
constexpr int kDefaultWidth = 381;
constexpr int kBalloonMs = 10000;

Bounds Current(MainWindow& w) { return w.platform.view.CurrentBounds(); }

void SetTopPanel(MainWindow& w, bool visible) {
    w.UIState->TopPanelHidden = !visible;
    w.model.topPanelVisible = visible;
}

void SetBottomPanel(MainWindow& w, bool visible) {
    w.UIState->BottomPanelHidden = !visible;
    w.model.bottomPanelVisible = visible;
}

void SetPlaylistPanel(MainWindow& w, bool visible) { w.model.playlistVisible = visible; }

void SetAspect(MainWindow& w, AspectMode mode) { w.platform.video.SetAspectRatio(mode); }

void ShowPanels(MainWindow& w) {
    const bool fs = w.MovieInfo->FullScreen;
    const bool keepTop = w.Config->capShowInWndMode;
    const bool noTopInFS = w.Config->capDontShowInFSMode;
    Bounds b = Current(w);
    // What the last hide took, so that hiding and showing gives the window back to the pixel.
    const int grow =
        w.hiddenPanelsHeight.value_or((keepTop ? 0 : kTitlePanelHeight) + kControlPanelHeight);
    w.hiddenPanelsHeight.reset();
    if (!fs) b.height += grow;
    if (!fs || !noTopInFS) SetTopPanel(w, true);
    if (!keepTop && !fs) b.top -= kTitlePanelHeight;
    SetBottomPanel(w, true);
    w.UIState->PanelsHidden = false;
    if (w.MovieInfo->Opened) {
        w.msHideSecsRestoreTimer.stop();
        w.platform.video.SetAutoHideCursor(0);
        w.UIState->CursorHidden = false;
    }
    UpdateMinimumSize(w);
    if (!fs) w.SetBounds(b);
}

void HidePanels(MainWindow& w) {
    const bool fs = w.MovieInfo->FullScreen;
    const bool keepTop = w.Config->capShowInWndMode;
    const Bounds before = Current(w);
    Bounds b = before;
    if (!fs && !keepTop) b.height -= kTitlePanelHeight;
    if (!keepTop || fs) SetTopPanel(w, false);
    if (!keepTop && !fs) b.top += kTitlePanelHeight;
    if (!fs) b.height -= kControlPanelHeight;
    SetBottomPanel(w, false);
    w.UIState->PanelsHidden = true;
    UpdateMinimumSize(w);
    w.hiddenPanelsHeight.reset();
    if (!fs) {
        // The minimum size may stop the window short of the panels' height.
        b.height = std::max(b.height, w.model.minHeight);
        w.hiddenPanelsHeight = before.height - b.height;
    }
    if (w.MovieInfo->Opened) {
        w.platform.video.SetAutoHideCursor(100);
        w.UIState->CursorHidden = true;
        // The full-screen window has no position of its own to move; its normal bounds stay.
        if (!w.UIState->WindowNudged && !fs) {
            b.top -= kNudge;
            w.UIState->WindowNudged = true;
        }
    }
    if (!fs) w.SetBounds(b);
}

void FullScreenOff(MainWindow& w) {
    w.MovieInfo->FullScreen = false;
    w.platform.video.SetAutoHideCursor(0);
    w.model.maximized = false;
    SetTopPanel(w, true);
    SetBottomPanel(w, true);
    w.UIState->PanelsHidden = false;
    w.hiddenPanelsHeight.reset();
    if (w.UIState->PlaylistHiddenForFullScreen) {
        SetPlaylistPanel(w, true);
        w.UIState->PlaylistHiddenForFullScreen = false;
    }
    UpdateMinimumSize(w);
}

void FullScreenOn(MainWindow& w) {
    w.MovieInfo->FullScreen = true;
    w.platform.video.SetAutoHideCursor(w.Config->msHideSecs * 1000);
    w.platform.video.RepaintBackground();
    w.model.maximized = true;
    w.UIState->PanelsHidden = false;
    ui_hidePanels(w);
    if (!w.UIState->PlaylistHidden) {
        SetPlaylistPanel(w, false);
        w.UIState->PlaylistHiddenForFullScreen = true;
    } else {
        w.UIState->PlaylistHiddenForFullScreen = false;
    }
}

// Centred on the screen the window is on now.
Bounds CentreFor(MainWindow& w, Bounds b) {
    return MainWindow::CentredBounds(w.ScreenAreaFor(Current(w)), b.width, b.height);
}

// Width the playlist and its splitter take beside the picture while the playlist shows.
int PlaylistSpan(const MainWindowModel& m) {
    return m.playlistVisible ? m.playlistWidth + kSplitterHandleWidth : 0;
}

// Height the shown panels take above and below the picture.
int PanelSpan(const MainWindowModel& m) {
    return (m.topPanelVisible ? kTitlePanelHeight : 0) +
           (m.bottomPanelVisible ? kControlPanelHeight : 0);
}

Bounds AtLeastMinimum(const MainWindow& w, Bounds b) {
    b.width = std::max(b.width, w.model.minWidth);
    b.height = std::max(b.height, w.model.minHeight);
    return b;
}

// The window whose video area is the picture, exactly.
Bounds AroundPicture(MainWindow& w, Bounds b) {
    const QSize picture = MoviePicture(w);
    b.width = picture.width() + PlaylistSpan(w.model);
    b.height = picture.height() + PanelSpan(w.model);
    return AtLeastMinimum(w, b);
}

} // namespace

QSize MoviePicture(MainWindow& w) {
    const QSize picture(w.MovieInfo->VideoWidth, w.MovieInfo->VideoHeight);
    const ScreenRect area = w.ScreenAreaFor(Current(w));
    if (area.width <= 0 || area.height <= 0) return picture;
    // Room for both panels, so that showing them never pushes the window past the screen.
    return FitInto(picture, {area.width - PlaylistSpan(w.model),
                             area.height - kTitlePanelHeight - kControlPanelHeight});
}

void UpdateMinimumSize(MainWindow& w) {
    const QSize picture = MoviePicture(w);
    const zvUIState& ui = *w.UIState;
    int height = picture.height();
    if (!ui.PanelsHidden) {
        if (!ui.TopPanelHidden) height += kTitlePanelHeight;
        else if (!ui.BottomPanelHidden) height += kControlPanelHeight;
    }
    w.model.minWidth = std::max(picture.width(), kMinWindowWidth);
    w.model.minHeight = std::max(height, kMinWindowHeight);
}

Bounds LoadedMovieBounds(MainWindow& w, bool sizeToMovie) {
    Bounds b = Current(w);
    const zvMovieInfo& movie = *w.MovieInfo;
    if (sizeToMovie) {
        if (movie.VideoWidth <= 0 || movie.VideoHeight <= 0) {
            // Nothing to show: the smallest window.
            b.width = w.model.minWidth;
            b.height = w.model.minHeight;
        } else if (movie.VideoWidth > 100 && movie.VideoHeight > 100) {
            b = AroundPicture(w, b);
        }
    }
    return CentreFor(w, AtLeastMinimum(w, b));
}

void ui_MaximizeApp(MainWindow& w) {
    if (w.platform.view.IsMaximized()) FullScreenOff(w);
    else FullScreenOn(w);
    w.Publish();
}

void ui_hidePanels(MainWindow& w) {
    if (w.UIState->PanelsHidden) ShowPanels(w);
    else HidePanels(w);
    w.Publish();
}

void ui_ShowPlaylist(MainWindow& w) {
    w.UIState->PlaylistHidden = !w.UIState->PlaylistHidden;
    ApplyPlaylistVisibility(w);
    w.Config->playlistIsClosed = w.UIState->PlaylistHidden;
}

void ApplyPlaylistVisibility(MainWindow& w) {
    SetPlaylistPanel(w, !w.UIState->PlaylistHidden);
    w.Publish();
}

void ui_appOnTop(MainWindow& w) {
    w.model.stayOnTop = !w.model.stayOnTop;
    w.Publish();
}

void ui_originalWindowSize(MainWindow& w) {
    // Centred for the size it has now, then given the default size.
    Bounds b = CentreFor(w, Current(w));
    b.width = std::max(kDefaultWidth, w.model.minWidth);
    b.height = std::max(kTitlePanelHeight + kControlPanelHeight + MoviePicture(w).height(),
                        w.model.minHeight);
    w.SetBounds(b);
    w.Publish();
}

void dm_SetOriginalSize(MainWindow& w) {
    if (w.platform.view.IsMaximized()) FullScreenOff(w);
    w.SetBounds(CentreFor(w, AroundPicture(w, Current(w))));
    w.Publish();
}

void ar_SetFullScreen(MainWindow& w) { SetAspect(w, AspectMode::rmCrop); }
void ar_SetWideScreen(MainWindow& w) { SetAspect(w, AspectMode::rmLetterBox); }
void ar_SetXY(MainWindow& w) { SetAspect(w, AspectMode::rmStretched); }

int ZoomInLevel(int level) {
    if (level >= 99) return level;
    return level < 95 ? level + 5 : 99;
}

int ZoomOutLevel(int level) {
    if (level <= 0) return level;
    return level > 5 ? level - 5 : 0;
}

void dm_ZoomIn(MainWindow& w) {
    w.platform.video.SetDigitalZoom(ZoomInLevel(w.platform.video.DigitalZoom()));
}

void dm_ZoomOut(MainWindow& w) {
    w.platform.video.SetDigitalZoom(ZoomOutLevel(w.platform.video.DigitalZoom()));
}

void KeepOnScreen(MainWindow& w) {
    if (w.platform.view.IsMaximized()) return;
    Bounds b = Current(w);
    const Bounds before = b;
    const ScreenRect area = w.ScreenAreaFor(b);
    const int right = area.left + area.width;
    const int bottom = area.top + area.height;
    if (b.left >= right - b.width) b.left = right - b.width;
    if (b.top >= bottom - b.height) {
        b.top = bottom - b.height;
        if (!w.UIState->TopPanelHidden) b.top -= kTitlePanelHeight;
    }
    if (!(b == before)) {
        w.SetBounds(b);
        w.Publish();
    }
}

void ActivationChanged(MainWindow& w, bool active) {
    if (!w.Config || !w.Config->mscAutoPPWhenInActive || !w.MovieInfo->Opened) return;
    const zvUIState& ui = *w.UIState;
    const bool exempt = ui.WindowHideToggle && ui.AddButtonUsed && ui.MovieClosed;
    if (w.model.stayOnTop && exempt) return;
    if (active) {
        if (w.Config->ovBeginPlaying && !ui.PausedByUser) {
            w.platform.graph.Play();
            if (w.platform.tray)
                w.platform.tray->ShowBalloon(QStringLiteral("Are you back?."),
                                             "Continue watching " + w.MovieInfo->Title + "...",
                                             BalloonIcon::Info, kBalloonMs);
        }
    } else if (!exempt && w.MovieInfo->Playing && !ui.PausedByUser) {
        w.platform.graph.Pause();
        if (w.platform.tray)
            w.platform.tray->ShowBalloon(
                QStringLiteral("Pausing..."),
                QStringLiteral("You are switched to other window, playback on pause."),
                BalloonIcon::Info, kBalloonMs);
    }
}

void WindowHidden(MainWindow& w) {
    if (w.UIState) w.UIState->WindowHideToggle = !w.UIState->WindowHideToggle;
}

} // namespace ov
