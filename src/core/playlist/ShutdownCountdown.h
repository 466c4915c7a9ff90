#pragma once
#include "core/app/Timer.h"

#include <functional>
#include <memory>

namespace ov {

// The thirty seconds before the computer is turned off at the end of the playlist, and what
// its dialog shows. `shutdownTimer` comes due when the time has run out; `addShutdownTimer`
// ticks every second and shortens it. Nothing of it is stored.
class ShutdownCountdown {
public:
    static constexpr int kShutdownMs = 30000;
    static constexpr int kTickMs = 1000;

    explicit ShutdownCountdown(const TimerFactory& makeTimer = QtTimer::Make);

    // The seconds shown or the dialog's visibility changed.
    std::function<void()> OnChanged;
    // The time has run out: power off, then exit. Runs once per countdown.
    std::function<void()> OnExpired;

    // Both timers on, "30" shown, the dialog up. A running countdown starts again.
    void Start();
    // "Shutdown Now!": the countdown ends as if the time had run out.
    void ShutdownNow();
    // "Cancel": both timers off and the dialog down; the next start counts from 30 again.
    void Cancel();

    bool Running() const { return running_; }
    // The remaining whole seconds, as the dialog shows them.
    int Seconds() const { return seconds_; }

    Timer& shutdownTimer() { return *shutdownTimer_; }
    Timer& addShutdownTimer() { return *addShutdownTimer_; }

private:
    void addShutdownTimerOnTimer();
    void shutdownTimerOnTimer();
    void Expire();
    void StopTimers();
    void Changed();

    std::unique_ptr<Timer> shutdownTimer_;
    std::unique_ptr<Timer> addShutdownTimer_;
    // The interval shutdownTimer was last given, which the ticks lower.
    int shutdownMs_ = kShutdownMs;
    int seconds_ = 0;
    bool running_ = false;
};

} // namespace ov
