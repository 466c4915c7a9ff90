#pragma once
#include "core/app/Timer.h"

#include <QtGlobal>
#include <algorithm>
#include <memory>
#include <vector>

namespace ov::test {

// Time that passes only when a test says so. Its timers fire in the order they come due; two
// due at the same moment fire in the order they were made, or the other way round with
// laterTimerFirst.
class FakeClock {
public:
    class FakeTimer : public Timer {
    public:
        FakeTimer(FakeClock& clock, int order) : clock_(clock), order_(order) {}
        ~FakeTimer() override { clock_.Forget(this); }
        void Start(int intervalMs) override {
            interval_ = intervalMs;
            active_ = true;
            due_ = clock_.now + intervalMs;
        }
        void Stop() override { active_ = false; }
        bool Active() const override { return active_; }
        int Interval() const override { return interval_; }

    private:
        friend class FakeClock;
        FakeClock& clock_;
        int order_;
        int interval_ = 0;
        bool active_ = false;
        qint64 due_ = 0;
    };

    TimerFactory Factory() {
        return [this] {
            auto timer = std::make_unique<FakeTimer>(*this, static_cast<int>(timers_.size()));
            timers_.push_back(timer.get());
            return std::unique_ptr<Timer>(std::move(timer));
        };
    }

    // Moves the time on, firing every timer that comes due on the way.
    void Advance(qint64 ms) {
        const qint64 end = now + ms;
        while (FakeTimer* next = NextDue(end)) {
            now = next->due_;
            // A timer given no time would spin forever; a real one would never fire.
            if (next->interval_ <= 0) {
                next->active_ = false;
                continue;
            }
            next->due_ += next->interval_;
            if (next->OnTimeout) next->OnTimeout();
        }
        now = end;
    }

    qint64 now = 0;
    bool laterTimerFirst = false;

private:
    FakeTimer* NextDue(qint64 end) const {
        FakeTimer* best = nullptr;
        for (FakeTimer* t : timers_) {
            if (!t || !t->active_ || t->due_ > end) continue;
            if (!best || t->due_ < best->due_ ||
                (t->due_ == best->due_ &&
                 (laterTimerFirst ? t->order_ > best->order_ : t->order_ < best->order_)))
                best = t;
        }
        return best;
    }
    void Forget(FakeTimer* timer) {
        std::replace(timers_.begin(), timers_.end(), timer, static_cast<FakeTimer*>(nullptr));
    }

    std::vector<FakeTimer*> timers_;
};

} // namespace ov::test
