/*
 * Tests seeking in a harness player with a 90-second movie: the seek, jump and frame-step actions,
 * rewinding, the seek bar's mouse handling, and MediaPosition's clamping to the graph's stop
 * position. SeekingHarness loads the movie, then sets the fake graph's current position and clears
 * its recorded calls, so each test counts only the calls it makes itself. Positions are RefTime
 * values with kSecond per second, and most checks read the fake graph's current position and the
 * overlay text.
 */
#include "core/playback/Seeking.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"
#include "support/Harness.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;

namespace {

constexpr RefTime kSecond = RefTimePerSecond;

// A started window with a 90-second movie loaded at a given position.
struct SeekingHarness : test::Harness {
    // playing is stored in ovBeginPlaying before the movie is loaded, so loading starts it or not.
    explicit SeekingHarness(RefTime position = 0, bool playing = true) {
        window->FormCreate();
        window->config->ovBeginPlaying = playing;
        const QString path = dir.filePath("m.avi");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Together with a stop position of 90 kSecond, this makes a 90-second movie.
        graph.duration = 90000;
        graph.seeking.stopPosition = 90 * kSecond;
        InitializeMovie(*window, path);
        // Set after InitializeMovie so loading cannot move it.
        graph.seeking.currentPosition = position;
        graph.ClearCalls();
    }
    RefTime Position() const { return graph.seeking.currentPosition; }
    QTemporaryDir dir;
};

} // namespace

TEST(Seeking, StepsJumpsAndSeeksStayInsideTheMovie) {
    // By the data: a seek moves 5 s, a jump 30 s, and a frame step 1000000 RefTime units, and
    // every result is kept between 0 and 90 s; only seeks show "Seek:" text.
    struct Case {
        const char* name;
        void (*op)(PlayerCore&);
        RefTime from, to;
        const char* text; // on-screen text afterwards, "" when none
    } cases[] = {
        {"seek back past 0", skng_SeekBack, 2 * kSecond, 0, "Seek: 0:00:00"},
        {"seek forward", skng_SeekFwd, 10 * kSecond, 15 * kSecond, "Seek: 0:00:15"},
        {"jump past the end", skng_StepFwd, 80 * kSecond, 90 * kSecond, ""},
        {"jump back", skng_StepBack, 45 * kSecond, 15 * kSecond, ""},
        {"frame forward", skng_FrameFwd, 1 * kSecond, 1 * kSecond + 1000000, ""},
        {"frame back", skng_FrameBack, 1 * kSecond, 1 * kSecond - 1000000, ""},
    };
    for (const Case& c : cases) {
        SeekingHarness s(c.from);
        // Hidden first, so text left over from loading cannot satisfy the check.
        s.window->overlay.Hide();
        c.op(*s.window);
        EXPECT_EQ(s.Position(), c.to) << c.name;
        if (*c.text) EXPECT_EQ(s.window->overlay.Panel().text, c.text) << c.name;
        else EXPECT_EQ(s.window->overlay.Panel().text, "") << c.name;
    }
}

TEST(Seeking, FrameStepPausesFirstOnlyWhilePlaying) {
    SeekingHarness s(5 * kSecond);
    // The movie is playing, so the first frame step pauses it; the second finds it paused and does
    // not call Pause again.
    skng_FrameFwd(*s.window);
    EXPECT_FALSE(s.window->movie->Playing);
    EXPECT_EQ(s.graph.CountCalls("Pause"), 1);
    skng_FrameFwd(*s.window);
    EXPECT_EQ(s.graph.CountCalls("Pause"), 1);
    // Two frame steps of 1000000 each.
    EXPECT_EQ(s.Position(), 5 * kSecond + 2000000);
    // Jumps never pause.
    SeekingHarness j(5 * kSecond);
    skng_StepFwd(*j.window);
    EXPECT_TRUE(j.window->movie->Playing);
}

TEST(Seeking, NothingWithoutAMovieOrALength) {
    test::Harness h;
    h.window->FormCreate();
    // With no movie loaded, neither these actions nor a click on the bar may seek.
    for (auto op : {skng_FrameFwd, skng_StepFwd, skng_SeekBack, skng_SetVideoToBegin}) op(*h.window);
    ProgressSeekMouseDown(*h.window, 10, 100);
    EXPECT_EQ(h.graph.CountCalls("Seek("), 0);

    SeekingHarness zero;
    // A zero length blocks seeking just as a missing movie does.
    zero.window->movie->DurationMs = 0;
    skng_SeekFwd(*zero.window);
    EXPECT_EQ(zero.graph.CountCalls("Seek("), 0);
}

TEST(Seeking, RewindPausesOnlyWhenItShould) {
    // Only rewinding on finish, with neither playlist restart nor begin-playing set, should pause.
    struct Case {
        bool rewindOnFinish, restart, beginPlaying, pauses;
    } cases[] = {
        {true, false, false, true},
        {true, true, false, false},
        {true, false, true, false},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        SeekingHarness s(30 * kSecond);
        // Forced to playing so that a pause shows up as false.
        s.window->movie->Playing = true;
        s.window->config->mscRewindPBOnFinish = c.rewindOnFinish;
        s.window->ui->PlaylistRestart = c.restart;
        s.window->config->ovBeginPlaying = c.beginPlaying;
        skng_SetVideoToBegin(*s.window);
        EXPECT_EQ(s.Position(), 0);
        EXPECT_EQ(s.window->overlay.Panel().text, "Seek: 0:00:00");
        EXPECT_EQ(s.window->movie->Playing, !c.pauses);
    }
}

TEST(Seeking, SeekBarTargets) {
    // The target scales x over width onto the length: 0 gives 0 and the full width the full
    // length. 5*1/2 = 2.5 becomes 2 and 7*1/2 = 3.5 becomes 4, and a width of 0 gives 0.
    EXPECT_EQ(SeekTarget(90 * kSecond, 0, 200), 0);
    EXPECT_EQ(SeekTarget(90 * kSecond, 200, 200), 90 * kSecond);
    EXPECT_EQ(SeekTarget(5, 1, 2), 2) << "2.5 rounds to even";
    EXPECT_EQ(SeekTarget(7, 1, 2), 4) << "3.5 rounds to even";
    EXPECT_EQ(SeekTarget(100, 50, 0), 0) << "a bar without width";
}

TEST(Seeking, ClickDragAndRelease) {
    SeekingHarness s(0);
    // x 100 of 200 is half of 90 s, that is 45 s, and the press starts a drag.
    ProgressSeekMouseDown(*s.window, 100, 200);
    EXPECT_TRUE(s.window->seeker.dragging);
    EXPECT_EQ(s.Position(), 45 * kSecond);
    EXPECT_EQ(s.window->overlay.Panel().text, "Seek: 0:00:45");
    // 150 of 200 is three quarters of 90 s, that is 67.5 s.
    FSProgressSeekMouseMove(*s.window, 150, 200);
    EXPECT_EQ(s.Position(), 67 * kSecond + 5000000);
    EXPECT_EQ(s.window->overlay.Panel().text, "Seek: 0:00:45") << "Seek: text is left alone";
    // Beyond the bar while captured: the graph is clamped, the bar shows the raw target.
    FSProgressSeekMouseUp(*s.window, 400, 200);
    EXPECT_FALSE(s.window->seeker.dragging);
    EXPECT_EQ(s.Position(), 90 * kSecond);
    // 400 of 200 is twice the length, 180 s, which the bar keeps while the graph stops at 90 s.
    EXPECT_EQ(s.window->seekBar.Position(), 180 * kSecond);
}

TEST(Seeking, HoverShowsTheTimeUnderTheMouse) {
    SeekingHarness s(0);
    s.window->overlay.Hide();
    // 20 of 200 is 9 s of 90, shown without the "Seek:" prefix.
    FSProgressSeekMouseMove(*s.window, 20, 200);
    EXPECT_EQ(s.window->overlay.Panel().text, "0:00:09");
    EXPECT_EQ(s.graph.CountCalls("Seek("), 0) << "hovering does not seek";
}

TEST(Seeking, PositionIsClampedByTheMediaCore) {
    // MediaPosition works directly on the fake graph, without a window.
    test::FakeMediaGraph graph;
    graph.seeking.stopPosition = 100;
    MediaPosition player(graph);
    graph.seekingAvailable = false;
    EXPECT_FALSE(player.SetPositionClamped(50)) << "no media rendered yet";
    EXPECT_EQ(player.CurrentPosition(), 0);
    graph.seekingAvailable = true;
    // -5 is raised to 0 and 150 is lowered to the stop position 100.
    EXPECT_TRUE(player.SetPositionClamped(-5));
    EXPECT_EQ(graph.seeking.currentPosition, 0);
    EXPECT_TRUE(player.SetPositionClamped(150));
    EXPECT_EQ(graph.seeking.currentPosition, 100);
    EXPECT_EQ(graph.seeking.stopPosition, 100) << "the stop position is left alone";
    graph.seeking.seekResult = false;
    EXPECT_FALSE(player.SetPositionClamped(10)) << "a refused seek";
}
