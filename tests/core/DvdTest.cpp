/*
 * Tests DVD handling in the main window: volumes arriving and leaving, the search action, the
 * chapter and menu actions, and the title caption fed by navigator events. Volumes are real
 * temporary folders, and the harness's volume watcher reports arrivals and removals. The harness
 * graph records the calls the player makes. Outcomes are read from the remembered drive, the
 * loaded movie, the overlay text and the recorded graph calls.
 */
#include "core/actions/Actions.h"
#include "core/playback/Dvd.h"
#include "core/playback/Loader.h"
#include "support/Harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;
using ov::test::Harness;

namespace {

// A started main window with two mounted volumes: "disc" holds a DVD, "stick" does not.
struct Dvds : Harness {
    // FormCreate runs first, as at start-up. Each QFile temporary creates an empty file and closes
    // it when destroyed. The IFO makes disc a DVD, and the film gives a non-DVD movie.
    Dvds() {
        window->FormCreate();
        QDir(volumes_.path()).mkpath(QStringLiteral("disc/VIDEO_TS"));
        QDir(volumes_.path()).mkpath(QStringLiteral("stick"));
        QFile(Ifo()).open(QIODevice::WriteOnly);
        QFile(File()).open(QIODevice::WriteOnly);
        graph.dvdAvailable = true;
    }
    QString Disc() const { return volumes_.filePath(QStringLiteral("disc")); }
    QString Stick() const { return volumes_.filePath(QStringLiteral("stick")); }
    QString Ifo() const { return Disc() + "/VIDEO_TS/VIDEO_TS.IFO"; }
    QString File() const { return Stick() + "/film.mp4"; }
    void Run(ActionOp op) { window->actions->Run(ActionHandler(op)); }
    QString Overlay() const { return window->overlay.Panel().text; }

    QTemporaryDir volumes_;
};

// These are the two overlay texts a failed search can show; tests use this to check that neither
// appeared.
bool IsSearchText(const QString& text) {
    return text == "No DVD disk found" || text == "No DVD information found";
}

} // namespace

TEST(Dvd, ArrivalAndRemoval) {
    enum Loaded { Nothing, TheDvd, AFile };
    struct Case {
        const char* name;
        bool autorun;
        Loaded loaded;
        const char* arrives; // "disc", "stick", "" (no medium) or nullptr (none)
        const char* leaves;  // likewise
        const char* drive;   // DvdDrive afterwards: "disc", "stick" or ""
        Loaded after;
        const char* overlay; // nullptr: neither search text
    } cases[] = {
        {"disc, autorun", true, Nothing, "disc", nullptr, "disc", TheDvd, nullptr},
        {"disc, no autorun", false, Nothing, "disc", nullptr, "disc", Nothing, nullptr},
        {"no medium, autorun", true, Nothing, "", nullptr, "", Nothing, "No DVD disk found"},
        {"no DVD on it, autorun", true, Nothing, "stick", nullptr, "stick", Nothing,
         "No DVD information found"},
        {"no medium, no autorun", false, Nothing, "", nullptr, "", Nothing, nullptr},
        {"disc ejected while its DVD plays", false, TheDvd, nullptr, "disc", "", Nothing, nullptr},
        {"removal of an unnamed volume while a DVD plays", false, TheDvd, nullptr, "", "",
         Nothing, nullptr},
        {"another volume ejected while a DVD plays", false, TheDvd, nullptr, "stick", "", TheDvd,
         nullptr},
        {"another volume ejected while a file plays", false, AFile, nullptr, "stick", "", AFile,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dvds h;
        const auto root = [&h](const char* name) {
            return QString(name) == "disc" ? h.Disc() : QString(name) == "stick" ? h.Stick() : "";
        };
        h.window->config->dvdAutorun = c.autorun;
        if (c.loaded == TheDvd) InitializeMovie(*h.window, h.Ifo());
        if (c.loaded == AFile) InitializeMovie(*h.window, h.File());
        // Before any removal the known drive is set to the leaving volume, so every removal case
        // removes the remembered drive. The rows expect the drive to be cleared each time. A DVD
        // is unloaded only when it lies on that volume or when the volume has no name.
        h.window->ui->DvdDrive = c.leaves ? root(c.leaves) : QString();
        // With autorun, an arriving disc opens its IFO. Without autorun, the drive is only
        // remembered. With autorun, an empty root shows "No DVD disk found", and a volume without
        // VIDEO_TS shows "No DVD information found"; the drive is still kept.
        if (c.arrives) h.volumes.Arrive(root(c.arrives));
        if (c.leaves) h.volumes.Remove(root(c.leaves));
        EXPECT_EQ(h.window->ui->DvdDrive, root(c.drive));
        const QString expected = c.after == TheDvd ? h.Ifo() : c.after == AFile ? h.File() : "";
        EXPECT_EQ(h.window->movie->FullPath, expected);
        EXPECT_EQ(h.window->movie->DvdMode, c.after == TheDvd);
        if (c.overlay) {
            EXPECT_EQ(h.Overlay(), c.overlay);
        } else {
            EXPECT_FALSE(IsSearchText(h.Overlay())) << h.Overlay().toStdString();
        }
    }
}

TEST(Dvd, StartsWatchingVolumesAtStartUp) {
    Harness h;
    EXPECT_FALSE(h.volumes.started);
    h.window->FormCreate();
    EXPECT_TRUE(h.volumes.started);
}

// While arrivals can be watched, the search does not scan mounted volumes; it shows a search text
// with a countdown of 3. Without watching, it goes through the mounted list, passes over stick,
// which has no VIDEO_TS.IFO, and opens the disc.
TEST(Dvd, SearchFindsAMountedDiscOnlyWhenArrivalsCannotBeWatched) {
    for (const bool watching : {true, false}) {
        SCOPED_TRACE(watching);
        Dvds h;
        h.volumes.watching = watching;
        h.volumes.mounted = {h.Stick(), h.Disc()};
        h.Run(ActionOp::dvd_searchForDVD);
        EXPECT_EQ(h.window->movie->FullPath, watching ? "" : h.Ifo());
        EXPECT_EQ(IsSearchText(h.Overlay()), watching) << h.Overlay().toStdString();
        if (watching) {
            EXPECT_EQ(h.window->overlay.Countdown(), 3);
        }
    }
}

// A remembered drive is opened directly, with one RenderDvd call naming its IFO.
TEST(Dvd, SearchOpensTheDriveKnown) {
    Dvds h;
    h.window->ui->DvdDrive = h.Disc();
    h.Run(ActionOp::dvd_searchForDVD);
    EXPECT_EQ(h.window->movie->FullPath, h.Ifo());
    EXPECT_TRUE(h.window->movie->DvdMode);
    EXPECT_EQ(h.graph.CountCalls("RenderDvd(" + h.Ifo()), 1);
}

// With a DVD loaded, the three actions reach the navigator in this order. With a file loaded, they
// make no graph call. Neither case changes the overlay.
TEST(Dvd, ChapterActionsReachTheNavigatorOfALoadedDvdOnly) {
    const ActionOp ops[] = {ActionOp::dvd_mainDVDMenu, ActionOp::dvd_nextChapter,
                            ActionOp::dvd_prevChapter};
    for (const bool dvd : {true, false}) {
        SCOPED_TRACE(dvd);
        Dvds h;
        InitializeMovie(*h.window, dvd ? h.Ifo() : h.File());
        h.graph.ClearCalls();
        const QString before = h.Overlay();
        for (ActionOp op : ops) h.Run(op);
        EXPECT_EQ(h.graph.calls, dvd ? QStringList({"Dvd.ShowMenu(Root)",
                                                    "Dvd.PlayNextChapter", "Dvd.PlayPrevChapter"})
                                     : QStringList());
        EXPECT_EQ(h.Overlay(), before) << "nothing is shown";
    }
}

// The caption starts from the IFO's base name, VIDEO_TS. A title event appends "(title: 1)", and
// each chapter start replaces that suffix. The disc stays loaded through a single RenderDvd.
// Loading another movie leaves only its own name.
TEST(Dvd, TitlePanelFollowsTheNavigatorAndKeepsPlayingTheDisc) {
    Dvds h;
    // A VOB of the chapter's number beside it is not opened: the navigator plays on.
    QFile(h.Disc() + "/VIDEO_TS/VTS_01_1.VOB").open(QIODevice::WriteOnly);
    InitializeMovie(*h.window, h.Ifo());
    h.graph.RaiseEvent(graph_event::DvdTitleChange{1});
    EXPECT_EQ(h.window->model.titleCaption, "VIDEO_TS (title: 1)");
    h.graph.RaiseEvent(graph_event::DvdChapterStart{1});
    EXPECT_EQ(h.window->model.titleCaption, "VIDEO_TS (chapter: 1)");
    h.graph.RaiseEvent(graph_event::DvdChapterStart{2});
    EXPECT_EQ(h.window->model.titleCaption, "VIDEO_TS (chapter: 2)");
    EXPECT_EQ(h.window->movie->FullPath, h.Ifo());
    EXPECT_TRUE(h.window->movie->DvdMode);
    EXPECT_EQ(h.graph.CountCalls("RenderDvd"), 1);
    EXPECT_EQ(h.graph.CountCalls("RenderFile"), 0);
    InitializeMovie(*h.window, h.File());
    EXPECT_EQ(h.window->model.titleCaption, "film") << "the next movie starts without it";
}
