#include "adapters/gst/GstMediaGraph.h"
#include "core/system/DebugLog.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <chrono>
#include <cstdlib>
#include <gst/gst.h>
#include <gtest/gtest.h>
#include <thread>

namespace ov {

using test::Render;
using test::WaitUntil;
namespace {

constexpr RefTime kFrame = RefTimePerSecond / 30; // the clips' frame time

RefTime Position(MediaGraph& graph) {
    return graph.Position().value_or(-1);
}

double PlaybinVolume(GstMediaGraph& graph) {
    gdouble volume = -1;
    g_object_get(graph.Pipeline(), "volume", &volume, nullptr);
    return volume;
}

// The balance element in the graph's audio filter; -2 when there is none.
double PlaybinPanorama(GstMediaGraph& graph) {
    GstElement* filter = nullptr;
    g_object_get(graph.Pipeline(), "audio-filter", &filter, nullptr);
    if (!filter) return -2;
    gfloat pan = -2;
    if (GstElement* e = gst_bin_get_by_name(GST_BIN(filter), "ov-balance")) {
        g_object_get(e, "panorama", &pan, nullptr);
        gst_object_unref(e);
    }
    gst_object_unref(filter);
    return pan;
}

// The rate the picture is played at. Asked of the video sink: scaletempo takes the rate
// out of the sound's segment.
double SegmentRate(GstMediaGraph& graph) {
    GstElement* sink = nullptr;
    g_object_get(graph.Pipeline(), "video-sink", &sink, nullptr);
    if (!sink) return 0;
    GstQuery* query = gst_query_new_segment(GST_FORMAT_TIME);
    gdouble rate = 0;
    if (gst_element_query(sink, query))
        gst_query_parse_segment(query, &rate, nullptr, nullptr, nullptr);
    gst_query_unref(query);
    gst_object_unref(sink);
    return rate;
}

// The media time of the frame the video sink holds now (its last one); -1 without one.
RefTime ShownFrameTime(GstMediaGraph& graph) {
    GstElement* sink = nullptr;
    g_object_get(graph.Pipeline(), "video-sink", &sink, nullptr);
    if (!sink) return -1;
    GstSample* sample = nullptr;
    g_object_get(sink, "last-sample", &sample, nullptr);
    gst_object_unref(sink);
    if (!sample) return -1;
    RefTime t = -1;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    const GstSegment* segment = gst_sample_get_segment(sample);
    if (buffer && GST_BUFFER_PTS_IS_VALID(buffer) && segment) {
        const guint64 ns =
            gst_segment_to_stream_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
        if (ns != GST_CLOCK_TIME_NONE) t = static_cast<RefTime>(ns / 100);
    }
    gst_sample_unref(sample);
    return t;
}

bool SeekTo(MediaGraph& graph, RefTime target) { return graph.Seek(target); }

GstState PipelineState(GstMediaGraph& graph) {
    GstState state = GST_STATE_VOID_PENDING;
    gst_element_get_state(graph.Pipeline(), &state, nullptr, 0);
    return state;
}

class GstMediaGraphTest : public ::testing::Test {
protected:
    GstMediaGraphTest() {
        SetLogSink(&log);
        test::OnGraphEvent<graph_event::Completed>(graph, [this](auto) {
            ++completions;
            completedOnUiThread = QThread::currentThread() == qApp->thread();
        });
    }
    ~GstMediaGraphTest() override { SetLogSink(nullptr); }

    // A new empty graph, as the player asks for one.
    void NewGraph() {
        graph.SetActive(false);
        graph.SetMode(GraphMode::gmNormal);
        graph.SetActive(true);
    }

    RecordingLogSink log;
    GstMediaGraph graph;
    int completions = 0;
    bool completedOnUiThread = false;
};

TEST_F(GstMediaGraphTest, PlaysToTheEndOnceAndAgainAfterARewind) {
    REQUIRE_FIXTURE(clip, "clip-2s.mp4");
    NewGraph();
    ASSERT_TRUE(Render(graph, clip));
    EXPECT_NEAR(graph.Duration(), 2000, 50);
    RefTime stop = 0;
    EXPECT_TRUE(graph.StopPosition());
    stop = graph.StopPosition().value_or(0);
    EXPECT_NEAR(stop, 2 * RefTimePerSecond, 50 * RefTimePerMs);

    EXPECT_TRUE(graph.Play());
    QTest::qWait(300);
    const RefTime early = Position(graph);
    QTest::qWait(300);
    const RefTime later = Position(graph);
    EXPECT_GT(early, 0);
    EXPECT_GT(later, early + 100 * RefTimePerMs);

    ASSERT_TRUE(WaitUntil([&] { return completions > 0; }, 8000));
    QTest::qWait(400); // a second end would have arrived by now
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(completedOnUiThread);
    // After the end the media is still there: the player rewinds and plays on.
    EXPECT_TRUE(graph.Position());
    EXPECT_NEAR(graph.Duration(), 2000, 50);

    ASSERT_TRUE(graph.Seek(1500 * RefTimePerMs));
    ASSERT_TRUE(WaitUntil([&] { return completions > 1; }, 5000));
    QTest::qWait(300);
    EXPECT_EQ(completions, 2);
}

struct ContainerCase {
    const char* file;
};

// Each container the player meets most: renders, pauses, seeks and reports its length.
TEST_F(GstMediaGraphTest, PausedSeekLandsOnTheFrameInEveryContainer) {
    const ContainerCase cases[] = {{"clip-2s.mp4"}, {"clip-2s.avi"}, {"clip-2s.mkv"}};
    for (const ContainerCase& c : cases) {
        SCOPED_TRACE(c.file);
        REQUIRE_FIXTURE(clip, c.file);
        NewGraph();
        ASSERT_TRUE(Render(graph, clip));
        EXPECT_NEAR(graph.Duration(), 2000, 60);
        EXPECT_TRUE(graph.Pause());

        ASSERT_TRUE(graph.Seek(RefTimePerSecond));
        // Read straight after the seek, as the player does for its "Seek:" text.
        EXPECT_NEAR(Position(graph), RefTimePerSecond, kFrame);
        RefTime stop = 0;
        stop = graph.StopPosition().value_or(0);
        EXPECT_NEAR(stop, 2 * RefTimePerSecond, 60 * RefTimePerMs) << "NoPositioning keeps the end";
        QTest::qWait(300);
        EXPECT_NEAR(Position(graph), RefTimePerSecond, kFrame) << "paused stays paused";

        EXPECT_TRUE(graph.Play());
        EXPECT_TRUE(
            WaitUntil([&] { return Position(graph) > RefTimePerSecond + 2 * kFrame; }, 3000))
            << "plays on from the seek";
        EXPECT_TRUE(graph.Pause()) << "paused while playing";
        const RefTime pausedAt = Position(graph);
        QTest::qWait(200);
        EXPECT_EQ(Position(graph), pausedAt);
        EXPECT_TRUE(graph.Play());
        QTest::qWait(100);
        EXPECT_TRUE(graph.Stop());
        EXPECT_TRUE(graph.Position()) << "stopped media stays queryable";
        EXPECT_NEAR(graph.Duration(), 2000, 60);
    }
}

TEST_F(GstMediaGraphTest, StopPositionEndsPlaybackThere) {
    REQUIRE_FIXTURE(clip, "clip-2s.mp4");
    NewGraph();
    ASSERT_TRUE(Render(graph, clip));
    ASSERT_TRUE(graph.SetStopPosition(RefTimePerSecond / 2));
    RefTime stop = 0;
    EXPECT_TRUE(graph.StopPosition());
    stop = graph.StopPosition().value_or(0);
    EXPECT_EQ(stop, RefTimePerSecond / 2);
    EXPECT_TRUE(graph.Play());
    ASSERT_TRUE(WaitUntil([&] { return completions > 0; }, 4000));
    EXPECT_NEAR(Position(graph), RefTimePerSecond / 2, 2 * kFrame);
}

TEST_F(GstMediaGraphTest, StoredSettingsAreClampedAndSurviveARerender) {
    REQUIRE_FIXTURE(clip, "clip-2s.mp4");
    ASSERT_FALSE(graph.Active());
    // Without a graph the values are only stored, clamped.
    const struct {
        int set;
        int expected;
    } volumes[] = {{20000, 10000}, {-5, 0}, {2500, 2500}};
    for (const auto& v : volumes) {
        graph.SetVolume(v.set);
        EXPECT_EQ(graph.Volume(), v.expected) << v.set;
    }
    graph.SetBalance(-20000);
    EXPECT_EQ(graph.Balance(), -10000);
    graph.SetBalance(5000);
    graph.SetRate(1.5);
    graph.SetRate(0); // refused: a rate of 0 never plays
    EXPECT_EQ(graph.Rate(), 1.5);

    for (int render = 0; render < 2; ++render) {
        SCOPED_TRACE(render);
        NewGraph();
        ASSERT_TRUE(Render(graph, clip));
        EXPECT_DOUBLE_EQ(PlaybinVolume(graph), 0.25);
        EXPECT_NEAR(PlaybinPanorama(graph), 0.5, 1e-6);
        EXPECT_DOUBLE_EQ(SegmentRate(graph), 1.5);
        EXPECT_EQ(graph.Volume(), 2500);
    }
    // Changes reach a rendered graph at once.
    graph.SetVolume(10000);
    EXPECT_DOUBLE_EQ(PlaybinVolume(graph), 1.0);
    graph.SetRate(1.0);
    // A rate change is a seek, which does not wait for the new picture.
    EXPECT_TRUE(WaitUntil([&] { return SegmentRate(graph) == 1.0; }, 10000));
    graph.SetBalance(0);
    EXPECT_NEAR(PlaybinPanorama(graph), 0.0, 1e-6);
}

struct BrokenCase {
    const char* name;
    QString path;
    const char* reason; // what the user is told; null: any text of GStreamer's own
};

TEST_F(GstMediaGraphTest, BrokenFilesFailQuicklyAndLeaveTheGraphUsable) {
    REQUIRE_FIXTURE(good, "clip-2s.mp4");
    REQUIRE_FIXTURE(empty, "empty.mp4");
    REQUIRE_FIXTURE(truncated, "truncated.mp4");
    QTemporaryDir dir;
    const QString text = dir.filePath("notes.avi");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a movie at all\n");
    }
    const BrokenCase cases[] = {
        {"zero bytes", empty, nullptr},
        {"truncated", truncated, nullptr},
        {"text named like a movie", text, "Could not determine type of stream."},
        {"missing", dir.filePath("gone.mp4"), nullptr},
        {"empty path", QString(), "no file given"}};
    QStringList failures;
    test::OnGraphEvent<graph_event::RenderFailed>(
        graph, [&](const graph_event::RenderFailed& e) { failures << e.message; });
    graph.SetPrerollTimeout(std::chrono::seconds(10));
    NewGraph();
    // Several rounds: a truncated MP4 loses its error to a race inside decodebin in about one
    // render in five, and that render must fail quickly too.
    for (int round = 0; round < 4; ++round)
        for (const BrokenCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", round " << round);
            log.lines.clear();
            QElapsedTimer timer;
            timer.start();
            failures.clear();
            // Said after the render returned (Render checks), in GStreamer's words without its
            // element.
            EXPECT_FALSE(Render(graph, c.path));
            // Failing from the error itself, not from running into the preroll limit.
            EXPECT_LT(timer.elapsed(), 5000);
            EXPECT_FALSE(log.lines.join('\n').contains("not ready within"));
            QCoreApplication::processEvents();
            ASSERT_EQ(failures.size(), 1);
            if (c.reason) {
                EXPECT_EQ(failures[0], c.reason);
            }
            EXPECT_FALSE(failures[0].isEmpty());
            EXPECT_FALSE(failures[0].contains('[')) << failures[0].toStdString();
            EXPECT_EQ(graph.Duration(), 0);
            EXPECT_FALSE(graph.Position());
            EXPECT_FALSE(graph.Play());
            EXPECT_FALSE(graph.Pause());
            EXPECT_FALSE(graph.Stop());
            EXPECT_TRUE(graph.Active());

            ASSERT_TRUE(Render(graph, good));
            EXPECT_NEAR(graph.Duration(), 2000, 50);
        }
    // Errors queued while the broken files failed belong to graphs long gone.
    QTest::qWait(200);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(failures.size(), 1) << "the good file rendered without a report";

    // A report still queued when the next render starts belongs to a graph long gone.
    failures.clear();
    EXPECT_TRUE(graph.RenderFile(text)) << "started";
    ASSERT_TRUE(Render(graph, good));
    QTest::qWait(100);
    EXPECT_TRUE(failures.isEmpty());
    // A DVD that is not there: said the same way.
    EXPECT_FALSE(graph.RenderDvd(dir.filePath("VIDEO_TS/VIDEO_TS.IFO"), 1));
    QTest::qWait(50);
    EXPECT_EQ(failures, QStringList{"no DVD information file"});
}

TEST_F(GstMediaGraphTest, WithoutMediaEverythingFailsGently) {
    REQUIRE_FIXTURE(clip, "clip-2s.mp4");
    EXPECT_FALSE(graph.RenderFile(clip)) << "no graph yet";
    EXPECT_FALSE(graph.Play());
    EXPECT_EQ(graph.Duration(), 0);
    EXPECT_FALSE(graph.Position());
    EXPECT_EQ(graph.QueryDvdControl(), nullptr);
    EXPECT_EQ(graph.QueryDvdInfo(), nullptr);
    EXPECT_FALSE(graph.RenderDvd("/nowhere/VIDEO_TS/VIDEO_TS.IFO", 0));

    NewGraph();
    EXPECT_TRUE(graph.Active());
    EXPECT_FALSE(graph.Play());
    EXPECT_FALSE(graph.Pause());
    EXPECT_FALSE(graph.Stop());
    EXPECT_FALSE(graph.Position());

    ASSERT_TRUE(Render(graph, clip));
    graph.ClearGraph();
    EXPECT_TRUE(graph.Active());
    // A render cleared before its preroll reports nothing.
    int reports = 0;
    test::OnGraphEvent<graph_event::Prerolled>(graph, [&](auto) { ++reports; });
    test::OnGraphEvent<graph_event::RenderFailed>(graph, [&](auto) { ++reports; });
    ASSERT_TRUE(graph.RenderFile(clip));
    graph.ClearGraph();
    QTest::qWait(300);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(graph.Position());
    EXPECT_EQ(graph.Duration(), 0);
    EXPECT_FALSE(graph.Play());

    graph.SetActive(false);
    EXPECT_FALSE(graph.Active());
    EXPECT_FALSE(graph.Position());
}

// An end that happened before the media was replaced must not reach the new movie.
TEST_F(GstMediaGraphTest, EndOfAReplacedMovieIsDropped) {
    REQUIRE_FIXTURE(clip, "clip-2s.mp4");
    const struct {
        const char* name;
        bool clear; // ClearGraph, or render the next movie straight away
    } cases[] = {{"cleared", true}, {"re-rendered", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        completions = 0;
        NewGraph();
        ASSERT_TRUE(Render(graph, clip));
        ASSERT_TRUE(graph.Seek(1900 * RefTimePerMs));
        EXPECT_TRUE(graph.Play());
        // Let the end pass without running the UI loop, so its event stays queued.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        if (c.clear) graph.ClearGraph();
        ASSERT_TRUE(Render(graph, clip));
        QTest::qWait(300);
        EXPECT_EQ(completions, 0);
    }
}

// Matroska written as a stream stores no length: GStreamer guesses at first and learns it while
// playing. Each new length reaches the player, the last one by the end at the latest.
TEST_F(GstMediaGraphTest, LengthLearntLaterIsReported) {
    REQUIRE_FIXTURE(clip, "streamed-2s.mkv");
    std::vector<RefTime> lengths;
    test::OnGraphEvent<graph_event::DurationChanged>(
        graph, [&](const graph_event::DurationChanged& e) { lengths.push_back(e.duration); });
    NewGraph();
    ASSERT_TRUE(Render(graph, clip));
    const std::int32_t guessedMs = graph.Duration();
    ASSERT_LT(guessedMs, 1900) << "the fixture's length is not known at first";
    EXPECT_TRUE(graph.Play());
    ASSERT_TRUE(WaitUntil([&] { return completions > 0; }, 8000));
    ASSERT_FALSE(lengths.empty());
    EXPECT_NEAR(lengths.back(), 2 * RefTimePerSecond, 50 * RefTimePerMs);
    EXPECT_EQ(graph.Duration(), lengths.back() / RefTimePerMs);
    RefTime stop = 0;
    EXPECT_TRUE(graph.StopPosition());
    stop = graph.StopPosition().value_or(0);
    EXPECT_EQ(stop, lengths.back()) << "seeks are clamped to the new length";
    for (std::size_t i = 1; i < lengths.size(); ++i)
        EXPECT_NE(lengths[i], lengths[i - 1]) << "only changes are reported";
    // A known length is not reported again.
    const std::size_t reported = lengths.size();
    QTest::qWait(1200);
    EXPECT_EQ(lengths.size(), reported);
}

// True when the object was finalised; releases the weak reference.
bool Finalised(GWeakRef& ref) {
    GObject* alive = static_cast<GObject*>(g_weak_ref_get(&ref));
    if (alive) g_object_unref(alive);
    g_weak_ref_clear(&ref);
    return alive == nullptr;
}

// Every pipeline is freed with its elements: when a new graph is asked for, and when the graph
// goes while playing. A queued end of a destroyed graph is never delivered.
TEST_F(GstMediaGraphTest, PipelinesAreFreedAndLateEventsDropped) {
    REQUIRE_FIXTURE(clip, "clip-2s.mp4");
    NewGraph();
    ASSERT_TRUE(Render(graph, clip));
    graph.Play();
    QTest::qWait(200);
    GWeakRef replaced;
    g_weak_ref_init(&replaced, graph.Pipeline());
    NewGraph();
    EXPECT_TRUE(Finalised(replaced));

    auto playing = std::make_unique<GstMediaGraph>();
    int ends = 0;
    test::OnGraphEvent<graph_event::Completed>(*playing, [&](auto) { ++ends; });
    playing->SetActive(true);
    ASSERT_TRUE(Render(*playing, clip));
    ASSERT_TRUE(playing->Seek(1900 * RefTimePerMs));
    playing->Play();
    GWeakRef destroyed;
    g_weak_ref_init(&destroyed, playing->Pipeline());
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    playing.reset();
    EXPECT_TRUE(Finalised(destroyed));
    QTest::qWait(100);
    EXPECT_EQ(ends, 0);
}

// Lets the seek in flight and any waiting behind it settle.
bool Settle(GstMediaGraph& graph) {
    return WaitUntil([&] { return !graph.SeekInFlight(); }, 10000);
}

// The small step from a paused picture: 100 ms later exactly, on the frame of that time, even
// where the nearest key frame (every 2 s here) is far away.
TEST_F(GstMediaGraphTest, HundredMillisecondStepFromAPausedPictureLandsExactly) {
    REQUIRE_FIXTURE(clip, "gop-10s.mp4");
    const struct {
        const char* name;
        RefTime seekTo; // where the picture is paused first; -1: played for a while instead
        int steps;      // small steps forward (negative: back)
    } cases[] = {
        {"from a frame just after a key frame", 2 * RefTimePerSecond + kFrame, 1},
        {"across a key frame", 3900 * RefTimePerMs, 2},
        {"from between two frames, after playing", -1, 1},
        {"backwards, away from the key frame before", 5 * RefTimePerSecond, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewGraph();
        ASSERT_TRUE(Render(graph, clip));
        if (c.seekTo >= 0) {
            ASSERT_TRUE(graph.Pause());
            ASSERT_TRUE(SeekTo(graph, c.seekTo));
        } else {
            ASSERT_TRUE(graph.Play());
            ASSERT_TRUE(WaitUntil([&] { return Position(graph) > 2500 * RefTimePerMs; }, 8000));
            ASSERT_TRUE(graph.Pause());
        }
        ASSERT_TRUE(Settle(graph));
        const RefTime start = Position(graph);
        ASSERT_GT(start, 0);
        for (int i = 0; i < std::abs(c.steps); ++i) {
            const RefTime from = Position(graph);
            const RefTime target = from + (c.steps > 0 ? 1 : -1) * 100 * RefTimePerMs;
            ASSERT_TRUE(SeekTo(graph, target));
            // What the player shows straight after the request ("Seek: ..." and the bar).
            EXPECT_EQ(Position(graph), target);
        }
        ASSERT_TRUE(Settle(graph));
        const RefTime target = start + c.steps * 100 * RefTimePerMs;
        EXPECT_EQ(Position(graph), target);
        // The frame on screen is the one whose time span holds the target.
        const RefTime shown = ShownFrameTime(graph);
        EXPECT_LE(shown, target);
        EXPECT_GT(shown + kFrame, target) << "shown " << shown << ", target " << target;
        EXPECT_EQ(PipelineState(graph), GST_STATE_PAUSED) << "stays paused";
        QTest::qWait(150);
        EXPECT_EQ(Position(graph), target) << "and does not move on";
    }
}

// A drag on the seek bar: every request returns at once, only the newest waiting target is
// issued, it wins, and the graph keeps playing or stays paused.
TEST_F(GstMediaGraphTest, BurstOfSeeksKeepsOnlyTheNewestTarget) {
    REQUIRE_FIXTURE(clip, "gop-10s.mp4");
    const struct {
        const char* name;
        bool playing;
    } cases[] = {{"paused", false}, {"playing", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewGraph();
        ASSERT_TRUE(Render(graph, clip));
        if (c.playing)
            ASSERT_TRUE(graph.Play());
        else
            ASSERT_TRUE(graph.Pause());
        const quint64 before = graph.SeeksIssued();
        RefTime last = 0;
        for (int i = 1; i <= 30; ++i) {
            last = i * 237 * RefTimePerMs; // never on a frame boundary, never a key frame
            ASSERT_TRUE(SeekTo(graph, last));
            EXPECT_EQ(Position(graph), last);
        }
        // Without the event loop running nothing settled: the first went out, the newest waits.
        EXPECT_EQ(graph.SeeksIssued() - before, 1u);
        ASSERT_TRUE(Settle(graph));
        EXPECT_EQ(graph.SeeksIssued() - before, 2u) << "then only the newest";
        if (c.playing) {
            EXPECT_TRUE(WaitUntil([&] { return Position(graph) > last + 3 * kFrame; }, 5000))
                << "plays on from the newest target";
        } else {
            EXPECT_EQ(Position(graph), last);
            const RefTime shown = ShownFrameTime(graph);
            EXPECT_LE(shown, last);
            EXPECT_GT(shown + kFrame, last);
            EXPECT_EQ(PipelineState(graph), GST_STATE_PAUSED);
        }
    }
}

// A seek waiting behind one in flight belongs to the media it was asked for.
TEST_F(GstMediaGraphTest, WaitingSeekDiesWithItsMedia) {
    REQUIRE_FIXTURE(clip, "gop-10s.mp4");
    NewGraph();
    ASSERT_TRUE(Render(graph, clip));
    ASSERT_TRUE(graph.Pause());
    ASSERT_TRUE(SeekTo(graph, 3 * RefTimePerSecond));
    ASSERT_TRUE(SeekTo(graph, 7 * RefTimePerSecond)); // waits behind the first
    ASSERT_TRUE(Render(graph, clip));
    EXPECT_FALSE(graph.SeekInFlight());
    EXPECT_EQ(Position(graph), 0);
    QTest::qWait(300); // the old preroll's notice arrives and is dropped
    EXPECT_EQ(Position(graph), 0);
    EXPECT_FALSE(graph.SeekInFlight());
}

} // namespace
} // namespace ov
