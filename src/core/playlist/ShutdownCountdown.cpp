#include "core/playlist/ShutdownCountdown.h"

#include <cmath>

namespace ov {

namespace {
int WholeSeconds(int ms) {
    return static_cast<int>(std::lround(ms / 1000.0));
}
} // namespace

ShutdownCountdown::ShutdownCountdown(const TimerFactory& makeTimer)
    : shutdownTimer_(makeTimer()), addShutdownTimer_(makeTimer()) {
    shutdownTimer_->OnTimeout = [this] { shutdownTimerOnTimer(); };
    addShutdownTimer_->OnTimeout = [this] { addShutdownTimerOnTimer(); };
}

void ShutdownCountdown::Start() {
    shutdownMs_ = kShutdownMs;
    shutdownTimer_->Start(shutdownMs_);
    addShutdownTimer_->Start(kTickMs);
    seconds_ = WholeSeconds(shutdownMs_);
    running_ = true;
    Changed();
}

void ShutdownCountdown::addShutdownTimerOnTimer() {
    if (!running_) return;
    shutdownMs_ -= kTickMs;
    // The last tick and shutdownTimer come due together. A timer given no time would never
    // fire, so the tick that reaches 0 ends the countdown itself; whichever of the two runs
    // first powers off, and the other finds the countdown over.
    if (shutdownMs_ <= 0) {
        seconds_ = 0;
        Expire();
        return;
    }
    shutdownTimer_->Start(shutdownMs_);
    seconds_ = WholeSeconds(shutdownMs_);
    Changed();
}

void ShutdownCountdown::shutdownTimerOnTimer() {
    if (running_) Expire();
}

void ShutdownCountdown::ShutdownNow() {
    if (running_) Expire();
}

void ShutdownCountdown::Cancel() {
    if (!running_) return;
    StopTimers();
    running_ = false;
    Changed();
}

void ShutdownCountdown::Expire() {
    StopTimers();
    running_ = false;
    Changed();
    if (OnExpired) OnExpired();
}

void ShutdownCountdown::StopTimers() {
    shutdownTimer_->Stop();
    addShutdownTimer_->Stop();
}

void ShutdownCountdown::Changed() {
    if (OnChanged) OnChanged();
}

} // namespace ov
