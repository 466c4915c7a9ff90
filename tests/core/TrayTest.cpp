/*
 * Tests the tray: hiding the window with a hint and a balloon that name the movie, restoring it on
 * the next minimize, the optional pause on hiding, balloon timeouts, the first tray icon and the
 * About box caption. The fixture holds a fake tray, a movie record, a pause counter and system
 * info at version 1.0 build 211, and Minimize passes them to HideToTray. One test takes the same
 * path through a full Harness to show that the pause goes through the transport.
 */
#include "core/app/TrayIcon.h"
#include "core/app/Product.h"
#include "core/playback/MovieState.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"
#include "fakes/FakeMisc.h"
#include "fakes/FakeSystemInfo.h"
#include "support/Harness.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ov {
namespace {

// The idle hint shown when no movie is open, with the version written in dotted form.
const QString kIdleHint = QStringLiteral("Orvane Player v1.0.211, RC 1");
const QString kLooking = QStringLiteral("Right now you are looking:");

struct TrayFixture : ::testing::Test {
    TrayFixture() { system.programVersion = ProgramVersion{1, 0, 0, 211}; }
    void Minimize(bool pauseWhenMinimized) {
        HideToTray(tray, system, movie, pauseWhenMinimized, [this] { ++pauses; });
    }
    test::FakeTray tray;
    int pauses = 0;
    test::FakeSystemInfo system;
    MovieState movie;
};

TEST_F(TrayFixture, HidingNamesTheMovieAndPausesOnlyWhenAsked) {
    // The hint is the title when a movie is open and the idle hint otherwise. An empty title shows
    // "No movie loaded!" in the balloon and in the movie's Title. A pause happens only when a
    // movie is open and pausing was asked for.
    const struct {
        bool opened;
        QString title;
        bool pauseWhenMinimized;
        QString hint;
        QString shownTitle;
        int pauses;
    } cases[] = {
        {false, "", false, kIdleHint, "No movie loaded!", 0},
        // Nothing to pause without a movie.
        {false, "", true, kIdleHint, "No movie loaded!", 0},
        {true, "Clip", true, "Clip", "Clip", 1},
        {true, "Clip", false, "Clip", "Clip", 0},
        // The hint is taken before the empty title is filled in.
        {true, "", false, "", "No movie loaded!", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + (c.opened ? " opened" : "") +
                     (c.pauseWhenMinimized ? " pause" : ""));
        // The local tray, movie and counter shadow the fixture's members, so each case starts
        // clean; only the fixture's system info is shared.
        test::FakeTray tray;
        int pauses = 0;
        MovieState movie;
        movie.Opened = c.opened;
        movie.Playing = c.opened;
        movie.Title = c.title;

        HideToTray(tray, system, movie, c.pauseWhenMinimized, [&pauses] { ++pauses; });

        EXPECT_EQ(tray.hint, c.hint);
        EXPECT_EQ(tray.balloons, QStringList{kLooking + "|" + c.shownTitle});
        EXPECT_EQ(tray.lastBalloonIcon, BalloonIcon::Info);
        // Balloons shown on hiding last 10 s, passed on as 10000 ms.
        EXPECT_EQ(tray.lastBalloonTimeoutMs, 10000);
        EXPECT_EQ(movie.Title, c.shownTitle);
        EXPECT_EQ(pauses, c.pauses);
        EXPECT_EQ(tray.windowCalls, QStringList{"Hide"});
    }
}

TEST_F(TrayFixture, FromTheTrayItOnlyComesBack) {
    movie.Opened = true;
    movie.Title = "Clip";
    Minimize(true);
    // The hint and counter are reset after the first hide, so the test can see that the second
    // call leaves them alone.
    tray.hint = "kept";
    pauses = 0;

    // On a hidden window the same call restores it, with no new hint, balloon or pause.
    Minimize(true);
    EXPECT_EQ(tray.windowCalls, (QStringList{"Hide", "Restore"}));
    EXPECT_FALSE(tray.windowHidden);
    EXPECT_EQ(tray.hint, "kept");
    EXPECT_EQ(tray.balloons.size(), 1);
    EXPECT_EQ(pauses, 0);
}

// The pause on hiding is the transport's: the button and the flags say paused, so after the
// window comes back the first Space plays.
TEST(Tray, HidingPausesLikeThePauseButton) {
    test::FakeTray tray; // outlives the window that uses it
    test::Harness h;
    h.window->platform.tray = &tray;
    h.window->FormCreate();
    h.window->config->mscPauseWhenMinimized = 1;
    QTemporaryDir dir;
    QFile file(dir.filePath("m.avi"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    InitializeMovie(*h.window, file.fileName());
    // InitializeMovie leaves the movie playing, which the pause on hiding needs.
    ASSERT_TRUE(h.window->movie->Playing);
    Actions& actions = *h.window->actions;

    // Calls are cleared so only what minimizing sends to the graph is compared.
    h.graph.ClearCalls();
    actions.Run(ActionHandler(ActionOp::ui_MinimizeApp));
    EXPECT_EQ(h.graph.calls, QStringList{"Pause"});
    EXPECT_FALSE(h.window->movie->Playing);
    EXPECT_TRUE(h.window->ui->PausedByUser);
    EXPECT_EQ(h.view.model.playCaption, ">");

    // The second minimize brings the window back before play is tried.
    actions.Run(ActionHandler(ActionOp::ui_MinimizeApp));
    ASSERT_FALSE(tray.windowHidden);
    h.graph.ClearCalls();
    // With the movie paused by the user, ui_OpenMedia resumes it with a single Play call, and the
    // button shows the pause caption.
    actions.Run(ActionHandler(ActionOp::ui_OpenMedia));
    EXPECT_EQ(h.graph.calls, QStringList{"Play"});
    EXPECT_TRUE(h.window->movie->Playing);
    EXPECT_EQ(h.view.model.playCaption, "||");
}

TEST(Tray, BalloonSecondsBecomeMilliseconds) {
    const struct {
        int seconds;
        int ms;
    } cases[] = {{10, 10000}, {0, 0}, {-5, 0}, {1000000, 24 * 3600 * 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        test::FakeTray tray;
        ShowBalloon(tray, "You are switched to other window, playback on pause.", "Pausing...",
                    BalloonIcon::Warning, c.seconds);
        EXPECT_EQ(tray.balloons,
                  QStringList{"Pausing...|You are switched to other window, playback on pause."});
        EXPECT_EQ(tray.lastBalloonIcon, BalloonIcon::Warning);
        EXPECT_EQ(tray.lastBalloonTimeoutMs, c.ms);
    }
}

TEST(Tray, IconShowsFromStartWithTheDottedVersion) {
    test::FakeSystemInfo system;
    system.programVersion = ProgramVersion{1, 0, 0, 211};
    test::FakeTray tray;
    ShowTrayIcon(tray, system);
    EXPECT_TRUE(tray.visible);
    EXPECT_EQ(tray.hint, kIdleHint);
}

TEST(AboutBox, EachShowAsksForANewBoxWithTheSameTitle) {
    test::FakeSystemInfo system;
    system.programVersion = ProgramVersion{1, 0, 0, 211};
    QStringList captions;
    // Each ShowAbout call reaches the callback once with the same caption.
    const ShowAboutBox show = [&captions](const QString& caption) { captions << caption; };
    ShowAbout(system, show);
    ShowAbout(system, show);
    EXPECT_EQ(captions, QStringList(2, "Orvane Player v1.0 (build 211), RC 1"));
    // An empty callback is accepted and records nothing.
    ShowAbout(system, {});
    EXPECT_EQ(captions.size(), 2);
}

} // namespace
} // namespace ov
