#pragma once
#include <QTimer>
#include <functional>
#include <memory>

namespace ov {

// A repeating timer the core can be handed: a QTimer in the player, a fake clock in tests, so
// a countdown of thirty seconds is tested without waiting for it.
class Timer {
public:
    virtual ~Timer() = default;
    // Starts with this period; a running timer starts its period again, as setting a timer's
    // interval does.
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
    virtual bool Active() const = 0;
    virtual int Interval() const = 0;
    // Runs once per period while active.
    std::function<void()> OnTimeout;
};

using TimerFactory = std::function<std::unique_ptr<Timer>()>;

// The player's timers: QTimer on the UI thread.
class QtTimer : public Timer {
public:
    QtTimer();
    void Start(int intervalMs) override;
    void Stop() override;
    bool Active() const override;
    int Interval() const override;

    static std::unique_ptr<Timer> Make();

private:
    QTimer timer_;
};

} // namespace ov
