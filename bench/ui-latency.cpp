// bench/ui-latency: how long the UI thread stays away from its event loop while the player
// loads a movie.
//
//   ui-latency FILE [RUNS]
//
// Builds the player's core and main window over the real adapters (GStreamer, MediaInfoLib,
// Qt), as the program does, starts it, then loads FILE RUNS times (3 by default) the way the
// open dialog does. A 1 ms timer notes every turn of the event loop; the longest gap between
// two turns, from just before the open until the load has finished (the movie shown, playing
// or paused), is the UI thread's longest block while loading. Prints per run that figure, when
// it began, the load's time, the time spent in the open call and in the preroll's handler,
// and the longest block in the second of playing that follows; then the worst of the runs.
// Message boxes are answered at once (logged to stderr) so a missing sound card does not wait
// for a click. Needs a display or QT_QPA_PLATFORM=offscreen; settings go to a temporary
// ORVANE_HOME.
#include "adapters/desktop/LinuxSystemInfo.h"
#include "adapters/gst/GstMediaGraph.h"
#include "adapters/gst/GstVideoWidget.h"
#include "adapters/mediainfo/MediaInfoLibReader.h"
#include "adapters/qt/QtShell.h"
#include "core/app/PlayerCore.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"
#include "ports/Dialogs.h"
#include "ui/MainWindowView.h"
#include "ui/OrvaneApplication.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <X11/Xlib.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers every box at once: the benchmark has nobody to click.
class AnsweringDialogs : public ov::Dialogs {
public:
    ov::MessageAnswer MessageBox(const QString& text, const QString&, ov::MessageButtons) override {
        std::fprintf(stderr, "ui-latency: message box: %s\n", qPrintable(text));
        return ov::MessageAnswer::Ok;
    }
    QStringList OpenFiles(const ov::OpenFilesRequest&) override { return files; }
    QStringList files;
};

// The longest time between two turns of the event loop while armed.
class TurnWatch {
public:
    TurnWatch() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            if (armed_ && now - lastNs_ > longestNs_) {
                longestNs_ = now - lastNs_;
                longestAtNs_ = lastNs_ - armedNs_;
            }
            lastNs_ = now;
        });
        clock_.start();
        timer_.start();
    }
    void Arm() {
        armed_ = true;
        longestNs_ = 0;
        lastNs_ = armedNs_ = clock_.nsecsElapsed();
    }
    // When the longest block began, in ms after arming.
    double LongestAtMs() const { return static_cast<double>(longestAtNs_) / 1e6; }
    double Disarm() {
        armed_ = false;
        return static_cast<double>(longestNs_) / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    bool armed_ = false;
    qint64 lastNs_ = 0;
    qint64 longestNs_ = 0;
    qint64 longestAtNs_ = 0;
    qint64 armedNs_ = 0;
};

// Runs the event loop until done() or the time is up.
template <class Done> bool Spin(Done done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ui-latency FILE [RUNS]\n");
        return 2;
    }
    XInitThreads();
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QTemporaryDir home;
    qputenv("ORVANE_HOME", home.path().toUtf8());
    ov::OrvaneApplication app(argc, argv);
    const QString file = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (!QFileInfo(file).isFile()) {
        std::fprintf(stderr, "ui-latency: no file %s\n", qPrintable(file));
        return 2;
    }

    ov::LinuxSystemInfo system;
    ov::GstMediaGraph graph;
    auto* video = new ov::GstVideoWidget;
    graph.SetVideoWindow(video);
    ov::MediaInfoLibReader mediaInfo;
    AnsweringDialogs dialogs;
    ov::QtShell shell;
    ov::MainWindowView form(video);
    ov::Platform platform{graph, *video, system, dialogs, shell, form, mediaInfo};
    ov::PlayerCore core(platform, {});
    form.SetCore(&core);
    core.FormCreate();
    form.show();
    TurnWatch watch;
    // Let the window settle before measuring.
    Spin([] { return false; }, 1000);

    double worst = 0;
    double worstPlaying = 0;
    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        dialogs.files = {file};
        QElapsedTimer load;
        watch.Arm();
        // From inside the event loop, as a click on the open button would.
        bool started = false;
        qint64 openNs = 0;
        qint64 prerolledNs = 0;
        const auto handler = graph.onEvent;
        graph.onEvent = [&](const ov::GraphEvent& event) {
            QElapsedTimer t;
            t.start();
            handler(event);
            if (std::holds_alternative<ov::graph_event::Prerolled>(event))
                prerolledNs = t.nsecsElapsed();
        };
        QTimer::singleShot(0, [&] {
            load.start();
            QElapsedTimer t;
            t.start();
            ov::ui_OpenMedia1(core);
            openNs = t.nsecsElapsed();
            started = true;
        });
        const bool loaded = Spin([&] { return started && !ov::LoadPending(core); }, 15000) &&
                            core.movie && core.movie->Opened;
        const qint64 loadMs = load.elapsed();
        // One more turn, so a block that ends the load is counted.
        QCoreApplication::processEvents();
        const double longest = watch.Disarm();
        const double loadAt = watch.LongestAtMs();
        worst = std::max(worst, longest);
        // The first second of playing after it, for comparison.
        watch.Arm();
        Spin([] { return false; }, 1000);
        const double playing = watch.Disarm();
        worstPlaying = std::max(worstPlaying, playing);
        if (!loaded) ++failures;
        graph.onEvent = handler;
        std::printf("run %d: ui-longest-block-ms %.1f (at %.0f ms)  load-ms %lld  open-call-ms %.1f"
                    "  prerolled-call-ms %.1f  then-playing-longest-block-ms %.1f%s\n",
                    run + 1, longest, loadAt, static_cast<long long>(loadMs), openNs / 1e6,
                    prerolledNs / 1e6, playing, loaded ? "" : "  (not loaded)");
        std::fflush(stdout);
        ov::CloseMovie(core);
        Spin([] { return false; }, 300);
    }
    std::printf("ui-longest-block-ms %.1f while loading, %.1f in the first second of playing "
                "(worst of %d loads)\n",
                worst, worstPlaying, runs);
    core.FormClose();
    core.FormDestroy();
    form.DetachCore();
    return failures == 0 ? 0 : 1;
}
