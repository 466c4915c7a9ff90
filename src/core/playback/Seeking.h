#pragma once

namespace ov {

class PlayerCore;

// The seek bar's drag: while the button is held on it, moving the mouse seeks.
struct Seeker {
    bool dragging = false;
};

// Small steps of 100 ms; they pause first.
void skng_FrameFwd(PlayerCore& w);
void skng_FrameBack(PlayerCore& w);
// Jumps by the jump step.
void skng_StepFwd(PlayerCore& w);
void skng_StepBack(PlayerCore& w);
// Seeks by the seek step, confirmed on screen.
void skng_SeekFwd(PlayerCore& w);
void skng_SeekBack(PlayerCore& w);
// Rewinds to the beginning; also used by stop and by the end of media.
void skng_SetVideoToBegin(PlayerCore& w);

// The seek bar's mouse, x in the bar's own coordinates.
void ProgressSeekMouseDown(PlayerCore& w, int x, int barWidth);
void FSProgressSeekMouseMove(PlayerCore& w, int x, int barWidth);
void FSProgressSeekMouseUp(PlayerCore& w, int x, int barWidth);
// Max × x ÷ width, rounded to the nearest integer, halves to even.
long double SeekTarget(long double max, int x, int barWidth);

} // namespace ov
