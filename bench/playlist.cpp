// bench/playlist: the folder walk of a drop and the playlist file.
//
//   playlist [RUNS]
//
// Generates a tree of 20 000 empty files (*.avi, *.mkv, *.txt in turn) in 2 000 folders three
// levels deep, in a temporary folder, then per run (3 by default):
//  - walks it on the calling thread (every video file found): the walk's own time;
//  - walks it through the scanner the drops use, delivering all it finds to the UI thread,
//    while a 1 ms timer notes every turn of the event loop: the time until the last batch is
//    in and the longest gap between two turns (the UI thread's longest block);
//  - drops the tree on a player core (over the test fakes): the time until the drop is done
//    (the list fills up at 513 entries) and the UI thread's longest block meanwhile;
//  - loads and saves a 513-line playlist file through the player's own functions.
// Then the worst of the runs. An idle event loop's longest gap is printed first: on a busy
// machine the UI thread also waits for a core, which no code of the player causes. Goals on this machine: walk under 1 s, UI block under 50 ms,
// load+save under 20 ms.
#include "core/playlist/FileGathering.h"
#include "core/playlist/FolderScan.h"
#include "core/playlist/PlaylistFile.h"
#include "support/Harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTop = 10, kMiddle = 10, kLeaves = 20, kFilesPerFolder = 10;

bool MakeTree(const QString& root) {
    static const char* const kExtensions[] = {"avi", "mkv", "txt"};
    int n = 0;
    for (int a = 0; a < kTop; ++a)
        for (int b = 0; b < kMiddle; ++b)
            for (int c = 0; c < kLeaves; ++c) {
                const QString folder = QString("%1/t%2/m%3/l%4").arg(root).arg(a).arg(b).arg(c);
                if (!QDir().mkpath(folder)) return false;
                for (int i = 0; i < kFilesPerFolder; ++i, ++n) {
                    QFile f(QString("%1/file%2.%3").arg(folder).arg(i).arg(kExtensions[n % 3]));
                    if (!f.open(QIODevice::WriteOnly)) return false;
                }
            }
    return true;
}

// The longest gap between two turns of the event loop while `busy` holds.
struct BlockWatch {
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer timer;
    BlockWatch() {
        clock.start();
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] { Turn(); });
        timer.start();
    }
    void Turn() {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
    void RunWhile(const std::function<bool()>& busy) {
        last = clock.nsecsElapsed();
        while (busy()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            Turn();
        }
    }
    double LongestMs() const { return static_cast<double>(longest) / 1e6; }
};

double Ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTemporaryDir work;
    const QString root = work.filePath("tree");
    QElapsedTimer made;
    made.start();
    if (!MakeTree(root)) {
        std::fprintf(stderr, "playlist: cannot make the tree in %s\n", qPrintable(root));
        return 2;
    }
    std::printf("tree: %d files in %d folders, three levels, made in %.0f ms\n",
                kTop * kMiddle * kLeaves * kFilesPerFolder, kTop * kMiddle * kLeaves, Ms(made));

    // The machine's own noise: the longest gap of an idle event loop over a similar time.
    {
        BlockWatch idle;
        QElapsedTimer t;
        t.start();
        idle.RunWhile([&] { return t.elapsed() < 700; });
        std::printf("idle event loop for 700 ms: longest gap %.1f ms\n", idle.LongestMs());
    }

    double worstWalk = 0, worstScan = 0, worstScanBlock = 0, worstDrop = 0, worstDropBlock = 0,
           worstFile = 0;
    for (int run = 1; run <= runs; ++run) {
        // The walk alone.
        std::atomic<bool> cancel{false};
        int found = 0;
        QElapsedTimer t;
        t.start();
        ov::FindVideoFiles(root, cancel, [&](const QString&) { ++found; });
        const double walk = Ms(t);

        // The scanner: everything found handed to the UI thread in batches.
        int delivered = 0;
        QStringList list;
        {
            ov::FolderScanner scanner([&](const std::vector<ov::GatherItem>& items) {
                for (const ov::GatherItem& item : items) list << item.path;
                delivered += static_cast<int>(items.size());
            });
            BlockWatch watch;
            t.restart();
            scanner.Enqueue(root, true);
            watch.RunWhile([&] { return scanner.Busy(); });
            worstScanBlock = std::max(worstScanBlock, watch.LongestMs());
            const double scan = Ms(t);
            worstScan = std::max(worstScan, scan);
            std::printf("run %d: walk %.0f ms (%d video files); scanner %.0f ms (%d delivered), "
                        "UI block %.1f ms\n",
                        run, walk, found, scan, delivered, watch.LongestMs());
        }
        worstWalk = std::max(worstWalk, walk);

        // A drop on the player: the list fills at 513 entries and the rest is not walked.
        {
            ov::test::Harness h;
            h.window->FormCreate();
            BlockWatch watch;
            t.restart();
            h.window->FilesDropped({root});
            watch.RunWhile([&] { return h.window->folderScanner->Busy(); });
            const double drop = Ms(t);
            worstDrop = std::max(worstDrop, drop);
            worstDropBlock = std::max(worstDropBlock, watch.LongestMs());
            std::printf("run %d: drop on the player %.0f ms (%d entries), UI block %.1f ms\n", run,
                        drop, static_cast<int>(h.window->playlist.Count()), watch.LongestMs());

            // The playlist file: 513 lines read back and written again.
            h.window->config->RmbPlaylist = 1;
            ov::SavePlaylistFile(*h.window);
            h.window->playlist.Clear();
            t.restart();
            ov::LoadPlaylistFile(*h.window);
            const double load = Ms(t);
            ov::SavePlaylistFile(*h.window);
            const double file = Ms(t);
            worstFile = std::max(worstFile, file);
            // The save waits for the disk twice (the file, then its folder): that is most of it.
            std::printf("run %d: playlist file load+save %.1f ms (%d lines; load %.1f ms, save "
                        "%.1f ms)\n",
                        run, file, static_cast<int>(h.window->playlist.Count()), load, file - load);
        }
    }
    std::printf("worst: walk %.0f ms (goal < 1000), scanner %.0f ms, UI block %.1f ms while "
                "scanning and %.1f ms while dropping (goal < 50), drop %.0f ms, playlist file "
                "load+save %.1f ms (goal < 20)\n",
                worstWalk, worstScan, worstScanBlock, worstDropBlock, worstDrop, worstFile);
    return 0;
}
