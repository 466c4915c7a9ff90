#pragma once
#include "ports/VideoWindow.h"

namespace ov {

class PlayerCore;

// A press on the title or the control panel: the window is moved by the window system.
void PanelMouseDown(PlayerCore& w);
// The window system's move of the window has ended.
void WindowMoveEnded(PlayerCore& w);
// Any button pressed on the video area, at a point of the video window.
void VideoMouseDown(PlayerCore& w, const VideoMouseEvent& e);
// Mouse movement over the video window.
void VideoMouseMove(PlayerCore& w, const VideoMouseEvent& e);
// A button released on the video window; a left click starts the click timer.
void VideoMouseUp(PlayerCore& w, const VideoMouseEvent& e);
void VideoDblClick(PlayerCore& w, const VideoMouseEvent& e);
// The click timer: the single-click action, unless a double click came.
void ClickTimerFired(PlayerCore& w);
// A double click on the window's background or the title panel.
void BackgroundDblClick(PlayerCore& w);
// One wheel notch; away = turned away from the user.
void WheelStep(PlayerCore& w, bool away);
// A wheel event's vertical angle in eighths of a degree (120 = one notch; positive = away):
// one step per whole notch.
void WheelTurned(PlayerCore& w, int angleDelta);
// Every mouse message of the program's windows, before it is dispatched; never stops it.
void ApplicationMouseMove(PlayerCore& w);
void ApplicationMouseButton(PlayerCore& w, MouseButton button);
// The right button's "all panels" choice: hides the panels, the playlist and the splitter at
// once, without resizing the window, or shows them again.
void ToggleAllPanels(PlayerCore& w);
// The cursor restore timer.
void CursorRestoreTimerFired(PlayerCore& w);

} // namespace ov
