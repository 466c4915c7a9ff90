/*
 * Turns mouse events on the player's windows into actions. Button and wheel settings from the
 * configuration pick an entry from fixed tables, and the chosen handler runs through the actions
 * object, the same way keys do. The PointerInput held in w.pointer carries state from one event to
 * the next. A left release starts the click timer, a double click drops the waiting click, and
 * wheel angles add up into whole notches. While a DVD plays, video clicks and moves also go to the
 * DVD navigator.
 */
#include "core/actions/MouseDispatch.h"

#include "core/actions/Actions.h"
#include "core/app/PlayerCore.h"
#include "core/app/WindowActions.h"
#include "ports/MediaGraph.h"

#include <cstdlib>

namespace ov {

namespace {

using A = ActionOp;

// The navigator is called only when both hold: DVD mode is set and the graph runs.
bool DvdActive(PlayerCore& w) { return w.movie->DvdMode && w.platform.graph.Active(); }

// What each value of a mouse setting runs; a value past its table, or an empty entry, runs
// nothing.
constexpr ActionHandler kNothing{};
// general/mLBtn, on a single click; 1 moves the window on the press instead.
constexpr ActionHandler kLeftClick[] = {ActionHandler(A::Play), kNothing,
                                        ActionHandler(A::snd_SetMute)};
// general/mLDblBtn.
constexpr ActionHandler kLeftDoubleClick[] = {ActionHandler(A::Play),
                                              ActionHandler(A::ui_MaximizeApp), kNothing};
// general/mMdlBtn.
constexpr ActionHandler kMiddleButton[] = {ActionHandler(A::ui_MaximizeApp),
                                           ActionHandler(A::ui_MinimizeApp),
                                           ActionHandler(A::ui_OpenMedia1)};
// general/mRBtn.
constexpr ActionHandler kRightButton[] = {ActionHandler(A::ui_hidePanels),
                                          ActionHandler(A::ToggleAllPanels), kNothing};
// general/mRoll: the wheel's targets, increasing and decreasing.
constexpr struct {
    ActionHandler up;
    ActionHandler down;
} kWheel[] = {
    {ActionHandler(A::snd_VolumeUp), ActionHandler(A::snd_VolumeDown)},
    {ActionHandler(A::skng_SeekFwd), ActionHandler(A::skng_SeekBack)},
    {ActionHandler(A::dm_ZoomIn), ActionHandler(A::dm_ZoomOut)},
    {ActionHandler(A::dm_BrightnessIn), ActionHandler(A::dm_BrightnessOut)},
    {ActionHandler(A::dm_ContrastIn), ActionHandler(A::dm_ContrastOut)},
    {ActionHandler(A::dm_SaturationIn), ActionHandler(A::dm_SaturationOut)},
    {ActionHandler(A::dm_HUEIn), ActionHandler(A::dm_HUEOut)},
    {ActionHandler(A::RateUp), ActionHandler(A::RateDown)},
};

// Mouse gestures run their actions the way keys do: through the actions object.
void Run(PlayerCore& w, ActionHandler action) {
    if (w.actions) w.actions->Run(action);
}

// The setting is unsigned, so only the upper bound needs checking. For example, mRBtn 3 on a
// three-entry table runs nothing.
template <std::size_t N>
void RunChosen(PlayerCore& w, const ActionHandler (&choices)[N], std::uint16_t setting) {
    if (setting < N) Run(w, choices[setting]);
}

} // namespace

// AllHiddenByRightClick picks the direction, and each call flips it, so calls alternate. When it
// is true, everything is shown and the flag is cleared; when it is false, everything is hidden and
// the flag is set.
void ToggleAllPanels(PlayerCore& w) {
    UiFlags& ui = *w.ui;
    const bool show = ui.AllHiddenByRightClick;
    ui.TopPanelHidden = !show;
    ui.BottomPanelHidden = !show;
    w.layout.playlistShown = show;
    ui.PlaylistHidden = !show;
    ui.PanelsHidden = !show;
    ui.AllHiddenByRightClick = !show;
    // Signalled once, after every flag is set, so observers see a consistent set.
    w.MarkChanged();
}

void PanelMouseDown(PlayerCore& w) { w.platform.view.StartWindowMove(); }

void WindowMoveEnded(PlayerCore& w) { KeepOnScreen(w); }

// The button is not checked here, so any press activates a DVD menu button under the point.
void VideoMouseDown(PlayerCore& w, const VideoMouseEvent& e) {
    if (DvdActive(w))
        if (DvdControl* dvd = w.platform.graph.QueryDvdControl())
            dvd->ActivateAtPosition({e.x, e.y});
    // A window taken for a move is kept on the screen when the move ends, not while it starts.
    const bool moving = w.config->mLBtn == 1 &&
                        !(w.movie->FullScreen && w.ui->PanelsHidden) &&
                        w.platform.view.StartWindowMove();
    // When a move started, WindowMoveEnded keeps the window on the screen later.
    if (!moving) KeepOnScreen(w);
}

void VideoMouseMove(PlayerCore& w, const VideoMouseEvent& e) {
    if (!DvdActive(w)) return;
    if (DvdControl* dvd = w.platform.graph.QueryDvdControl()) dvd->MouseSelect({e.x, e.y});
    // Passes 0 to the auto-hide delay, which CursorRestoreTimerFired sets in milliseconds.
    w.platform.video.SetAutoHideCursor(0);
    DvdInfo* info = w.platform.graph.QueryDvdInfo();
    const bool overButton = info && info->ButtonAtPosition({e.x, e.y}).has_value();
    // The flag changes and the change is signalled only when the pointer crosses a button's edge,
    // not on every move.
    if (w.ui->CursorOverMenuButton != overButton) {
        w.ui->CursorOverMenuButton = overButton;
        w.MarkChanged();
    }
}

void VideoMouseUp(PlayerCore& w, const VideoMouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    // ReleaseIsClick is false for the release that ends a double click, so that release starts no
    // timer.
    if (w.pointer.ReleaseIsClick()) w.pointer.clickTimer.start();
}

void VideoDblClick(PlayerCore& w, const VideoMouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    // Called before the action, so the pending single click is dropped and a double click does not
    // also run the single-click action.
    w.pointer.DoubleClicked();
    RunChosen(w, kLeftDoubleClick, w.config->mLDblBtn);
}

void ClickTimerFired(PlayerCore& w) {
    // The timer is stopped either way; the action runs only when no double click dropped the
    // click.
    if (w.pointer.ClickTimerFired()) RunChosen(w, kLeftClick, w.config->mLBtn);
}

void BackgroundDblClick(PlayerCore& w) { Run(w, ActionHandler(A::ui_MaximizeApp)); }

void WheelStep(PlayerCore& w, bool away) {
    if (w.config->mRoll >= std::size(kWheel)) return;
    // A nonzero mRollDirection swaps the sense. For example, with mRoll 0 and mRollDirection 0,
    // turning away runs snd_VolumeUp; with mRollDirection 1 it runs snd_VolumeDown.
    const bool increase = w.config->mRollDirection ? !away : away;
    Run(w, increase ? kWheel[w.config->mRoll].up : kWheel[w.config->mRoll].down);
}

void WheelTurned(PlayerCore& w, int angleDelta) {
    // For example, 300 gives 2 notches and leaves 60 for the next event, so two steps run away
    // from the user. -240 gives -2, so two steps run towards the user. 0 gives no step.
    const int notches = w.pointer.TakeNotches(angleDelta);
    for (int i = 0; i < std::abs(notches); ++i) WheelStep(w, notches > 0);
}

void ApplicationMouseMove(PlayerCore& w) {
    if (!w.ui->CursorHidden) return;
    // Acts only on the first move over a hidden cursor. The restore timer's interval is one
    // second, set by PointerInput.
    w.ui->CursorHidden = false;
    w.pointer.cursorRestoreTimer.start();
}

void ApplicationMouseButton(PlayerCore& w, MouseButton button) {
    if (button == MouseButton::Right)
        RunChosen(w, kRightButton, w.config->mRBtn);
    else if (button == MouseButton::Middle)
        RunChosen(w, kMiddleButton, w.config->mMdlBtn);
}

void CursorRestoreTimerFired(PlayerCore& w) {
    // With no movie open, the timer is not stopped and fires again each interval.
    if (!w.movie->Opened) return;
    // Seconds to milliseconds: msHideSecs 3 gives 3000.
    w.platform.video.SetAutoHideCursor(w.config->msHideSecs * 1000);
    w.pointer.cursorRestoreTimer.stop();
}

} // namespace ov
