#include "core/actions/PointerInput.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace ov {

PointerInput::PointerInput() { cursorRestoreTimer.setInterval(1000); }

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
