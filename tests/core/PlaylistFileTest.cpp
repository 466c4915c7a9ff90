/*
 * Checks the playlist file: parsing and composing its text, the rule that decides whether to save,
 * and loading and saving through a started player from the test harness. Helpers touch, write and
 * read files in the harness's temporary home. Remembering is a started player with remembering
 * switched on, and its File gives where the list is kept. Tests drive FormCreate,
 * AppendPlaylistEntry, LoadPlaylistFile, SavePlaylistFile and ExitProgram, then compare the exact
 * bytes on disk, UTF-8 with CR LF endings.
 */
#include "core/playlist/PlaylistFile.h"
#include "core/playlist/PlaylistOps.h"
#include "core/system/AtomicFile.h"
#include "support/Harness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace ov;
using ov::test::Harness;

namespace {

// Creates or truncates an empty file, and the assertion names the path if it cannot be opened.
void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing or unreadable file gives a marker text instead of empty bytes, so it cannot be
// mistaken for a file written empty.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Full paths of the playlist entries, in list order.
QStringList EntryPaths(const PlayerCore& w) {
    QStringList paths;
    for (int p = 0; p < w.playlist.Count(); ++p)
        paths << w.playlist.Entry(p).Path();
    return paths;
}

// A started player that remembers its playlist.
struct Remembering : Harness {
    // Remembering is switched on after FormCreate, which leaves it at 0 as
    // NotReadNorWrittenWhenNotRemembered asserts.
    Remembering() {
        window->FormCreate();
        window->config->RmbPlaylist = 1;
    }
    QString File() const { return PlaylistFilePath(*window); }
};

} // namespace

// Each line is decoded on its own: valid UTF-8 reads as UTF-8, and a line that is not reads as
// Latin-1. Both spellings of é in one file therefore give café. Empty lines and either line ending
// are dropped.
TEST(PlaylistFile, ParsesLinesInEitherEncoding) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList paths;
    } cases[] = {
        {"empty file", "", {}},
        {"CR LF", "/a/x.avi\r\n/b/y.mkv\r\n", {"/a/x.avi", "/b/y.mkv"}},
        {"LF, last line unended", "/a/x.avi\n/b/y.mkv", {"/a/x.avi", "/b/y.mkv"}},
        {"empty lines dropped", "\r\n/a/x.avi\r\n\r\n", {"/a/x.avi"}},
        {"UTF-8", "/f/\xd1\x84\xd0\xb8\xd0\xbb\xd1\x8c\xd0\xbc.avi\r\n", {"/f/фильм.avi"}},
        {"Latin-1 line beside a UTF-8 one", "/f/caf\xe9.avi\r\n/f/caf\xc3\xa9.mkv\r\n",
         {"/f/café.avi", "/f/café.mkv"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParsePlaylistText(c.bytes), c.paths) << c.what;
}

// Each path is written as UTF-8 followed by CR LF, the last one included, and an empty list gives
// no bytes.
TEST(PlaylistFile, ComposesUtf8WithCrLf) {
    EXPECT_EQ(ComposePlaylistText({}), QByteArray());
    EXPECT_EQ(ComposePlaylistText({"/a/x.avi", "/f/café.mkv"}),
              QByteArray("/a/x.avi\r\n/f/caf\xc3\xa9.mkv\r\n"));
}

// A remembered non-empty list is saved, and an empty one only when the user erased it, so an empty
// start does not wipe the old file. Nothing is saved while remembering is off.
TEST(PlaylistFile, SaveRule) {
    struct Case {
        bool remember;
        int count;
        bool erased;
        bool saved;
    } cases[] = {
        {true, 2, false, true},  {true, 0, true, true},   {true, 0, false, false},
        {false, 2, false, false}, {false, 0, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShouldSavePlaylist(c.remember, c.count, c.erased), c.saved)
            << c.remember << c.count << c.erased;
}

TEST(PlaylistFile, LoadSkipsMissingFilesAndKeepsFolders) {
    Remembering h;
    QDir home(h.home.path());
    ASSERT_TRUE(home.mkpath("one") && home.mkpath("три"));
    const QString first = home.filePath("one/a.avi");
    const QString third = home.filePath("три/фильм é.mkv");
    Touch(first);
    Touch(third);
    // gone.avi is never created, so the load drops it. Listed names are the bare file names,
    // non-ASCII folders included.
    WriteBytes(h.File(), (first + "\r\n" + home.filePath("one/gone.avi") + "\r\n" + third + "\r\n")
                             .toUtf8());
    LoadPlaylistFile(*h.window);
    EXPECT_EQ(h.window->playlist.Names(), (QStringList{"a.avi", "фильм é.mkv"}));
    EXPECT_EQ(EntryPaths(*h.window), (QStringList{first, third}));
    EXPECT_TRUE(h.window->ui->PlaylistRestored);
    // Nothing is opened and no entry becomes current.
    EXPECT_EQ(h.window->playlist.CurrentIndex, -1);
    EXPECT_FALSE(h.window->movie->Opened);
}

TEST(PlaylistFile, AFileAlreadyListedIsNotListedAgain) {
    // The command line's file is listed first; the saved list holds it too, twice.
    Remembering h;
    const QString movie = h.home.filePath("m.avi");
    const QString other = h.home.filePath("o.avi");
    Touch(movie);
    Touch(other);
    ASSERT_TRUE(AppendPlaylistEntry(*h.window, movie));
    WriteBytes(h.File(), (movie + "\r\n" + other + "\r\n" + movie + "\r\n").toUtf8());
    LoadPlaylistFile(*h.window);
    EXPECT_EQ(EntryPaths(*h.window), (QStringList{movie, other}));
    // The duplicates were merged on load, so the saved file holds each path once.
    SavePlaylistFile(*h.window);
    EXPECT_EQ(ReadBytes(h.File()), (movie + "\r\n" + other + "\r\n").toUtf8())
        << "a list saved at every start does not grow";
}

TEST(PlaylistFile, RoundTripThroughExitAndStart) {
    Harness h;
    h.window->FormCreate();
    h.window->config->RmbPlaylist = 1;
    QDir home(h.home.path());
    ASSERT_TRUE(home.mkpath("A") && home.mkpath("Ü b"));
    const QStringList files = {home.filePath("A/1.avi"), home.filePath("Ü b/2.mkv"),
                               home.filePath("A/3.mp4")};
    for (const QString& f : files) {
        Touch(f);
        ASSERT_TRUE(AppendPlaylistEntry(*h.window, f));
    }
    // A file deleted while listed is dropped from the file.
    QFile::remove(files[1]);
    // Exit saves the list and leaves out the file deleted while it was listed.
    h.window->ExitProgram();
    EXPECT_EQ(ReadBytes(PlaylistFilePath(*h.window)),
              (files[0] + "\r\n" + files[2] + "\r\n").toUtf8());
    h.window.reset();
    // Remembering is the user's choice, kept in OV.xml.
    const QString settings = h.home.filePath("OV.xml");
    QByteArray xml = ReadBytes(settings);
    ASSERT_TRUE(xml.contains("<RmbPlaylist offon=\"0\" />"));
    // Turns the setting on in the stored settings so the next player starts with remembering
    // enabled.
    WriteBytes(settings, xml.replace("<RmbPlaylist offon=\"0\" />", "<RmbPlaylist offon=\"1\" />"));

    // The next start reads it back after the command-line file, which stays first.
    const QString argument = home.filePath("A/arg.avi");
    Touch(argument);
    // A second player on the same fakes with one command-line argument. FormCreate lists the
    // argument first, then the saved entries, and makes the argument's folder, with a trailing
    // slash, current.
    PlayerCore next(Platform{h.graph, h.video, h.system, h.dialogs, h.shell, h.view, h.mediaInfo},
                    {argument});
    next.FormCreate();
    EXPECT_EQ(EntryPaths(next), (QStringList{argument, files[0], files[2]}));
    EXPECT_EQ(next.playlist.CurrentFolder, home.filePath("A/"));
    EXPECT_EQ(next.playlist.CurrentName, "arg.avi");
}

TEST(PlaylistFile, NotReadNorWrittenWhenNotRemembered) {
    Harness h;
    h.window->FormCreate();
    ASSERT_EQ(h.window->config->RmbPlaylist, 0);
    const QString file = PlaylistFilePath(*h.window);
    const QString movie = h.home.filePath("m.avi");
    Touch(movie);
    WriteBytes(file, (movie + "\r\n").toUtf8());
    LoadPlaylistFile(*h.window);
    EXPECT_EQ(h.window->playlist.Count(), 0);
    ASSERT_TRUE(AppendPlaylistEntry(*h.window, movie));
    ASSERT_TRUE(AppendPlaylistEntry(*h.window, movie));
    h.window->ExitProgram();
    // The old one-line file is untouched after exit, because nothing is written while remembering
    // is off.
    EXPECT_EQ(ReadBytes(file), (movie + "\r\n").toUtf8());
}

TEST(PlaylistFile, EmptyListWritesOnlyWhenErased) {
    // Each pass uses a fresh player: the old file is kept when the empty list was not erased and
    // emptied when it was.
    for (const bool erased : {false, true}) {
        Remembering h;
        WriteBytes(h.File(), "/old/list.avi\r\n");
        h.window->ui->PlaylistErased = erased;
        h.window->ExitProgram();
        EXPECT_EQ(ReadBytes(h.File()), erased ? QByteArray() : QByteArray("/old/list.avi\r\n"))
            << erased;
    }
}

TEST(PlaylistFile, FailedWriteKeepsTheOldFileAndIsLogged) {
    // Writes to /dev/full fail with no space left on device.
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Remembering h;
    const QString movie = h.home.filePath("m.avi");
    Touch(movie);
    WriteBytes(h.File(), "/old/list.avi\r\n");
    ASSERT_TRUE(AppendPlaylistEntry(*h.window, movie));
    // Routes the atomic file's writes to /dev/full, and the reset right after keeps later tests
    // writing normally.
    SetAtomicFileWriteDeviceForTesting("/dev/full");
    SavePlaylistFile(*h.window);
    SetAtomicFileWriteDeviceForTesting({});
    EXPECT_EQ(ReadBytes(h.File()), "/old/list.avi\r\n");
    // No temporary file is left beside the kept list, hidden ones included.
    EXPECT_EQ(QDir(h.home.path()).entryList({"ovPlaylist*"}, QDir::Files | QDir::Hidden),
              QStringList{"ovPlaylist.ovl"});
    EXPECT_TRUE(h.log.lines.filter("FAIL: cannot save the playlist to " + h.File()).size() == 1)
        << h.log.lines.join('\n').toStdString();
}

TEST(PlaylistFile, FullListStopsTheLoadWithOneLine) {
    Remembering h;
    QByteArray text;
    // Five more lines than slots: the load stops at capacity and logs the overflow once, with the
    // count of entries left out.
    for (int i = 0; i < kPlaylistSlots + 5; ++i) {
        const QString movie = h.home.filePath(QStringLiteral("m%1.avi").arg(i));
        Touch(movie);
        text += (movie + "\r\n").toUtf8();
    }
    WriteBytes(h.File(), text);
    LoadPlaylistFile(*h.window);
    EXPECT_EQ(h.window->playlist.Count(), kPlaylistSlots);
    EXPECT_EQ(h.log.lines.filter("The playlist is full: 5 entries").size(), 1)
        << h.log.lines.join('\n').toStdString();
}

TEST(PlaylistFile, LivesInTheInstalledFolderAndTakesOnlyFullPaths) {
    Remembering h;
    QTemporaryDir other;
    // Stored without a trailing separator, as older files have it.
    h.window->config->installedDir = other.path();
    // A separator is inserted even though installedDir lacks a trailing one.
    EXPECT_EQ(h.File(), other.filePath("ovPlaylist.ovl"));
    const QString movie = h.home.filePath("m.avi");
    Touch(movie);
    // A relative line would depend on the folder the player was started in.
    WriteBytes(h.File(), "m.avi\r\n" + movie.toUtf8() + "\r\n");
    const QString before = QDir::currentPath();
    // The current folder holds m.avi, so the relative line would resolve if it were accepted. The
    // folder is restored before the check.
    ASSERT_TRUE(QDir::setCurrent(h.home.path()));
    LoadPlaylistFile(*h.window);
    QDir::setCurrent(before);
    EXPECT_EQ(EntryPaths(*h.window), QStringList{movie});
    h.window->ExitProgram();
    // The list is written to the installed folder, never to home.
    EXPECT_EQ(ReadBytes(other.filePath("ovPlaylist.ovl")), (movie + "\r\n").toUtf8());
    EXPECT_FALSE(QFile::exists(h.home.filePath("ovPlaylist.ovl")));
}
