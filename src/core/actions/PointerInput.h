#pragma once
#include <QTimer>

namespace ov {

// The pointer's state between its events: telling a click from a double click, the wheel's
// parts of a notch, and bringing back the cursor that the video window hid.
class PointerInput {
public:
    PointerInput();
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // A double click: the left release that follows ends it and is no click of its own, and a
    // click waiting for the click timer is dropped.
    void DoubleClicked();
    // A left release: whether it is a click of its own.
    bool ReleaseIsClick();
    // The click timer ran out: whether the click waiting for it runs its action.
    bool ClickTimerFired();
    // Adds a wheel turn in eighths of a degree (120 = one notch; positive = away) and returns
    // the whole notches it completes, signed the same way. Smooth wheels and touchpads send
    // parts of a notch: they add up; a turn the other way starts afresh.
    int TakeNotches(int angleDelta);
    // No pointer timer fires any more.
    void Stop();

    // Waits for a double click before a click runs its action.
    QTimer clickTimer;
    // Brings the cursor back after the pointer moved over a hidden one.
    QTimer cursorRestoreTimer;

private:
    bool releaseEndsDoubleClick_ = false;
    bool dropWaitingClick_ = false;
    // Wheel angle not yet turned into a step.
    int wheelAngle_ = 0;
};

} // namespace ov
