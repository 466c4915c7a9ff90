/*
 * Tests the screenshot file name and the snapshot-to-file and snapshot-to-clipboard actions.
 * FileName checks ScreenshotFileName directly with date and clock texts built from given formats.
 * Shots fixes the screenshot clock to kNow, installs a fake frame grabber and clipboard, and opens
 * a movie at 75 s. Grab requests wait in the fake grabber until Deliver, so the tests can check
 * state between a request and its result. They check the written file, the overlay text, that
 * playback is untouched, that late results are dropped, the failure messages, the default folder
 * and the case with no movie.
 */
#include "core/actions/Actions.h"
#include "core/playback/Loader.h"
#include "core/playback/Screenshots.h"
#include "support/Harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;
using ov::test::FakeClipboard;
using ov::test::FakeFrameGrabber;
using ov::test::Harness;

TEST(Screenshot, FileName) {
    struct Case {
        const char* title;
        QDate date;
        const char* dateFormat;
        QTime time;
        const char* timeFormat;
        RefTime position;
        const char* name;
    } cases[] = {
        {"Holiday",
         {2024, 12, 8},
         "dd.MM.yyyy",
         {14, 5, 33},
         "HH:mm:ss",
         75 * RefTimePerSecond,
         "Holiday_date(08.12.2024-14.05)_time(0.01.15).jpg"},
        {"Holiday",
         {2024, 12, 8},
         "M/d/yy",
         {14, 5, 33},
         "h:mm:ss AP t",
         75 * RefTimePerSecond,
         "Holiday_date(12.8.24-2.05)_time(0.01.15).jpg"},
        {"a.b",
         {2024, 1, 2},
         "yyyy-MM-dd",
         {9, 0, 1},
         "HH:mm:ss t",
         36000 * RefTimePerSecond,
         "a.b_date(2024.01.02-09.00)_time(10.00.00).jpg"},
        {"x",
         {2024, 1, 2},
         "d'/'M yyyy",
         {23, 59, 0},
         "HH.mm",
         0,
         "x_date(2/1 2024-23.59)_time(0.00.00).jpg"},
    };
    // The cases show how texts are cut down: "14:05:33" under "HH:mm:ss" becomes "14.05", with
    // seconds dropped and ":" turned into "."; "h:mm:ss AP t" gives "2.05". In dates, "/" and "-"
    // become "." ("12.8.24", "2024.01.02"), but a quoted '/' stays ("2/1 2024"). The position
    // 36000 s becomes "10.00.00", and the title's own dot is kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScreenshotFileName(c.title, ScreenshotDateText(c.date, c.dateFormat),
                                     ScreenshotClockText(c.time, c.timeFormat), c.position),
                  c.name);
    }
}

namespace {

const QDateTime kNow(QDate(2024, 12, 8), QTime(14, 5, 33));

// A started main window playing a movie at 0:01:15, with a frame grabber and a clipboard.
struct Shots : Harness {
    Shots() {
        // A fixed clock makes the action's name equal to Expected; the destructor removes it
        // again.
        SetScreenshotClockForTesting([] { return kNow; });
        window->platform.frameGrabber = &grabber;
        window->platform.clipboard = &clipboard;
        window->FormCreate();
        window->config->scrFolder = folder.filePath("Shots");
        moviePath = movies.filePath("Holiday.MP4");
        // An empty file is enough, since the fake media info and graph describe the movie.
        QFile(moviePath).open(QIODevice::WriteOnly);
        mediaInfo.SetPicture(moviePath, 320, 240);
        graph.seeking.stopPosition = 600 * RefTimePerSecond;
        InitializeMovie(*window, moviePath);
        window->config->ovBeginPlaying = 1;
        graph.seeking.currentPosition = 75 * RefTimePerSecond;
        grabber.frame = Frame{2, 1, 8, QByteArray("\x01\x02\x03\x00\x04\x05\x06\x00", 8)};
        // Clearing the graph calls lets tests prove that a screenshot makes no graph calls of its
        // own.
        graph.ClearCalls();
    }
    ~Shots() { SetScreenshotClockForTesting({}); }
    void Run(ActionOp op) { window->actions->Run(ActionHandler(op)); }
    // The action, and its result once the grab is done.
    void Shoot(ActionOp op) {
        Run(op);
        grabber.Deliver();
    }
    QString Text() const { return window->overlay.Panel().text; }
    // Builds the name from the locale's short date and long time formats at kNow and the 75 s
    // position.
    QString Expected() const {
        const QLocale locale;
        return ScreenshotFileName(
            "Holiday", ScreenshotDateText(kNow.date(), locale.dateFormat(QLocale::ShortFormat)),
            ScreenshotClockText(kNow.time(), locale.timeFormat(QLocale::LongFormat)),
            75 * RefTimePerSecond);
    }

    FakeFrameGrabber grabber;
    FakeClipboard clipboard;
    QTemporaryDir folder;
    QTemporaryDir movies;
    QString moviePath;
};

} // namespace

// The grab runs off the UI thread on a pipeline of its own: playback is not touched at all, and
// the name is shown, as an event of its own, once the file is written.
TEST(Screenshot, ToFileKeepsTheTransportState) {
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "playing" : "paused");
        Shots s;
        s.window->movie->Playing = playing;
        const QString shown = s.Text();
        s.Run(ActionOp::msc_SnapshotToFile);
        // The file lands in the configured Shots folder, which the action has to create.
        const QString file = s.folder.filePath("Shots/" + s.Expected());
        // The movie's own path, capitals kept, at the position; the display size.
        EXPECT_EQ(s.grabber.calls,
                  QStringList({s.moviePath + "@75 0x0", "WriteJpeg(" + file + ", 90)"}));
        EXPECT_EQ(s.Text(), shown) << "nothing shown before the result";
        const int renders = s.view.renders;
        // Delivering the grab writes the file and then shows the name.
        s.grabber.Deliver();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_EQ(written.readAll(), "JPEG 2x1");
        EXPECT_EQ(s.Text(), s.Expected());
        EXPECT_EQ(s.view.renders, renders + 1) << "the result is an event of its own";
        EXPECT_TRUE(s.graph.calls.isEmpty());
        EXPECT_EQ(s.window->movie->Playing, playing);
    }
}

// After a pause the picture on screen can be the frame after the graph's position: that picture
// is the one taken, and its time names the file.
TEST(Screenshot, TakesThePictureOnScreen) {
    Shots s;
    s.window->movie->Playing = false;
    // The shown frame is later than the graph position, and the grab must use the shown frame's
    // time.
    s.video.shownFrameTime = 75 * RefTimePerSecond + 400000; // 75.04 s
    s.Shoot(ActionOp::msc_SnapshotToFile);
    EXPECT_EQ(s.grabber.calls.first(), s.moviePath + "@75.04 0x0");
    s.Shoot(ActionOp::msc_SnapshotToClipboard);
    EXPECT_EQ(s.grabber.calls.last(), s.moviePath + "@75.04 0x0");
}

// A result that comes after the window closed, or after the core is gone, is dropped.
TEST(Screenshot, LateResultsAreDropped) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "core gone" : "window closed");
        Shots s;
        s.Run(ActionOp::msc_SnapshotToFile);
        s.Run(ActionOp::msc_SnapshotToClipboard);
        // Both grabs are still waiting when the window closes.
        ASSERT_EQ(s.grabber.waiting.size(), 2u);
        s.window->FormClose();
        // In the second case the core itself is destroyed before the results arrive.
        if (destroyed) s.window.reset();
        const int renders = s.view.renders;
        s.grabber.Deliver();
        // Neither the file result nor the clipboard result may render or fill the clipboard.
        EXPECT_EQ(s.view.renders, renders);
        EXPECT_TRUE(s.clipboard.image.IsEmpty());
    }
}

TEST(Screenshot, FailuresAreShown) {
    struct Case {
        const char* why;
        QString folder; // "@" stands for the temporary folder
        bool emptyFrame;
        QString writeError;
        QString text;
    } cases[] = {
        {"a folder that cannot be made",
         "@/missing/Shots",
         false,
         {},
         "Screenshot failed: cannot create the folder @/missing/Shots"},
        {"no picture there", "@/Shots", true, {}, "Screenshot failed: no picture at 0:01:15"},
        {"the file cannot be written", "@/Shots", false, "No space left on device",
         "Screenshot failed: No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Shots s;
        const QString root = s.folder.path();
        // "@" in a case's folder is replaced by this harness's temporary folder.
        s.window->config->scrFolder = QString(c.folder).replace("@", root);
        // An empty Frame stands for a grab that found no picture; the message names the 0:01:15
        // position.
        if (c.emptyFrame) s.grabber.frame = Frame{};
        s.grabber.writeError = c.writeError;
        s.Shoot(ActionOp::msc_SnapshotToFile);
        EXPECT_EQ(s.Text(), QString(c.text).replace("@", root));
        EXPECT_TRUE(s.window->movie->Opened) << "the player runs on";
    }
}

TEST(Screenshot, ToFileGoesToThePicturesFolderWhenNoneIsSet) {
    Shots s;
    // With no folder set, the action uses the fake shell's pictures folder.
    s.window->config->scrFolder.clear();
    s.shell.pictures = s.folder.filePath("Pictures");
    s.Shoot(ActionOp::msc_SnapshotToFile);
    EXPECT_TRUE(QFile::exists(s.folder.filePath("Pictures/" + s.Expected())));
}

TEST(Screenshot, NothingWithoutAMovie) {
    Shots s;
    // With the movie closed, both actions do nothing: no grab, no graph call, no folder.
    CloseMovie(*s.window);
    s.graph.ClearCalls();
    s.Run(ActionOp::msc_SnapshotToFile);
    s.Run(ActionOp::msc_SnapshotToClipboard);
    EXPECT_TRUE(s.grabber.calls.isEmpty());
    EXPECT_TRUE(s.graph.calls.isEmpty());
    EXPECT_TRUE(s.clipboard.image.IsEmpty());
    EXPECT_FALSE(QFileInfo::exists(s.folder.filePath("Shots")));
}

TEST(Screenshot, ToClipboardPutsTheFrameThereAndNoFile) {
    Shots s;
    s.window->movie->Playing = false;
    const QString shown = s.Text();
    s.Shoot(ActionOp::msc_SnapshotToClipboard);
    EXPECT_EQ(s.clipboard.image.width, 2);
    EXPECT_EQ(s.clipboard.image.height, 1);
    // The clipboard receives the grabbed frame's size and pixels unchanged.
    EXPECT_EQ(s.clipboard.image.pixels, s.grabber.frame.pixels);
    EXPECT_EQ(s.grabber.calls, QStringList({s.moviePath + "@75 0x0"}));
    EXPECT_FALSE(QFileInfo::exists(s.folder.filePath("Shots")));
    EXPECT_EQ(s.Text(), shown) << "nothing is shown";
    // The clipboard path also makes no graph calls, so a paused movie is not restarted.
    EXPECT_TRUE(s.graph.calls.isEmpty()) << "a paused movie stays paused";
}
