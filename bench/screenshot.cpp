// A screenshot of the 1080p clip: from asking for the frame to the JPEG file on disk, and the
// longest time the UI thread could not run its events meanwhile.
//   screenshot CLIP
// "inline" does the grab on the calling thread, as a UI-thread grab would; "worker" asks the
// grabber as the player does, with a 1 ms timer on the UI thread measuring its gaps.
#include "adapters/gst/GstFrameGrabber.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures {
    std::vector<double> total;   // ms from the request to the file on disk
    std::vector<double> blocked; // ms of the UI thread's longest gap in a run
};

void Print(const char* how, Figures& f) {
    std::sort(f.total.begin(), f.total.end());
    std::sort(f.blocked.begin(), f.blocked.end());
    std::printf("  %-7s to the file: %.0f ms median, %.0f ms worst; UI thread blocked: %.1f ms "
                "median, %.1f ms worst (of %zu)\n",
                how, f.total[f.total.size() / 2], f.total.back(), f.blocked[f.blocked.size() / 2],
                f.blocked.back(), f.total.size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot CLIP\n");
        return 2;
    }
    const QString clip = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir dir;
    ov::GstFrameGrabber grabber;
    constexpr int kRuns = 7;

    Figures inlineRuns;
    for (int run = 0; run < kRuns; ++run) {
        const ov::FrameRequest request{clip, 2.5 + run, 0, 0,
                                       dir.filePath(QStringLiteral("inline-%1.jpg").arg(run))};
        QElapsedTimer t;
        t.start();
        const ov::FrameResult result = ov::GstFrameGrabber::Run(request);
        const double ms = t.nsecsElapsed() / 1e6;
        if (result.frame.IsEmpty() || !result.writeError.isEmpty()) return 3;
        inlineRuns.total.push_back(ms);
        inlineRuns.blocked.push_back(ms);
    }

    Figures workerRuns;
    for (int run = 0; run < kRuns; ++run) {
        const QString file = dir.filePath(QStringLiteral("worker-%1.jpg").arg(run));
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(1);
        QElapsedTimer sinceTick;
        double longest = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        bool ok = false;
        QElapsedTimer t;
        t.start();
        sinceTick.start();
        tick.start();
        grabber.Grab({clip, 2.5 + run, 0, 0, file}, [&](const ov::FrameResult& result) {
            ok = !result.frame.IsEmpty() && result.writeError.isEmpty();
            workerRuns.total.push_back(t.nsecsElapsed() / 1e6);
            loop.quit();
        });
        loop.exec();
        // The gap up to the result's delivery counts too.
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        if (!ok || !QFileInfo(file).isFile()) return 3;
        workerRuns.blocked.push_back(longest);
    }

    std::printf("screenshot of %s (goal under 300 ms to the file; the UI thread never waits):\n",
                qPrintable(QFileInfo(clip).fileName()));
    Print("inline", inlineRuns);
    Print("worker", workerRuns);
    return 0;
}
