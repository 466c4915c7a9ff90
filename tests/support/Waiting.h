#pragma once
// Waiting on real libraries in tests: the event loop keeps running until the condition holds.
#include "ports/MediaGraph.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace ov::test {

template <class Predicate> bool WaitUntil(Predicate done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QTest::qWait(10);
    }
    return true;
}

// Renders a file and waits for the graph's report: true once prerolled, false when it refused at
// once, reported a failure or nothing in time. The graph's own handlers still receive the
// reports; none may come from inside RenderFile.
inline bool Render(MediaGraph& graph, const QString& path, int timeoutMs = 10000) {
    bool inside = true;
    bool prerolled = false;
    bool failed = false;
    const MediaGraphEvents saved = graph.events;
    graph.events.OnPrerolled = [&] {
        EXPECT_FALSE(inside) << "reported from inside the render";
        prerolled = true;
        if (saved.OnPrerolled) saved.OnPrerolled();
    };
    graph.events.OnRenderFailed = [&](const QString& message) {
        EXPECT_FALSE(inside) << "reported from inside the render";
        failed = true;
        if (saved.OnRenderFailed) saved.OnRenderFailed(message);
    };
    const bool started = graph.RenderFile(path);
    inside = false;
    if (started) WaitUntil([&] { return prerolled || failed; }, timeoutMs);
    graph.events.OnPrerolled = saved.OnPrerolled;
    graph.events.OnRenderFailed = saved.OnRenderFailed;
    return started && prerolled;
}

} // namespace ov::test
