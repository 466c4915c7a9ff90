/*
 * Adapts QTimer to the Timer interface. The timeout signal runs OnTimeout when it is set, and the
 * other methods forward to the QTimer. Make can serve as a TimerFactory.
 */
#include "core/app/Timer.h"

namespace ov {

QtTimer::QtTimer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (OnTimeout) OnTimeout();
    });
}

void QtTimer::Start(int intervalMs) {
    timer_.start(intervalMs);
}

void QtTimer::Stop() {
    timer_.stop();
}

bool QtTimer::Active() const {
    return timer_.isActive();
}

int QtTimer::Interval() const {
    return timer_.interval();
}

std::unique_ptr<Timer> QtTimer::Make() {
    return std::make_unique<QtTimer>();
}

} // namespace ov
