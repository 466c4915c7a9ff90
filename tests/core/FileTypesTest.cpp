/*
 * Checks how SyncFileTypes applies the per-extension marks from the filetypes/video element of an
 * OV.xml configuration to a fake store of file-type associations. The player can take a type as
 * the default, which backs up the previous default, or hand it back, and it keeps its desktop
 * entry's list of types. Each test follows the same order. Marks writes a temporary configuration,
 * the fake's defaults, backups and ownTypes are seeded, SyncFileTypes runs once, and then the
 * maps, the notice count and the log lines are checked. Logged sends log output to a recording
 * sink for one scope.
 */
#include "core/system/FileTypes.h"
#include "core/config/XmlPathDocument.h"
#include "core/system/DebugLog.h"
#include "fakes/FakeFileTypeAssociations.h"
#include "support/Harness.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace ov;
using test::FakeFileTypeAssociations;

namespace {

// The desktop entry that every expectation treats as the player itself; any other value in a
// default or backup counts as another program.
const QString own = QStringLiteral("orvane-player.desktop");
const QString avi = QStringLiteral("video/x-msvideo");
const QString mpeg = QStringLiteral("video/mpeg");

// OV.xml with the given filetypes/video attributes ("AVI=\"1\" MKV=\"0\"").
struct Marks {
    // Members are destroyed in reverse order of declaration, so file goes before the temporary
    // directory that holds its OV.xml is removed.
    QTemporaryDir dir;
    std::unique_ptr<XmlPathDocument> file;
    // The attributes are spliced in unescaped, so an empty argument gives a video element with no
    // marks at all.
    explicit Marks(const QByteArray& attributes) {
        QFile out(dir.path() + "/OV.xml");
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<OV.Configuration><filetypes><video " + attributes +
                  "/></filetypes></OV.Configuration>");
        out.close();
        // The document is opened only after close() has flushed the write, with OV.Configuration
        // given as its root element.
        file = std::make_unique<XmlPathDocument>(out.fileName(), "OV.Configuration");
    }
};

// Installs the sink for exactly its own lifetime; the destructor clears it so no later log call
// reaches a destroyed sink.
struct Logged {
    RecordingLogSink sink;
    Logged() { SetLogSink(&sink); }
    ~Logged() { SetLogSink(nullptr); }
};

// An absent key becomes nullopt, which keeps "no line for this type" apart from a present but
// empty value.
std::optional<QString> Get(const QMap<QString, QString>& map, const QString& key) {
    return map.contains(key) ? std::optional<QString>(map[key]) : std::nullopt;
}

// The Before fields seed the fake and the After fields are expected afterwards; nullopt means no
// entry in that map.
struct Case {
    const char* name;
    QByteArray mark; // the AVI attribute
    std::optional<QString> defaultBefore, backupBefore;
    std::optional<QString> defaultAfter, backupAfter;
};

} // namespace

TEST(FileTypes, TakesOverAndHandsBackOneType) {
    const QString vlc = QStringLiteral("vlc.desktop"), mpv = QStringLiteral("mpv.desktop");
    const QString none = QStringLiteral("none");
    // A kept backup of "none" records that the type had no default. Handing back such a type
    // removes the default line rather than writing "none".
    const Case cases[] = {
        {"another program's type is taken, its default kept", "1", vlc, {}, own, vlc},
        {"a second take-over leaves the kept default alone", "1", mpv, vlc, own, vlc},
        {"taken again while held: nothing changes", "1", own, vlc, own, vlc},
        {"a type without default is taken, 'none' kept", "1", {}, {}, own, none},
        {"an empty default counts as none", "1", QString(), {}, own, none},
        {"handing back restores the kept default exactly", "0", own, vlc, vlc, {}},
        {"handing back a type that had none removes the player's line", "0", own, none, {}, {}},
        {"handing back without a kept default removes the player's line", "0", own, {}, {}, {}},
        {"a type never taken is left alone", "0", vlc, {}, vlc, {}},
        {"a type another program took since is left alone", "0", mpv, vlc, mpv, vlc},
        {"a mark neither 0 nor 1 changes nothing", "2", own, vlc, own, vlc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFileTypeAssociations fake;
        if (c.defaultBefore) fake.Put(avi, *c.defaultBefore);
        if (c.backupBefore) fake.PutBackup(avi, *c.backupBefore);
        // ownTypes is seeded only when the player already holds the type, so the fake starts with
        // a desktop entry that agrees with its defaults.
        if (c.defaultBefore == own) fake.ownTypes = {avi};
        Marks marks("AVI=\"" + c.mark + "\"");
        SyncFileTypes(*marks.file, fake);
        EXPECT_EQ(Get(fake.defaults, avi), c.defaultAfter);
        EXPECT_EQ(Get(fake.backups, avi), c.backupAfter);
        EXPECT_EQ(fake.ownTypes.contains(avi), c.defaultAfter == own)
            << "the desktop entry lists the type exactly while the player holds it";
        // A notice is expected exactly when the default changed. Handing back turns own into vlc,
        // so one notice is expected. Taking a type already held leaves own as own, so none is
        // expected. An empty QString becoming own also counts as a change.
        const bool changed = c.defaultAfter != c.defaultBefore;
        EXPECT_EQ(fake.notices, changed ? 1 : 0);
    }
}

// Several extensions share video/mpeg. The player keeps the type while any of them is 1, or
// carries a mark other than 0 and 1, and hands it back to the backed-up totem.desktop only when
// all the listed ones are 0.
TEST(FileTypes, TypeSharedByExtensionsStaysWhileAnyIsMarked) {
    const struct {
        const char* name;
        QByteArray marks;
        std::optional<QString> mpegAfter;
    } cases[] = {
        {"the first of its extensions marked", "MPG=\"1\"", own},
        {"a later one marked, earlier ones not", "MPG=\"0\" DAT=\"0\" VOB=\"1\"", own},
        {"one of them neither 0 nor 1", "MPG=\"2\"", own},
        {"none marked", "MPG=\"0\" VOB=\"0\"", QStringLiteral("totem.desktop")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFileTypeAssociations fake;
        fake.Put(mpeg, own);
        fake.PutBackup(mpeg, QStringLiteral("totem.desktop"));
        Marks marks(c.marks);
        SyncFileTypes(*marks.file, fake);
        EXPECT_EQ(Get(fake.defaults, mpeg), c.mpegAfter);
    }
}

TEST(FileTypes, DesktopEntryListsTheMarkedTypesOnce) {
    FakeFileTypeAssociations fake;
    fake.ownTypes = {QStringLiteral("video/mp4")};
    // Five extensions are marked but only three types are expected, video/mpeg just once. The
    // video/mp4 already listed goes because MP4 is 0. The list is compared as a whole, order
    // included.
    Marks marks("MKV=\"1\" MPEG=\"1\" AVI=\"1\" MPG=\"1\" DIVX=\"1\" MP4=\"0\"");
    SyncFileTypes(*marks.file, fake);
    EXPECT_EQ(fake.ownTypes, QStringList({avi, mpeg, "video/x-matroska"}));
}

// With no marks, every default held by the player goes. avi returns to its backup, matroska has no
// backup and loses its line, and mp4 belongs to another program and stays. The whole run gives one
// notice, not one per type.
TEST(FileTypes, FirstStartWithNothingMarkedRemovesWhatThePlayerLeft) {
    FakeFileTypeAssociations fake;
    fake.Put(avi, own);
    fake.PutBackup(avi, QStringLiteral("vlc.desktop"));
    fake.Put(QStringLiteral("video/x-matroska"), own);
    fake.Put(QStringLiteral("video/mp4"), QStringLiteral("mpv.desktop"));
    fake.ownTypes = {avi, QStringLiteral("video/x-matroska")};
    Marks marks("");
    SyncFileTypes(*marks.file, fake);
    const QMap<QString, QString> expected{{avi, "vlc.desktop"}, {"video/mp4", "mpv.desktop"}};
    EXPECT_EQ(fake.defaults, expected);
    EXPECT_TRUE(fake.backups.isEmpty());
    EXPECT_TRUE(fake.ownTypes.isEmpty());
    EXPECT_EQ(fake.notices, 1);
}

TEST(FileTypes, FailuresAreLoggedAndLeaveTheDesktopAsItWas) {
    for (const bool atCommit : {false, true}) {
        SCOPED_TRACE(atCommit ? "write fails" : "read fails");
        Logged log;
        FakeFileTypeAssociations fake;
        fake.Put(avi, QStringLiteral("vlc.desktop"));
        (atCommit ? fake.commitError : fake.beginError) = QStringLiteral("mimeapps.list: denied");
        Marks marks("AVI=\"1\"");
        SyncFileTypes(*marks.file, fake);
        // Both failure points produce the same three lines, with the store's own message last.
        EXPECT_EQ(log.sink.lines,
                  QStringList({"Checking file types...", "* FAIL: Registering file types!",
                               "mimeapps.list: denied"}));
        EXPECT_EQ(Get(fake.defaults, avi), QStringLiteral("vlc.desktop"));
        EXPECT_TRUE(fake.backups.isEmpty());
        EXPECT_EQ(fake.notices, 0);
    }
}

// Goes through the full start-up: FormCreate reads OV.xml from the harness home folder and syncs
// the file types from its marks.
TEST(FileTypes, StartUpSyncsTheSavedMarks) {
    test::Harness h;
    QFile out(h.home.path() + "/OV.xml");
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<OV.Configuration><filetypes><video AVI=\"1\"/></filetypes></OV.Configuration>");
    out.close();
    h.window->FormCreate();
    EXPECT_EQ(Get(h.fileTypes.defaults, avi), own);
    EXPECT_TRUE(h.log.lines.contains("Checking file types..."));
}
