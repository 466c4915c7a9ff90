/*
 * Tests that the core turns each outside event into at most one render of its view model, counted
 * by the harness's fake view. Started builds a created window with a movie file in a temporary
 * folder. Open queues that file as the answer of the fake open dialog and runs the open action.
 * RendersOf zeroes the render count, runs one event and returns how many renders it caused. The
 * tests cover single events, events that change nothing, nested PublishScope objects, a model
 * recomputed from state held elsewhere, and events that arrive inside a nested event loop.
 */
#include "core/actions/ActionRegistry.h"
#include "core/app/OverlayText.h"
#include "support/Harness.h"

#include <QFile>
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;
using ov::test::Harness;

namespace {

// A started player with one movie file next to it.
struct Started : Harness {
    // The window is created before the movie file exists; only the file's path and the fake media
    // info are needed for the later open.
    Started() {
        window->FormCreate();
        movie = dir.filePath("a.avi");
        QFile f(movie);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        mediaInfo.SetPicture(movie, 320, 240);
        // A 90 s stop position is the graph's length, which the total text later shows as 0:01:30.
        graph.seeking.stopPosition = 90 * RefTimePerSecond;
    }
    void Open() {
        dialogs.openAnswers << QStringList{movie};
        window->actions->Run(ActionHandler(ActionOp::ui_OpenMedia1));
    }
    // What the timer's own timeout does.
    static void Fire(QTimer& timer) { QMetaObject::invokeMethod(&timer, "timeout"); }
    // The count is reset first, so renders from creating the window or from earlier steps are not
    // counted.
    int RendersOf(const std::function<void()>& event) {
        view.renders = 0;
        event();
        return view.renders;
    }

    QTemporaryDir dir;
    QString movie;
};

} // namespace

TEST(Publish, OneEventRendersTheModelOnce) {
    Started s;
    // After the open, the title caption is the file name without its extension and the play
    // caption shows "||".
    EXPECT_EQ(s.RendersOf([&] { s.Open(); }), 1) << "opening a file";
    EXPECT_EQ(s.view.model.titleCaption, "a");
    EXPECT_EQ(s.view.model.playCaption, "||");

    // The next play tick reads this 30 s position and shows it as 0:00:30.
    s.graph.seeking.currentPosition = 30 * RefTimePerSecond;
    // The serial is kept so the check below can see that the tick also marked the seek bar for
    // drawing.
    const int seekBarBefore = s.view.model.seekBarSerial;
    EXPECT_EQ(s.RendersOf([&] { Started::Fire(s.window->playTimer); }), 1) << "a play tick";
    EXPECT_EQ(s.view.model.elapsedText, "0:00:30");
    EXPECT_NE(s.view.model.seekBarSerial, seekBarBefore) << "the seek bar is drawn again";

    EXPECT_EQ(s.RendersOf([&] { s.graph.RaiseDurationChanged(60 * RefTimePerSecond); }), 1)
        << "a graph event";
    EXPECT_EQ(s.RendersOf([&] { s.window->actions->Run(ActionHandler(ActionOp::ui_OpenMedia)); }),
              1)
        << "pausing";
}

TEST(Publish, AnEventThatChangesNothingRendersNothing) {
    Started s;
    s.Open();
    // Starts an overlay countdown whose timer ticks below without changing anything that is shown.
    ShowOverlayText(*s.window, "text", 2, 0);
    EXPECT_EQ(s.RendersOf([&] { Started::Fire(s.window->overlay.timer); }), 0)
        << "the countdown runs unseen";
    // A default handler runs no operation, so nothing is marked changed and no render follows.
    EXPECT_EQ(s.RendersOf([&] { s.window->actions->Run(ActionHandler()); }), 0);
}

TEST(Publish, ScopesNestAndOnlyTheOutermostRenders) {
    Started s;
    s.view.renders = 0;
    {
        // While the outer scope is open, changes marked inside it, including those in the inner
        // scope, wait for it to end.
        PublishScope outer(*s.window);
        {
            PublishScope inner(*s.window);
            s.window->startupTitle = "changed";
            s.window->MarkChanged();
        }
        // The inner scope has ended, but it is not the outermost, so nothing has been rendered
        // yet.
        EXPECT_EQ(s.view.renders, 0);
        s.window->ui->StayOnTop = true;
        s.window->MarkChanged();
    }
    // Both changes, one from each scope, go out in a single render when the outer scope ends.
    EXPECT_EQ(s.view.renders, 1);
    EXPECT_EQ(s.view.model.titleCaption, "changed");
    EXPECT_TRUE(s.view.model.stayOnTop);
}

// The core keeps its own state; whatever the model held before a render is computed again.
TEST(Publish, TheModelIsComputedFromTheStateItsOwnersHold) {
    Started s;
    s.Open();
    // These writes go straight into the window's model; the next render computes those fields
    // again and overwrites them.
    s.window->model.stayOnTop = true;
    s.window->model.topPanelVisible = false;
    s.window->model.overlay.text = "stale";
    // The toggle flips the core's own flag, which starts false, so the result is true whatever the
    // model claimed.
    s.window->actions->Run(ActionHandler(ActionOp::ui_appOnTop));
    EXPECT_TRUE(s.view.model.stayOnTop) << "toggled from the core's own flag";
    EXPECT_TRUE(s.view.model.topPanelVisible);
    EXPECT_EQ(s.view.model.overlay.text, s.window->overlay.Panel().text);
    s.window->actions->Run(ActionHandler(ActionOp::ui_appOnTop));
    EXPECT_FALSE(s.view.model.stayOnTop);

    s.window->actions->Run(ActionHandler(ActionOp::ui_hidePanels));
    // After hiding the panels, the top panel still depends on the capShowInWndMode setting.
    EXPECT_EQ(s.view.model.topPanelVisible, s.window->config->capShowInWndMode != 0);
    EXPECT_FALSE(s.view.model.bottomPanelVisible);
}

// Titles, times, logo, captions and the slider come from their owners, never from what the model
// held before.
TEST(Publish, TextsAndCaptionsAreComputedFromTheirOwners) {
    Started s;
    s.Open();
    s.graph.seeking.currentPosition = 30 * RefTimePerSecond;
    Started::Fire(s.window->playTimer);
    // Overwrites every computed field with wrong values and marks a change outside any scope, so
    // the render happens at once and shows what the owners give.
    const auto spoil = [&] {
        ViewModel& m = s.window->model;
        m.titleCaption = m.playCaption = m.elapsedText = m.totalText = "stale";
        m.titleBold = false;
        m.logoVisible = !m.logoVisible;
        m.soundLevel = -1;
        m.closeButtonEnabled = false;
        m.hintPauseMs = m.hintHidePauseMs = 0;
        s.window->MarkChanged();
    };
    spoil();
    const ViewModel& shown = s.view.model;
    EXPECT_EQ(shown.titleCaption, "a");
    EXPECT_TRUE(shown.titleBold);
    EXPECT_FALSE(shown.logoVisible);
    EXPECT_EQ(shown.playCaption, "||");
    EXPECT_EQ(shown.elapsedText, "0:00:30");
    EXPECT_EQ(shown.totalText, "0:01:30");
    EXPECT_EQ(shown.soundLevel, s.graph.Volume());
    EXPECT_TRUE(shown.closeButtonEnabled);
    EXPECT_EQ(shown.hintPauseMs, 800);
    EXPECT_EQ(shown.hintHidePauseMs, 30000);

    // After the close, the title, logo and play caption return to their idle values, while elapsed
    // and total keep the last tick's values.
    s.window->actions->Run(ActionHandler(ActionOp::pb_CloseMedia));
    spoil();
    EXPECT_EQ(shown.titleCaption, "Orvane Player v1.0 Release Candidate");
    EXPECT_TRUE(shown.logoVisible);
    EXPECT_EQ(shown.playCaption, ">");
    EXPECT_EQ(shown.elapsedText, "0:00:30") << "the last tick's";
    EXPECT_EQ(shown.totalText, "0:01:30") << "kept after the close";
}

// A handler that opens a modal dialog runs the dialog's event loop inside its scope; the events
// of that loop are shown as they come, not when the dialog closes.
TEST(Publish, EventsInsideADialogsLoopAreShownAtOnce) {
    Started s;
    s.Open();
    // This scope stays open for the rest of the test, like a handler that is waiting on a modal
    // dialog.
    PublishScope handler(*s.window);
    s.window->ui->StayOnTop = true;
    s.window->MarkChanged();
    s.view.renders = 0;
    s.graph.seeking.currentPosition = 30 * RefTimePerSecond;
    // The nested loop stands in for the dialog's modal loop.
    QEventLoop dialog;
    // The tick fires inside the nested loop and must render at once, even though the handler's
    // scope is still open.
    QTimer::singleShot(0, [&] {
        Started::Fire(s.window->playTimer);
        EXPECT_EQ(s.view.renders, 1) << "the tick inside the dialog";
        dialog.quit();
    });
    dialog.exec();
    EXPECT_EQ(s.view.model.elapsedText, "0:00:30");
    // The render inside the loop also carried the change marked before the loop started.
    EXPECT_TRUE(s.view.model.stayOnTop) << "changed before the dialog";
}
