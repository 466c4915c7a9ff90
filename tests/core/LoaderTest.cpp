/*
 * Checks loading, closing and transport of movies on a Harness whose fakes record graph calls,
 * script what the media analysis reports, answer dialogs, and supply screens and a view.
 * InitializeMovie and OpenMedia load a file, CloseMovie returns to the empty window, and the open
 * actions fill the playlist. Play, pause, stop, the timer and end-of-movie events then act on the
 * loaded movie. The Loader fixture creates the window once, and Movie and ScriptLength script what
 * each file reports. When reportOnDemand is set on the graph and the analysis, their reports wait
 * until the test releases them, which exposes the state of a pending load.
 */
#include "core/app/OverlayText.h"
#include "core/playback/Seeking.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"
#include "core/playback/RefTime.h"
#include "support/Harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;
using ov::test::Harness;

namespace {

// A started main window and a folder to put movie files in.
struct Loader : Harness {
    // FormCreate runs first, so every test acts on a window that has already started.
    Loader() { window->FormCreate(); }

    // An empty file at dir/name (folders made as needed) whose streams the fake reader reports;
    // a 0 x 0 picture means no video stream at all.
    QString Movie(const QString& name, int width = 320, int height = 240) {
        // The file stays empty; what it contains comes only from the facts stored under its path.
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        MediaFacts facts;
        facts.ok = true;
        VideoStreamFacts v;
        v.width = width;
        v.height = height;
        v.compression = 0x34363248; // "H264"
        v.frameRate = 25;
        v.lengthSeconds = 90;
        // A 0 x 0 size leaves the video list empty, so the file is analysed with no picture.
        if (width > 0 || height > 0) facts.video << v;
        mediaInfo.facts[path] = facts;
        return path;
    }

    // stop is in RefTime units and duration in milliseconds. RefTime counts 10,000 per
    // millisecond, so 90 s is 900,000,000 units and a duration of 90000.
    void ScriptLength(RefTime stop) {
        graph.seeking.stopPosition = stop;
        graph.duration = static_cast<std::int32_t>(stop / 10000);
    }

    QTemporaryDir dir;
};

} // namespace

// Only the last extension is stripped, so "a.b.avi" gives the title "a.b". The FourCC comes from
// the scripted analysis, and the file is rendered with one RenderFile call.
TEST(Loader, TitleAndNames) {
    Loader l;
    const QString path = l.Movie("Films/a.b.avi");
    InitializeMovie(*l.window, path);
    const MovieState& m = *l.window->movie;
    EXPECT_EQ(m.Title, "a.b");
    EXPECT_EQ(m.FileName, "a.b.avi");
    EXPECT_EQ(m.FullPath, path);
    EXPECT_TRUE(m.Opened);
    EXPECT_EQ(m.FourCC, "H264");
    EXPECT_EQ(l.window->model.titleCaption, "a.b");
    EXPECT_FALSE(l.window->model.logoVisible);
    EXPECT_TRUE(l.window->playTimer.isActive());
    EXPECT_EQ(l.graph.mode, GraphMode::gmNormal);
    EXPECT_EQ(l.graph.CountCalls("RenderFile"), 1);
}

// Only a final ".ifo" extension, in any case, selects DVD mode; ".ifo" inside a folder name or
// before another extension does not. A DVD goes through RenderDvd and skips the analysis.
TEST(Loader, DvdModeComesFromTheFileExtension) {
    const struct {
        const char* path;
        bool dvd;
    } cases[] = {
        {"x.ifold/film.avi", false},
        {"a.ifo.d/b.ifo.mp4", false},
        {"DVD/VIDEO_TS/VIDEO_TS.IFO", true},
        {"dvd/video_ts/vts_01_0.ifo", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Loader l;
        InitializeMovie(*l.window, l.Movie(c.path));
        EXPECT_EQ(l.window->movie->DvdMode, c.dvd);
        EXPECT_EQ(l.graph.mode, c.dvd ? GraphMode::gmDVD : GraphMode::gmNormal);
        EXPECT_EQ(l.graph.CountCalls("RenderDvd"), c.dvd ? 1 : 0);
        EXPECT_EQ(l.graph.CountCalls("RenderFile"), c.dvd ? 0 : 1);
        EXPECT_EQ(l.mediaInfo.analyzed.isEmpty(), c.dvd) << "a DVD is not analysed";
    }
}

// Where the picture fits, the window is the picture plus 107 rows of panels, so 1280 x 720 becomes
// 1280 x 827, centred at 960 - 640 and 540 - 413. A picture that is too tall is scaled to the
// height left over and truncated: 1080 - 107 = 973 rows, and 973 x 1920 / 1080 = 1729.7 gives
// 1729. In the 1040-row area, 933 x 2560 / 1440 gives 1658.
TEST(Loader, WindowTakesTheMovieSize) {
    const ScreenRect fullHd{0, 0, 1920, 1080};
    const ScreenRect small{0, 0, 1024, 768};
    const ScreenRect second{1920, 0, 1280, 1024};
    struct Case {
        int width, height;
        std::vector<ScreenArea> screens;
        Bounds before, after;
        int minWidth, minHeight;
        const char* why;
    } cases[] = {
        {1280, 720, {{fullHd, fullHd}}, {0, 0, 689, 426}, {960 - 640, 540 - 413, 1280, 827}, 1280,
         745, "the video area is the picture, with the panels' 107 rows"},
        {1920, 1080, {{fullHd, fullHd}}, {0, 0, 689, 426}, {960 - 864, 0, 1729, 1080}, 1729, 998,
         "as large as the screen: scaled down to leave room for the panels"},
        {2560, 1440, {{fullHd, {0, 0, 1920, 1040}}}, {0, 0, 689, 426}, {960 - 829, 0, 1658, 1040},
         1658, 958, "larger, with a desktop panel: into the available area"},
        {640, 360, {{fullHd, fullHd}, {second, second}}, {2000, 100, 689, 426},
         {1920 + 640 - 320, 512 - 233, 640, 467}, 640, 385, "centred on the screen it is on"},
        {96, 96, {{small, small}}, {0, 0, 689, 426}, {168, 171, 689, 426}, 381, 320,
         "small pictures leave the size alone; the minimum stays 381 x 320"},
        {0, 0, {{small, small}}, {0, 0, 689, 426}, {512 - 190, 384 - 160, 381, 320}, 381, 320,
         "no picture: the smallest window"},
    };
    for (const Case& c : cases) {
        Loader l;
        l.system.screens = c.screens;
        // The window is moved and marked changed before the load, so the resize starts from a
        // known position and picks the screen it lies on.
        l.window->SetBounds(c.before);
        l.window->MarkChanged();
        InitializeMovie(*l.window, l.Movie("m.mp4", c.width, c.height));
        EXPECT_EQ(l.view.model.bounds, c.after) << c.why;
        EXPECT_EQ(l.view.model.minWidth, c.minWidth) << c.why;
        EXPECT_EQ(l.view.model.minHeight, c.minHeight) << c.why;
    }
}

// A missing path and a folder each get a message box. A file whose analysis finds no picture
// closes the current movie without a message, and the RenderFile count stays at the first movie's
// 1.
TEST(Loader, RefusesWhatIsNotAMovie) {
    Loader l;
    InitializeMovie(*l.window, l.dir.filePath("missing.avi"));
    EXPECT_EQ(l.dialogs.Texts(),
              QStringList{"Error: A movie named \"" + l.dir.filePath("missing.avi") + "\" is not exist!!"});
    InitializeMovie(*l.window, l.dir.path());
    EXPECT_EQ(l.dialogs.messages.size(), 2) << "a folder is not a movie";

    // A known file of another kind: the loaded movie closes, nothing is said.
    InitializeMovie(*l.window, l.Movie("a.avi"));
    ASSERT_TRUE(l.window->movie->Opened);
    InitializeMovie(*l.window, l.Movie("song.mp3"));
    EXPECT_FALSE(l.window->movie->Opened);
    EXPECT_EQ(l.dialogs.messages.size(), 2);
    EXPECT_EQ(l.graph.CountCalls("RenderFile"), 1);
}

// With false as the last argument, a file with no picture is refused with a message and is never
// rendered.
TEST(Loader, OpenMediaWithoutAddingRefusesOtherFiles) {
    Loader l;
    OpenMedia(*l.window, l.Movie("song.mp3"), false);
    EXPECT_EQ(l.dialogs.Texts(), QStringList{"Sorry! But Orvane Player is only VIDEO player."});
    EXPECT_EQ(l.graph.CountCalls("RenderFile"), 0);
}

// The text joins the title, the formatted length, and the container and codec. It is drawn at 14
// points and counts down from 4. DurationMs is the graph's duration of 90000.
TEST(Loader, OnScreenTextNamesTheMovie) {
    Loader l;
    l.ScriptLength(90 * RefTimePerSecond);
    InitializeMovie(*l.window, l.Movie("film.mp4"));
    EXPECT_EQ(l.window->overlay.Panel().text, "film [0:01:30] (MPEG 4, H264)");
    EXPECT_EQ(l.window->overlay.Panel().points, 14);
    EXPECT_EQ(l.window->overlay.Countdown(), 4);
    EXPECT_EQ(l.window->model.totalText, "0:01:30");
    EXPECT_EQ(l.window->movie->DurationMs, 90000);
}

TEST(Loader, SecondMovieClosesTheFirst) {
    Loader l;
    InitializeMovie(*l.window, l.Movie("one.avi"));
    l.graph.ClearCalls();
    InitializeMovie(*l.window, l.Movie("two.avi"));
    EXPECT_TRUE(l.window->ui->MovieClosed);
    EXPECT_EQ(l.window->movie->Title, "two");
    // Closing clears the graph before the new one is built.
    EXPECT_GE(l.graph.CountCalls("ClearGraph"), 2);
}

// Closing resets the captions, the logo and a seek bar of 0 to 1, and forgets latestMovie. A
// playlist entry keeps CurrentIndex at 0. A movie loaded through InitializeMovie alone has no
// entry, so the index becomes -1.
TEST(Loader, CloseMovieReturnsToTheEmptyWindow) {
    Loader l;
    OpenMedia(*l.window, l.Movie("one.avi"), true);
    l.window->config->latestMovie = "/x/one.avi";
    CloseMovie(*l.window);
    const ViewModel& m = l.window->model;
    EXPECT_EQ(m.titleCaption, "Orvane Player v1.0 Release Candidate");
    EXPECT_TRUE(m.logoVisible);
    EXPECT_EQ(m.playCaption, ">");
    EXPECT_EQ(l.window->seekBar.Min(), 0);
    EXPECT_EQ(l.window->seekBar.Max(), 1);
    EXPECT_EQ(l.window->seekBar.Position(), 0);
    EXPECT_TRUE(l.window->config->latestMovie.isEmpty());
    EXPECT_EQ(l.window->playlist.CurrentIndex, 0) << "the list still has its entry";
    EXPECT_GE(l.video.repaints, 1);

    // Without entries the current index is forgotten.
    Loader bare;
    InitializeMovie(*bare.window, bare.Movie("one.avi"));
    CloseMovie(*bare.window);
    EXPECT_EQ(bare.window->playlist.CurrentIndex, -1);
}

// The graph reports a file it cannot play after the load: one line says why, the movie is
// closed as by "V", and the next file loads as usual.
TEST(Loader, FileThatCannotBePlayedIsClosedWithItsReason) {
    // A 0 x 0 file still opens, because the failure arrives only through the graph's later report.
    Loader l;
    OpenMedia(*l.window, l.Movie("corrupt.mp4", 0, 0), true);
    ASSERT_TRUE(l.window->movie->Opened);
    l.graph.ClearCalls();
    l.graph.RaiseRenderFailed("Could not determine type of stream.");
    const MovieState& m = *l.window->movie;
    EXPECT_FALSE(m.Opened);
    EXPECT_FALSE(m.Playing);
    EXPECT_EQ(l.window->overlay.Panel().text, "Cannot play: Could not determine type of stream.");
    // 18 is the configured overlay size, the same as ShowOverlayText with size 0 gives in the
    // overlay test.
    EXPECT_EQ(l.window->overlay.Panel().points, 18) << "the configured size, not the title's";
    EXPECT_TRUE(l.window->model.logoVisible);
    EXPECT_EQ(l.window->model.playCaption, ">");
    EXPECT_EQ(l.window->model.titleCaption, "Orvane Player v1.0 Release Candidate");
    EXPECT_EQ(l.window->seekBar.Max(), 1);
    EXPECT_FALSE(l.graph.active) << "the graph is let go";
    EXPECT_TRUE(l.window->config->latestMovie.isEmpty());
    EXPECT_TRUE(l.dialogs.messages.isEmpty()) << "no box to click away";

    // Late or repeated reports change nothing once it is closed.
    l.graph.RaiseRenderFailed("again");
    EXPECT_EQ(l.window->overlay.Panel().text, "Cannot play: Could not determine type of stream.");

    InitializeMovie(*l.window, l.Movie("good.mp4"));
    EXPECT_TRUE(l.window->movie->Opened);
    EXPECT_EQ(l.window->movie->Title, "good");
    EXPECT_TRUE(l.graph.active);
}

// A file that stores no length: the total, the seek bar and seeking follow once it is known.
TEST(Loader, LengthLearntAfterLoadingReachesLabelsAndSeekBar) {
    // With no stored length the total reads 0:00:00 and a seek forward makes no Seek call.
    Loader l;
    InitializeMovie(*l.window, l.Movie("streamed.mkv"));
    ASSERT_EQ(l.window->model.totalText, "0:00:00");
    skng_SeekFwd(*l.window);
    EXPECT_EQ(l.graph.CountCalls("Seek("), 0) << "no length, no seeking";

    l.ScriptLength(95 * RefTimePerSecond);
    l.graph.RaiseDurationChanged(95 * RefTimePerSecond);
    const MovieState& m = *l.window->movie;
    EXPECT_EQ(m.StopTime, 95 * RefTimePerSecond);
    EXPECT_EQ(m.DurationMs, 95000);
    EXPECT_EQ(l.window->model.totalText, "0:01:35");
    EXPECT_EQ(l.view.model.totalText, "0:01:35") << "shown at once";
    EXPECT_EQ(l.window->seekBar.Max(), 95 * RefTimePerSecond);
    EXPECT_EQ(l.window->seekBar.LoopEnd(), 95 * RefTimePerSecond);
    // From position 0 a seek forward lands 5 s on. The press at 100, 100 then lands at 95 s, the
    // end of the bar.
    skng_SeekFwd(*l.window);
    EXPECT_EQ(l.graph.seeking.currentPosition, 5 * RefTimePerSecond);
    ProgressSeekMouseDown(*l.window, 100, 100);
    EXPECT_EQ(l.graph.seeking.currentPosition, 95 * RefTimePerSecond);

    // Without a movie the event is ignored.
    CloseMovie(*l.window);
    l.graph.RaiseDurationChanged(10 * RefTimePerSecond);
    EXPECT_EQ(l.window->seekBar.Max(), 1);
}

// ui_OpenMedia1 offers the dialog with this filter and multiple selection. The chosen files are
// added from last to first, yet the first chosen, a, is what plays. The folder stored for an entry
// ends with a slash.
TEST(Loader, OpenDialogAddsAndPlaysTheFirstChosen) {
    Loader l;
    const QString a = l.Movie("a.avi"), b = l.Movie("b.avi");
    l.dialogs.openAnswers << QStringList{a, b};
    ui_OpenMedia1(*l.window);
    ASSERT_EQ(l.dialogs.openRequests.size(), 1);
    EXPECT_EQ(l.dialogs.openRequests[0].filter, "Видео файлы|*.*");
    EXPECT_TRUE(l.dialogs.openRequests[0].multiSelect);
    // Added from the last chosen to the first.
    EXPECT_EQ(l.window->playlist.Names(), (QStringList{"b.avi", "a.avi"}));
    EXPECT_EQ(l.window->movie->FullPath, a);
    EXPECT_EQ(l.window->playlist.Entry(1).Folder, l.dir.path() + "/");

    // Known paths are skipped.
    l.dialogs.openAnswers << QStringList{a};
    ui_OpenMedia1(*l.window);
    EXPECT_EQ(l.window->playlist.Count(), 2);
}

// In both cases the chosen file must open from its own folder and become the current and selected
// entry 1. It must not resolve to the entry from clips1 that is already in the list, even when the
// names are the same.
TEST(Loader, OpenDialogOpensTheChosenFileFromItsOwnFolder) {
    struct Case {
        const char* chosen;
        int entry; // the chosen file's entry, made current
    } cases[] = {
        // After a close the list still holds the first movie, from another folder.
        {"clips2/hd10.mp4", 1},
        // A name the list knows already, from another folder: another file, with its own entry.
        {"clips2/hd1.mp4", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        Loader l;
        OpenMedia(*l.window, l.Movie("clips1/hd1.mp4"), true);
        CloseMovie(*l.window);
        const QString chosen = l.Movie(c.chosen);
        l.dialogs.openAnswers << QStringList{chosen};
        ui_OpenMedia(*l.window);
        EXPECT_TRUE(l.dialogs.messages.isEmpty()) << l.dialogs.Texts().join('\n').toStdString();
        EXPECT_EQ(l.window->movie->FullPath, chosen);
        EXPECT_EQ(l.window->playlist.CurrentIndex, c.entry);
        EXPECT_EQ(l.window->playlist.ItemIndex, c.entry);
    }
}

// With ovRmbLastMovie on, ui_OpenMedia opens latestMovie without a dialog. The movie is appended
// after the restored entry, and each entry keeps its own folder.
TEST(Loader, RememberedMovieOpensBesideARestoredPlaylist) {
    Loader l;
    const QString first = l.Movie("clips1/a.avi");
    OpenMedia(*l.window, first, true);
    CloseMovie(*l.window);
    l.window->config->ovRmbLastMovie = 1;
    const QString latest = l.Movie("clips2/b.avi");
    l.window->config->latestMovie = latest;
    ui_OpenMedia(*l.window);
    EXPECT_TRUE(l.dialogs.messages.isEmpty()) << l.dialogs.Texts().join('\n').toStdString();
    EXPECT_EQ(l.window->movie->FullPath, latest);
    EXPECT_EQ(l.window->playlist.Names(), (QStringList{"a.avi", "b.avi"}));
    EXPECT_EQ(l.window->playlist.Entry(0).Folder, ExtractFilePath(first))
        << "the first entry keeps its folder";
    EXPECT_EQ(l.window->playlist.Entry(1).Folder, ExtractFilePath(latest));
    EXPECT_EQ(l.window->playlist.CurrentIndex, 1);
}

// A remembered file that no longer exists is reported once and no dialog is shown. The next call
// asks for files and says nothing more.
TEST(Loader, RememberedMovieThatWasDeletedIsReportedOnce) {
    Loader l;
    l.window->config->ovRmbLastMovie = 1;
    l.window->config->latestMovie = l.dir.filePath("gone.avi");
    ui_OpenMedia(*l.window);
    EXPECT_EQ(l.dialogs.Texts(),
              QStringList{"Sorry! This file: \"" + l.dir.filePath("gone.avi") + "\" is NOT exists!"});
    EXPECT_TRUE(l.dialogs.openRequests.isEmpty());
    ui_OpenMedia(*l.window);
    EXPECT_EQ(l.dialogs.messages.size(), 1);
    EXPECT_EQ(l.dialogs.openRequests.size(), 1) << "the next use asks for files";
}

// Hours are not wrapped, so 25 h gives "25:00:00", and fractions are truncated, so 59.9999999 s
// gives 0:00:59. Dotted form separates with '.', so 75.4 s gives "0.01.15". A negative time
// carries its sign on the minutes, as in -60 s giving "0:-01:00".
TEST(Transport, FormatRefTime) {
    struct Case {
        bool dotted;
        RefTime t;
        const char* text;
    } cases[] = {
        {false, 0, "0:00:00"},
        {false, 36000000000LL, "1:00:00"},
        {false, 25 * 36000000000LL, "25:00:00"},
        {true, 754000000, "0.01.15"},
        {false, 59 * RefTimePerSecond + 9999999, "0:00:59"},
        {false, -600000000LL, "0:-01:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatRefTime(c.dotted, c.t), c.text) << c.t;
    // MsToRefTime multiplies by 10,000, so 100 ms is 1,000,000.
    EXPECT_EQ(MsToRefTime(100), 1000000);
    EXPECT_EQ(MsToRefTime(65000), 650000000);
    // 32-bit unsigned product: 500 s wraps.
    EXPECT_EQ(MsToRefTime(500000), static_cast<RefTime>(static_cast<std::uint32_t>(500000u * 10000u)));
}

// The caption shows "||" while playing and ">" when paused by the user. Stop leaves the caption as
// it is but clears Playing, and its overlay shows the seek position 0.
TEST(Transport, ButtonCaptionsFollowPlayPauseAndStop) {
    Loader l;
    InitializeMovie(*l.window, l.Movie("a.avi"));
    EXPECT_EQ(l.window->model.playCaption, "||") << "starts playing by default";
    PlayPauseToggle(*l.window);
    EXPECT_EQ(l.window->model.playCaption, ">");
    EXPECT_TRUE(l.window->ui->PausedByUser);
    PlayPauseToggle(*l.window);
    EXPECT_EQ(l.window->model.playCaption, "||");
    EXPECT_FALSE(l.window->ui->PausedByUser);
    l.graph.ClearCalls();
    Stop(*l.window);
    EXPECT_EQ(l.window->model.playCaption, "||") << "stop leaves the caption";
    EXPECT_FALSE(l.window->movie->Playing);
    EXPECT_EQ(l.graph.calls.last(), "Stop");
    EXPECT_EQ(l.window->overlay.Panel().text, "Seek: 0:00:00");
}

// With ovFullScreenWhenPlayStarted set, the window maximises and goes full screen only while
// ovCWZUM is off; with ovCWZUM on, neither happens.
TEST(Transport, PlayStartCanSwitchToFullScreen) {
    for (bool resizeToMovie : {false, true}) {
        Loader l;
        l.window->config->ovFullScreenWhenPlayStarted = 1;
        l.window->config->ovCWZUM = resizeToMovie;
        InitializeMovie(*l.window, l.Movie("a.avi"));
        EXPECT_EQ(l.view.model.maximized, !resizeToMovie);
        EXPECT_EQ(l.window->movie->FullScreen, !resizeToMovie);
    }
}

// With ovBeginPlaying 0 the movie loads without playing, and Pause then makes no Pause call on the
// graph.
TEST(Transport, PauseWithoutPlayingDoesNotTouchTheGraph) {
    Loader l;
    l.window->config->ovBeginPlaying = 0;
    InitializeMovie(*l.window, l.Movie("a.avi"));
    EXPECT_FALSE(l.window->movie->Playing);
    l.graph.ClearCalls();
    Pause(*l.window);
    EXPECT_EQ(l.graph.CountCalls("Pause"), 0);
}

// The tick copies the position into the elapsed label, the seek bar and the loop start.
// mscRvrsPbTime switches to the time remaining, 90 - 30 = 60 s, shown as "-0:01:00".
TEST(Transport, TimerShowsElapsedOrRemainingTime) {
    Loader l;
    l.ScriptLength(90 * RefTimePerSecond);
    InitializeMovie(*l.window, l.Movie("a.avi"));
    l.graph.seeking.currentPosition = 30 * RefTimePerSecond;
    PlayTimerTick(*l.window);
    EXPECT_EQ(l.window->model.elapsedText, "0:00:30");
    EXPECT_EQ(l.window->seekBar.Position(), 30 * RefTimePerSecond);
    EXPECT_EQ(l.window->seekBar.LoopBegin(), 30 * RefTimePerSecond);
    l.window->config->mscRvrsPbTime = 1;
    PlayTimerTick(*l.window);
    EXPECT_EQ(l.window->model.elapsedText, "-0:01:00");
}

// With a single entry the end either seeks back to 0 once or stays at 90 s, depending on
// mscRewindPBOnFinish.
TEST(Transport, EndOfASingleEntry) {
    for (bool rewind : {true, false}) {
        Loader l;
        l.window->config->mscRewindPBOnFinish = rewind;
        l.ScriptLength(90 * RefTimePerSecond);
        OpenMedia(*l.window, l.Movie("a.avi"), true);
        l.graph.seeking.currentPosition = 90 * RefTimePerSecond;
        l.graph.ClearCalls();
        l.graph.RaiseGraphComplete();
        EXPECT_TRUE(l.window->movie->Playing) << "the end does not clear Playing";
        EXPECT_EQ(l.graph.CountCalls("Seek("), rewind ? 1 : 0);
        EXPECT_EQ(l.graph.seeking.currentPosition, rewind ? 0 : 90 * RefTimePerSecond);
    }
}

TEST(Transport, EndOfAnEntryOpensTheNextOrEndsTheList) {
    Loader l;
    const QString a = l.Movie("a.avi"), b = l.Movie("b.avi");
    // ui_OpenMedia adds the answers in reverse order and starts with entry 0, a.avi.
    l.dialogs.openAnswers << QStringList{b, a}; // added as a.avi, b.avi
    ui_OpenMedia(*l.window);
    ASSERT_EQ(l.window->playlist.Names(), (QStringList{"a.avi", "b.avi"}));
    EXPECT_EQ(l.window->movie->FullPath, a);
    l.graph.RaiseGraphComplete();
    EXPECT_EQ(l.window->movie->FullPath, b);
    EXPECT_EQ(l.window->playlist.CurrentIndex, 1);
    EXPECT_TRUE(l.window->model.playlistPrevEnabled);
    EXPECT_FALSE(l.window->model.playlistNextEnabled);

    // The last entry has finished: with "close the player" the exit sequence runs.
    l.window->config->pIfEnd = 1;
    l.graph.RaiseGraphComplete();
    EXPECT_EQ(l.view.calls.last(), "CloseWindow");
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(l.window->movie, nullptr);
}

// A countdown of n keeps the text for n + 1 ticks: 1 drops to 0 and the text stays, then the tick
// at 0 clears the text and stops the timer. Size 0 means the configured size, which is 18 points
// here.
TEST(OverlayText, CountdownAndSizes) {
    Loader l;
    l.window->config->olTextSize = 8;
    ShowOverlayText(*l.window, "one", 2, 0);
    EXPECT_EQ(l.window->overlay.Panel().points, 18);
    EXPECT_TRUE(l.window->overlay.timer.isActive());
    ShowOverlayText(*l.window, "two", 1, 14);
    EXPECT_EQ(l.window->overlay.Panel().text, "two");
    EXPECT_EQ(l.window->overlay.Panel().points, 14);
    OverlayTimerTick(*l.window); // 1 -> 0
    EXPECT_EQ(l.window->overlay.Panel().text, "two");
    OverlayTimerTick(*l.window); // 0: cleared
    EXPECT_EQ(l.window->overlay.Panel().text, "");
    EXPECT_FALSE(l.window->overlay.timer.isActive());
    ShowOverlayText(*l.window, "three", 0, 0);
    EXPECT_EQ(l.window->overlay.Panel().points, 18) << "size 0 returns to the configured size";
}

// The graph and the analysis report later, in either order: the load goes on only when both
// have, and the open action's own steps (its log line, the next entry) follow the load.
TEST(Loader, LoadGoesOnWhenTheRenderAndTheAnalysisHaveReported) {
    // Before both reports arrive, the window still shows the empty state: the load is pending, the
    // title is unchanged, the FourCC is empty, no Play or Pause was called, the loaded line is not
    // logged, and the current entry is still 0. The order of the two reports is run both ways.
    for (const bool renderFirst : {true, false}) {
        SCOPED_TRACE(renderFirst ? "render first" : "analysis first");
        Loader l;
        l.graph.reportOnDemand = true;
        l.mediaInfo.reportOnDemand = true;
        l.ScriptLength(90 * RefTimePerSecond);
        const QString path = l.Movie("film.mp4", 640, 360);
        l.dialogs.openAnswers << QStringList{path};
        ui_OpenMedia1(*l.window);
        const QString loaded = "I got film. Seems, this file has been loaded fine.";
        EXPECT_TRUE(LoadPending(*l.window));
        EXPECT_EQ(l.window->model.titleCaption, "Orvane Player v1.0 Release Candidate");
        EXPECT_TRUE(l.window->movie->FourCC.isEmpty());
        EXPECT_EQ(l.graph.CountCalls("Play") + l.graph.CountCalls("Pause"), 0);
        EXPECT_FALSE(l.log.lines.contains(loaded));
        EXPECT_EQ(l.window->playlist.CurrentIndex, 0);

        if (renderFirst) l.graph.ReportPrerolled();
        else l.mediaInfo.ReportAnalyses();
        EXPECT_TRUE(LoadPending(*l.window)) << "one report is not enough";
        EXPECT_TRUE(l.window->model.logoVisible);
        if (renderFirst) l.mediaInfo.ReportAnalyses();
        else l.graph.ReportPrerolled();

        EXPECT_FALSE(LoadPending(*l.window));
        const MovieState& m = *l.window->movie;
        EXPECT_EQ(m.FourCC, "H264");
        EXPECT_EQ(m.VideoWidth, 640);
        EXPECT_EQ(m.StopTime, 90 * RefTimePerSecond);
        EXPECT_EQ(l.window->model.titleCaption, "film");
        EXPECT_FALSE(l.window->model.logoVisible);
        EXPECT_EQ(l.window->model.overlay.text, "film [0:01:30] (MPEG 4, H264)");
        // The length is written in minutes and seconds to the entry that was current when the load
        // began, before the open action moves to entry 1.
        EXPECT_EQ(l.window->playlist.Entry(0).Duration, "01:30")
            << "the entry that was current while loading gets the length";
        EXPECT_EQ(l.window->playlist.CurrentIndex, 1)
            << "the open action moves on after the load";
        EXPECT_EQ(l.log.lines.filter("I got film.").size(), 1);
        EXPECT_EQ(l.log.lines.last(), loaded);
    }
}

// A new load or a close while a load waits: the waiting one is dropped, and its late reports
// change nothing.
TEST(Loader, NewLoadOrCloseDropsTheWaitingLoad) {
    {
        SCOPED_TRACE("a new load");
        // The second load replaces the first while the first waits. The late reports complete only
        // the second, so the 800-wide picture wins and only one Play or Pause is called.
        Loader l;
        l.graph.reportOnDemand = true;
        l.mediaInfo.reportOnDemand = true;
        InitializeMovie(*l.window, l.Movie("one.avi", 320, 240));
        ASSERT_TRUE(LoadPending(*l.window));
        InitializeMovie(*l.window, l.Movie("two.avi", 800, 600));
        l.graph.ReportPrerolled();
        l.mediaInfo.ReportAnalyses();
        EXPECT_FALSE(LoadPending(*l.window));
        EXPECT_EQ(l.window->movie->Title, "two");
        EXPECT_EQ(l.window->movie->VideoWidth, 800) << "the first file's analysis is stale";
        EXPECT_TRUE(l.window->model.overlay.text.startsWith("two ["));
        EXPECT_EQ(l.graph.CountCalls("Play") + l.graph.CountCalls("Pause"), 1)
            << "only the second load started playing";
    }
    {
        SCOPED_TRACE("a close");
        // After the close nothing is pending, so the late reports neither reopen the movie nor
        // start the timer or playback.
        Loader l;
        l.graph.reportOnDemand = true;
        l.mediaInfo.reportOnDemand = true;
        InitializeMovie(*l.window, l.Movie("one.avi"));
        CloseMovie(*l.window);
        EXPECT_FALSE(LoadPending(*l.window));
        l.graph.RaisePrerolled();
        l.mediaInfo.ReportAnalyses();
        EXPECT_FALSE(l.window->movie->Opened);
        EXPECT_TRUE(l.window->model.logoVisible);
        EXPECT_TRUE(l.window->movie->FourCC.isEmpty());
        EXPECT_FALSE(l.window->playTimer.isActive());
        EXPECT_EQ(l.graph.CountCalls("Play") + l.graph.CountCalls("Pause"), 0);
    }
    {
        SCOPED_TRACE("a render that fails");
        // A render failure ends the wait at once; the later analysis report does not reopen the
        // movie.
        Loader l;
        l.graph.reportOnDemand = true;
        l.mediaInfo.reportOnDemand = true;
        InitializeMovie(*l.window, l.Movie("bad.mp4"));
        l.graph.RaiseRenderFailed("No decoder available");
        l.mediaInfo.ReportAnalyses();
        EXPECT_FALSE(LoadPending(*l.window));
        EXPECT_FALSE(l.window->movie->Opened);
        EXPECT_EQ(l.window->model.overlay.text, "Cannot play: No decoder available");
    }
}

// The core that waits may go before the analysis comes back: the report reaches nothing.
TEST(Loader, AnalysisThatComesAfterTheCoreIsGoneIsDropped) {
    // Resetting the window destroys the core while its analysis request is still waiting; the
    // report must then reach nothing and leave the waiting list empty.
    Loader l;
    l.mediaInfo.reportOnDemand = true;
    l.graph.reportOnDemand = true;
    InitializeMovie(*l.window, l.Movie("one.avi"));
    ASSERT_EQ(l.mediaInfo.waiting.size(), 1u);
    l.window.reset();
    l.mediaInfo.ReportAnalyses();
    EXPECT_TRUE(l.mediaInfo.waiting.empty());
}
