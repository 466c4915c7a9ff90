/*
 * Drives the player's start-up through a harness of fakes and checks what FormCreate leaves
 * behind: the order of the logged steps, the first state of the view model, seek bar, timers and
 * records, where the window goes, which command-line argument is opened, how failed system checks
 * are reported, and the two-stage exit. Each test builds its own Harness, may first change its
 * fake screens, arguments or settings, and then calls FormCreate. The placement rules are also
 * called directly through the static CentredBounds and StartBounds helpers.
 */
#include "core/app/PlayerCore.h"
#include "core/app/UiLanguage.h"
#include "support/Harness.h"
#include "core/system/DebugLog.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeMainView.h"
#include "fakes/FakeMediaGraph.h"
#include "fakes/FakeMisc.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSystemInfo.h"
#include "fakes/FakeVideoWindow.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;
using ov::test::Harness;

namespace {

// The lines of the start-up sequence after the header, in order.
const QStringList kStartupLines = {
    "Program execution start.",      "Initialize Main Window.",
    "Initialize Orvane Player Engine", "Allocate memory for system objects.",
    "Initialize конфигурасьён.",     "Set UI elements.",
    "Checking system requirements...", "Checking command line...",
};

} // namespace

TEST(Startup, RunsItsStepsInOrder) {
    Harness h;
    h.window->FormCreate();
    const QStringList& lines = h.log.lines;
    // Guards the lines[1] access below and leaves room for the header and the eight step lines.
    ASSERT_GE(lines.size(), 10);
    EXPECT_TRUE(lines[1].startsWith("Orvane Player v1.0 (build 211) Release Candidate"));
    // The header ends with a line of 31 '=' characters. A missing separator gives -1 and a
    // separator on the first line gives 0, and the next assertion fails on both.
    const int headerEnd = lines.indexOf(QString(31, '='));
    ASSERT_GT(headerEnd, 0);
    // The steps' own lines in order; the configuration load adds lines of its own between them.
    QStringList steps;
    // Only lines found in kStartupLines are kept, so configuration output between the steps does
    // not disturb the comparison. A step that is missing, repeated or out of order still makes the
    // lists differ.
    for (const QString& line : lines.mid(headerEnd + 1))
        if (kStartupLines.contains(line)) steps << line;
    EXPECT_EQ(steps, kStartupLines);
    // Compares first occurrences across the whole log, header included, so the configuration step
    // cannot also show up earlier.
    EXPECT_LT(lines.indexOf("Initialize конфигурасьён."), lines.indexOf("Set UI elements."));
    // The application hooks come after the title and before the engine.
    EXPECT_EQ(h.view.calls.first(), "HookApplicationEvents");
}

TEST(Startup, SetsUpTheWindow) {
    Harness h;
    h.window->FormCreate();
    const ViewModel& m = h.view.model;
    // The window title leaves out the build part that the log's version line carries.
    EXPECT_EQ(m.titleCaption, "Orvane Player v1.0 Release Candidate");
    EXPECT_TRUE(m.titleBold);
    EXPECT_EQ(m.playCaption, ">");
    EXPECT_EQ(m.soundLevel, 5000);
    EXPECT_TRUE(m.logoVisible);
    EXPECT_FALSE(m.playlistNextEnabled);
    EXPECT_FALSE(m.playlistPrevEnabled);
    EXPECT_FALSE(m.playlistVisible) << "hidden by the saved default";
    EXPECT_EQ(m.playlistWidth, 107);
    EXPECT_EQ(m.minWidth, 381);
    EXPECT_EQ(m.minHeight, 320);
    // The seek bar starts empty, at position 0 of 100, with no marker.
    const SeekBar& bar = h.window->seekBar;
    EXPECT_EQ(bar.Height(), 8);
    EXPECT_EQ(bar.MarkerWidth(), 0);
    EXPECT_EQ(bar.ColorBevelSingle(), Rgb(255, 255, 0));
    EXPECT_EQ(bar.ColorBar(), Rgb(0, 255, 0));
    EXPECT_EQ(bar.ColorLBegin(), clWhite);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(m.overlayFont.family, "Arial");
    EXPECT_EQ(m.overlayFont.weight, 700);
    EXPECT_EQ(h.video.AspectRatio(), AspectMode::rmLetterBox);
    // The play timer's interval is set, but start-up does not start it.
    EXPECT_EQ(h.window->playTimer.interval(), 100);
    EXPECT_FALSE(h.window->playTimer.isActive());
    EXPECT_EQ(h.window->pointer.clickTimer.interval(), 150);
}

TEST(Startup, GivesTheRecordsTheirInitialValues) {
    Harness h;
    h.window->FormCreate();
    EXPECT_EQ(h.window->movie->Volume, 5000);
    EXPECT_EQ(h.window->movie->Rate, 1.0);
    EXPECT_FALSE(h.window->movie->Opened);
    EXPECT_FALSE(h.window->ui->PausedByUser);
    EXPECT_FALSE(h.window->ui->MovieClosed);
    EXPECT_FALSE(h.window->ui->PlaylistHiddenForFullScreen);
    // PlaylistHidden starts true, matching the hidden playlist in the view model, while the
    // full-screen hiding flag stays false.
    EXPECT_TRUE(h.window->ui->PlaylistHidden);
    // -1 means no current entry, since a start without arguments opens nothing.
    EXPECT_EQ(h.window->playlist.CurrentIndex, -1);
}

TEST(Startup, CentresTheWindowOnThePrimaryScreen) {
    // Centring puts the window's middle on the area's middle: 1024/2 - 700/2 = 162 and 768/2 -
    // 500/2 = 134.
    EXPECT_EQ(PlayerCore::CentredBounds({0, 0, 1024, 768}, 700, 500), (Bounds{162, 134, 700, 500}));
    Harness h;
    h.window->FormCreate();
    // The default harness places the window's centre at 168 + 344 = 512 and 171 + 213 = 384.
    EXPECT_EQ(h.view.model.bounds, (Bounds{168, 171, 689, 426}));
    // In the primary screen's available area, in logical pixels, from its origin.
    Harness placed;
    // The first entry, given as whole rectangle and then available area, is the primary; the
    // screen at the origin is second and is not used.
    placed.system.screens = {{{1920, 0, 1280, 1024}, {1920, 24, 1280, 1000}},
                             {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}}};
    placed.window->FormCreate();
    // Traced from the primary's available area: 1920 + 1280/2 - 689/2 = 1920 + 640 - 344, and 24 +
    // 1000/2 - 426/2 = 24 + 500 - 213. The halves are taken separately, so the odd width rounds
    // the result to 2216 rather than 2215.
    EXPECT_EQ(placed.view.model.bounds, (Bounds{1920 + 640 - 344, 24 + 500 - 213, 689, 426}));
}

TEST(Startup, StartBounds) {
    const ScreenRect whole{0, 0, 1024, 768};
    const std::vector<ScreenArea> screen{{whole, whole}};
    const Bounds design{0, 0, 700, 500};
    Config c;
    // A default Config centres the design size.
    EXPECT_EQ(PlayerCore::StartBounds(c, screen, design), (Bounds{162, 134, 700, 500}));
    c.wasClosedInFullScreen = 1;
    // Closing in full screen shrinks the size to 381 x 320, but the position stays the one centred
    // for the design size.
    EXPECT_EQ(PlayerCore::StartBounds(c, screen, design), (Bounds{162, 134, 381, 320}));
    c.RmbWndState = 1;
    c.hasWindowBounds = true;
    c.wndPosX = 10;
    c.wndPosY = 20;
    c.wndWidth = 800;
    c.wndHeight = 600;
    // Remembered bounds bring back the saved position, but the full-screen flag still wins over
    // the saved size.
    EXPECT_EQ(PlayerCore::StartBounds(c, screen, design), (Bounds{10, 20, 381, 320}));
    c.wasClosedInFullScreen = 0;
    // With the full-screen flag cleared, both the saved position and the saved size come back.
    EXPECT_EQ(PlayerCore::StartBounds(c, screen, design), (Bounds{10, 20, 800, 600}));
    c.hasWindowBounds = false;
    EXPECT_EQ(PlayerCore::StartBounds(c, screen, design), (Bounds{162, 134, 700, 500}))
        << "remembered but never saved: centred";
}

TEST(Startup, SavedBoundsThatNoScreenShowsComeBackToThePrimary) {
    // The primary at 1.25 scale (1920 x 1080 device pixels) with a 40 px panel at the bottom, and a
    // second screen to its left.
    const std::vector<ScreenArea> screens{
        {{0, 0, 1536, 864}, {0, 0, 1536, 824}},
        {{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}},
    };
    // Centred in the primary's available area: 1536/2 - 689/2 = 768 - 344 and 824/2 - 426/2 = 412
    // - 213.
    const Bounds centred{768 - 344, 412 - 213, 689, 426};
    struct Case {
        Bounds saved, start;
        const char* why;
    } cases[] = {
        {{-1000, 100, 689, 426}, {-1000, 100, 689, 426}, "on the second screen"},
        {{1480, 100, 689, 426}, {1480, 100, 689, 426}, "56 px showing: enough to take hold of"},
        {{1490, 100, 689, 426}, centred, "46 px showing"},
        {{3000, 100, 689, 426}, centred, "right of every screen (a monitor unplugged)"},
        {{100, 810, 689, 426}, centred, "14 px above the panel"},
        {{100, 799, 689, 426}, {100, 799, 689, 426}, "25 px above the panel"},
        {{-3000, -3000, 4000, 2000}, {0, 0, 1536, 824}, "too large as well: the primary's area"},
    };
    for (const Case& c : cases) {
        Config config;
        config.RmbWndState = 1;
        config.hasWindowBounds = true;
        config.wndPosX = c.saved.left;
        config.wndPosY = c.saved.top;
        config.wndWidth = c.saved.width;
        config.wndHeight = c.saved.height;
        // The design size equals the saved size, so a centred result differs from the saved one
        // only in position. The cases put the limit between 46 and 56 px of width still on the
        // primary, and between 14 and 25 px above its available bottom at 824.
        EXPECT_EQ(PlayerCore::StartBounds(config, screens, {0, 0, 689, 426}), c.start) << c.why;
    }
}

TEST(Startup, CommandLineRule) {
    QTemporaryDir dir;
    const QString file = dir.filePath("movie.avi");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Only a single argument that names an existing file is opened. It is rendered once and
    // becomes the playlist's only entry, while no argument, two arguments, a folder or a missing
    // file open nothing.
    struct Case {
        QStringList args;
        QString opened;
    } cases[] = {
        {{}, {}},
        {{file}, file},
        {{file, file}, {}},
        {{dir.path()}, {}},
        {{dir.filePath("missing.avi")}, {}},
    };
    for (const Case& c : cases) {
        Harness h(c.args);
        h.window->FormCreate();
        EXPECT_EQ(h.window->movie->FullPath, c.opened) << c.args.join(' ').toStdString();
        EXPECT_EQ(h.graph.CountCalls("RenderFile"), c.opened.isEmpty() ? 0 : 1);
        EXPECT_EQ(h.window->playlist.Names(),
                  c.opened.isEmpty() ? QStringList() : QStringList{"movie.avi"});
    }

    // A relative path is taken from the current folder and kept absolute, so the movie
    // remembered at exit is found again from any other folder.
    QDir().mkpath(dir.filePath("sub"));
    // The current folder belongs to the whole process, so it is set back at the end for the tests
    // that follow.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.filePath("sub")));
    // The current folder as the system names it (links resolved), one level up.
    const QString folder = QFileInfo(QDir::currentPath()).path() + "/";
    for (const QString& relative :
         {QStringLiteral("../movie.avi"), QStringLiteral("./../sub/../movie.avi")}) {
        Harness h({relative});
        h.window->FormCreate();
        EXPECT_EQ(h.window->movie->FullPath, folder + "movie.avi") << relative.toStdString();
        // The entry's Folder keeps the trailing slash and equals FullPath up to the file name.
        EXPECT_EQ(h.window->playlist.Entry(0).Folder, folder);
    }
    QDir::setCurrent(before);
}

TEST(Startup, FailedChecksAreReportedAndStartupGoesOn) {
    Harness h;
    // Both checks fail; their messages appear in order and the command-line step still runs
    // afterwards.
    h.system.mediaFrameworkSufficient = false;
    h.system.soundDeviceCount = 0;
    h.window->FormCreate();
    EXPECT_EQ(h.dialogs.Texts(), (QStringList{"Orvane Player required Direct 9, not lower.",
                                              "No sound card detected!"}));
    EXPECT_TRUE(h.log.lines.contains("Checking command line..."));
}

TEST(Startup, ExitSequenceThenCloseHandler) {
    Harness h;
    h.window->FormCreate();
    // Cleared so that only the lines from the close itself are compared.
    h.log.lines.clear();
    h.window->actionCloseProgramClick();
    // Closing disables the close button and ends with one CloseWindow call on the view.
    EXPECT_FALSE(h.view.model.closeButtonEnabled);
    EXPECT_EQ(h.view.calls.last(), "CloseWindow");
    // The records outlive the handler that closed the window; no action runs on them any more.
    EXPECT_EQ(h.log.lines, QStringList{"Freeing memory..."});
    ASSERT_NE(h.window->movie, nullptr);
    // Once closing has begun, Accepting() is false, so the ui_ExitApp run next is ignored and
    // CloseWindow stays at one call.
    EXPECT_FALSE(h.window->Accepting());
    h.window->actions->Run(ActionHandler(ActionOp::ui_ExitApp));
    EXPECT_EQ(h.view.calls.count("CloseWindow"), 1);
    // The rest of the shutdown runs from posted events: delivering them logs the remaining steps
    // and releases the movie and config records.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(h.log.lines, (QStringList{"Freeing memory...", "Cleaning hotkeys...",
                                        "Close Component Object Model (COM) library.",
                                        "Close Orvane Player's Media Core."}));
    EXPECT_EQ(h.window->movie, nullptr);
    EXPECT_EQ(h.window->config, nullptr);
    h.log.lines.clear();
    // FormDestroy logs only its own two lines, and the exit text after the prefix is not checked.
    h.window->FormDestroy();
    ASSERT_EQ(h.log.lines.size(), 2);
    EXPECT_EQ(h.log.lines[0], "Close Main Window.");
    EXPECT_TRUE(h.log.lines[1].startsWith("Execution stopped. Exit: "));
}

// The stored language is active from the first window on; a position the list does not have
// gives the built-in language rather than nothing.
TEST(Startup, ActivatesTheStoredLanguage) {
    // Stored positions: 0 is the built-in language with an empty id, 1 and 2 pick the two extra
    // ids in order, and 3 or 99 lie past the list and fall back to the built-in one.
    const struct {
        const char* stored;
        QString activated;
    } cases[] = {{"0", ""}, {"1", "ru"}, {"2", "de"}, {"3", ""}, {"99", ""}};
    QFile source(ORVANE_SOURCE_DIR "/tests/core/data/first-run-OV.xml");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray firstRun = source.readAll();
    // The placeholder must be present, or replace would leave every case storing 0.
    ASSERT_TRUE(firstRun.contains("<ovLang lngId=\"0\" />"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Harness h;
        h.languages.extraNames = {"Русский", "Deutsch"};
        h.languages.extraIds = {"ru", "de"};
        QByteArray xml = firstRun;
        QFile settings(h.home.filePath("OV.xml"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(xml.replace("<ovLang lngId=\"0\" />",
                                   QByteArray("<ovLang lngId=\"") + c.stored + "\" />"));
        settings.close();
        h.window->FormCreate();
        // The language folder is scanned exactly once per start-up.
        EXPECT_EQ(h.languages.scans, QStringList{LanguageFolder() + "*.lng"});
        EXPECT_EQ(h.languages.activated, QStringList{c.activated});
    }
}
