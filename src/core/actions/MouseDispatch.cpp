#include "core/actions/MouseDispatch.h"

#include "core/actions/ov_ProgramActions.h"
#include "core/app/MainWindow.h"
#include "core/app/WindowActions.h"
#include "ports/MediaGraph.h"

#include <algorithm>

namespace ov {

namespace {

using A = ActionOp;

bool DvdActive(MainWindow& w) { return w.MovieInfo->DvdMode && w.platform.graph.Active(); }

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
void Run(MainWindow& w, ActionHandler action) {
    if (w.Actions) w.Actions->Run(action);
}

template <std::size_t N>
void RunChosen(MainWindow& w, const ActionHandler (&choices)[N], std::uint16_t setting) {
    if (setting < N) Run(w, choices[setting]);
}

} // namespace

void ToggleAllPanels(MainWindow& w) {
    zvUIState& ui = *w.UIState;
    const bool show = ui.AllHiddenByRightClick;
    w.model.topPanelVisible = show;
    w.model.bottomPanelVisible = show;
    w.model.playlistVisible = show;
    ui.PlaylistHidden = !show;
    ui.PanelsHidden = !show;
    ui.AllHiddenByRightClick = !show;
    w.Publish();
}

void PanelMouseDown(MainWindow& w) { w.platform.view.StartWindowMove(); }

void WindowMoveEnded(MainWindow& w) { KeepOnScreen(w); }

void VideoMouseDown(MainWindow& w, const VideoMouseEvent& e) {
    if (!w.MovieInfo) return;
    if (DvdActive(w))
        if (DvdControl* dvd = w.platform.graph.QueryDvdControl())
            dvd->ActivateAtPosition({e.x, e.y});
    // A window taken for a move is kept on the screen when the move ends, not while it starts.
    const bool moving = w.Config->mLBtn == 1 &&
                        !(w.MovieInfo->FullScreen && w.UIState->PanelsHidden) &&
                        w.platform.view.StartWindowMove();
    if (!moving) KeepOnScreen(w);
}

void VideoMouseMove(MainWindow& w, const VideoMouseEvent& e) {
    if (!w.MovieInfo || !DvdActive(w)) return;
    if (DvdControl* dvd = w.platform.graph.QueryDvdControl()) dvd->MouseSelect({e.x, e.y});
    w.platform.video.SetAutoHideCursor(0);
    unsigned button = 0;
    DvdInfo* info = w.platform.graph.QueryDvdInfo();
    const bool overButton = info && Succeeded(info->GetButtonAtPosition({e.x, e.y}, button));
    if (w.model.videoCursorHand != overButton) {
        w.model.videoCursorHand = overButton;
        w.Publish();
    }
}

void VideoMouseUp(MainWindow& w, const VideoMouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    // The release that ends a double click is not a click of its own.
    if (w.clickEndsDoubleClick) {
        w.clickEndsDoubleClick = false;
        return;
    }
    w.tmrMsClickDiffer.start();
}

void VideoDblClick(MainWindow& w, const VideoMouseEvent& e) {
    if (e.button != MouseButton::Left || !w.Config) return;
    w.clickEndsDoubleClick = true;
    // Only a pending single click is dropped: a second click after the click time would leave
    // the flag set, and the next single click would then do nothing.
    if (w.tmrMsClickDiffer.isActive()) w.UIState->DoubleClickSeen = true;
    RunChosen(w, kLeftDoubleClick, w.Config->mLDblBtn);
}

void ClickTimerFired(MainWindow& w) {
    w.tmrMsClickDiffer.stop();
    if (!w.UIState) return;
    if (w.UIState->DoubleClickSeen) {
        w.UIState->DoubleClickSeen = false;
        return;
    }
    RunChosen(w, kLeftClick, w.Config->mLBtn);
}

void BackgroundDblClick(MainWindow& w) { Run(w, ActionHandler(A::ui_MaximizeApp)); }

void WheelStep(MainWindow& w, bool away) {
    if (!w.Config || w.Config->mRoll >= std::size(kWheel)) return;
    const bool increase = w.Config->mRollDirection ? !away : away;
    Run(w, increase ? kWheel[w.Config->mRoll].up : kWheel[w.Config->mRoll].down);
}

void WheelTurned(MainWindow& w, int angleDelta) {
    constexpr int kNotch = 120;
    if (angleDelta == 0) return;
    // No wheel turns a hundred notches at once; the bound keeps the sum from overflowing.
    angleDelta = std::clamp(angleDelta, -100 * kNotch, 100 * kNotch);
    // A turn the other way starts afresh: what was left of the last turn is not a step.
    if ((angleDelta > 0) != (w.wheelAngle > 0)) w.wheelAngle = 0;
    w.wheelAngle += angleDelta;
    while (w.wheelAngle >= kNotch || w.wheelAngle <= -kNotch) {
        const bool away = w.wheelAngle > 0;
        w.wheelAngle += away ? -kNotch : kNotch;
        WheelStep(w, away);
    }
}

void ApplicationMouseMove(MainWindow& w) {
    if (!w.UIState || !w.UIState->CursorHidden) return;
    w.UIState->CursorHidden = false;
    w.msHideSecsRestoreTimer.start();
}

void ApplicationMouseButton(MainWindow& w, MouseButton button) {
    if (!w.Config) return;
    if (button == MouseButton::Right)
        RunChosen(w, kRightButton, w.Config->mRBtn);
    else if (button == MouseButton::Middle)
        RunChosen(w, kMiddleButton, w.Config->mMdlBtn);
}

void CursorRestoreTimerFired(MainWindow& w) {
    if (!w.MovieInfo || !w.MovieInfo->Opened) return;
    w.platform.video.SetAutoHideCursor(w.Config->msHideSecs * 1000);
    w.msHideSecsRestoreTimer.stop();
}

} // namespace ov
