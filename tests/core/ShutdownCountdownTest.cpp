/*
 * Tests ShutdownCountdown, the 30-second countdown started when a playlist ends, both alone on a
 * FakeClock and inside a player whose pIfEnd setting chooses what the end of the playlist does.
 * Two timers drive it: addShutdownTimer ticks each 1000 ms, and shutdownTimer is due at the end.
 * OnChanged reports each shown second and the dialog going down, and OnExpired fires once, when
 * time runs out or ShutdownNow cuts it short. In the player, expiry saves the settings, asks the
 * power service to power off, shows a box if that fails, and only then closes the window;
 * cancelling or closing stops both timers.
 */
#include "core/playlist/ShutdownCountdown.h"
#include "core/actions/Actions.h"
#include "core/playback/Transport.h"
#include "core/playlist/PlaylistOps.h"
#include "core/playlist/PowerOff.h"
#include "support/Harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;
using ov::test::FakeClock;
using ov::test::Harness;

namespace {

// The countdown alone over a fake clock: the seconds it showed and how often it ran out.
struct Countdown {
    Countdown() : countdown(clock.Factory()) {
        // Records the seconds while running and -1 once the countdown has stopped.
        countdown.OnChanged = [this] { shown << (countdown.Running() ? countdown.Seconds() : -1); };
        countdown.OnExpired = [this] { ++expired; };
    }
    FakeClock clock;
    ShutdownCountdown countdown;
    QList<int> shown; // -1: the dialog went down
    int expired = 0;
};

// A started player whose two-entry playlist has reached its last entry: the next end of a
// movie is the end of the playlist.
struct AtLastEntry : Harness {
    // pIfEnd is set before the movies open, so the end of the playlist follows it.
    explicit AtLastEntry(int ifEnd) {
        window->FormCreate();
        window->config->pIfEnd = static_cast<std::uint16_t>(ifEnd);
        const QString a = Movie("a.avi"), b = Movie("b.avi");
        // Answers the open dialog with both files; after one movie completes, the player is at b.
        dialogs.openAnswers << QStringList{b, a};
        ui_OpenMedia(*window);
        // The first completion moves on to b, so the next RaiseGraphComplete is the end of the
        // playlist.
        graph.RaiseGraphComplete();
        EXPECT_EQ(window->movie->FullPath, b);
    }
    QString Movie(const QString& name) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Gives the fake media info a 320 by 240 picture for the file.
        mediaInfo.SetPicture(path, 320, 240);
        return path;
    }
    // The window counts as closed once the view has been asked to close it.
    bool Closed() const { return view.calls.contains("CloseWindow"); }
    QTemporaryDir dir;
};

} // namespace

TEST(ShutdownCountdown, ShowsThirtyAtOnceThenOneLessEachSecond) {
    Countdown c;
    c.countdown.Start();
    EXPECT_TRUE(c.countdown.Running());
    // 30 is shown at Start, before any tick.
    EXPECT_EQ(c.countdown.Seconds(), 30);
    EXPECT_TRUE(c.countdown.shutdownTimer().Active());
    EXPECT_EQ(c.countdown.addShutdownTimer().Interval(), 1000);
    c.clock.Advance(999);
    EXPECT_EQ(c.countdown.Seconds(), 30);
    c.clock.Advance(1);
    EXPECT_EQ(c.countdown.Seconds(), 29);
    // After one tick, shutdownTimer's interval is 29000: 30000 minus the 1000 ms gone.
    EXPECT_EQ(c.countdown.shutdownTimer().Interval(), 29000);
    // 28 more seconds reach 1 without expiring, since expiry needs the full 30 s.
    c.clock.Advance(28000);
    EXPECT_EQ(c.countdown.Seconds(), 1);
    QList<int> expected;
    // Each second from 30 down to 1, each exactly once.
    for (int s = 30; s >= 1; --s)
        expected << s;
    EXPECT_EQ(c.shown, expected);
    EXPECT_EQ(c.expired, 0);
}

// The last tick and shutdownTimer come due together at 30 s: in either order the countdown
// ends with exactly one expiry, and nothing is left running.
TEST(ShutdownCountdown, TheLastSecondEndsWithTheExpiryInEitherOrder) {
    for (const bool tickFirst : {false, true}) {
        SCOPED_TRACE(tickFirst ? "tick first" : "shutdownTimer first");
        Countdown c;
        c.clock.laterTimerFirst = tickFirst; // addShutdownTimer is made second
        c.countdown.Start();
        // 1 ms short of 30 s, nothing has expired yet.
        c.clock.Advance(29999);
        EXPECT_EQ(c.expired, 0);
        c.clock.Advance(1);
        EXPECT_EQ(c.expired, 1);
        EXPECT_FALSE(c.countdown.Running());
        EXPECT_FALSE(c.countdown.shutdownTimer().Active());
        EXPECT_FALSE(c.countdown.addShutdownTimer().Active());
        EXPECT_EQ(c.shown.last(), -1) << "the dialog goes down";
        // Two more minutes bring no second expiry.
        c.clock.Advance(120000);
        EXPECT_EQ(c.expired, 1);
    }
}

TEST(ShutdownCountdown, CancelStopsItAndTheNextStartCountsFromThirty) {
    Countdown c;
    c.countdown.Start();
    // 18 s into the countdown it shows 12.
    c.clock.Advance(18000);
    ASSERT_EQ(c.countdown.Seconds(), 12);
    c.countdown.Cancel();
    EXPECT_FALSE(c.countdown.Running());
    EXPECT_FALSE(c.countdown.shutdownTimer().Active());
    EXPECT_FALSE(c.countdown.addShutdownTimer().Active());
    c.clock.Advance(120000);
    EXPECT_EQ(c.expired, 0);
    // A new Start counts from 30 again and expires only after a full 30 s.
    c.countdown.Start();
    EXPECT_EQ(c.countdown.Seconds(), 30);
    c.clock.Advance(1000);
    EXPECT_EQ(c.countdown.Seconds(), 29);
    c.clock.Advance(29000);
    EXPECT_EQ(c.expired, 1);
}

TEST(ShutdownCountdown, ShutdownNowEndsItAtOnce) {
    Countdown c;
    c.countdown.ShutdownNow();
    EXPECT_EQ(c.expired, 0) << "nothing to end while idle";
    c.countdown.Start();
    // Cut short 5 s in: it expires at once and stops both timers.
    c.clock.Advance(5000);
    c.countdown.ShutdownNow();
    EXPECT_EQ(c.expired, 1);
    EXPECT_FALSE(c.countdown.shutdownTimer().Active());
    EXPECT_FALSE(c.countdown.addShutdownTimer().Active());
    c.clock.Advance(60000);
    EXPECT_EQ(c.expired, 1);
}

TEST(EndOfPlaylist, WhatTheSettingAsks) {
    const struct {
        int ifEnd;
        bool closes;
        bool countdown;
    } cases[] = {{0, false, false},
                 {1, true, false},
                 {2, false, true},
                 {3, false, false},
                 {65535, false, false}};
    // pIfEnd 1 closes the window and 2 starts the countdown, while 0, 3 and 65535 do neither; no
    // case asks for a power-off straight away.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ifEnd);
        AtLastEntry p(c.ifEnd);
        p.graph.RaiseGraphComplete();
        EXPECT_EQ(p.Closed(), c.closes);
        EXPECT_EQ(p.view.model.shutdownDialog.shown, c.countdown);
        if (c.countdown) {
            EXPECT_EQ(p.view.model.shutdownDialog.seconds, 30);
        }
        EXPECT_EQ(p.power.powerOffRequests, 0);
        if (!c.closes) {
            EXPECT_EQ(p.window->movie->FullPath, p.dir.filePath("b.avi")) << "stays at the end";
            EXPECT_TRUE(p.window->movie->Opened);
        }
    }
}

TEST(EndOfPlaylist, CancelAtTwelveAndALaterEndShowsThirtyAgain) {
    AtLastEntry p(2);
    p.graph.RaiseGraphComplete();
    // The view's dialog model compares whether it is shown and the seconds it shows.
    EXPECT_EQ(p.view.model.shutdownDialog, (CountdownDialog{true, 30}));
    p.clock.Advance(1000);
    EXPECT_EQ(p.view.model.shutdownDialog.seconds, 29) << "each tick is shown";
    p.clock.Advance(17000);
    EXPECT_EQ(p.view.model.shutdownDialog.seconds, 12);
    btnCancelClick(*p.window);
    EXPECT_FALSE(p.view.model.shutdownDialog.shown);
    // A minute after the cancel there is still neither a power-off nor a close.
    p.clock.Advance(60000);
    EXPECT_EQ(p.power.powerOffRequests, 0);
    EXPECT_FALSE(p.Closed());
    // A later end of the playlist opens the dialog at 30 again.
    p.graph.RaiseGraphComplete();
    EXPECT_EQ(p.view.model.shutdownDialog, (CountdownDialog{true, 30}));
}

// Run out or cut short, the countdown saves what the exit sequence saves, then asks for the
// power-off, then closes the window.
TEST(EndOfPlaylist, PowerOffComesAfterTheSavesAndBeforeTheClose) {
    for (const bool now : {false, true}) {
        SCOPED_TRACE(now ? "Shutdown Now!" : "the time ran out");
        AtLastEntry p(2);
        // The playlist width 233 is a setting that the saved file must already hold when the
        // power-off is requested.
        p.window->PlaylistPanelResized(233);
        p.graph.RaiseGraphComplete();
        QString savedAtRequest;
        bool closedAtRequest = true;
        // Reads the saved settings and the window state at the moment the power-off is asked for.
        p.power.onPowerOff = [&] {
            QFile f(QDir(p.home.path()).filePath("OV.xml"));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            savedAtRequest = QString::fromUtf8(f.readAll());
            closedAtRequest = p.Closed();
        };
        if (now) {
            // Shutdown Now is clicked 3 s into the countdown.
            p.clock.Advance(3000);
            btnOnClick(*p.window);
        } else {
            p.clock.Advance(29999);
            EXPECT_EQ(p.power.powerOffRequests, 0);
            p.clock.Advance(1);
        }
        EXPECT_EQ(p.power.powerOffRequests, 1);
        EXPECT_TRUE(savedAtRequest.contains("<asPlaylistWidth width=\"233\"")) << "saved first";
        EXPECT_FALSE(closedAtRequest);
        EXPECT_TRUE(p.Closed());
        EXPECT_TRUE(p.dialogs.messages.isEmpty());
        // Once posted events are delivered, the window has dropped its movie.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(p.window->movie, nullptr);
        // Both timers are stopped, so no second request comes.
        p.clock.Advance(60000);
        EXPECT_EQ(p.power.powerOffRequests, 1);
    }
}

TEST(EndOfPlaylist, FailedPowerOffShowsItsBoxAndStillExits) {
    const struct {
        // Each answer of the fake power service, and the caption of the "Exit Error" box it must
        // cause.
        PowerOffAnswer answer;
        const char* title; // nullptr: no box
    } cases[] = {
        {PowerOffAnswer::Requested, nullptr},
        {PowerOffAnswer::NoSystemBus, "OpenProcessToken() Failed"},
        {PowerOffAnswer::NotAvailable, "LookupPrivilegeValue() Failed"},
        {PowerOffAnswer::Refused, "AdjustTokenPrivileges() Failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        AtLastEntry p(2);
        p.power.answer = c.answer;
        bool closedAtBox = true;
        // Notes whether the window was already closed when the box came up.
        p.dialogs.onMessage = [&](const QString&) { closedAtBox = p.Closed(); };
        p.graph.RaiseGraphComplete();
        btnOnClick(*p.window);
        if (c.title) {
            ASSERT_EQ(p.dialogs.messages.size(), 1);
            EXPECT_EQ(p.dialogs.messages[0].text, "Exit Error");
            EXPECT_EQ(p.dialogs.messages[0].caption, c.title);
            EXPECT_EQ(p.dialogs.messages[0].buttons, MessageButtons::Ok);
            EXPECT_FALSE(closedAtBox) << "the box comes before the close";
        } else {
            EXPECT_TRUE(p.dialogs.messages.isEmpty());
        }
        EXPECT_TRUE(p.Closed());
    }
}

// The system may take its time (an authorization prompt): the window waits for the answer,
// and an answer that comes after the user closed the player does nothing more.
TEST(EndOfPlaylist, TheWindowClosesWhenTheAnswerComes) {
    for (const bool closedMeanwhile : {false, true}) {
        AtLastEntry p(2);
        // The fake holds its answer back until Answer is called.
        p.power.answerOnDemand = true;
        p.power.answer = PowerOffAnswer::Refused;
        p.graph.RaiseGraphComplete();
        btnOnClick(*p.window);
        EXPECT_EQ(p.power.powerOffRequests, 1);
        EXPECT_FALSE(p.Closed());
        EXPECT_FALSE(p.view.model.shutdownDialog.shown);
        // The player is closed before the answer arrives.
        if (closedMeanwhile) p.window->ExitProgram();
        p.power.Answer();
        // A late answer after the close shows no box, and CloseWindow happens exactly once either
        // way.
        EXPECT_EQ(p.dialogs.messages.size(), closedMeanwhile ? 0 : 1);
        EXPECT_EQ(p.view.calls.count("CloseWindow"), 1);
    }
}

// Closed by other means while counting (the session ending): nothing fires into the closed
// player and nothing is powered off.
TEST(EndOfPlaylist, ACloseWhileCountingStopsTheCountdown) {
    AtLastEntry p(2);
    p.graph.RaiseGraphComplete();
    p.clock.Advance(5000);
    // Closed through the view rather than by the countdown.
    p.view.CloseWindow();
    EXPECT_FALSE(p.window->shutdown.Running());
    EXPECT_FALSE(p.window->shutdown.shutdownTimer().Active());
    EXPECT_FALSE(p.window->shutdown.addShutdownTimer().Active());
    p.clock.Advance(60000);
    // Nothing fires after the close, so no power-off is requested.
    EXPECT_EQ(p.power.powerOffRequests, 0);
}
