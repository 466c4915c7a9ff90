#pragma once
#include "core/app/ViewModel.h"

#include <QSize>

namespace ov {

class PlayerCore;

// The movie's picture as the window shows it: its own size, scaled down with its proportions to
// fit the screen the window is on with the panels and the playlist around it.
QSize MoviePicture(PlayerCore& w);
// The minimum window size: the picture with the title panel (or the control panel when the title
// is hidden); never below 381 x 320.
void UpdateMinimumSize(PlayerCore& w);
// Where the window goes after a load: around the picture when asked (the smallest window for a
// file without one), centred on the screen it is on.
Bounds LoadedMovieBounds(PlayerCore& w, bool sizeToMovie);

// Full-screen mode on or off (ui_MaximizeApp and dm_SetFullscreen).
void ui_MaximizeApp(PlayerCore& w);
// Panels hidden or shown; in window mode the window grows and shrinks around the picture.
void ui_hidePanels(PlayerCore& w);
void ui_ShowPlaylist(PlayerCore& w);
// Shows or hides the playlist list, its buttons and the splitter as PlaylistHidden says.
void ApplyPlaylistVisibility(PlayerCore& w);
void ui_appOnTop(PlayerCore& w);
void ui_originalWindowSize(PlayerCore& w);
void dm_SetOriginalSize(PlayerCore& w);
void ar_SetFullScreen(PlayerCore& w);
void ar_SetWideScreen(PlayerCore& w);
void ar_SetXY(PlayerCore& w);
void dm_ZoomIn(PlayerCore& w);
void dm_ZoomOut(PlayerCore& w);
// Zoom level after a step; 0..99.
int ZoomInLevel(int level);
int ZoomOutLevel(int level);
// Pulls the window back inside its screen at the right and bottom.
void KeepOnScreen(PlayerCore& w);
// The main window became active or inactive.
void ActivationChanged(PlayerCore& w, bool active);
// The main window was hidden, for whatever reason.
void WindowHidden(PlayerCore& w);

} // namespace ov
