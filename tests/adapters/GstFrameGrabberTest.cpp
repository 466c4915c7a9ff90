/*
 * Checks GstFrameGrabber's frames and JPEG output against independent references: a plain appsink
 * decode of the same file, and the picture a GstVideoWidget actually painted. DecodedFramesAt
 * decodes from the start, and for each requested time keeps the last frame starting at or before
 * it. FrameOf puts a widget grab into the same four-byte layout, and Difference compares two such
 * frames while ignoring the fourth byte. Further tests cover results dropped after the grabber is
 * destroyed, display-size output, files with no video, JPEG writing, failed atomic writes, and the
 * clipboard image round trip.
 */
#include "adapters/gst/GstFrameGrabber.h"
#include "adapters/gst/GstMediaGraph.h"
#include "adapters/gst/GstVideoWidget.h"
#include "adapters/qt/QtClipboard.h"
#include "core/system/AtomicFile.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace ov {

namespace {

// The frames shown at each of the times (in order) when the file is decoded from its start: the
// last one that begins at or before each time.
std::vector<Frame> DecodedFramesAt(const QString& path, std::vector<double> seconds) {
    // sync=false lets the appsink take frames as fast as they decode instead of at playback speed.
    // BGRx makes every pixel four bytes, matching Frame's layout.
    const QByteArray description = "filesrc location=\"" + QFile::encodeName(path) +
                                   "\" ! decodebin ! videoconvert ! "
                                   "video/x-raw,format=BGRx ! appsink name=s sync=false";
    GstElement* pipeline = gst_parse_launch(description.constData(), nullptr);
    if (!pipeline) return {};
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "s");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    std::vector<Frame> frames;
    Frame frame;
    while (frames.size() < seconds.size()) {
        GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink));
        // The times must be ascending, because each pulled frame answers the pending times in
        // order. Example: frames at 0.0, 0.5 and 1.0 with times {0.6}: 0.0 is held, 0.5 ≤ 0.6
        // replaces it, and 1.0 > 0.6 pushes 0.5. A null sample gives a null buffer, which counts
        // as later than every time, so all remaining times get the last frame. A time before the
        // first frame gets an empty Frame.
        GstBuffer* buffer = sample ? gst_sample_get_buffer(sample) : nullptr;
        // Every time this frame starts after is answered by the frame before it.
        while (frames.size() < seconds.size() &&
               (!buffer || GST_BUFFER_PTS(buffer) >
                               static_cast<GstClockTime>(seconds[frames.size()] * GST_SECOND)))
            frames.push_back(frame);
        // The loop breaks only after the remaining times have been filled.
        if (!sample) break;
        GstVideoInfo info;
        gst_video_info_from_caps(&info, gst_sample_get_caps(sample));
        GstMapInfo map;
        gst_buffer_map(buffer, &map, GST_MAP_READ);
        frame.width = GST_VIDEO_INFO_WIDTH(&info);
        frame.height = GST_VIDEO_INFO_HEIGHT(&info);
        // Frames are stored packed at width*4. Each row is copied from the mapped buffer at
        // GStreamer's own plane stride, which drops any row padding.
        frame.stride = frame.width * 4;
        frame.pixels.clear();
        for (int y = 0; y < frame.height; ++y)
            frame.pixels.append(reinterpret_cast<const char*>(map.data) +
                                    y * GST_VIDEO_INFO_PLANE_STRIDE(&info, 0),
                                frame.stride);
        gst_buffer_unmap(buffer, &map);
        gst_sample_unref(sample);
    }
    gst_object_unref(sink);
    // The pipeline is set to NULL before its last reference is dropped.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return frames;
}

// Mean absolute difference of the colour bytes; 255 when the sizes differ.
double Difference(const Frame& a, const Frame& b) {
    // 255 is the largest possible byte difference, so frames of different sizes always fail a "<
    // 1.0" check and pass a "> 1.0" one.
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
        return 255;
    double sum = 0;
    for (qsizetype i = 0; i < a.pixels.size(); ++i)
        if (i % 4 != 3)
            sum += std::abs(static_cast<unsigned char>(a.pixels[i]) -
                            static_cast<unsigned char>(b.pixels[i]));
    // Every fourth byte (index 3 mod 4) is skipped, so the divisor counts three of every four
    // bytes. Example: 2 pixels are 8 bytes, 6 of them are summed, and the sum is divided by 6.
    return sum / (a.pixels.size() * 3.0 / 4.0);
}

// The widget's painted picture as a frame.
Frame FrameOf(const QImage& painted) {
    // RGB32 stores each pixel as 0xffRRGGBB, which on a little-endian machine is the bytes B, G,
    // R, ff — the BGRx layout that Difference expects, whose fourth byte it ignores.
    const QImage image = painted.convertToFormat(QImage::Format_RGB32);
    Frame frame{image.width(), image.height(), image.width() * 4, {}};
    for (int y = 0; y < image.height(); ++y)
        frame.pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), frame.stride);
    return frame;
}

} // namespace

// Paused while playing, GStreamer shows the frame after the position it reports: the picture on
// screen is the one taken, through the port as the player asks for it.
TEST(GstFrameGrabber, TakesThePictureShownAfterAPause) {
    REQUIRE_FIXTURE(demo, "demo.mp4");
    GstMediaGraph graph;
    // The picture's own size, so the widget paints its frames unscaled.
    auto widget = std::make_unique<GstVideoWidget>();
    widget->resize(1280, 720);
    widget->show();
    graph.SetVideoWindow(widget.get());
    graph.SetActive(true);
    ASSERT_TRUE(test::Render(graph, demo));
    // The seek is in RefTime units. The wait compares the widget's frame time in nanoseconds, so
    // playback must pass 7.3 s before the pause.
    ASSERT_TRUE(graph.Seek(7 * RefTimePerSecond));
    ASSERT_TRUE(graph.Play());
    ASSERT_TRUE(test::WaitUntil([&] { return widget->FrameTimeNs() > 7300000000; }, 15000));
    ASSERT_TRUE(graph.Pause());
    // Settled: the same picture for a while.
    std::optional<RefTime> shown;
    // Each pass takes at least 300 ms. It counts as settled when the shown frame time is present,
    // unchanged across the wait, and the frame has the full 1280x720 size.
    ASSERT_TRUE(test::WaitUntil(
        [&] {
            const std::optional<RefTime> before = widget->ShownFrameTime();
            QTest::qWait(300);
            shown = widget->ShownFrameTime();
            return shown && shown == before && widget->FrameSize() == QSize(1280, 720);
        },
        15000));
    // The screen is grabbed only after the picture has settled, so it holds the paused frame.
    const Frame screen = FrameOf(widget->grab().toImage());

    GstFrameGrabber grabber;
    std::optional<FrameResult> result;
    grabber.Grab({demo, static_cast<double>(*shown) / RefTimePerSecond},
                 [&](const FrameResult& r) { result = r; });
    // Grab delivers nothing synchronously, so right after the call the optional is still empty.
    EXPECT_FALSE(result) << "the result comes later, on this thread";
    ASSERT_TRUE(test::WaitUntil([&] { return result.has_value(); }, 15000));
    // The mean must differ by less than 1 out of 255 per colour byte.
    EXPECT_LT(Difference(result->frame, screen), 1.0) << "shown at " << *shown;

    // Where the graph's position lies in the frame before, that frame is not the one on screen.
    const std::optional<RefTime> position = graph.Position();
    ASSERT_TRUE(position);
    const Frame atPosition =
        GstFrameGrabber::GrabFrame(demo, static_cast<double>(*position) / RefTimePerSecond, 0, 0);
    // The mismatch is only asserted when the position is more than one RefTime unit before the
    // shown frame; closer than that, both may fall on the same frame.
    if (*position < *shown - 1) {
        EXPECT_GT(Difference(atPosition, screen), 1.0) << "position " << *position;
    }
    std::printf("paused at position %lld, the picture shown at %lld\n",
                static_cast<long long>(*position), static_cast<long long>(*shown));
}

// Two Grab calls are still pending when the grabber leaves scope. After 100 ms of event
// processing, neither callback may have run.
TEST(GstFrameGrabber, DropsResultsOnceGone) {
    REQUIRE_FIXTURE(clip, "clip-2s.mp4");
    bool delivered = false;
    {
        GstFrameGrabber grabber;
        grabber.Grab({clip, 1.0}, [&](const FrameResult&) { delivered = true; });
        grabber.Grab({clip, 1.5}, [&](const FrameResult&) { delivered = true; });
    }
    QTest::qWait(100);
    EXPECT_FALSE(delivered);
}

TEST(GstFrameGrabber, GrabsTheFrameAtThePosition) {
    REQUIRE_FIXTURE(demo, "demo.mp4");
    GstFrameGrabber grabber;
    // Between two frames and off the key frames (one a second), so only an accurate seek
    // finds it; the picture moves and shows the time, so each frame differs from the next.
    const Frame grabbed = grabber.GrabFrame(demo, 7.41, 0, 0);
    ASSERT_EQ(grabbed.width, 1280);
    ASSERT_EQ(grabbed.height, 720);
    // decoded[0] is the key frame at 7 s and decoded[1] is the frame shown at 7.41 s, the
    // reference for the grab.
    const std::vector<Frame> decoded = DecodedFramesAt(demo, {7.0, 7.41});
    ASSERT_EQ(decoded.size(), 2u);
    ASSERT_FALSE(decoded[1].IsEmpty());
    EXPECT_LT(Difference(grabbed, decoded[1]), 1.0);
    // Differing from the key frame shows that the seek landed between key frames rather than
    // snapping back to one.
    EXPECT_GT(Difference(grabbed, decoded[0]), 1.0) << "the key frame before it differs";
}

TEST(GstFrameGrabber, ThePictureAtItsDisplaySize) {
    REQUIRE_FIXTURE(anamorphic, "anamorphic-1s.mp4");
    GstFrameGrabber grabber;
    const Frame frame = grabber.GrabFrame(anamorphic, 0.5, 0, 0);
    // 427 is 240 × 16 / 9 = 426.67, rounded: the frame comes out at its display size.
    EXPECT_EQ(frame.width, 427);
    EXPECT_EQ(frame.height, 240);
}

TEST(GstFrameGrabber, NothingFromAFileThatIsNoVideo) {
    REQUIRE_FIXTURE(empty, "empty.mp4");
    GstFrameGrabber grabber;
    // An existing file with no video and a missing path both give an empty Frame rather than an
    // error.
    EXPECT_TRUE(grabber.GrabFrame(empty, 1, 0, 0).IsEmpty());
    EXPECT_TRUE(grabber.GrabFrame(empty + ".missing", 1, 0, 0).IsEmpty());
}

TEST(GstFrameGrabber, WritesARealJpegFile) {
    REQUIRE_FIXTURE(clip, "clip-2s.mp4");
    GstFrameGrabber grabber;
    const Frame frame = grabber.GrabFrame(clip, 1.0, 0, 0);
    ASSERT_FALSE(frame.IsEmpty());
    QTemporaryDir dir;
    const QString file = dir.filePath("shot.jpg");
    // WriteJpeg returns an empty string on success and an error message otherwise, as the
    // missing-directory call shows.
    EXPECT_EQ(grabber.WriteJpeg(frame, file, 90), "");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(3) == QByteArray("\xFF\xD8\xFF", 3)) << "the JPEG marker";
    QImage image;
    ASSERT_TRUE(image.load(file, "JPEG"));
    EXPECT_EQ(image.size(), QSize(320, 240));
    // The first colour bar of the test pattern, as JPEG keeps it.
    const QRgb pixel = image.pixel(10, 10);
    // The source pixel at (10, 10) sits at row 10 × stride and column 10 × 4. In BGRx, bytes 2, 1
    // and 0 are red, green and blue. The tolerance of 12 allows for JPEG loss.
    const auto* bgrx = reinterpret_cast<const unsigned char*>(frame.pixels.constData()) +
                       10 * frame.stride + 10 * 4;
    EXPECT_NEAR(qRed(pixel), bgrx[2], 12);
    EXPECT_NEAR(qGreen(pixel), bgrx[1], 12);
    EXPECT_NEAR(qBlue(pixel), bgrx[0], 12);

    EXPECT_NE(grabber.WriteJpeg(frame, dir.filePath("missing/shot.jpg"), 90), "");
}

TEST(GstFrameGrabber, AStarvedWriteSaysWhyAndKeepsTheOldPicture) {
    REQUIRE_FIXTURE(clip, "clip-2s.mp4");
    GstFrameGrabber grabber;
    const Frame frame = grabber.GrabFrame(clip, 1.0, 0, 0);
    ASSERT_FALSE(frame.IsEmpty());
    struct Case {
        AtomicFileFault fault;
        int error;
    } cases[] = {{AtomicFileFault::ReadOnly, EACCES}, {AtomicFileFault::DiskFull, ENOSPC}};
    for (const Case& k : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath("shot.jpg");
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old picture");
        old.close();
        // The fault is reset straight after the write, before any assertion can return early, so
        // later cases and tests write normally.
        SetAtomicFileFaultForTesting(k.fault);
        const QString error = grabber.WriteJpeg(frame, file, 90);
        SetAtomicFileFaultForTesting(AtomicFileFault::None);
        EXPECT_EQ(error, "Cannot write " + file + ": " + QString::fromLocal8Bit(std::strerror(k.error)));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        // The old content survives, and the only file left in the directory, hidden ones included,
        // is the original.
        EXPECT_EQ(old.readAll(), "old picture");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"shot.jpg"});
    }
}

// Sets a 2x1 frame with an 8-byte stride and reads it back from the system clipboard. The
// comparisons mask off the top byte, so only the colour is checked.
TEST(QtClipboard, TheImageRoundTrips) {
    const QByteArray pixels("\x10\x20\x30\x00\x40\x50\x60\x00", 8);
    QtClipboard clipboard;
    clipboard.SetImage(Frame{2, 1, 8, pixels});
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_EQ(image.size(), QSize(2, 1));
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0x302010u);
    EXPECT_EQ(image.pixel(1, 0) & 0xFFFFFF, 0x605040u);
}

} // namespace ov
