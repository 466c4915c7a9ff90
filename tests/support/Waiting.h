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

// Adds a handler for one kind of the graph's events; the handler set before still receives
// every event.
template <class Event, class Handler> void OnGraphEvent(MediaGraph& graph, Handler handler) {
    graph.onEvent = [previous = graph.onEvent, handler](const GraphEvent& event) {
        if (const auto* e = std::get_if<Event>(&event)) handler(*e);
        if (previous) previous(event);
    };
}

// Renders a file and waits for the graph's report: true once prerolled, false when it refused at
// once, reported a failure or nothing in time. The graph's own handler still receives the
// reports; none may come from inside RenderFile.
inline bool Render(MediaGraph& graph, const QString& path, int timeoutMs = 10000) {
    bool inside = true;
    bool prerolled = false;
    bool failed = false;
    const auto saved = graph.onEvent;
    graph.onEvent = [&](const GraphEvent& event) {
        const bool isPreroll = std::holds_alternative<graph_event::Prerolled>(event);
        if (isPreroll || std::holds_alternative<graph_event::RenderFailed>(event)) {
            EXPECT_FALSE(inside) << "reported from inside the render";
            (isPreroll ? prerolled : failed) = true;
        }
        if (saved) saved(event);
    };
    const bool started = graph.RenderFile(path);
    inside = false;
    if (started) WaitUntil([&] { return prerolled || failed; }, timeoutMs);
    graph.onEvent = saved;
    return started && prerolled;
}

} // namespace ov::test
