/*
 * Tests for the playlist: the shuffle generator and its draw order, editing operations that must
 * carry each entry's folder and duration along, playback through next, previous and play-selected,
 * the adding rule and its size limit, advancing after a file ends in order or shuffled, and the
 * panel's projected text, layout and hover hint. Most tests build a Listed harness, which starts a
 * window and lists real empty files in separate folders. They then call free functions on the
 * window and read the Playlist, the movie, the fake graph and the published view model. Play sets
 * ItemIndex before calling PlaySelectedEntry, which acts on the selection.
 */
#include "core/playback/Loader.h"
#include "core/playlist/PlaylistOps.h"
#include "core/playlist/PlaylistView.h"
#include "core/playlist/Shuffle.h"
#include "support/Harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

using namespace ov;
using ov::test::Harness;

namespace {

// A started main window with files a.avi, b.avi, ... each in a folder of its own, listed in
// that order; the fake reader gives each the length of its position + 1 minutes.
struct Listed : Harness {
    // FormCreate runs before anything is appended, and the clipboard fake is attached after it.
    // Each file is written to disk in its own folder f0, f1, ... so every listed path points at a
    // real file. The fake media reader gets 320x240 and 60*(i+1) seconds for it, so entry 1 later
    // shows "02:00". An append that fails is reported by EXPECT_TRUE but does not stop the loop.
    explicit Listed(int entries) {
        window->FormCreate();
        window->platform.clipboard = &clipboard;
        for (int i = 0; i < entries; ++i) {
            // The letter of each name doubles as the entry's original index, which
            // ExpectSlotsFollowTheirEntries relies on.
            const QString name = QString(QChar('a' + i)) + ".avi";
            const QString path = dir.filePath(QString("f%1/").arg(i) + name);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            mediaInfo.SetPicture(path, 320, 240, 60 * (i + 1));
            paths << path;
            EXPECT_TRUE(AppendPlaylistEntry(*window, path));
        }
    }
    Playlist& list() { return window->playlist; }
    // The entry at p is made current and loaded.
    void Play(int p) {
        list().ItemIndex = p;
        PlaySelectedEntry(*window);
    }
    // The names without their ".avi".
    QString Names() const { return window->playlist.Names().join(',').remove(".avi"); }
    // Each entry's folder and duration still belong to it.
    void ExpectSlotsFollowTheirEntries() {
        for (int p = 0; p < list().Count(); ++p) {
            const PlaylistEntry& e = list().Entry(p);
            // Recovers the entry's original index from its first letter, so "c.avi" gives 2.
            // Wherever an edit moved the entry, it is still checked against its own path and its
            // "D2" duration set by the test.
            const int i = e.Name.at(0).unicode() - 'a';
            EXPECT_EQ(e.Path(), paths[i]) << p;
            EXPECT_EQ(e.Duration, QString("D%1").arg(i)) << p;
        }
    }

    QTemporaryDir dir;
    QStringList paths;
    test::FakeClipboard clipboard;
};

} // namespace

// Reproduces the generator by hand: from seed 12345, Below(10) must yield the fixed list, and
// eight draws must leave Seed() equal to the seed stepped eight times by seed*134775813+1 in
// wrapping 32-bit arithmetic.
TEST(Shuffle, TheGeneratorIsTheSpecifiedLcg) {
    ShuffleRandom r(12345);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i)
        drawn.push_back(r.Below(10));
    EXPECT_EQ(drawn, (std::vector<int>{3, 2, 0, 5, 6, 3, 4, 0}));
    std::uint32_t seed = 12345;
    for (int i = 0; i < 8; ++i)
        seed = seed * 134775813u + 1u;
    EXPECT_EQ(r.Seed(), seed);
}

// Each case builds a Shuffle with an optional already drawn first value (-1 for none) and a seed,
// then checks what each Next(range) returns. Once every value below the range has been drawn, Next
// returns -1. A shorter range then replays an earlier draw, as the case texts state, and a range
// of zero or below gives -1.
TEST(Shuffle, SequencesOverAFixedSeed) {
    const struct Case {
        const char* what;
        int first;
        std::uint32_t seed;
        std::vector<std::pair<int, int>> calls; // range, value returned
    } cases[] = {
        {"three drawn, then none; a shorter range replays the second without drawing",
         -1,
         7,
         {{3, 0}, {3, 2}, {3, 1}, {3, -1}, {2, 2}, {0, -1}, {5, 3}, {5, 4}, {5, 1}}},
        {"the first value is never drawn again", 1, 7, {{4, 0}, {4, 3}, {4, 2}, {4, -1}, {4, -1}}},
        {"six of six, then a shorter range and a replay",
         -1,
         12345,
         {{6, 2}, {6, 1}, {6, 0}, {6, 3}, {6, 5}, {6, 4}, {6, -1}, {2, 1}, {3, 0}}},
        {"an empty range", -1, 7, {{0, -1}, {-3, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With first = 1 in the second case, value 1 already counts as drawn, so range 4 yields
        // only 0, 3 and 2 before -1.
        Shuffle s(c.first, c.seed);
        for (const auto& [range, value] : c.calls)
            EXPECT_EQ(s.Next(range), value) << range;
    }
}

// Shuffle(-1, seed) starts with an empty drawn list and position -1, while a non-negative first
// value becomes drawn entry 0. Append returns the new entry's index, and Insert puts a value at
// the given index and shifts the rest, giving {9, 4, 7}.
TEST(Shuffle, CreateAppendInsertAndClear) {
    Shuffle none(-1, 1);
    EXPECT_EQ(none.DrawnCount(), 0);
    EXPECT_EQ(none.DrawnPos(), -1);
    Shuffle s(4, 1);
    EXPECT_EQ(s.Drawn(), (std::vector<int>{4}));
    EXPECT_EQ(s.DrawnPos(), 0);
    EXPECT_EQ(s.Append(7), 1);
    s.Insert(0, 9);
    EXPECT_EQ(s.Drawn(), (std::vector<int>{9, 4, 7}));
    s.Clear();
    EXPECT_EQ(s.DrawnCount(), 0);
    EXPECT_EQ(s.DrawnPos(), -1);
}

// Table of edits over four entries a..d. Each case plays `current`, gives the entries durations
// D0..D3, selects `selected` and runs the operation. It then checks the order, that each name
// still owns its folder and duration, the new current and selected positions, whether the movie
// was closed, and that the view model shows the same selection. After each removal that took
// place, the selection lands on the new current position. Removing the current entry, or erasing,
// also closes the movie.
TEST(Playlist, EditingMovesTheSlotsWithTheirEntries) {
    const struct Case {
        const char* what;
        int current;
        int selected;
        void (*op)(PlayerCore&);
        const char* names;
        int currentAfter;
        int selectedAfter;
        bool movieClosed;
    } cases[] = {
        {"down", 0, 0, MoveEntryDown, "b,a,c,d", 1, 1, false},
        {"up", 2, 2, MoveEntryUp, "a,c,b,d", 1, 1, false},
        {"the first up: nothing", 0, 0, MoveEntryUp, "a,b,c,d", 0, 0, false},
        {"the last down: nothing", 3, 3, MoveEntryDown, "a,b,c,d", 3, 3, false},
        {"nothing selected: nothing moves", 1, -1, MoveEntryDown, "a,b,c,d", 1, -1, false},
        // The current entry stays current when another one passes it.
        {"another entry up past the current one", 1, 2, MoveEntryUp, "a,c,b,d", 2, 1, false},
        {"another entry down past the current one", 2, 1, MoveEntryDown, "a,c,b,d", 1, 2, false},
        {"an entry far from the current one", 0, 2, MoveEntryDown, "a,b,d,c", 0, 3, false},
        // The current entry moved up one place with the list.
        {"remove before the current one", 2, 0, RemoveSelectedEntry, "b,c,d", 1, 1, false},
        {"remove after the current one", 1, 3, RemoveSelectedEntry, "a,b,c", 1, 1, false},
        {"remove the current one", 1, 1, RemoveSelectedEntry, "a,c,d", 1, 1, true},
        {"remove the current last one", 3, 3, RemoveSelectedEntry, "a,b,c", 2, 2, true},
        {"remove with nothing selected", 1, -1, RemoveSelectedEntry, "a,b,c,d", 1, -1, false},
        {"erase", 1, 2, ErasePlaylist, "", -1, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Listed l(4);
        l.Play(c.current);
        // Every case needs a loaded movie, so movieClosed measures only what the operation did.
        ASSERT_TRUE(l.window->movie->Opened);
        for (int p = 0; p < 4; ++p)
            l.list().SetDuration(p, QString("D%1").arg(p));
        PlaylistSelectionChanged(*l.window, c.selected);
        c.op(*l.window);
        EXPECT_EQ(l.Names(), c.names);
        l.ExpectSlotsFollowTheirEntries();
        EXPECT_EQ(l.list().CurrentIndex, c.currentAfter);
        EXPECT_EQ(l.list().ItemIndex, c.selectedAfter);
        EXPECT_EQ(!l.window->movie->Opened, c.movieClosed);
        EXPECT_EQ(l.view.model.playlist.selected, c.selectedAfter) << "shown";
    }
}

// Play(0) makes a current and selected. Down gives b,a,c, down again gives b,c,a, and up returns
// to b,a,c, leaving a current at 1 with its slot data.
TEST(Playlist, MovingTheCurrentEntryDownTwiceAndUpOnce) {
    Listed l(3);
    l.Play(0);
    for (int p = 0; p < 3; ++p)
        l.list().SetDuration(p, QString("D%1").arg(p));
    MoveEntryDown(*l.window);
    MoveEntryDown(*l.window);
    MoveEntryUp(*l.window);
    EXPECT_EQ(l.Names(), "b,a,c");
    EXPECT_EQ(l.list().CurrentIndex, 1);
    l.ExpectSlotsFollowTheirEntries();
}

// With no entries the editing buttons are off, and one appended entry turns them on. Erase turns
// them off again, records PlaylistErased in the window's ui state and leaves no current entry.
TEST(Playlist, EraseDisablesTheEditingButtonsAndIsRemembered) {
    Listed l(0);
    EXPECT_FALSE(l.view.model.playlist.editEnabled);
    AppendPlaylistEntry(*l.window, "/films/a.avi");
    EXPECT_TRUE(l.view.model.playlist.editEnabled) << "one entry enables del, -, ^ and v";
    ErasePlaylist(*l.window);
    EXPECT_FALSE(l.view.model.playlist.editEnabled);
    EXPECT_TRUE(l.window->ui->PlaylistErased);
    EXPECT_EQ(l.list().CurrentIndex, -1);
}

// Two files in separate folders are added through the open dialog; the fake answers b then a, and
// the list ends up a,b. Adding selects and opens nothing, so the first Next starts from the top.
// The prev/next enable flags follow the current position, and Next on the last entry leaves the
// loaded file as it is.
TEST(Playlist, NextAndPreviousFromNothingSelected) {
    Listed l(0);
    const QString a = l.dir.filePath("x/a.avi"), b = l.dir.filePath("y/b.avi");
    for (const QString& path : {a, b}) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    l.dialogs.openAnswers << QStringList{b, a}; // added last chosen first: a, b
    AddFilesToPlaylist(*l.window);
    EXPECT_TRUE(l.window->ui->AddButtonUsed);
    EXPECT_EQ(l.Names(), "a,b");
    EXPECT_FALSE(l.window->movie->Opened) << "adding opens nothing";
    EXPECT_EQ(l.list().ItemIndex, -1);

    PlayNextEntry(*l.window);
    EXPECT_EQ(l.window->movie->FullPath, a);
    EXPECT_EQ(l.list().CurrentIndex, 0);
    EXPECT_FALSE(l.window->model.playlistPrevEnabled);
    EXPECT_TRUE(l.window->model.playlistNextEnabled);
    PlayNextEntry(*l.window);
    EXPECT_EQ(l.window->movie->FullPath, b) << "from its own folder";
    EXPECT_EQ(l.list().CurrentIndex, 1);
    EXPECT_FALSE(l.window->model.playlistNextEnabled);
    PlayNextEntry(*l.window);
    EXPECT_EQ(l.window->movie->FullPath, b) << "nothing after the last";
    PlayPreviousEntry(*l.window);
    EXPECT_EQ(l.window->movie->FullPath, a);
    // "<" with nothing selected while an entry is current: nothing before no selection.
    PlayNextEntry(*l.window);
    // Clearing the selection while b is current makes Previous do nothing, even though a lies
    // before the current entry.
    l.list().ItemIndex = -1;
    PlayPreviousEntry(*l.window);
    EXPECT_EQ(l.window->movie->FullPath, b);
}

// Play selected with ItemIndex -1 opens nothing. Playing entry 1 loads its own path and writes its
// duration from the fake reader (120 seconds shows as "02:00") only on that entry.
TEST(Playlist, PlaySelected) {
    Listed l(3);
    PlaySelectedEntry(*l.window);
    EXPECT_FALSE(l.window->movie->Opened) << "nothing selected, nothing played";

    l.Play(1);
    EXPECT_EQ(l.window->movie->FullPath, l.paths[1]);
    EXPECT_EQ(l.list().CurrentIndex, 1);
    EXPECT_EQ(l.list().CurrentName, "b.avi");
    EXPECT_EQ(l.list().Entry(1).Duration, "02:00") << "its own duration";
    EXPECT_TRUE(l.list().Entry(0).Duration.isEmpty());

    // Again on the loaded entry: a rewind from the playlist.
    l.graph.seeking.currentPosition = 50'000'000;
    // Selecting the loaded entry again rewinds it: the restart flag is set, the fake seek position
    // returns to 0, and no new RenderFile call happens, so the file is not loaded again.
    const int renders = l.graph.CountCalls("RenderFile");
    l.Play(1);
    EXPECT_TRUE(l.window->ui->PlaylistRestart);
    EXPECT_EQ(l.graph.seeking.currentPosition, 0);
    EXPECT_EQ(l.graph.CountCalls("RenderFile"), renders);

    // The first play after a drop, with nothing selected: the top entry.
    l.window->ui->FilesDropped = true;
    // After a drop, playing with no selection takes entry 0 and clears FilesDropped, so the rule
    // applies only to the first play.
    l.Play(-1);
    EXPECT_EQ(l.window->movie->FullPath, l.paths[0]);
    EXPECT_FALSE(l.window->ui->FilesDropped);
}

// A path is refused only when it is identical to a listed one. The same name in another folder and
// a path differing only in case are both added, and a repeated path returns true without adding an
// entry. Folder keeps its trailing separator.
TEST(Playlist, AddingRule) {
    Listed l(0);
    EXPECT_TRUE(AppendPlaylistEntry(*l.window, "/Season1/episode01.mkv"));
    EXPECT_TRUE(AppendPlaylistEntry(*l.window, "/Season2/episode01.mkv"))
        << "same name, other file";
    EXPECT_TRUE(AppendPlaylistEntry(*l.window, "/Season1/EPISODE01.mkv"))
        << "paths keep their case";
    EXPECT_TRUE(AppendPlaylistEntry(*l.window, "/Season1/episode01.mkv"));
    EXPECT_EQ(l.list().Count(), 3) << "the same path is listed once";
    EXPECT_EQ(l.list().Entry(1).Folder, "/Season2/");

    // Fills the list up to kPlaylistSlots and clears the log, so only the refusal line is
    // compared. A new path is then refused with false and a FAIL log line, while an already listed
    // path still returns true.
    for (int i = l.list().Count(); i < kPlaylistSlots; ++i)
        ASSERT_TRUE(AppendPlaylistEntry(*l.window, QString("/many/%1.avi").arg(i)));
    l.log.lines.clear();
    EXPECT_FALSE(AppendPlaylistEntry(*l.window, "/many/one-more.avi"));
    EXPECT_EQ(l.list().Count(), kPlaylistSlots);
    EXPECT_EQ(l.log.lines, (QStringList{"FAIL: the playlist is full (513 entries), not added: "
                                        "/many/one-more.avi"}));
    EXPECT_TRUE(AppendPlaylistEntry(*l.window, "/many/7.avi")) << "a listed file is no refusal";
}

// Opening listed files directly makes the opened one current and selected without listing it
// again. Each load writes its duration to its own entry (60 and 120 seconds).
TEST(Playlist, AFileOpenedByALaterStartBecomesTheCurrentEntry) {
    Listed l(2);
    OpenMedia(*l.window, l.paths[0], true);
    OpenMedia(*l.window, l.paths[1], true);
    EXPECT_EQ(l.Names(), "a,b");
    EXPECT_EQ(l.list().CurrentIndex, 1);
    EXPECT_EQ(l.list().ItemIndex, 1);
    EXPECT_EQ(l.list().Entry(1).Duration, "02:00");
    EXPECT_EQ(l.list().Entry(0).Duration, "01:00");
}

// Sort only shows its message, once per call, and leaves the order alone. Copying with nothing
// selected leaves the clipboard empty, and both the action and the direct call copy the selected
// name followed by CRLF. A 304-character name is cut to its first 255 characters before the CRLF,
// so the extension is lost.
TEST(Playlist, SortAndClipboard) {
    Listed l(1);
    SortPlaylist(*l.window);
    SortPlaylist(*l.window);
    EXPECT_EQ(l.dialogs.Texts(), (QStringList{"Does not done yet.", "Does not done yet."}));
    EXPECT_EQ(l.Names(), "a");

    CopyEntryToClipboard(*l.window);
    EXPECT_EQ(l.clipboard.text, "") << "nothing selected";
    l.list().ItemIndex = 0;
    l.window->actions->Run(ActionHandler(ActionOp::pl_clipboardThisItem));
    EXPECT_EQ(l.clipboard.text, "a.avi\r\n");
    const QString longName = QString(300, QChar(0x00e9)) + ".avi";
    AppendPlaylistEntry(*l.window, "/x/" + longName);
    l.list().ItemIndex = 1;
    CopyEntryToClipboard(*l.window);
    EXPECT_EQ(l.clipboard.text, QString(255, QChar(0x00e9)) + "\r\n");
}

// Each playlist action goes through the action runner to the same operation the other tests call
// directly. After the remove action the selected c is gone, and erase empties the list.
TEST(Playlist, ActionsRunTheOperations) {
    Listed l(3);
    l.Play(0);
    const auto run = [&](ActionOp op) { l.window->actions->Run(ActionHandler(op)); };
    run(ActionOp::pl_nextInPlaylist);
    EXPECT_EQ(l.list().CurrentIndex, 1);
    run(ActionOp::pl_prevInPlaylist);
    EXPECT_EQ(l.list().CurrentIndex, 0);
    run(ActionOp::pl_moveDown);
    EXPECT_EQ(l.Names(), "b,a,c");
    run(ActionOp::pl_moveUp);
    EXPECT_EQ(l.Names(), "a,b,c");
    l.list().ItemIndex = 2;
    run(ActionOp::pl_playSelected);
    EXPECT_EQ(l.window->movie->FullPath, l.paths[2]);
    run(ActionOp::pl_removeFromPlaylist);
    EXPECT_EQ(l.Names(), "a,b");
    run(ActionOp::pl_sortPlaylist);
    EXPECT_EQ(l.dialogs.Texts(), (QStringList{"Does not done yet."}));
    run(ActionOp::pl_erasePlaylist);
    EXPECT_EQ(l.list().Count(), 0);
}

// RaiseGraphComplete signals the end of the loaded file. Each end loads the next entry from its
// own path and records its duration on that entry. When the last entry ends under the default end
// action, nothing is rendered again and entry 2 stays current.
TEST(Playlist, AdvanceAfterEndInOrder) {
    Listed l(3);
    l.Play(0);
    l.graph.RaiseGraphComplete();
    EXPECT_EQ(l.window->movie->FullPath, l.paths[1]) << "from the entry's own folder";
    EXPECT_EQ(l.list().CurrentIndex, 1);
    EXPECT_EQ(l.list().Entry(1).Duration, "02:00") << "the duration lands on its own entry";
    l.graph.RaiseGraphComplete();
    EXPECT_EQ(l.window->movie->FullPath, l.paths[2]);
    EXPECT_EQ(l.list().Entry(2).Duration, "03:00");
    EXPECT_EQ(l.list().Entry(0).Duration, "01:00");
    // The last one ended, and the end action is "do nothing".
    const int renders = l.graph.CountCalls("RenderFile");
    l.graph.RaiseGraphComplete();
    EXPECT_EQ(l.graph.CountCalls("RenderFile"), renders);
    EXPECT_EQ(l.list().CurrentIndex, 2);
}

// The seed source is replaced by a counter, so the n-th load seeds its order with firstSeed+n.
// pShuffle at load time decides whether the list holds a shuffle, and it is then turned on for
// every later end. Up to 20 ends are raised, and the loop stops when an end loads nothing new.
// Each played index must match the loaded path and the selection. The third case shows that
// shuffle turned on after the load still plays one more entry (4) before the list ends.
TEST(Playlist, AdvanceAfterEndShuffled) {
    const struct Case {
        const char* what;
        std::uint32_t firstSeed; // each load seeds its order with the next number
        bool shuffleAtLoad;
        std::vector<int> played; // after entry 0, until the list ends
    } cases[] = {
        {"the last list position ends the list, entries undrawn", 11, true, {1, 4}},
        {"a new order at each load: entries come again", 16, true, {2, 0, 2, 3, 1, 3, 1, 3, 4}},
        {"shuffle switched on after the load starts its order then", 100, false, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Listed l(5);
        l.list().shuffleSeed = [seed = c.firstSeed]() mutable { return seed++; };
        l.window->config->pShuffle = c.shuffleAtLoad;
        l.Play(0);
        EXPECT_EQ(l.list().shuffle != nullptr, c.shuffleAtLoad);
        l.window->config->pShuffle = 1;
        std::vector<int> played;
        for (int i = 0; i < 20; ++i) {
            const QString before = l.window->movie->FullPath;
            l.graph.RaiseGraphComplete();
            if (l.window->movie->FullPath == before) break;
            played.push_back(l.list().CurrentIndex);
            EXPECT_EQ(l.window->movie->FullPath, l.paths[l.list().CurrentIndex]);
            EXPECT_EQ(l.list().ItemIndex, l.list().CurrentIndex);
        }
        EXPECT_EQ(played, c.played);
    }
}

// Line text is a leading space, an optional "N. " position, the name and an optional bracketed
// duration. An empty duration still prints "[]".
TEST(PlaylistView, LineTexts) {
    const struct Case {
        bool numbers;
        bool durations;
        const char* text;
    } cases[] = {
        {true, false, " 2. c.avi"},
        {false, true, " c.avi [01:30]"},
        {true, true, " 2. c.avi [01:30]"},
        {false, false, " c.avi"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaylistLineText(2, "c.avi", "01:30", c.numbers, c.durations), c.text);
    EXPECT_EQ(PlaylistLineText(0, "new.avi", "", false, true), " new.avi []") << "never loaded";
}

// Two panel sizes: the list takes the height less 43 (319 gives 276, 43 gives 0). The eight
// buttons sit in two rows at listHeight+3 and listHeight+23, in columns 26 pixels apart, with
// Add/Drop first and Next/Prev last.
TEST(PlaylistView, PanelLayout) {
    const struct Case {
        int width, height;
        int listHeight;
        PanelPoint add, drop, erase, sort, up, down, next, prev;
    } cases[] = {
        {107,
         319,
         276,
         {3, 279},
         {3, 299},
         {29, 279},
         {29, 299},
         {55, 279},
         {55, 299},
         {81, 279},
         {81, 299}},
        {200,
         43,
         0,
         {50, 3},
         {50, 23},
         {76, 3},
         {76, 23},
         {102, 3},
         {102, 23},
         {128, 3},
         {128, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const PlaylistPanelPlaces p = PlacePlaylistPanel(c.width, c.height);
        EXPECT_EQ(p.listHeight, c.listHeight);
        EXPECT_EQ(p[PlaylistButton::Add], c.add);
        EXPECT_EQ(p[PlaylistButton::Drop], c.drop);
        EXPECT_EQ(p[PlaylistButton::Erase], c.erase);
        EXPECT_EQ(p[PlaylistButton::Sort], c.sort);
        EXPECT_EQ(p[PlaylistButton::Up], c.up);
        EXPECT_EQ(p[PlaylistButton::Down], c.down);
        EXPECT_EQ(p[PlaylistButton::Next], c.next);
        EXPECT_EQ(p[PlaylistButton::Prev], c.prev);
    }
}

TEST(PlaylistView, HintChangesOnlyWithTheLine) {
    PlaylistHint hint;
    const auto width = [](const QString& s) { return static_cast<int>(s.size()) * 7; };
    const QString path = "/films/a long folder name/movie.avi"; // 35 characters, 245 pixels
    EXPECT_TRUE(hint.MouseMovedTo(0, path, width, 100));
    EXPECT_EQ(hint.HintIndex, 0);
    EXPECT_EQ(hint.HintText, path) << "too wide for the list";
    EXPECT_FALSE(hint.MouseMovedTo(0, path, width, 100)) << "within the line";
    EXPECT_TRUE(hint.MouseMovedTo(1, path, width, 300));
    EXPECT_EQ(hint.HintText, "") << "fits the list";
    EXPECT_TRUE(hint.MouseMovedTo(-1, path, width, 100));
    EXPECT_EQ(hint.HintText, "") << "below the last line";
    EXPECT_EQ(PlaylistHintPlace(32), (PanelPoint{25, 49}));
}

// After the config changes, MarkChanged republishes the view model. Lines are numbered from 0 with
// bracketed durations, only c has one, and the selection is copied. Font size index 20 lies
// outside the size table, so 8 points are used. Colours and the edit flag pass through unchanged.
TEST(PlaylistView, ProjectedLines) {
    Listed l(3);
    Config& config = *l.window->config;
    config.pShowNumbers = 1;
    config.pShowDuration = 1;
    config.pFontSize = 20;
    config.pBackground_color = Rgb(0, 0, 128);
    config.pFont_color = Rgb(255, 255, 0);
    l.list().SetDuration(2, "00:42");
    l.list().ItemIndex = 2;
    l.window->MarkChanged();
    const PlaylistPanelModel& shown = l.view.model.playlist;
    EXPECT_EQ(shown.lines, (QStringList{" 0. a.avi []", " 1. b.avi []", " 2. c.avi [00:42]"}));
    EXPECT_EQ(shown.names, (QStringList{"a.avi", "b.avi", "c.avi"}));
    EXPECT_EQ(shown.selected, 2);
    EXPECT_EQ(shown.fontPoints, 8) << "an index out of the sizes' range";
    EXPECT_EQ(shown.background, Rgb(0, 0, 128));
    EXPECT_EQ(shown.fontColor, Rgb(255, 255, 0));
    EXPECT_TRUE(shown.editEnabled);
}
