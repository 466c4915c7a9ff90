/*
 * Tests the window and mouse actions of the player core through the test harness. Each case builds
 * a fresh Win, whose window has already run FormCreate, and may load an empty temporary file as a
 * movie. It then calls free functions such as ui_hidePanels, ui_MaximizeApp, WheelStep and the
 * button handlers. Results are read back from the view model's bounds and visibility flags, the
 * graph's and video window's call logs, the overlay text and the config. Expected geometry assumes
 * a 1024 x 768 screen unless a case replaces the screens. Some tests compare a mouse dispatch
 * against calling the mapped action directly, so the setting numbers and the action tables must
 * stay in step.
 */
#include "core/actions/MouseDispatch.h"
#include "core/actions/Adjustments.h"
#include "core/app/WindowActions.h"
#include "core/playback/Seeking.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"
#include "support/Harness.h"

#include "fakes/FakeMisc.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace ov;

namespace {

// Each Win owns its own harness and temporary directory, so cases in a loop never share window
// state or files.
struct Win : test::Harness {
    Win() { window->FormCreate(); }
    // The file only has to exist; it is created empty. LoadMovie leaves ovCWZUM at 0, while
    // LoadPicture sets it to 1 before loading.
    void LoadMovie() {
        const QString path = dir.filePath("m.avi");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        window->config->ovCWZUM = 0;
        InitializeMovie(*window, path);
    }
    // A movie with a picture of the given size, loaded and sized to it.
    void LoadPicture(int width, int height) {
        const QString path = dir.filePath("p.mp4");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The fake media info reports this picture size for the path, which is what lets the tests
        // expect the loaded window to match the picture.
        mediaInfo.SetPicture(path, width, height);
        window->config->ovCWZUM = 1;
        InitializeMovie(*window, path);
    }
    // Where reads the view model rather than the window, and tests always set bounds through this
    // SetBounds plus MarkChanged pair before reading them back.
    void Place(Bounds b) {
        window->SetBounds(b);
        window->MarkChanged();
    }
    Bounds Where() const { return view.model.bounds; }
    // The directory and the movie files in it are removed when the Win is destroyed.
    QTemporaryDir dir;
};

} // namespace

// Steps are 5 with a ceiling of 99 and a floor of 0. For example, 97 goes in to 99, not 102, and
// out to 92; 95 goes in to 99 rather than 100; 3 goes out to 0. The last check shows dm_ZoomIn
// applying the same cap to the video's zoom.
TEST(WindowActions, ZoomSteps) {
    struct Case {
        int from, in, out;
    } cases[] = {{0, 5, 0}, {3, 8, 0}, {5, 10, 0}, {6, 11, 1}, {94, 99, 89}, {95, 99, 90}, {97, 99, 92}, {99, 99, 94}};
    for (const Case& c : cases) {
        EXPECT_EQ(ZoomInLevel(c.from), c.in) << c.from;
        EXPECT_EQ(ZoomOutLevel(c.from), c.out) << c.from;
    }
    Win w;
    w.video.zoom = 97;
    dm_ZoomIn(*w.window);
    EXPECT_EQ(w.video.zoom, 99);
}

// Worked numbers: the title panel is 25 rows, the control panel 82 and the nudge 10. Hiding both
// moves the top from 100 to 115 and the height from 500 to 393. Keeping the title gives top 90 and
// height 418.
TEST(WindowActions, PanelsInWindowModeGrowAndShrinkTheWindow) {
    struct Case {
        bool keepTop;
        Bounds hidden;
        bool topHidden;
    } cases[] = {
        // Both panels go; the top edge moves down by the title panel and up by the nudge.
        {false, {100, 100 + 25 - 10, 700, 500 - 25 - 82}, true},
        // With the title kept in window mode only the control panel goes.
        {true, {100, 100 - 10, 700, 500 - 82}, false},
    };
    for (const Case& c : cases) {
        Win w;
        w.window->config->capShowInWndMode = c.keepTop;
        w.LoadMovie();
        w.Place({100, 100, 700, 500});
        // The first call hides the panels and the cursor, and sets autoHideCursor to 100.
        ui_hidePanels(*w.window);
        EXPECT_EQ(w.Where(), c.hidden) << c.keepTop;
        EXPECT_EQ(w.window->ui->TopPanelHidden, c.topHidden);
        EXPECT_FALSE(w.view.model.bottomPanelVisible);
        EXPECT_TRUE(w.window->ui->CursorHidden);
        EXPECT_EQ(w.video.autoHideCursor, 100);
        // The second call shows the panels again. Size and left come back exactly, but the top
        // stays 10 higher.
        ui_hidePanels(*w.window);
        EXPECT_EQ(w.Where(), (Bounds{100, 90, 700, 500})) << "10 pixels higher, once";
        EXPECT_TRUE(w.view.model.topPanelVisible);
        // A further hide and show cycle must not move the window again.
        ui_hidePanels(*w.window);
        ui_hidePanels(*w.window);
        EXPECT_EQ(w.Where(), (Bounds{100, 90, 700, 500})) << "the nudge happens only once";
    }
}

// In full screen, hiding and showing only changes visibility flags; the window's own bounds never
// change. Leaving full screen brings back the playlist hidden for it and resets autoHideCursor to
// 0.
TEST(WindowActions, FullScreenHidesPanelsWithoutResizing) {
    for (bool noTopInFS : {false, true}) {
        Win w;
        w.window->config->capDontShowInFSMode = noTopInFS;
        w.window->ui->PlaylistHidden = false;
        w.window->layout.playlistShown = true;
        w.Place({100, 100, 700, 500});
        ui_MaximizeApp(*w.window);
        EXPECT_TRUE(w.view.model.maximized);
        EXPECT_TRUE(w.window->movie->FullScreen);
        EXPECT_FALSE(w.view.model.topPanelVisible);
        EXPECT_FALSE(w.view.model.bottomPanelVisible);
        EXPECT_FALSE(w.view.model.playlistVisible);
        EXPECT_TRUE(w.window->ui->PlaylistHiddenForFullScreen);
        EXPECT_EQ(w.Where(), (Bounds{100, 100, 700, 500}));
        ui_hidePanels(*w.window); // show in full screen
        // With capDontShowInFSMode set, showing the panels in full screen brings back only the
        // control panel.
        EXPECT_EQ(w.view.model.topPanelVisible, !noTopInFS);
        EXPECT_TRUE(w.view.model.bottomPanelVisible);
        EXPECT_EQ(w.Where(), (Bounds{100, 100, 700, 500}));
        ui_hidePanels(*w.window);
        ui_MaximizeApp(*w.window); // off: both panels and the playlist come back
        EXPECT_FALSE(w.view.model.maximized);
        EXPECT_TRUE(w.view.model.topPanelVisible);
        EXPECT_TRUE(w.view.model.bottomPanelVisible);
        EXPECT_TRUE(w.view.model.playlistVisible);
        EXPECT_FALSE(w.window->ui->PlaylistHiddenForFullScreen);
        EXPECT_EQ(w.video.autoHideCursor, 0);
    }
}

// The playlist starts hidden here, so the first call shows it. playlistIsClosed is updated on each
// toggle, not only at exit.
TEST(WindowActions, PlaylistToggleIsRememberedForTheExit) {
    Win w;
    ui_ShowPlaylist(*w.window);
    EXPECT_TRUE(w.view.model.playlistVisible);
    EXPECT_EQ(w.window->config->playlistIsClosed, 0);
    ui_ShowPlaylist(*w.window);
    EXPECT_FALSE(w.view.model.playlistVisible);
    EXPECT_EQ(w.window->config->playlistIsClosed, 1);
}

TEST(WindowActions, WindowSizes) {
    Win w;
    w.Place({0, 0, 700, 500});
    // Worked numbers: the old 700 x 500 is centred first, giving left (1024 - 700) / 2 = 162 and
    // top (768 - 500) / 2 = 134. The size then becomes the 381 x 320 minimum.
    ui_originalWindowSize(*w.window);
    // Centred for the old size on the 1024 x 768 screen, then the default size.
    EXPECT_EQ(w.Where(), (Bounds{162, 134, 381, 320})) << "no movie: the minimum height";

    Win m;
    m.LoadMovie(); // 0 x 0 picture from the fake reader
    m.window->movie->VideoWidth = 640;
    m.window->movie->VideoHeight = 480;
    // Worked numbers: height 480 + 107 = 587 is centred with integer halves, giving top 384 - 587
    // / 2 = 91 and left 512 - 640 / 2 = 192.
    dm_SetOriginalSize(*m.window);
    // The video area is the picture: 640 x 480 with the panels' 107 rows.
    EXPECT_EQ(m.Where(), (Bounds{512 - 320, 384 - 293, 640, 587}));
}

TEST(WindowActions, HidingAndShowingThePanelsGivesTheWindowBackToThePixel) {
    struct Case {
        int width, height;
        bool keepTop;
    } cases[] = {
        {1280, 720, true},
        {1280, 720, false},
        // The window's minimum (381 x 320) stops the hide short: the show gives back only that.
        {400, 200, true},
        {400, 200, false},
    };
    for (const Case& c : cases) {
        Win w;
        // A 1920 x 1080 screen leaves room for a 1280 x 720 picture plus panels.
        w.system.primaryScreen = {1920, 1080, 24, 60};
        w.window->config->capShowInWndMode = c.keepTop;
        w.LoadPicture(c.width, c.height);
        const Bounds loaded = w.Where();
        // The 200-row picture plus 107 rows is 307, below the 320 minimum, so only larger pictures
        // have an exact video-area height to check.
        if (c.height + 107 >= 320) {
            EXPECT_EQ(loaded.height - 107, c.height) << "the video area is the picture's height";
        }
        for (int round = 0; round < 2; ++round) {
            ui_hidePanels(*w.window);
            EXPECT_GE(w.Where().height, w.view.model.minHeight) << c.height << c.keepTop;
            // For 720 rows, the hidden height is the picture alone, or 720 + 25 when the title
            // panel is kept.
            if (c.height == 720) {
                EXPECT_EQ(w.Where().height, c.keepTop ? 745 : 720) << "hidden: around the picture";
            }
            // The second round expects the same top as the first, so the nudge does not accumulate
            // over repeated cycles.
            ui_hidePanels(*w.window);
            // The one-time nudge moves it 10 pixels up; nothing else changes.
            EXPECT_EQ(w.Where(),
                      (Bounds{loaded.left, loaded.top - 10, loaded.width, loaded.height}))
                << c.width << " " << c.keepTop << " round " << round;
        }
    }
}

TEST(WindowActions, AspectModes) {
    Win w;
    ar_SetFullScreen(*w.window);
    EXPECT_EQ(w.video.aspect, AspectMode::rmCrop);
    ar_SetXY(*w.window);
    EXPECT_EQ(w.video.aspect, AspectMode::rmStretched);
    ar_SetWideScreen(*w.window);
    EXPECT_EQ(w.video.aspect, AspectMode::rmLetterBox);
}

// Worked numbers: left 900 with width 400 overhangs 1024, so it becomes 1024 - 400 = 624. A
// negative left is left alone. The bottom is pulled to 768 - 300 - 25. On two screens, each pair's
// second rectangle is the area without the panel, so the bottom is measured from 984. A window
// whose centre lies past x 1024 is kept on the second screen, where its right limit is 1024 + 1280
// - 400 = 1904.
TEST(WindowActions, KeepOnScreenPullsBackRightAndBottomOnly) {
    struct Case {
        Bounds from, to;
        bool second; // a second screen right of the first, with a 40 px panel at its bottom
    } cases[] = {
        {{900, 100, 400, 300}, {624, 100, 400, 300}, false},
        {{-50, 100, 400, 300}, {-50, 100, 400, 300}, false},
        {{10, 700, 400, 300}, {10, 768 - 300 - 25, 400, 300}, false},
        {{10, 10, 400, 300}, {10, 10, 400, 300}, false},
        // Its centre on the second screen: kept on that one.
        {{900, 100, 400, 300}, {900, 100, 400, 300}, true},
        {{2100, 100, 400, 300}, {1024 + 1280 - 400, 100, 400, 300}, true},
        {{1900, 900, 400, 300}, {1900, 984 - 300 - 25, 400, 300}, true},
    };
    for (const Case& c : cases) {
        Win w;
        if (c.second)
            w.system.screens = {{{0, 0, 1024, 768}, {0, 0, 1024, 768}},
                                {{1024, 0, 1280, 1024}, {1024, 0, 1280, 984}}};
        w.Place(c.from);
        KeepOnScreen(*w.window);
        EXPECT_EQ(w.Where(), c.to) << c.second;
    }
}

TEST(WindowActions, ActivationPausesAndResumes) {
    test::FakeTray tray;
    Win w;
    w.window->platform.tray = &tray;
    w.window->config->mscAutoPPWhenInActive = 1;
    w.LoadMovie();
    // Clearing after the load leaves only the calls made by activation changes in the log.
    w.graph.ClearCalls();
    // Deactivation pauses the graph but keeps movie->Playing true. Reactivation uses that flag to
    // resume, which is why a movie paused by the user below gets no graph calls at all.
    ActivationChanged(*w.window, false);
    EXPECT_EQ(w.graph.calls, QStringList{"Pause"});
    EXPECT_TRUE(w.window->movie->Playing) << "flags unchanged";
    EXPECT_EQ(tray.balloons, QStringList{"Pausing...|You are switched to other window, playback on pause."});
    ActivationChanged(*w.window, true);
    EXPECT_EQ(w.graph.calls.last(), "Play");
    EXPECT_EQ(tray.balloons.last(), "Are you back?.|Continue watching m...");

    // A movie the user paused stays paused.
    Pause(*w.window);
    w.graph.ClearCalls();
    ActivationChanged(*w.window, false);
    ActivationChanged(*w.window, true);
    EXPECT_TRUE(w.graph.calls.isEmpty());
}

// mRoll picks the wheel target and mRollDirection swaps which turn increases. Volume starts at 50,
// so one step reads 51 or 49, and brightness one step up reads 1. The value 8 matches no target
// and leaves the overlay empty.
TEST(MouseDispatch, WheelTargetsAndReversal) {
    struct Case {
        int target;
        bool reversed, away;
        const char* text;
    } cases[] = {
        {0, false, true, "Volume: 51%"}, {0, false, false, "Volume: 49%"},
        {0, true, true, "Volume: 49%"},  {6, false, true, "HUE: 50%"},
        {6, true, true, "HUE: 49%"},     {6, true, false, "HUE: 50%"},
        {3, false, true, "Brightness: 1%"},
    };
    for (const Case& c : cases) {
        Win w;
        w.window->ui->PlaylistHidden = true;
        // The setting is 16-bit, so the table's int is narrowed explicitly.
        w.window->config->mRoll = static_cast<std::uint16_t>(c.target);
        w.window->config->mRollDirection = c.reversed;
        WheelStep(*w.window, c.away);
        EXPECT_EQ(w.window->overlay.Panel().text, c.text) << c.target << c.reversed << c.away;
    }
    Win w;
    w.window->config->mRoll = 8;
    WheelStep(*w.window, true);
    EXPECT_EQ(w.window->overlay.Panel().text, "") << "an unknown target does nothing";
}

// For each target and direction, one window is stepped by the wheel and a twin gets the mapped
// action called directly. Their visible traces must match and must differ from the state before
// the step.
TEST(MouseDispatch, EveryWheelTargetRunsItsOperations) {
    using Operation = void (*)(PlayerCore&);
    struct Target {
        Operation increase, decrease;
    } targets[] = {
        {snd_VolumeUp, snd_VolumeDown},       {skng_SeekFwd, skng_SeekBack},
        {dm_ZoomIn, dm_ZoomOut},              {dm_BrightnessIn, dm_BrightnessOut},
        {dm_ContrastIn, dm_ContrastOut},      {dm_SaturationIn, dm_SaturationOut},
        {dm_HUEIn, dm_HUEOut},                {RateUp, RateDown},
    };
    // What a window shows and asks of the graph and the video window after one step.
    const auto traces = [](Win& w) {
        return QStringList{w.window->overlay.Panel().text, w.graph.calls.join(' '),
                           w.video.calls.join(' '), QString::number(w.video.zoom)};
    };
    // The row index is stored as mRoll, so the targets table must list actions in the same order
    // as the wheel setting's numbering.
    for (std::uint16_t target = 0; target < std::size(targets); ++target)
        for (bool away : {true, false}) {
            Win wheel, direct;
            for (Win* w : {&wheel, &direct}) {
                // The stop and current positions are set so a seek has room both ways, and zoom 50
                // lets zoom move in both directions. Otherwise a step could do nothing and fail
                // the EXPECT_NE check.
                constexpr RefTime kLength = 90'0000000;
                w->graph.seeking.stopPosition = kLength;
                w->graph.seeking.currentPosition = kLength / 2;
                w->graph.duration = 90000;
                w->LoadMovie();
                w->window->ui->PlaylistHidden = true;
                w->video.zoom = 50;
                w->graph.ClearCalls();
                w->video.ClearCalls();
            }
            const QStringList before = traces(wheel);
            wheel.window->config->mRoll = target;
            WheelStep(*wheel.window, away);
            (away ? targets[target].increase : targets[target].decrease)(*direct.window);
            EXPECT_NE(traces(wheel), before) << "the step did something: " << target;
            EXPECT_EQ(traces(wheel), traces(direct)) << target << " " << away;
        }
}

// Each button setting is checked by the set of named state flags it flips. Out-of-range values
// such as 3 or 65535 must flip none.
TEST(MouseDispatch, EachButtonSettingRunsItsAction) {
    enum class Gesture { Click, DoubleClick, Middle, Right };
    struct Case {
        Gesture gesture;
        std::uint16_t value;
        QStringList changed; // what the gesture changed; empty: nothing
    } cases[] = {
        {Gesture::Click, 0, {"playing"}},
        {Gesture::Click, 1, {}},
        {Gesture::Click, 2, {"muted"}},
        {Gesture::Click, 3, {}},
        {Gesture::DoubleClick, 0, {"playing"}},
        {Gesture::DoubleClick, 1, {"full screen", "panels hidden"}},
        {Gesture::DoubleClick, 2, {}},
        {Gesture::Middle, 0, {"full screen", "panels hidden"}},
        {Gesture::Middle, 1, {"playing", "in the tray"}},
        {Gesture::Middle, 2, {"open dialog"}},
        {Gesture::Middle, 3, {}},
        {Gesture::Right, 0, {"panels hidden"}},
        {Gesture::Right, 1, {"panels hidden", "all hidden"}},
        {Gesture::Right, 2, {}},
        {Gesture::Right, 65535, {}},
    };
    const VideoMouseEvent left{10, 10, MouseButton::Left};
    for (const Case& c : cases) {
        Win w;
        test::FakeTray tray;
        w.window->platform.tray = &tray;
        w.LoadMovie();
        const auto state = [&] {
            const UiFlags& ui = *w.window->ui;
            QStringList on;
            if (w.window->movie->Playing) on << "playing";
            if (w.window->movie->Muted) on << "muted";
            if (w.view.model.maximized) on << "full screen";
            if (tray.windowHidden) on << "in the tray";
            if (!w.dialogs.openRequests.isEmpty()) on << "open dialog";
            if (ui.PanelsHidden) on << "panels hidden";
            if (ui.AllHiddenByRightClick) on << "all hidden";
            return on;
        };
        const QStringList before = state();
        Config& config = *w.window->config;
        switch (c.gesture) {
        case Gesture::Click:
            config.mLBtn = c.value;
            // A single click acts only when the click timer fires, so the mouse-up alone would
            // show no change.
            VideoMouseUp(*w.window, left);
            ClickTimerFired(*w.window);
            break;
        case Gesture::DoubleClick:
            config.mLDblBtn = c.value;
            VideoDblClick(*w.window, left);
            break;
        case Gesture::Middle:
            config.mMdlBtn = c.value;
            ApplicationMouseButton(*w.window, MouseButton::Middle);
            break;
        case Gesture::Right:
            config.mRBtn = c.value;
            ApplicationMouseButton(*w.window, MouseButton::Right);
            break;
        }
        const QStringList after = state();
        QStringList changed;
        // Names are collected in the order of first appearance, before first and then after. For
        // example, "playing" is already in before and "in the tray" appears only after, so
        // expected lists follow state()'s order of checks.
        for (const QString& name : before + after)
            if (before.contains(name) != after.contains(name) && !changed.contains(name))
                changed << name;
        EXPECT_EQ(changed, c.changed) << static_cast<int>(c.gesture) << " " << c.value;
    }
}

TEST(MouseDispatch, SingleAndDoubleClicksAreToldApart) {
    const VideoMouseEvent left{10, 10, MouseButton::Left};
    // A double click inside the click time: only the double-click action (full screen).
    Win w;
    w.LoadMovie();
    w.window->config->mLBtn = 0;
    w.window->config->mLDblBtn = 1;
    // The mouse-up arms the click timer. The double click then drops the pending single click, and
    // the mouse-up that ends the double click does not arm a new one.
    VideoMouseUp(*w.window, left);
    EXPECT_TRUE(w.window->pointer.clickTimer.isActive());
    VideoDblClick(*w.window, left);
    VideoMouseUp(*w.window, left);
    ClickTimerFired(*w.window);
    EXPECT_TRUE(w.view.model.maximized);
    EXPECT_TRUE(w.window->movie->Playing) << "the single click did not run";
    EXPECT_FALSE(w.window->pointer.clickTimer.isActive());

    // The second click comes late: the single-click action first, then the double-click one.
    Win late;
    late.LoadMovie();
    late.window->config->mLDblBtn = 0;
    // With mLBtn at its default, the click pauses here, and the double click set to 0 starts
    // playback again.
    VideoMouseUp(*late.window, left);
    ClickTimerFired(*late.window);
    EXPECT_FALSE(late.window->movie->Playing);
    VideoDblClick(*late.window, left);
    EXPECT_TRUE(late.window->movie->Playing);
    VideoMouseUp(*late.window, left);
    // The late double click dropped no pending click, so the next single click acts.
    VideoMouseUp(*late.window, left);
    ClickTimerFired(*late.window);
    EXPECT_FALSE(late.window->movie->Playing);
}

// Deltas add up until they reach 120, and each full 120 is one step. For example, 8 x 15 is one
// step, 7 x 15 is none, 90 + 90 is one step with 60 left over, and 240 is two steps. A change of
// direction restarts the sum from the new delta: 100 then -20 leaves -20, and -100 brings it to
// -120, so there is one step down.
TEST(MouseDispatch, SmoothWheelsStepOncePerNotch) {
    struct Case {
        std::vector<int> deltas; // angle deltas in eighths of a degree, 120 = one notch
        const char* text;
    } cases[] = {
        {{120}, "Volume: 51%"},
        {{-120}, "Volume: 49%"},
        {std::vector<int>(8, 15), "Volume: 51%"},
        {std::vector<int>(7, 15), ""},
        {std::vector<int>(3, -40), "Volume: 49%"},
        {{90, 90}, "Volume: 51%"},
        {{240}, "Volume: 52%"},
        // A turn back does not finish the notch the other way.
        {{60, -60, 60, -60}, ""},
        {{100, -20, -100}, "Volume: 49%"},
    };
    for (const Case& c : cases) {
        Win w;
        w.window->ui->PlaylistHidden = true;
        w.window->config->mRoll = 0;
        for (int delta : c.deltas)
            WheelTurned(*w.window, delta);
        std::string deltas;
        for (int delta : c.deltas)
            deltas += std::to_string(delta) + " ";
        EXPECT_EQ(w.window->overlay.Panel().text, c.text) << deltas;
    }
}

// Unlike ui_hidePanels in window mode, this hides the playlist too and never resizes. The second
// press restores the panels and the playlist and clears PanelsHidden.
TEST(MouseDispatch, RightButtonHidesEveryPanelWithoutResizing) {
    Win w;
    w.window->config->mRBtn = 1;
    w.Place({100, 100, 700, 500});
    ApplicationMouseButton(*w.window, MouseButton::Right);
    EXPECT_FALSE(w.view.model.topPanelVisible);
    EXPECT_FALSE(w.view.model.bottomPanelVisible);
    EXPECT_FALSE(w.view.model.playlistVisible);
    EXPECT_TRUE(w.window->ui->AllHiddenByRightClick);
    EXPECT_EQ(w.Where(), (Bounds{100, 100, 700, 500}));
    ApplicationMouseButton(*w.window, MouseButton::Right);
    EXPECT_TRUE(w.view.model.topPanelVisible);
    EXPECT_TRUE(w.view.model.playlistVisible);
    EXPECT_FALSE(w.window->ui->PanelsHidden);
}

// With mLBtn 1, a press of any button starts a window move, and the keep-on-screen pull (900 to
// 624) waits for WindowMoveEnded. With mLBtn 0, no second move is started (the count stays 1) and
// the pull happens at once.
TEST(MouseDispatch, PressOnTheVideoMovesTheWindowWhenAsked) {
    Win w;
    w.window->config->mLBtn = 1;
    w.Place({900, 100, 400, 300});
    VideoMouseDown(*w.window, {5, 5, MouseButton::Right});
    EXPECT_EQ(w.view.calls.count("StartWindowMove"), 1);
    EXPECT_EQ(w.Where().left, 900) << "kept on the screen when the move ends, not as it starts";
    WindowMoveEnded(*w.window);
    EXPECT_EQ(w.Where().left, 624);
    w.window->config->mLBtn = 0;
    w.Place({900, 100, 400, 300});
    VideoMouseDown(*w.window, {5, 5, MouseButton::Left});
    EXPECT_EQ(w.view.calls.count("StartWindowMove"), 1);
    EXPECT_EQ(w.Where().left, 624) << "no move: kept on the screen at once";
}

// A mouse move brings the hidden cursor back and starts the restore timer. When that timer fires,
// autoHideCursor goes from the 100 set by hiding to 2000, and the timer stops.
TEST(MouseDispatch, CursorComesBackAndTheDelayReturns) {
    Win w;
    w.LoadMovie();
    ui_hidePanels(*w.window);
    ASSERT_TRUE(w.window->ui->CursorHidden);
    ApplicationMouseMove(*w.window);
    EXPECT_FALSE(w.window->ui->CursorHidden);
    EXPECT_TRUE(w.window->pointer.cursorRestoreTimer.isActive());
    CursorRestoreTimerFired(*w.window);
    EXPECT_EQ(w.video.autoHideCursor, 2000);
    EXPECT_FALSE(w.window->pointer.cursorRestoreTimer.isActive());
}
