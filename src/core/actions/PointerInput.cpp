#include "core/actions/PointerInput.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ov {

PointerInput::PointerInput() { cursorRestoreTimer.setInterval(1000); }

void PointerInput::DoubleClicked() {
    releaseEndsDoubleClick_ = true;
    // Only a waiting click is dropped: a second click after the click time would leave the
    // flag set, and the next single click would then do nothing.
    if (clickTimer.isActive()) dropWaitingClick_ = true;
}

bool PointerInput::ClickTimerFired() {
    clickTimer.stop();
    return !std::exchange(dropWaitingClick_, false);
}

bool PointerInput::ReleaseIsClick() { return !std::exchange(releaseEndsDoubleClick_, false); }

int PointerInput::TakeNotches(int angleDelta) {
    constexpr int kNotch = 120;
    if (angleDelta == 0) return 0;
    // No wheel turns a hundred notches at once; the bound keeps the sum from overflowing.
    angleDelta = std::clamp(angleDelta, -100 * kNotch, 100 * kNotch);
    if ((angleDelta > 0) != (wheelAngle_ > 0)) wheelAngle_ = 0;
    wheelAngle_ += angleDelta;
    // Truncation towards zero leaves the part of a notch, with the turn's sign.
    const int notches = wheelAngle_ / kNotch;
    wheelAngle_ -= notches * kNotch;
    return notches;
}

void PointerInput::Stop() {
    clickTimer.stop();
    cursorRestoreTimer.stop();
}

} // namespace ov
