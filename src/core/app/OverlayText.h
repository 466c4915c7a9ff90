#pragma once
#include <QString>

namespace ov {

class PlayerCore;

// One line of text over the top of the video for `seconds` timer ticks; size in points,
// 0 for the configured size.
void ShowOverlayText(PlayerCore& w, const QString& text, int seconds, int size);
// The overlay timer's tick (overlayTimer, 1000 ms).
void OverlayTimerTick(PlayerCore& w);

} // namespace ov
