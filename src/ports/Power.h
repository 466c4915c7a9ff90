#pragma once
#include <functional>

namespace ov {

// What became of a request to turn the computer off.
enum class PowerOffAnswer {
    Requested,    // the system took the request
    NoSystemBus,  // the power service cannot be reached at all
    NotAvailable, // the system cannot power off here ("na")
    Refused,      // not allowed ("no"), or the request was refused
};

// Turning the computer off (systemd-logind in the player).
class Power {
public:
    virtual ~Power() = default;
    using Answered = std::function<void(PowerOffAnswer)>;
    // Asks whether the computer may be powered off, then asks for it, letting the system ask
    // the user to authorize it. Answers once, on the UI thread, possibly later: the
    // authorization can take a while.
    virtual void PowerOff(Answered answered) = 0;
};

} // namespace ov
