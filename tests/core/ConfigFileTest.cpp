/*
 * Tests how the player's OV.xml settings file is loaded, saved and repaired through
 * LoadConfiguration, LoadHotkeys, SaveAutosave, SavePreferences and RepairConfiguration. Each test
 * runs in its own temporary program folder, with fake shell and dialogs. Most tests write raw
 * bytes into the file, load a Config, then check its fields, the bytes left on disk and any dialog
 * messages. The ConfigFileContext is the state these calls share: it holds the folder, the fakes,
 * the file-type sync callback and a damaged flag that later saves act on, so loading comes first.
 * The atomic writer is also checked: an uncommitted write leaves the old file and no temporary
 * file, and a full disk is reported in the system's own words.
 */
#include "core/actions/Hotkeys.h"
#include "core/config/ConfigSchema.h"
#include "core/config/ConfigFile.h"
#include "core/config/XmlPathDocument.h"
#include "core/system/AtomicFile.h"
#include "core/system/DebugLog.h"
#include "core/system/VideoExtensions.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeShell.h"
#include "support/Harness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace ov;

namespace {

// A program folder of its own, with the shell and dialogs OV.xml's procedures talk to.
struct ConfigDir {
    // Removed with its contents when the ConfigDir goes out of scope, so no case sees another's
    // file.
    QTemporaryDir dir;
    test::FakeShell shell;
    test::FakeDialogs dialogs;
    // Members are initialised in declaration order, so dir, shell and dialogs must stay declared
    // above context, which is built from them.
    ConfigFileContext context{dir.path() + "/", shell, dialogs};

    // Taken from the context, so the helpers and the code under test always use the same file
    // name.
    QString Path() const { return context.Path(); }
    void Write(const QByteArray& content) const {
        QFile file(Path());
        // An ASSERT in a void helper only returns from the helper; the test goes on, but the
        // failure is recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    void WriteGeneral(const QByteArray& elements) const {
        Write("<OV.Configuration><general>" + elements + "</general></OV.Configuration>");
    }
    QByteArray Read() const {
        QFile file(Path());
        // A missing file reads as an empty array, the same as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Each call reads the file again from disk.
    std::unique_ptr<Config> Load() { return LoadConfiguration(context); }
    // The saved value of one attribute, or "(none)".
    QString Saved(const QString& path, const QString& attribute) const {
        // Parses the file afresh, so it shows what was written to disk rather than what a Config
        // holds.
        XmlPathDocument file(Path(), kConfigRoot);
        return file.ReadString(path, attribute, "(none)");
    }
};

QString Text(std::string_view view) {
    // The size is passed explicitly because a string_view need not end in a null.
    return QString::fromLatin1(view.data(), view.size());
}

QString Normalised(QByteArray bytes) {
    // CR LF is turned into LF so the comparison does not depend on how the expected data file's
    // line endings were checked out.
    return QString::fromUtf8(bytes.replace("\r\n", "\n"));
}

} // namespace

TEST(configFile, FirstRunWritesTheExpectedFileAndReadsItBack) {
    ConfigDir c;
    QList<int> marks;
    // Records each video extension's attribute, named by its display text without the first
    // character (".AVI" gives "AVI"); the default of true makes a missing attribute show as 1, so
    // all zeros proves each attribute is present and off.
    c.context.syncFileTypes = [&](XmlPathDocument& file) {
        for (const VideoExtension& e : videoExtensions)
            marks << file.ReadBool("filetypes/video", Text(e.display.substr(1)), true);
    };
    const auto config = c.Load();

    const QByteArray written = c.Read();
    // Equal counts mean every LF has a CR before it.
    EXPECT_EQ(written.count("\r\n"), written.count('\n')) << "every line ends with CR LF";
    QFile expectedFile(QString(ORVANE_SOURCE_DIR) + "/tests/core/data/first-run-OV.xml");
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    const QString expected =
        Normalised(expectedFile.readAll()).replace("@PROGRAM_FOLDER@", c.context.folder);
    EXPECT_EQ(Normalised(written), expected);

    // One mark per extension, 26 in all, each 0.
    EXPECT_EQ(marks, QList<int>(26, 0)) << "associations are synced from the new file, all off";
    for (const ConfigField& field : kConfigFields) {
        // Text fields and fields with no reader default have no number to compare.
        if (field.width == FieldWidth::Text || field.reader.kind == ConfigDefault::Kind::None)
            continue;
        // mRBtn is not in the file, so its reader default applies.
        const std::int64_t want = field.firstRun.kind == ConfigDefault::Kind::Number
                                      ? field.firstRun.number
                                      : field.reader.number;
        EXPECT_EQ(LoadNumber(*config, field), want) << field.name;
    }
    EXPECT_EQ(config->mRBtn, 2);
    EXPECT_EQ(config->scrFolder, c.shell.pictures);
    EXPECT_EQ(config->installedDir, c.context.folder);
    EXPECT_EQ(config->latestMovie, "");
    // vSkng's 5 seconds, times 1000.
    EXPECT_EQ(config->vSkngMs, 5000);
    EXPECT_FALSE(config->hasWindowBounds);

    HotkeyTable keys;
    // The first-run file holds 25 hotkeys, in the same order as kDefaultHotkeys.
    EXPECT_TRUE(LoadHotkeys(keys, c.context));
    ASSERT_EQ(keys.Count, 25);
    for (std::size_t i = 0; i < kDefaultHotkeys.size(); ++i) {
        EXPECT_EQ(keys.Items[i].Action, ActionHandler(kDefaultHotkeys[i].action)) << i;
        EXPECT_EQ(keys.Items[i].Key, kDefaultHotkeys[i].key) << i;
        EXPECT_EQ(keys.Items[i].Shift, FlagsToModifiers(kDefaultHotkeys[i].shift)) << i;
    }

    // Loading an existing file must not rewrite it, so the bytes stay identical.
    c.Load();
    EXPECT_EQ(c.Read(), written) << "an existing file is only read";
    EXPECT_TRUE(c.dialogs.messages.isEmpty());
}

TEST(configFile, WhatCannotBeReadTakesTheReaderDefault) {
    struct Case {
        const char* general;
        const char* field;
        std::int64_t value;
    } cases[] = {
        {"", "vSkng", 5},
        {R"(<vSkng how_much=""/>)", "vSkng", 5},
        {R"(<vSkng how_much="abc"/>)", "vSkng", 5},
        {R"(<vSkng how_much="7x"/>)", "vSkng", 5},
        {R"(<VSKNG how_much="9"/>)", "vSkng", 5},
        {R"(<vSkng How_much="9"/>)", "vSkng", 5},
        {R"(<vSkng how_much="9"/>)", "vSkng", 9},
        {R"(<vSkng how_much="-1"/>)", "vSkng", 65535},
        {R"(<msHideSecs count="300"/>)", "msHideSecs", 44},
        {R"(<ovSeekToLastStop offon="0"/>)", "ovSeekToLastStop", 0},
        {R"(<ovSeekToLastStop offon="2"/>)", "ovSeekToLastStop", 2},
        {R"(<ovSeekToLastStop offon="256"/>)", "ovSeekToLastStop", 0},
        {R"(<ovSeekToLastStop offon="yes"/>)", "ovSeekToLastStop", 1},
        {R"(<olTextColor colorId="-1"/>)", "olTextColor", -1},
        {R"(<olTextColor colorId="99999999999"/>)", "olTextColor", 11},
        {R"(<mRBtn action="1"/><mRBtn action="0"/>)", "mRBtn", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.general);
        // A fresh folder per case, so no case reads a file written by another.
        ConfigDir d;
        d.WriteGeneral(c.general);
        const auto config = d.Load();
        EXPECT_EQ(LoadNumber(*config, *FindConfigField(c.field)), c.value);
        // These two come from the shell and the context, whatever the file holds.
        EXPECT_EQ(config->scrFolder, d.shell.pictures);
        EXPECT_EQ(config->installedDir, d.context.folder);
    }
}

TEST(configFile, UnknownPicturesFolderStillReadsTheRest) {
    ConfigDir c;
    // An unknown pictures folder only leaves scrFolder empty; it does not stop the other values
    // from being read.
    c.shell.pictures.clear();
    c.WriteGeneral(R"(<olTextSize size="3"/><wasClosedInFullScreen yesornot="1"/>)");
    const auto config = c.Load();
    EXPECT_EQ(config->scrFolder, "");
    EXPECT_EQ(config->olTextSize, 3);
    EXPECT_EQ(config->wasClosedInFullScreen, 1);
}

TEST(configFile, UnreadableFileIsKeptAndNeverLost) {
    // Not XML, empty, unclosed, and a file with another root element are all unreadable.
    const QByteArray cases[] = {
        "this is not XML",
        "",
        "<OV.Configuration><general><vSkng how_much='9'/>",
        "<Other><general><vSkng how_much='9'/></general></Other>",
    };
    for (const QByteArray& content : cases) {
        SCOPED_TRACE(content.toStdString());
        ConfigDir c;
        int syncs = 0;
        c.context.syncFileTypes = [&](XmlPathDocument&) { ++syncs; };
        c.Write(content);
        const auto config = c.Load();
        EXPECT_EQ(config->vSkng, 5);
        // A first run would give 0, so 1 shows that the file was not replaced at load.
        EXPECT_EQ(config->ovSeekToLastStop, 1) << "reader default, not the first-run value";
        EXPECT_EQ(syncs, 0) << "associations are not touched";
        EXPECT_EQ(c.Read(), content) << "loading leaves it as it is";

        AutosaveState state;
        state.playlistWidth = 222;
        // The first save moves the unreadable bytes to OV.xml.damaged and writes a complete file
        // holding the autosave state and all default keys.
        SaveAutosave(c.context, *config, state);
        QFile kept(c.Path() + ".damaged");
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), content);
        EXPECT_EQ(c.Load()->asPlaylistWidth, 222);
        HotkeyTable keys;
        EXPECT_TRUE(LoadHotkeys(keys, c.context)) << "the new file is complete";
        EXPECT_EQ(keys.Count, 25);
        EXPECT_TRUE(c.dialogs.messages.isEmpty());
    }
}

namespace {

// The first-run file, for damaging one byte of it.
QByteArray FirstRunContent() {
    // A fresh folder yields the first-run file, whose bytes the cases below damage.
    ConfigDir c;
    c.Load();
    return c.Read();
}

} // namespace

TEST(configFile, DamagedFileKeepsItsKeysAndGetsTheMissingDefaults) {
    const QByteArray firstRun = FirstRunContent();
    // Q closes the player and Esc mutes; the vSkng element is never closed, so the damage comes
    // after the keys.
    const QByteArray rebound = R"(<OV.Configuration><hotkeys><default>
<hotkey action="ui_ExitApp" key="81" shift="0"/><hotkey action="snd_SetMute" key="27" shift="0"/>
</default></hotkeys><general><vSkng how_much="9"></general></OV.Configuration>)";
    struct Case {
        const char* what;
        QByteArray content;
        int count;
        // Key (no modifiers) and the action it runs; null: nothing.
        std::vector<std::pair<std::uint16_t, const char*>> bound;
    } cases[] = {
        {"the profile's start tag damaged",
         QByteArray(firstRun).replace("<default>", "<dfault>"),
         25,
         {{27, "ui_ExitApp"}, {32, "ui_OpenMedia"}, {79, "ui_OpenMedia1"}}},
        {"the Esc line damaged",
         QByteArray(firstRun).replace(R"(key="27" shift="0" />)", R"(key="27" shift="0"  >)"),
         25,
         {{27, "ui_ExitApp"}, {32, "ui_OpenMedia"}}},
        {"rebound keys, damage after them",
         rebound,
         25,
         {{81, "ui_ExitApp"}, {27, "snd_SetMute"}, {77, nullptr}, {32, "ui_OpenMedia"}}},
        {"rebound keys, no damage",
         QByteArray(rebound).replace(R"("9">)", R"("9"/>)"),
         2,
         {{81, "ui_ExitApp"}, {27, "snd_SetMute"}, {32, nullptr}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ConfigDir c;
        c.Write(k.content);
        c.Load();
        HotkeyTable keys;
        LoadHotkeys(keys, c.context);
        EXPECT_EQ(keys.Count, k.count);
        for (const auto& [key, action] : k.bound) {
            // Looks the key up with no modifiers; a missing binding compares as an empty
            // ActionHandler.
            const HotkeyBinding* item = FindHotkey(keys, key, {});
            EXPECT_EQ(item ? item->Action : ActionHandler(),
                      action ? ActionFromString(action) : ActionHandler())
                << key;
        }
    }
}

TEST(configFile, AFileDamagedBeforeItsKeysLeavesTheDefaultKeys) {
    ConfigDir c;
    // The file breaks off inside general, before any hotkeys element.
    c.Write("<OV.Configuration><general><ovCWZUM offon=\"x\"/></gen");
    c.Load();
    HotkeyTable keys;
    // LoadHotkeys reports failure, yet the table still holds the 25 default keys.
    EXPECT_FALSE(LoadHotkeys(keys, c.context));
    EXPECT_EQ(keys.Count, 25) << "Esc still closes the player";
}

TEST(configFile, WindowBounds) {
    struct Case {
        const char* autosave;
        bool has;
        Bounds bounds; // left, top, width, height
    } cases[] = {
        {R"(<RmbWndState offon="1"/><WindowState width="800" height="600" posX="-10" posY="20"/>)",
         true,
         {-10, 20, 800, 600}},
        {R"(<RmbWndState offon="1"/><WindowState width="40000" height="600" posX="0" posY="0"/>)",
         true,
         {0, 0, 40000 - 65536, 600}},
        {R"(<RmbWndState offon="1"/><WindowState width="800" height="600" posX="10"/>)", false, {}},
        {R"(<RmbWndState offon="1"/><WindowState width="800" height="600" posX="a" posY="1"/>)",
         false,
         {}},
        {R"(<RmbWndState offon="1"/>)", false, {}},
        {R"(<RmbWndState offon="0"/><WindowState width="800" height="600" posX="1" posY="1"/>)",
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.autosave);
        ConfigDir d;
        d.Write(QByteArray("<OV.Configuration><autosave>") + c.autosave +
                "</autosave></OV.Configuration>");
        const auto config = d.Load();
        EXPECT_EQ(config->hasWindowBounds, c.has);
        if (c.has) {
            EXPECT_EQ(
                (Bounds{config->wndPosX, config->wndPosY, config->wndWidth, config->wndHeight}),
                c.bounds);
        }
    }
}

TEST(configFile, OlderEightBitFilesAreReadAndRewrittenAsUtf8) {
    ConfigDir c;
    // The declaration names an 8-bit encoding and the bytes are decoded by it.
    c.Write("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<OV.Configuration>\n"
            "<general><ovRmbLastMovie offon=\"1\"/></general>\n"
            "<autosave><latest_movie name=\"/Vid\xe9os/\x80.avi\"/></autosave>\n"
            "</OV.Configuration>\n");
    const auto config = c.Load();
    EXPECT_EQ(config->latestMovie, QString::fromUtf8("/Vidéos/€.avi"));
    // With ovRmbLastMovie on and no movie in the empty state, the saved name is the one loaded, as
    // the SaveAutosave test shows.
    SaveAutosave(c.context, *config, {});
    const QByteArray saved = c.Read();
    // A save always rewrites the declaration as UTF-8 and ends lines with CR LF.
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    EXPECT_TRUE(saved.contains("/Vidéos/€.avi"));
    EXPECT_EQ(c.Load()->latestMovie, QString::fromUtf8("/Vidéos/€.avi"));
}

TEST(configFile, UnwritableFolderIsReportedOnceAndDefaultsApply) {
    // Both cases stop the file from being created: a folder path inside a plain file, or a folder
    // named OV.xml in its place.
    for (const bool folderIsAFile : {true, false}) {
        SCOPED_TRACE(folderIsAFile ? "a file where the folder should be" : "a folder named OV.xml");
        QTemporaryDir dir;
        test::FakeShell shell;
        test::FakeDialogs dialogs;
        QString folder = dir.path() + "/";
        if (folderIsAFile) {
            // Opening for writing creates the empty file that blocks the folder.
            QFile blocker(dir.filePath("blocker"));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            folder = dir.filePath("blocker") + "/";
        } else {
            ASSERT_TRUE(QDir(dir.path()).mkdir("OV.xml"));
        }
        int syncs = 0;
        ConfigFileContext context{folder, shell, dialogs, [&](XmlPathDocument&) { ++syncs; }};
        const auto config = LoadConfiguration(context);
        // The one message names the file that could not be written.
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].text.contains(context.Path()));
        // These are first-run values, applied as if the file had been written, and the file types
        // are synced once from them.
        EXPECT_EQ(config->ovSeekToLastStop, 0) << "the first-run values, as if written";
        EXPECT_EQ(config->ovRmbLastMovie, 1);
        EXPECT_EQ(config->mRBtn, 2);
        EXPECT_EQ(syncs, 1);
        HotkeyTable keys;
        LoadHotkeys(keys, context);
        EXPECT_EQ(keys.Count, 25) << "the default keys work all the same";

        SaveAutosave(context, *config, {});
        PreferencesValues values;
        // The number boxes hold numbers so SavePreferences reaches its write rather than stopping
        // at a box without a number.
        values.vSkng = values.vSkngStep = values.msHideSecs = "1";
        SavePreferences(context, keys, values);
        // Neither the autosave nor the preferences save shows a second message.
        EXPECT_EQ(dialogs.messages.size(), 1) << "said once";
    }
}

namespace {

// Values as the preferences dialog would hand them over; only the seek box varies between tests.
PreferencesValues DialogValues(const QString& seekBox) {
    PreferencesValues v;
    // Keys are named by their display text; "Application: Close" is stored as ui_ExitApp, as the
    // test below checks.
    v.keys = {{"Application: Close", 81, {}}, {"Seek: Seek forward", 39, {.ctrl = true}}};
    v.ovCWZUM = false;
    v.ovFullScreenWhenPlayStarted = true;
    v.msHideSecs = "7";
    v.pBackground_color = 0xFFFFFF;
    v.mLBtn = 2;
    // -1 means no choice in the group.
    v.mLDblBtn = -1;
    v.mRBtn = 1;
    v.vSkng = seekBox;
    v.vSkngStep = "40";
    v.dvdAutorun = true;
    v.scrFolder = "/shots";
    v.olTextSize = 3;
    // The display text keeps its dot and case; the saved attribute is "AVI".
    v.fileTypes = {{".AVI", true}, {".MKV", false}};
    v.ovLang = 2;
    v.RmbPlaylist = true;
    v.RmbWndState = true;
    return v;
}

} // namespace

TEST(configFile, ApplyChangesWritesTheDialogAndReloads) {
    ConfigDir c;
    c.Load();
    HotkeyTable keys;
    RecordingLogSink log;
    // The sink is removed before the checks so that nothing logs into it after the local goes out
    // of scope.
    SetLogSink(&log);
    // SavePreferences rewrites the caller's key table in place and returns the configuration read
    // back from the file.
    const auto config = SavePreferences(c.context, keys, DialogValues("3"));
    SetLogSink(nullptr);

    EXPECT_EQ(keys.Count, 2);
    HotkeyTable stored;
    LoadHotkeys(stored, c.context);
    ASSERT_EQ(stored.Count, 2);
    EXPECT_EQ(stored.Items[0].Action, ActionFromString("ui_ExitApp"));
    EXPECT_EQ(stored.Items[0].Key, 81);
    EXPECT_EQ(stored.Items[1].Shift, TShiftState{.ctrl = true});

    EXPECT_EQ(config->ovCWZUM, 0);
    EXPECT_EQ(config->ovFullScreenWhenPlayStarted, 1);
    EXPECT_EQ(config->msHideSecs, 7);
    EXPECT_EQ(config->pBackground_color, 0xFFFFFF);
    EXPECT_EQ(config->mLBtn, 2);
    EXPECT_EQ(c.Saved("general/mLDblBtn", "action"), "-1") << "no choice in the group";
    // Saved as "-1", but read back through the 16-bit field as 65535.
    EXPECT_EQ(config->mLDblBtn, 65535);
    EXPECT_EQ(config->mRBtn, 1);
    EXPECT_EQ(config->vSkng, 3);
    // 3 seconds, times 1000.
    EXPECT_EQ(config->vSkngMs, 3000);
    EXPECT_EQ(config->vSkngStep, 40);
    EXPECT_EQ(config->dvdAutorun, 1);
    EXPECT_EQ(config->scrFolder, "/shots");
    EXPECT_EQ(config->olTextSize, 3);
    EXPECT_EQ(c.Saved("filetypes/video", "AVI"), "1");
    EXPECT_EQ(c.Saved("filetypes/video", "MKV"), "0");
    EXPECT_EQ(config->ovLang, 2);
    EXPECT_EQ(config->RmbPlaylist, 1);
    EXPECT_EQ(config->RmbWndState, 1);
    // 5000 is the first-run volume, which a preferences save leaves as it is.
    EXPECT_EQ(config->volume, 5000) << "the autosave state is left alone";

    const QStringList steps = {"Procedure btnApplyClick: Trying to save configuration.",
                               "- Updating keys...",
                               "- Keys updating now...",
                               "- Saving hotkeys/default",
                               "-- Saving...",
                               "- Saving general options...",
                               "- Saving filetypes/video",
                               "- Saving...",
                               "Saving configuration... done!"};
    QStringList seen;
    // Other log lines are filtered out, so only the order of these steps is checked.
    for (const QString& line : log.lines)
        if (steps.contains(line)) seen << line;
    EXPECT_EQ(seen, steps);
}

TEST(configFile, ApplyChangesStopsAtANumberBoxWithoutANumber) {
    ConfigDir c;
    c.Load();
    HotkeyTable keys;
    // "x" in the seek box stops the general options there: keys and values before it are saved,
    // the seek box, later general values and the file types keep their first-run values, while the
    // language and remember flags are still saved.
    const auto config = SavePreferences(c.context, keys, DialogValues("x"));
    HotkeyTable stored;
    EXPECT_TRUE(LoadHotkeys(stored, c.context));
    EXPECT_EQ(stored.Count, 2) << "hotkeys are saved";
    EXPECT_EQ(config->mLBtn, 2);
    EXPECT_EQ(config->mRBtn, 1) << "keys before the seek box are saved";
    EXPECT_EQ(config->vSkng, 5) << "the seek box and what follows keep their values";
    EXPECT_EQ(config->vSkngStep, 30);
    EXPECT_EQ(config->dvdAutorun, 0);
    EXPECT_EQ(config->olTextSize, 8);
    EXPECT_EQ(c.Saved("filetypes/video", "AVI"), "0") << "file types are not saved";
    EXPECT_EQ(config->ovLang, 2) << "the language and remember flags are";
    EXPECT_EQ(config->RmbPlaylist, 1);
    EXPECT_EQ(config->RmbWndState, 1);
}

TEST(configFile, ApplyChangesWithNoKeysEmptiesTheProfile) {
    ConfigDir c;
    c.Load();
    HotkeyTable keys;
    LoadHotkeys(keys, c.context);
    PreferencesValues values = DialogValues("5");
    values.keys.clear();
    // With no keys in the dialog, both the caller's table and the stored profile end up empty.
    SavePreferences(c.context, keys, values);
    EXPECT_EQ(keys.Count, 0);
    XmlPathDocument file(c.Path(), kConfigRoot);
    const pugi::xml_node profile = file.FindNodePath("hotkeys/default", false);
    ASSERT_TRUE(profile);
    // The profile element stays, with no children.
    EXPECT_FALSE(profile.first_child());
}

TEST(configFile, SaveAutosave) {
    struct Case {
        bool rememberMovie;
        bool rememberWindow;
        const char* loaded;
        const char* latest; // what latest_movie holds afterwards
    } cases[] = {
        {true, false, "", "/old.avi"},
        {true, false, "/now.avi", "/now.avi"},
        {false, true, "/now.avi", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.loaded);
        ConfigDir c;
        auto config = c.Load();
        config->ovRmbLastMovie = k.rememberMovie;
        config->RmbWndState = k.rememberWindow;
        config->latestMovie = "/old.avi";
        config->playlistIsClosed = 0;
        config->installedDir = "/elsewhere/";
        // The leading true comes back as wasClosedInFullScreen 1; 150 and 1234 are the playlist
        // width and volume; the last member is left, top, width and height.
        const AutosaveState state{true, 150, 1234, k.loaded, {10, 20, 800, 600}};
        SaveAutosave(c.context, *config, state);
        EXPECT_EQ(c.Saved("autosave/playlist", "isclosed"), "0");
        EXPECT_EQ(c.Saved("autosave/asPlaylistWidth", "width"), "150");
        EXPECT_EQ(c.Saved("autosave/volume", "level"), "1234");
        EXPECT_EQ(c.Saved("autosave/latest_movie", "name"), k.latest[0] ? k.latest : "(none)");
        // installedDir is written from the Config, even when it differs from the program folder.
        EXPECT_EQ(c.Saved("general/installedDir", "here"), "/elsewhere/");
        EXPECT_EQ(c.Saved("general/wasClosedInFullScreen", "yesornot"), "1");
        const QStringList bounds = {
            c.Saved("autosave/WindowState", "width"), c.Saved("autosave/WindowState", "height"),
            c.Saved("autosave/WindowState", "posX"), c.Saved("autosave/WindowState", "posY")};
        const QStringList expectedBounds =
            k.rememberWindow ? QStringList{"800", "600", "10", "20"} : QStringList(4, "(none)");
        EXPECT_EQ(bounds, expectedBounds);
        // Every line written ends in CR LF.
        EXPECT_EQ(c.Read().count("\r\n"), c.Read().count('\n'));
    }
}

TEST(configFile, SaveAutosaveCreatesWhatIsMissing) {
    struct Case {
        const char* content;
        QStringList autosave; // element order afterwards
    } cases[] = {
        {"<OV.Configuration><general/></OV.Configuration>",
         {"playlist", "asPlaylistWidth", "volume"}},
        {"<OV.Configuration><autosave><RmbPlaylist offon='0'/></autosave></OV.Configuration>",
         {"RmbPlaylist", "asPlaylistWidth", "playlist", "volume"}},
    };
    for (const Case& k : cases) {
        ConfigDir c;
        c.Write(k.content);
        SaveAutosave(c.context, *c.Load(), {});
        XmlPathDocument file(c.Path(), kConfigRoot);
        QStringList names;
        for (pugi::xml_node n : file.FindNodePath("autosave", false).children())
            names << n.name();
        EXPECT_EQ(names, k.autosave) << k.content;
    }
    // A file gone while the player ran is written whole again.
    ConfigDir c;
    const auto config = c.Load();
    // Removing the file while a Config is loaded stands in for a file deleted while the player
    // runs.
    QFile::remove(c.Path());
    // Not closed, width 99, volume 10, no movie, no bounds.
    SaveAutosave(c.context, *config, {false, 99, 10, "", {}});
    HotkeyTable keys;
    EXPECT_TRUE(LoadHotkeys(keys, c.context));
    EXPECT_EQ(keys.Count, 25);
    EXPECT_EQ(c.Load()->asPlaylistWidth, 99);
}

TEST(configFile, InterruptedSaveLeavesTheOldFile) {
    ConfigDir c;
    c.Write("old content");
    {
        // The scope ends without a commit, so the write is thrown away.
        AtomicFile file(c.Path());
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("new content, never committed"));
    }
    EXPECT_EQ(c.Read(), "old content");
    // Only OV.xml remains in the folder.
    EXPECT_EQ(QDir(c.dir.path()).entryList(QDir::Files), QStringList{"OV.xml"})
        << "no temporary file is left behind";
    // The whole-file write replaces the content in one step.
    WriteFileAtomically(c.Path(), "new content");
    EXPECT_EQ(c.Read(), "new content");
    EXPECT_EQ(QDir(c.dir.path()).entryList(QDir::Files), QStringList{"OV.xml"});
}

namespace {

// Every stored value of the record, as the reader sees it.
void ExpectSameValues(const Config& got, const Config& want) {
    for (const ConfigField& field : kConfigFields) {
        if (field.width == FieldWidth::Text) {
            // Text fields must hold a QString member pointer; std::get throws if the variant holds
            // anything else.
            EXPECT_EQ(got.*std::get<QString Config::*>(field.ref),
                      want.*std::get<QString Config::*>(field.ref))
                << field.name;
        } else if (field.reader.kind != ConfigDefault::Kind::None) {
            // Numbers are compared as the reader would load them, so a width limit applies the
            // same way to both sides.
            EXPECT_EQ(LoadNumber(got, field), LoadNumber(want, field)) << field.name;
        }
    }
}

void ExpectSameKeys(const HotkeyTable& got, const HotkeyTable& want) {
    // Returns from the helper when the counts differ, before the items are compared.
    ASSERT_EQ(got.Count, want.Count);
    for (std::size_t i = 0; i < got.Items.size(); ++i) {
        EXPECT_EQ(got.Items[i].Action, want.Items[i].Action) << i;
        EXPECT_EQ(got.Items[i].Key, want.Items[i].Key) << i;
        EXPECT_EQ(got.Items[i].Shift, want.Items[i].Shift) << i;
    }
}

// Points every AtomicFile at a device for the life of the scope.
struct WriteDevice {
    // The destructor resets the device even when an ASSERT leaves the test early, so later tests
    // write to real files.
    explicit WriteDevice(const QString& device) { SetAtomicFileWriteDeviceForTesting(device); }
    ~WriteDevice() { SetAtomicFileWriteDeviceForTesting({}); }
};

} // namespace

TEST(configFile, DamagedFileIsRebuiltFromTheValuesInEffect) {
    // Q closes the player instead of Esc; the file is damaged after the keys.
    const QByteArray damaged = R"(<OV.Configuration><hotkeys><default>
<hotkey action="ui_ExitApp" key="81" shift="0"/></default></hotkeys><general><vSkng how_much="9">
</general></OV.Configuration>)";
    for (const bool atExit : {false, true}) {
        SCOPED_TRACE(atExit ? "at exit" : "repaired");
        ConfigDir c;
        c.Write(damaged);
        auto config = c.Load();
        HotkeyTable keys;
        LoadHotkeys(keys, c.context);
        // The first-run file holds another value, so 1 after the reload shows the rebuild came
        // from this Config and not from first-run defaults.
        config->mRBtn = 1; // a value the first-run file does not hold
        config->latestMovie = "/films/a.avi";
        if (atExit) {
            // The sixth member hands the exit save the key table in effect, which it writes into
            // the rebuilt file.
            const AutosaveState state{false, config->asPlaylistWidth, config->volume, {}, {},
                                      &keys};
            SaveAutosave(c.context, *config, state);
        } else {
            // The first repair returns the name of the kept copy; it clears the damaged state, so
            // a second call returns an empty string.
            EXPECT_EQ(RepairConfiguration(c.context, *config, keys), "OV.xml.damaged");
            EXPECT_EQ(RepairConfiguration(c.context, *config, keys), "") << "repaired once";
        }
        QFile kept(c.Path() + ".damaged");
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged);

        const auto reloaded = c.Load();
        // Reloading the rebuilt file leaves nothing marked damaged.
        EXPECT_FALSE(c.context.damaged);
        EXPECT_EQ(reloaded->ovSeekToLastStop, 1)
            << "the reader default in effect, not first-run's 0";
        ExpectSameValues(*reloaded, *config);
        HotkeyTable reloadedKeys;
        EXPECT_TRUE(LoadHotkeys(reloadedKeys, c.context));
        ExpectSameKeys(reloadedKeys, keys);
        // Q, read from the damaged file, still closes the player after the rebuild.
        const HotkeyBinding* exit = FindHotkey(reloadedKeys, 81, {});
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->Action, ActionFromString("ui_ExitApp"));
        EXPECT_TRUE(c.dialogs.messages.isEmpty());
    }
}

TEST(configFile, DamagedFileIsRepairedAtStartAndTheUserIsTold) {
    test::Harness h;
    const QByteArray damaged = "<OV.Configuration><general><vSkng how_much='9'></OV.Configuration>";
    QFile file(h.home.filePath("OV.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    // Start-up loads the damaged file, repairs it and reports on the overlay rather than in a
    // dialog.
    h.window->FormCreate();
    EXPECT_EQ(h.view.model.overlay.text,
              "Settings file damaged and repaired; old copy kept as OV.xml.damaged");
    EXPECT_EQ(h.view.model.overlay.color, 0x00FF00u) << "readable, not the reader default 11";
    QFile kept(h.home.filePath("OV.xml.damaged"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    // The rebuilt file parses, where the damaged one would make XmlPathDocument throw.
    EXPECT_NO_THROW(XmlPathDocument(h.home.filePath("OV.xml"), kConfigRoot));
    EXPECT_FALSE(h.window->configFile->damaged);
    EXPECT_TRUE(h.dialogs.messages.isEmpty());
}

TEST(configFile, DeeplyNestedFileIsDamagedAndNoSaveOutgrowsItsInput) {
    struct Case {
        // Nesting up to 32 levels reads; from 33 on, the file counts as damaged and takes the
        // reader defaults.
        int depth; // levels of elements, the root being 1
        bool damaged;
    } cases[] = {{32, false}, {33, true}, {10000, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.depth);
        // For depth 33: 31 nested a elements under OV.Configuration and general.
        const int chain = k.depth - 2; // below OV.Configuration/general
        const QByteArray content = "<OV.Configuration><general><vSkng how_much=\"9\"/>" +
                                   QByteArray("<a>").repeated(chain) +
                                   QByteArray("</a>").repeated(chain) +
                                   "</general></OV.Configuration>";
        ConfigDir c;
        c.Write(content);
        const auto config = c.Load();
        EXPECT_EQ(c.context.damaged, k.damaged);
        EXPECT_EQ(config->vSkng, k.damaged ? 5 : 9);
        SaveAutosave(c.context, *config, {});
        // The rewritten file may be at most 16 times the size of the input.
        EXPECT_LE(c.Read().size(), 16 * content.size());
        EXPECT_EQ(QFileInfo::exists(c.Path() + ".damaged"), k.damaged);
        // The saved value survives a second load: 9 when readable, the default 5 after a rebuild.
        EXPECT_EQ(c.Load()->vSkng, k.damaged ? 5 : 9);
    }
    // A tree built deeper than any file read can be is written without indentation.
    QTemporaryDir dir;
    // A document built in memory under root "r" is not bound by the depth limit on reading.
    XmlPathDocument file(dir.filePath("deep.xml"), "r");
    file.WriteString(QString("a/").repeated(1000) + "b", "x", "1");
    // 1001 levels with indentation would far exceed 16000 bytes, so the size shows that this tree
    // is written flat.
    EXPECT_LT(file.Serialize().size(), 16 * 1000);
}

TEST(configFile, FullDiskIsReportedInTheSystemsWords) {
    // Writes to /dev/full fail with ENOSPC; without it the test is skipped.
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // The expected text is the C library's own message for ENOSPC.
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    {
        ConfigDir c;
        c.Write("old content");
        WriteDevice device("/dev/full");
        try {
            WriteFileAtomically(c.Path(), QByteArray(100000, 'x'));
            ADD_FAILURE() << "a full disk took the file";
        } catch (const std::exception& e) {
            // The message names the file and gives the system's text after a colon.
            EXPECT_EQ(QString::fromUtf8(e.what()), "Cannot write " + c.Path() + ": " + full);
        }
        // The failed write leaves the old content and no temporary file.
        EXPECT_EQ(c.Read(), "old content");
        EXPECT_EQ(QDir(c.dir.path()).entryList(QDir::Files), QStringList{"OV.xml"});
    }
    {
        // Repairing a damaged file at start-up: the player keeps running. At exit: said once.
        test::Harness h;
        QFile file(h.home.filePath("OV.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("damaged");
        file.close();
        // Set before start-up, so the repair's write fails while the player starts.
        WriteDevice device("/dev/full");
        h.window->FormCreate();
        ASSERT_EQ(h.dialogs.messages.size(), 1);
        const QString text = h.dialogs.messages[0].text;
        EXPECT_TRUE(text.contains(full)) << text.toStdString();
        // A failure at start-up is reported as one the player keeps running after.
        EXPECT_TRUE(text.contains("keeps running")) << text.toStdString();
        h.window->actionCloseProgramClick();
        // The exit save fails too, but the user has already been told.
        EXPECT_EQ(h.dialogs.messages.size(), 1);
    }
    // A player whose first trouble comes at exit is not said to keep running.
    test::Harness exiting;
    exiting.window->FormCreate();
    // Set after start-up, so only the exit save fails.
    WriteDevice device("/dev/full");
    exiting.window->actionCloseProgramClick();
    ASSERT_EQ(exiting.dialogs.messages.size(), 1);
    const QString text = exiting.dialogs.messages[0].text;
    EXPECT_TRUE(text.contains(full)) << text.toStdString();
    EXPECT_FALSE(text.contains("keeps running")) << text.toStdString();
    EXPECT_TRUE(text.contains("as it closed")) << text.toStdString();
}

TEST(configFile, WhatIsWrittenIsWellFormedXml) {
    ConfigDir c;
    // A loose reader is tested: an extra declaration attribute, a duplicate attribute, control
    // characters, a non-breaking space in an element name and a second root all load without the
    // file being marked damaged.
    c.Write("<?xml version=\"1.0\" encoding=\"UTF-8\" foo=\"bar\"?>\n"
            "<OV.Configuration><general>"
            "<vSkng how_much=\"9\" how_much=\"7\"/>"
            "<scrFolder folder=\"/shots&#1;/a\002b&#xFFFE;\"/>"
            "<ovRmbLastMovie offon=\"1\"/>"
            "<note\xC2\xA0x a=\"1\"/><keep text=\"t&#9;ab\">te&#3;xt</keep>"
            "</general></OV.Configuration>\n"
            "<OV.Configuration><general><vSkng how_much=\"3\"/></general></OV.Configuration>\n");
    auto config = c.Load();
    EXPECT_FALSE(c.context.damaged);
    EXPECT_EQ(config->vSkng, 9) << "the first of duplicate attributes";
    // A control character in a value the save will write.
    config->latestMovie = QString::fromUtf8("/films/\001a.avi");
    SaveAutosave(c.context, *config, {});

    const QByteArray saved = c.Read();
    // A strict parser must read the saved bytes without error and find exactly one root.
    QXmlStreamReader strict(saved);
    int roots = 0;
    while (!strict.atEnd())
        if (strict.readNext() == QXmlStreamReader::StartElement &&
            strict.name() == QLatin1String(kConfigRoot))
            ++roots;
    EXPECT_FALSE(strict.hasError()) << strict.errorString().toStdString() << "\n"
                                    << saved.toStdString();
    EXPECT_EQ(roots, 1);
    const auto reloaded = c.Load();
    EXPECT_EQ(reloaded->vSkng, 9);
    // Characters XML does not allow are dropped on saving, so the reload gives these paths.
    EXPECT_EQ(reloaded->scrFolder, "/shots/ab");
    EXPECT_EQ(reloaded->latestMovie, "/films/a.avi");
    // A tab is an allowed character and is kept.
    EXPECT_EQ(c.Saved("general/keep", "text"), "t\tab") << "tab is allowed";
}
