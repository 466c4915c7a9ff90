// A screenshot of the 1080p clip: from asking for the frame to the JPEG file on disk.
//   screenshot CLIP
#include "adapters/gst/GstFrameGrabber.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot CLIP\n");
        return 2;
    }
    const QString clip = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir dir;
    ov::GstFrameGrabber grabber;
    std::vector<double> times;
    QElapsedTimer t;
    for (int run = 0; run < 7; ++run) {
        const QString file = dir.filePath(QStringLiteral("shot-%1.jpg").arg(run));
        t.start();
        const ov::Frame frame = grabber.GrabFrame(clip, 2.5 + run, 0, 0);
        if (frame.IsEmpty() || !grabber.WriteJpeg(frame, file, 90).isEmpty()) return 3;
        times.push_back(t.nsecsElapsed() / 1e6);
        if (!QFileInfo(file).isFile()) return 3;
    }
    std::sort(times.begin(), times.end());
    std::printf("screenshot of %s: %.0f ms median, %.0f ms worst of %zu (goal under 300 ms)\n",
                qPrintable(QFileInfo(clip).fileName()), times[times.size() / 2], times.back(),
                times.size());
    return 0;
}
