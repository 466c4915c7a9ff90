/*
 * Tests gathering video files from disk. FindVideoFiles walks a folder synchronously and reports
 * each video file through a callback. Dropped files and folders go to PlayerCore, whose folder
 * scanner walks folders in the background and delivers batches to the playlist through the event
 * loop. Helpers create empty file trees in temporary folders and run the event loop until the
 * scanner is idle.
 */
#include "core/playlist/FileGathering.h"
#include "core/playlist/FolderScan.h"
#include "support/Harness.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

using namespace ov;
using ov::test::Harness;

namespace {

// Empty files and their folders below root.
void MakeFiles(const QString& root, const QStringList& relative) {
    // A failed ASSERT here returns only from this helper; the calling test carries on.
    for (const QString& r : relative) {
        const QString path = root + "/" + r;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    }
}

QStringList Relative(const QString& root, const QStringList& paths) {
    QStringList out;
    for (const QString& p : paths) out << QDir(root).relativeFilePath(p);
    return out;
}

QStringList Found(const QString& folder) {
    std::atomic<bool> cancel{false};
    QStringList paths;
    // cancel stays false, so the walk runs to the end before Found returns.
    FindVideoFiles(folder, cancel, [&](const QString& p) { paths << p; });
    return paths;
}

// Runs the event loop until the folder walk has delivered everything.
bool Drain(PlayerCore& w, int timeoutMs = 10000) {
    QElapsedTimer timer;
    timer.start();
    // The loop ends when the scanner is gone or idle; after timeoutMs it reports false instead.
    // The final processEvents picks up batches posted just before Busy turned false.
    while (w.folderScanner && w.folderScanner->Busy()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
    return true;
}

QStringList EntryPaths(const PlayerCore& w) {
    QStringList paths;
    for (int p = 0; p < w.playlist.Count(); ++p)
        paths << w.playlist.Entry(p).Path();
    return paths;
}

} // namespace

TEST(FolderScan, SubfoldersFirstThenFilesInNameOrder) {
    QTemporaryDir dir;
    const QString root = dir.filePath("Films");
    MakeFiles(root, {"b.avi", "A.MKV", "notes.txt", "z.Mp4", "A/x.avi", "A/sub/deep.avi",
                     "Films.2008/y.mkv", ".hidden/h.avi", "c/readme.TXT"});
    // Within each folder, the subfolders come first, each walked fully, and then the files. Hidden
    // folders are walked, and extensions match in any case. Text files are skipped, so a folder
    // holding only text adds nothing. A missing folder gives an empty list.
    EXPECT_EQ(Relative(root, Found(root)),
              (QStringList{".hidden/h.avi", "A/sub/deep.avi", "A/x.avi", "Films.2008/y.mkv",
                           "A.MKV", "b.avi", "z.Mp4"}));
    EXPECT_EQ(Found(dir.filePath("missing")), QStringList());
}

TEST(FolderScan, FollowsLinkedFoldersOnce) {
    QTemporaryDir dir;
    const QString root = dir.filePath("Films");
    const QString outside = dir.filePath("Elsewhere");
    MakeFiles(root, {"A/a.avi", "top.mkv"});
    MakeFiles(outside, {"e.avi"});
    // A link back up (a loop), a link to a folder seen already, a link out, a dangling link.
    ASSERT_TRUE(QFile::link(root, root + "/A/loop"));
    ASSERT_TRUE(QFile::link(root + "/A", root + "/B"));
    ASSERT_TRUE(QFile::link(outside, root + "/C"));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), root + "/D"));
    // The loop and B, a link to the already walked A, add nothing. C is walked once, and its file
    // is reported under the link's path. The dangling D is ignored.
    EXPECT_EQ(Relative(root, Found(root)), (QStringList{"A/a.avi", "C/e.avi", "top.mkv"}));
}

TEST(FileDrops, RulesAndOrder) {
    Harness h;
    h.window->FormCreate();
    QTemporaryDir dir;
    const QString root = dir.filePath("Films.2008");
    MakeFiles(root, {"A/one.avi", "two.MKV", "notes.txt"});
    MakeFiles(dir.path(), {"movie.avi", "LOUD.AVI", "text.txt"});
    h.window->FilesDropped({dir.filePath("movie.avi"), root, dir.filePath("text.txt"),
                            dir.filePath("LOUD.AVI")});
    ASSERT_TRUE(Drain(*h.window));
    // The file behind the folder waits for the folder's files.
    EXPECT_EQ(EntryPaths(*h.window),
              (QStringList{dir.filePath("movie.avi"), root + "/A/one.avi", root + "/two.MKV",
                           dir.filePath("LOUD.AVI")}));
    EXPECT_EQ(h.window->playlist.Names(), (QStringList{"movie.avi", "one.avi", "two.MKV", "LOUD.AVI"}));
    const Playlist& list = h.window->playlist;
    EXPECT_TRUE(h.window->ui->FilesDropped);
    EXPECT_EQ(list.DroppedPath, dir.filePath("LOUD.AVI"));
    EXPECT_EQ(list.CurrentIndex, 0);
    EXPECT_EQ(list.ScanPaths[0], root + "/two.MKV");
    EXPECT_TRUE(h.window->ui->ScanFound[0]);
    // Nothing is opened by a drop.
    EXPECT_EQ(h.graph.CountCalls("RenderFile"), 0);
    EXPECT_FALSE(h.window->movie->Opened);
    // The view shows the list once the drop is handled.
    EXPECT_EQ(h.view.model.playlist.names, h.window->playlist.Names());
}

TEST(FileDrops, ATextFileAddsNothingButMarksTheDrop) {
    Harness h;
    h.window->FormCreate();
    QTemporaryDir dir;
    MakeFiles(dir.path(), {"notes.txt"});
    // A text file needs no scan, so the result is checked without draining.
    h.window->FilesDropped({dir.filePath("notes.txt")});
    EXPECT_EQ(h.window->playlist.Count(), 0);
    EXPECT_TRUE(h.window->ui->FilesDropped);
    EXPECT_TRUE(h.window->playlist.DroppedPath.isEmpty());
}

TEST(FileDrops, AFullListTakesNothingMoreAndSaysSoOnce) {
    Harness h;
    h.window->FormCreate();
    QTemporaryDir dir;
    QStringList names;
    // Zero-padded four-digit names make name order match numeric order. The list keeps the lowest
    // numbers, up to "0512.avi", and refuses after.avi, which comes after the folder in the drop.
    for (int i = 0; i < kPlaylistSlots + 20; ++i) names << QString("f/%1.avi").arg(i, 4, 10, QChar('0'));
    MakeFiles(dir.path(), names);
    MakeFiles(dir.path(), {"after.avi"});
    h.window->FilesDropped({dir.filePath("f"), dir.filePath("after.avi")});
    ASSERT_TRUE(Drain(*h.window));
    EXPECT_EQ(h.window->playlist.Count(), kPlaylistSlots);
    EXPECT_EQ(h.window->playlist.Names().last(), "0512.avi");
    EXPECT_EQ(h.log.lines.filter("The playlist is full").size(), 1);
    // The next drop is refused again, with a line of its own.
    h.window->FilesDropped({dir.filePath("after.avi")});
    EXPECT_EQ(h.window->playlist.Count(), kPlaylistSlots);
    EXPECT_EQ(h.log.lines.filter("The playlist is full").size(), 2);
}

TEST(FileDrops, ExitDuringAScanEndsItCleanly) {
    QTemporaryDir dir;
    QStringList names;
    // 2000 text files in 40 folders, plus the only video in "zz", which sorts after them, keep the
    // walk busy long enough to exit mid-scan.
    for (int d = 0; d < 40; ++d)
        for (int i = 0; i < 50; ++i) names << QString("big/%1/%2.txt").arg(d).arg(i);
    names << "big/zz/last.avi";
    MakeFiles(dir.path(), names);
    for (const bool destroyAtOnce : {false, true}) {
        Harness h;
        h.window->FormCreate();
        h.window->FilesDropped({dir.filePath("big")});
        ASSERT_TRUE(h.window->folderScanner->Busy());
        // Close while the walk runs, with batches possibly queued for the core.
        h.window->ExitProgram();
        EXPECT_EQ(h.window->folderScanner, nullptr);
        if (destroyAtOnce) h.window.reset();
        QCoreApplication::processEvents();
        QThread::msleep(20);
        QCoreApplication::processEvents();
        if (!destroyAtOnce) {
            EXPECT_EQ(h.window->playlist.Count(), 0);
        }
    }
}
