/*
 * Carries out the player's window actions: hiding and showing the panels, full screen, sizing the
 * window to the movie's picture, the playlist and stay-on-top toggles, aspect and digital zoom,
 * keeping the window on its screen, and pausing or resuming on activation. Every function works on
 * the shared PlayerCore state: the ui flags, the movie, the config and the layout. Most flip
 * flags, recompute the minimum size through UpdateMinimumSize, and then place the window with
 * SetBounds; the toggles call MarkChanged afterwards. Hiding the panels records in
 * layout.hiddenPanelsHeight the height it took, so the next show gives that exact height back;
 * FullScreenOff clears the record.
 */
#include "core/app/WindowActions.h"

#include "core/app/PlayerCore.h"
#include "core/app/WindowPlacement.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"
#include "ports/MediaGraph.h"
#include "ports/SystemInfo.h"
#include "ports/Tray.h"
#include "ports/VideoWindow.h"

#include <QCoreApplication>

namespace ov {

namespace {

// The window moves up this many pixels once, the first time the panels hide with a movie open, and
// WindowNudged keeps it from happening again.
constexpr int kNudge = 10;
constexpr int kBalloonMs = 10000;

Bounds Current(PlayerCore& w) { return w.platform.view.CurrentBounds(); }

void SetTopPanel(PlayerCore& w, bool visible) {
    w.ui->TopPanelHidden = !visible;
}

void SetBottomPanel(PlayerCore& w, bool visible) {
    w.ui->BottomPanelHidden = !visible;
}

void SetPlaylistPanel(PlayerCore& w, bool visible) { w.layout.playlistShown = visible; }

void SetAspect(PlayerCore& w, AspectMode mode) { w.platform.video.SetAspectRatio(mode); }

// In window mode, with no recorded hide and keepTop false, the window grows by 25 + 82 = 107 and
// its top moves up 25, so the picture stays where it was. In full screen only the flags change and
// the bounds are left alone.
void ShowPanels(PlayerCore& w) {
    const bool fs = w.movie->FullScreen;
    const bool keepTop = w.config->capShowInWndMode;
    const bool noTopInFS = w.config->capDontShowInFSMode;
    Bounds b = Current(w);
    // What the last hide took, so that hiding and showing gives the window back to the pixel.
    const int grow =
        w.layout.hiddenPanelsHeight.value_or((keepTop ? 0 : kTitlePanelHeight) + kControlPanelHeight);
    // Cleared so that a second show without a hide in between falls back to the computed panel
    // height.
    w.layout.hiddenPanelsHeight.reset();
    if (!fs) b.height += grow;
    if (!fs || !noTopInFS) SetTopPanel(w, true);
    if (!keepTop && !fs) b.top -= kTitlePanelHeight;
    SetBottomPanel(w, true);
    w.ui->PanelsHidden = false;
    // With a movie open, the cursor stops auto-hiding and any pending restore is cancelled.
    if (w.movie->Opened) {
        w.pointer.cursorRestoreTimer.stop();
        w.platform.video.SetAutoHideCursor(0);
        w.ui->CursorHidden = false;
    }
    UpdateMinimumSize(w);
    if (!fs) w.SetBounds(b);
}

// Example in window mode with keepTop false: a 500-high window becomes 500 - 25 - 82 = 393 and its
// top moves down 25. If minHeight is 400, the height is raised to 400 and 100 is recorded for the
// next show.
void HidePanels(PlayerCore& w) {
    const bool fs = w.movie->FullScreen;
    const bool keepTop = w.config->capShowInWndMode;
    const Bounds before = Current(w);
    Bounds b = before;
    if (!fs && !keepTop) b.height -= kTitlePanelHeight;
    // keepTop leaves the title panel in window mode only; in full screen it always hides.
    if (!keepTop || fs) SetTopPanel(w, false);
    if (!keepTop && !fs) b.top += kTitlePanelHeight;
    if (!fs) b.height -= kControlPanelHeight;
    SetBottomPanel(w, false);
    w.ui->PanelsHidden = true;
    UpdateMinimumSize(w);
    w.layout.hiddenPanelsHeight.reset();
    if (!fs) {
        // The minimum size may stop the window short of the panels' height.
        b.height = std::max(b.height, w.layout.minHeight);
        w.layout.hiddenPanelsHeight = before.height - b.height;
    }
    if (w.movie->Opened) {
        w.platform.video.SetAutoHideCursor(100);
        w.ui->CursorHidden = true;
        // The full-screen window has no position of its own to move; its normal bounds stay.
        if (!w.ui->WindowNudged && !fs) {
            b.top -= kNudge;
            w.ui->WindowNudged = true;
        }
    }
    if (!fs) w.SetBounds(b);
}

// Leaves the bounds as they are. The playlist comes back only when full screen was what hid it.
void FullScreenOff(PlayerCore& w) {
    w.movie->FullScreen = false;
    w.platform.video.SetAutoHideCursor(0);
    SetTopPanel(w, true);
    SetBottomPanel(w, true);
    w.ui->PanelsHidden = false;
    w.layout.hiddenPanelsHeight.reset();
    if (w.ui->PlaylistHiddenForFullScreen) {
        SetPlaylistPanel(w, true);
        w.ui->PlaylistHiddenForFullScreen = false;
    }
    UpdateMinimumSize(w);
}

// PanelsHidden is forced to false first so that ui_hidePanels takes the hide path. Because
// FullScreen is already true, that hide leaves the bounds alone. The playlist is hidden and the
// hide is remembered, so FullScreenOff can bring it back.
void FullScreenOn(PlayerCore& w) {
    w.movie->FullScreen = true;
    w.platform.video.SetAutoHideCursor(w.config->msHideSecs * 1000);
    w.platform.video.RepaintBackground();
    w.ui->PanelsHidden = false;
    ui_hidePanels(w);
    if (!w.ui->PlaylistHidden) {
        SetPlaylistPanel(w, false);
        w.ui->PlaylistHiddenForFullScreen = true;
    } else {
        w.ui->PlaylistHiddenForFullScreen = false;
    }
}

// Centred on the screen the window is on now.
Bounds CentreFor(PlayerCore& w, Bounds b) {
    // Keeps b's size and centres it in the available area of the screen that holds the current
    // window.
    return PlayerCore::CentredBounds(w.ScreenAreaFor(Current(w)), b.width, b.height);
}

// Width the playlist and its splitter take beside the picture while the playlist shows.
int PlaylistSpan(const WindowLayout& layout) {
    // With the default width of 107, the playlist takes 107 + 3 = 110 pixels.
    return layout.playlistShown ? layout.playlistWidth + kSplitterHandleWidth : 0;
}

// Height the shown panels take above and below the picture.
int PanelSpan(const UiFlags& ui) {
    return (ui.TopPanelHidden ? 0 : kTitlePanelHeight) +
           (ui.BottomPanelHidden ? 0 : kControlPanelHeight);
}

Bounds AtLeastMinimum(const PlayerCore& w, Bounds b) {
    b.width = std::max(b.width, w.layout.minWidth);
    b.height = std::max(b.height, w.layout.minHeight);
    return b;
}

// The window whose video area is the picture, exactly.
Bounds AroundPicture(PlayerCore& w, Bounds b) {
    // Example: a 640x360 picture, the playlist shown at width 107 and both panels shown gives 750
    // x 467, before the minimum is applied.
    const QSize picture = MoviePicture(w);
    b.width = picture.width() + PlaylistSpan(w.layout);
    b.height = picture.height() + PanelSpan(*w.ui);
    return AtLeastMinimum(w, b);
}

} // namespace

// Example: a 1920x1080 movie on a 1366x728 area with the playlist hidden fits into 1366x621. The
// width-limited height of 768 is too tall, so the result is 1104x621. With no screen area, the
// movie's own size is returned.
QSize MoviePicture(PlayerCore& w) {
    const QSize picture(w.movie->VideoWidth, w.movie->VideoHeight);
    const ScreenRect area = w.ScreenAreaFor(Current(w));
    if (area.width <= 0 || area.height <= 0) return picture;
    // Room for both panels, so that showing them never pushes the window past the screen.
    return FitInto(picture, {area.width - PlaylistSpan(w.layout),
                             area.height - kTitlePanelHeight - kControlPanelHeight});
}

// Only one panel is counted: the title panel, or the control panel when the title is hidden. While
// PanelsHidden is set, neither is counted. Example: a 320x240 picture with the title shown gives
// 265, which is raised to 320, and the width is raised to 381.
void UpdateMinimumSize(PlayerCore& w) {
    const QSize picture = MoviePicture(w);
    const UiFlags& ui = *w.ui;
    int height = picture.height();
    if (!ui.PanelsHidden) {
        if (!ui.TopPanelHidden) height += kTitlePanelHeight;
        else if (!ui.BottomPanelHidden) height += kControlPanelHeight;
    }
    w.layout.minWidth = std::max(picture.width(), kMinWindowWidth);
    w.layout.minHeight = std::max(height, kMinWindowHeight);
}

Bounds LoadedMovieBounds(PlayerCore& w, bool sizeToMovie) {
    Bounds b = Current(w);
    const MovieState& movie = *w.movie;
    if (sizeToMovie) {
        if (movie.VideoWidth <= 0 || movie.VideoHeight <= 0) {
            // Nothing to show: the smallest window.
            b.width = w.layout.minWidth;
            b.height = w.layout.minHeight;
        } else if (movie.VideoWidth > 100 && movie.VideoHeight > 100) {
            b = AroundPicture(w, b);
        }
    }
    return CentreFor(w, AtLeastMinimum(w, b));
}

// The view's maximized state chooses the direction, not movie->FullScreen.
void ui_MaximizeApp(PlayerCore& w) {
    if (w.platform.view.IsMaximized()) FullScreenOff(w);
    else FullScreenOn(w);
    w.MarkChanged();
}

void ui_hidePanels(PlayerCore& w) {
    if (w.ui->PanelsHidden) ShowPanels(w);
    else HidePanels(w);
    w.MarkChanged();
}

// The new state is also stored in config->playlistIsClosed for the next save.
void ui_ShowPlaylist(PlayerCore& w) {
    w.ui->PlaylistHidden = !w.ui->PlaylistHidden;
    ApplyPlaylistVisibility(w);
    w.config->playlistIsClosed = w.ui->PlaylistHidden;
}

void ApplyPlaylistVisibility(PlayerCore& w) {
    SetPlaylistPanel(w, !w.ui->PlaylistHidden);
    w.MarkChanged();
}

void ui_appOnTop(PlayerCore& w) {
    w.ui->StayOnTop = !w.ui->StayOnTop;
    w.MarkChanged();
}

// The position is centred for the current size before the size changes, so the window's centre is
// not kept. Example: a picture 240 high with minHeight 320 gives max(107 + 240, 320) = 347.
void ui_originalWindowSize(PlayerCore& w) {
    // Centred for the size it has now, then given the default size.
    Bounds b = CentreFor(w, Current(w));
    b.width = std::max(kMinWindowWidth, w.layout.minWidth);
    b.height = std::max(kTitlePanelHeight + kControlPanelHeight + MoviePicture(w).height(),
                        w.layout.minHeight);
    w.SetBounds(b);
    w.MarkChanged();
}

// Full screen is left first, so the window is sized around the picture with the panels shown.
void dm_SetOriginalSize(PlayerCore& w) {
    if (w.platform.view.IsMaximized()) FullScreenOff(w);
    w.SetBounds(CentreFor(w, AroundPicture(w, Current(w))));
    w.MarkChanged();
}

void ar_SetFullScreen(PlayerCore& w) { SetAspect(w, AspectMode::rmCrop); }
void ar_SetWideScreen(PlayerCore& w) { SetAspect(w, AspectMode::rmLetterBox); }
void ar_SetXY(PlayerCore& w) { SetAspect(w, AspectMode::rmStretched); }

// Steps of 5 capped at 99: 90 gives 95, 95 and 97 give 99, and 99 or more is unchanged.
int ZoomInLevel(int level) {
    if (level >= 99) return level;
    return level < 95 ? level + 5 : 99;
}

// 7 gives 2, 5 gives 0, and 0 or less is unchanged; 99 gives 94.
int ZoomOutLevel(int level) {
    if (level <= 0) return level;
    return level > 5 ? level - 5 : 0;
}

void dm_ZoomIn(PlayerCore& w) {
    w.platform.video.SetDigitalZoom(ZoomInLevel(w.platform.video.DigitalZoom()));
}

void dm_ZoomOut(PlayerCore& w) {
    w.platform.video.SetDigitalZoom(ZoomOutLevel(w.platform.video.DigitalZoom()));
}

// Only the right and bottom edges are pulled in. Example: with the screen's right edge at 1366 and
// a window 700 wide at left 800, left becomes 666. With the title panel shown, the window goes a
// further 25 pixels up. Bounds are set only when something moved.
void KeepOnScreen(PlayerCore& w) {
    if (w.platform.view.IsMaximized()) return;
    Bounds b = Current(w);
    const Bounds before = b;
    const ScreenRect area = w.ScreenAreaFor(b);
    const int right = area.left + area.width;
    const int bottom = area.top + area.height;
    if (b.left >= right - b.width) b.left = right - b.width;
    if (b.top >= bottom - b.height) {
        b.top = bottom - b.height;
        if (!w.ui->TopPanelHidden) b.top -= kTitlePanelHeight;
    }
    if (!(b == before)) {
        w.SetBounds(b);
        w.MarkChanged();
    }
}

// Acts only when the setting is on and a movie is open. Being exempt requires all three flags; an
// exempt window that also stays on top is left alone entirely. Activation resumes unless the user
// paused; deactivation pauses only running playback that is not exempt. The tray is optional.
void ActivationChanged(PlayerCore& w, bool active) {
    if (!w.config->mscAutoPPWhenInActive || !w.movie->Opened) return;
    const UiFlags& ui = *w.ui;
    const bool exempt = ui.WindowHideToggle && ui.AddButtonUsed && ui.MovieClosed;
    if (ui.StayOnTop && exempt) return;
    if (active) {
        if (w.config->ovBeginPlaying && !ui.PausedByUser) {
            w.platform.graph.Play();
            if (w.platform.tray)
                w.platform.tray->ShowBalloon(
                    QCoreApplication::translate("ov::WindowActions", "Are you back?."),
                    QCoreApplication::translate("ov::WindowActions", "Continue watching %1...")
                        .arg(w.movie->Title),
                    BalloonIcon::Info, kBalloonMs);
        }
    } else if (!exempt && w.movie->Playing && !ui.PausedByUser) {
        w.platform.graph.Pause();
        if (w.platform.tray)
            w.platform.tray->ShowBalloon(
                QCoreApplication::translate("ov::WindowActions", "Pausing..."),
                QCoreApplication::translate("ov::WindowActions",
                                            "You are switched to other window, playback on pause."),
                BalloonIcon::Info, kBalloonMs);
    }
}

// Flips on every hide; ActivationChanged reads it as part of the exemption.
void WindowHidden(PlayerCore& w) {
    w.ui->WindowHideToggle = !w.ui->WindowHideToggle;
}

} // namespace ov
