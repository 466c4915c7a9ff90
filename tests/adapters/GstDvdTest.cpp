/*
 * Drives a GStreamer DVD graph through a generated disc and checks its navigation ports against
 * what the graph reports. Disc builds an active graph in DVD mode and records title, chapter,
 * preroll and failure events into its fields. Open waits for preroll before playing, and InMenu
 * polls until the menu button is reported under the pointer. The tests then act through DvdControl
 * and wait on those recorded fields, or on ShownColour, which reads the hue from the sink's last
 * sample. A graph rendering a plain file offers neither port.
 */
#include "adapters/gst/GstDvdNavigator.h"
#include "adapters/gst/GstMediaGraph.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"

#include <chrono>
#include <gst/gst.h>
#include <gst/video/video.h>
#include <gtest/gtest.h>

namespace ov {

using test::OnGraphEvent;
using test::WaitUntil;

namespace {

// The generated disc: a menu whose first button (on the left) starts chapter 1, and one title
// of two chapters, blue and then green.
constexpr VideoPoint kFirstButton{200, 420};
// A point away from every button, used to check that ButtonAtPosition reports nothing there.
constexpr VideoPoint kNoButton{360, 100};

// The hue of the frame the sink shows now, from the middle of its chroma planes.
enum class Colour { Unknown, Blue, Green, Other };
// Returns Unknown when there is no sink, no sample yet, or a frame that is not I420 or cannot be
// mapped. The sink and sample references taken here are released on every path that acquired them.
Colour ShownColour(GstMediaGraph& graph) {
    GstElement* sink = nullptr;
    g_object_get(graph.Pipeline(), "video-sink", &sink, nullptr);
    if (!sink) return Colour::Unknown;
    GstSample* sample = nullptr;
    g_object_get(sink, "last-sample", &sample, nullptr);
    gst_object_unref(sink);
    if (!sample) return Colour::Unknown;
    Colour colour = Colour::Unknown;
    GstVideoInfo info;
    GstVideoFrame frame;
    if (gst_video_info_from_caps(&info, gst_sample_get_caps(sample)) &&
        GST_VIDEO_INFO_FORMAT(&info) == GST_VIDEO_FORMAT_I420 &&
        gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) {
        // Reads one byte of the given chroma plane at half its width and a quarter of its height.
        // The offset uses the plane stride rather than its width, because rows may be padded.
        const auto at = [&frame](int plane) {
            const int x = GST_VIDEO_FRAME_COMP_WIDTH(&frame, plane) / 2;
            const int y = GST_VIDEO_FRAME_COMP_HEIGHT(&frame, plane) / 4; // above the text
            return static_cast<const guint8*>(GST_VIDEO_FRAME_PLANE_DATA(
                &frame, plane))[y * GST_VIDEO_FRAME_PLANE_STRIDE(&frame, plane) + x];
        };
        const int u = at(1), v = at(2);
        // High U with low V counts as blue, and both low counts as green. For example, u=200,
        // v=120 gives Blue; u=80, v=90 gives Green; u=128, v=128 gives Other.
        colour = u > 160 && v < 140 ? Colour::Blue : u < 100 && v < 100 ? Colour::Green : Colour::Other;
        gst_video_frame_unmap(&frame);
    }
    gst_sample_unref(sample);
    return colour;
}

// A DVD graph playing the generated disc from its menu.
struct Disc {
    // The event handlers capture this, so a Disc must stay at its address for as long as its graph
    // can raise events.
    Disc() {
        // A disc takes longer than a file to start, the more so on a busy machine.
        graph.SetPrerollTimeout(std::chrono::seconds(30));
        graph.SetMode(GraphMode::gmDVD);
        graph.SetActive(true);
        OnGraphEvent<graph_event::DvdTitleChange>(
            graph, [this](const graph_event::DvdTitleChange& e) { title = e.title; });
        OnGraphEvent<graph_event::DvdChapterStart>(
            graph, [this](const graph_event::DvdChapterStart& e) { chapter = e.chapter; });
        OnGraphEvent<graph_event::Prerolled>(graph, [this](auto&) { prerolled = true; });
        OnGraphEvent<graph_event::RenderFailed>(
            graph, [this](const graph_event::RenderFailed& e) { failure = e.message; });
    }
    // Returns false if neither preroll nor a failure arrives within 20 s, or if a failure came
    // first. Otherwise it returns what Play returns.
    bool Open(const QString& ifo) {
        graph.RenderDvd(ifo, 1);
        if (!WaitUntil([this] { return prerolled || !failure.isEmpty(); }, 20000)) return false;
        return prerolled && graph.Play();
    }
    // Waits until the pointer over the first button is reported as over a button.
    bool InMenu() {
        // Each poll moves the pointer onto the first button again and gives the navigator 50 ms
        // before asking. The DvdInfo port is checked for null before use. The wait gives up after
        // 10 s.
        return WaitUntil(
            [this] {
                DvdControl* dvd = graph.QueryDvdControl();
                if (dvd) dvd->MouseSelect(kFirstButton);
                QTest::qWait(50);
                return graph.QueryDvdInfo() &&
                       graph.QueryDvdInfo()->ButtonAtPosition(kFirstButton).has_value();
            },
            10000);
    }

    GstMediaGraph graph;
    bool prerolled = false;
    QString failure;
    int title = 0;
    int chapter = 0;
};

} // namespace

// Selecting a point off the buttons must report no button. Selecting and activating the first
// button must then reach title 1, chapter 1, with a blue picture.
TEST(GstDvd, MenuButtonStartsTheTitle) {
    REQUIRE_FIXTURE(ifo, "dvd/VIDEO_TS/VIDEO_TS.IFO");
    Disc d;
    ASSERT_TRUE(d.Open(ifo)) << d.failure.toStdString();
    ASSERT_TRUE(d.InMenu()) << "the menu's button is under the pointer";
    DvdControl* dvd = d.graph.QueryDvdControl();
    dvd->MouseSelect(kNoButton);
    // Navigation is asynchronous, so every check polls with a timeout instead of asserting at
    // once.
    EXPECT_TRUE(WaitUntil([&] { return !d.graph.QueryDvdInfo()->ButtonAtPosition(kNoButton); },
                          5000))
        << "no button away from them";
    dvd->MouseSelect(kFirstButton);
    EXPECT_TRUE(dvd->ButtonActivate());
    EXPECT_TRUE(WaitUntil([&] { return d.title == 1 && d.chapter == 1; }, 10000))
        << "title " << d.title << " chapter " << d.chapter;
    EXPECT_TRUE(WaitUntil([&] { return ShownColour(d.graph) == Colour::Blue; }, 5000))
        << "chapter 1 is blue";
}

// ActivateAtPosition selects and activates in one call. The test then steps to chapter 2 (green)
// and back, and returns to the root menu.
TEST(GstDvd, NextChapterMovesToChapterTwo) {
    REQUIRE_FIXTURE(ifo, "dvd/VIDEO_TS/VIDEO_TS.IFO");
    Disc d;
    ASSERT_TRUE(d.Open(ifo)) << d.failure.toStdString();
    ASSERT_TRUE(d.InMenu());
    DvdControl* dvd = d.graph.QueryDvdControl();
    dvd->ActivateAtPosition(kFirstButton);
    ASSERT_TRUE(WaitUntil([&] { return d.chapter == 1; }, 10000)) << "a click starts it too";
    EXPECT_TRUE(dvd->PlayNextChapter());
    EXPECT_TRUE(WaitUntil([&] { return d.chapter == 2; }, 10000)) << "chapter " << d.chapter;
    EXPECT_TRUE(WaitUntil([&] { return ShownColour(d.graph) == Colour::Green; }, 5000))
        << "chapter 2 is green";
    EXPECT_TRUE(dvd->PlayPrevChapter());
    EXPECT_TRUE(WaitUntil([&] { return d.chapter == 1; }, 10000)) << "chapter " << d.chapter;
    EXPECT_TRUE(dvd->ShowMenu(DvdMenuId::Root));
    EXPECT_TRUE(d.InMenu()) << "back in the menu";
}

// A graph left in its default mode and rendering a file gives null for both DVD ports.
TEST(GstDvd, NoNavigatorForAFile) {
    REQUIRE_FIXTURE(clip, "clip-2s.mp4");
    GstMediaGraph graph;
    graph.SetActive(true);
    ASSERT_TRUE(test::Render(graph, clip));
    EXPECT_EQ(graph.QueryDvdControl(), nullptr);
    EXPECT_EQ(graph.QueryDvdInfo(), nullptr);
}

} // namespace ov
