#pragma once
#include "ports/InstanceGuard.h"

#include <QStringList>

namespace ov::test {

// Answers BringRunningToFront as scripted and remembers what it was asked.
class FakeInstanceGuard : public InstanceGuard {
public:
    void RaisePriority() override { calls << QStringLiteral("RaisePriority"); }
    bool BringRunningToFront(const QString& windowClass, const QString& caption,
                             const QString& file) override {
        calls << QStringLiteral("BringRunningToFront(%1,%2,%3)").arg(windowClass, caption, file);
        return anotherIsRunning;
    }
    // Plays a later start asking this one to come to the front, with its file or none.
    void Activate(const QString& file = {}) {
        if (OnActivateRequest) OnActivateRequest(file);
    }

    bool anotherIsRunning = false;
    QStringList calls;
};

} // namespace ov::test
