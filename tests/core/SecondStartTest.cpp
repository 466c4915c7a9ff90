/*
 * Checks what happens when a later start of the player hands a file to the instance already
 * running through the harness's guard. An existing file passed to Activate must leave the same
 * state as if it had been given on the command line. It joins the playlist unless the same path is
 * already listed, is opened and rendered, and the window comes to the front. No argument, a
 * relative path, a missing file or a folder only bring the window forward. An activation during
 * start-up waits until FormCreate has finished, and a player that has exited ignores activations.
 */
#include "support/Harness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;
using ov::test::Harness;

namespace {

// Empty files are enough: the fake graph renders anything.
QString MakeFile(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    // Creates any missing parent folders, so nested names such as "Season2/first.avi" can be made.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Opening for writing creates the file empty; QFile closes it when it goes out of scope.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
}

// Everything an open leaves behind, gathered so two harnesses can be compared in a single
// EXPECT_EQ through the defaulted operator==.
struct Opened {
    QString fullPath;
    QStringList playlist;
    QString currentName;
    QString currentFolder;
    // RenderFile calls recorded by the fake graph, so an open that renders twice or not at all
    // shows up as a difference.
    int renders;
    bool operator==(const Opened&) const = default;
};

Opened StateOf(const Harness& h) {
    return {h.window->movie->FullPath, h.window->playlist.Names(),
            h.window->playlist.CurrentName, h.window->playlist.CurrentFolder,
            h.graph.CountCalls("RenderFile")};
}

} // namespace

TEST(SecondStart, FileIsAddedAndOpenedAsFromTheCommandLine) {
    QTemporaryDir dir;
    const QString film = MakeFile(dir, "film.avi");

    // The reference state: a fresh harness given the same file at start-up.
    Harness fromCommandLine({film});
    fromCommandLine.window->FormCreate();

    Harness running;
    running.window->FormCreate();
    // Cleared so that only the activation, not FormCreate, can satisfy the BringToFront check
    // below.
    running.view.calls.clear();
    running.guard.Activate(film);

    EXPECT_EQ(StateOf(running), StateOf(fromCommandLine));
    EXPECT_EQ(StateOf(running).fullPath, film);
    EXPECT_TRUE(running.window->movie->Opened);
    EXPECT_TRUE(running.view.calls.contains("BringToFront"));
}

TEST(SecondStart, ANewFileJoinsThePlaylistAListedFileDoesNot) {
    QTemporaryDir dir;
    const QString first = MakeFile(dir, "first.avi");
    const QString second = MakeFile(dir, "second.mkv");
    Harness h({first});
    h.window->FormCreate();

    h.guard.Activate(second);
    EXPECT_EQ(h.window->movie->FullPath, second);
    EXPECT_EQ(h.window->playlist.Names(), (QStringList{"first.avi", "second.mkv"}));

    // The same file is listed once, and opened again all the same.
    h.guard.Activate(first);
    EXPECT_EQ(h.window->movie->FullPath, first);
    EXPECT_EQ(h.window->playlist.Names(), (QStringList{"first.avi", "second.mkv"}));
    // One render each for first, second and first again: a listed path is not added twice but is
    // still rendered when activated.
    EXPECT_EQ(h.graph.CountCalls("RenderFile"), 3);

    // A file of the same name in another folder is another movie with an entry of its own.
    const QString other = MakeFile(dir, "Season2/first.avi");
    h.guard.Activate(other);
    EXPECT_EQ(h.window->movie->FullPath, other);
    EXPECT_EQ(h.window->playlist.Names(), (QStringList{"first.avi", "second.mkv", "first.avi"}));
    // Entries with the same name are told apart by folder, which is stored with a trailing slash.
    EXPECT_EQ(h.window->playlist.Entry(2).Folder, dir.filePath("Season2/"));
}

TEST(SecondStart, WithoutAUsableFileOnlyComesToTheFront) {
    QTemporaryDir dir;
    MakeFile(dir, "film.avi");
    const struct {
        const char* what;
        QString file;
    } cases[] = {
        {"no argument", {}},
        // Relative to the later start's folder, not to this player's.
        {"relative path", "film.avi"},
        {"missing file", dir.filePath("missing.avi")},
        {"folder", dir.path()},
    };
    // Each case gets a fresh harness, so nothing from an earlier case is listed or open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.window->FormCreate();
        h.view.calls.clear();
        h.guard.Activate(c.file);
        // Exactly one view call, so nothing else, such as an open, happened.
        EXPECT_EQ(h.view.calls, QStringList{"BringToFront"});
        EXPECT_FALSE(h.window->movie->Opened);
        EXPECT_EQ(h.graph.CountCalls("RenderFile"), 0);
        EXPECT_TRUE(h.window->playlist.Names().isEmpty());
    }
}

TEST(SecondStart, AFileThatComesDuringStartUpIsOpenedWhenStartUpIsDone) {
    QTemporaryDir dir;
    const QString own = MakeFile(dir, "own.avi");
    const QString later = MakeFile(dir, "later.avi");
    Harness h({own});
    h.system.soundDeviceCount = 0; // start-up stops at a message box
    QString openWhileBoxWasUp;
    // The activation is fired from inside the message box that start-up shows, and the path read
    // there tells whether it opened at once.
    h.dialogs.onMessage = [&](const QString&) {
        h.guard.Activate(later);
        openWhileBoxWasUp = h.window->movie->FullPath;
    };
    h.window->FormCreate();
    // Still empty while the box was up: the activation is held until start-up is done.
    EXPECT_EQ(openWhileBoxWasUp, "");
    // After the player's own command-line file, as a start after this one would be.
    EXPECT_EQ(h.window->movie->FullPath, later);
    EXPECT_EQ(h.window->playlist.Names(), (QStringList{"own.avi", "later.avi"}));
}

TEST(SecondStart, AClosedPlayerIgnoresLaterStarts) {
    QTemporaryDir dir;
    const QString film = MakeFile(dir, "film.avi");
    Harness h;
    h.window->FormCreate();
    // The player has exited before the activation arrives.
    h.window->ExitProgram();
    h.view.calls.clear();
    h.guard.Activate(film);
    EXPECT_TRUE(h.view.calls.isEmpty()) << "a closed window is not shown again";
    EXPECT_EQ(h.graph.CountCalls("RenderFile"), 0);
}
