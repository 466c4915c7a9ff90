/*
 * Checks the three default sets, Reader, FirstRun and Reset, that ApplyDefaults writes into a
 * Config. Each field is looked up through FindConfigField and read back with LoadNumber.
 * MarkedRecord first puts 77 in every numeric field, so a field that a set does not touch still
 * reads 77. Further tests cover how StoreNumber cuts values to a field's width, the 16-bit
 * millisecond copies and the font size tables. The last two check the screenshot folder taken from
 * the shell, which is cut to 260 characters or raises an Error when the shell gives none.
 */
#include "core/config/ConfigSchema.h"
#include "core/config/ConfigFile.h"
#include "core/app/Error.h"
#include "fakes/FakeShell.h"

#include <gtest/gtest.h>

using namespace ov;

namespace {

struct DefaultRow {
    const char* field;
    std::int64_t reader;
    std::int64_t firstRun; // -1: absent from the first-run file
    std::int64_t reset;    // -1: the reset leaves it alone
};

// The three default sets of every numeric field, as the configuration table gives them.
const DefaultRow kRows[] = {
    {"ovCWZUM", 1, 1, 1},
    {"ovFullScreenWhenPlayStarted", 0, 0, 0},
    {"ovBeginPlaying", 1, 1, 1},
    {"ovSeekToLastStop", 1, 0, 0},
    {"ovRmbLastMovie", 0, 1, 0},
    {"ovDisableSS", 1, 1, 1},
    {"mscAllowMultipleInst", 0, 0, 0},
    {"mscRvrsPbTime", 0, 0, 0},
    {"mscPauseWhenMinimized", 1, 1, 1},
    {"mscAutoPPWhenInActive", 0, 0, 0},
    {"mscRewindPBOnFinish", 1, 1, 1},
    {"pBackground_color", 0, 0, -1},
    {"pFont_color", 9, 0xFFFFFF, -1},
    {"pFontSize", 2, 2, -1},
    {"pShowNumbers", 1, 1, 1},
    {"pShowDuration", 1, 0, 0},
    {"pIfEnd", 0, 0, 0},
    {"pShuffle", 0, 0, -1},
    {"mLBtn", 0, 0, 1},
    {"mLDblBtn", 1, 1, 0},
    {"mMdlBtn", 2, 2, 0},
    {"mRoll", 0, 0, 0},
    {"mRollDirection", 0, 0, -1},
    {"mRBtn", 2, -1, 1},
    {"msHideSecs", 2, 2, 2},
    {"capDontShowInFSMode", 0, 0, -1},
    {"capShowInWndMode", 1, 1, -1},
    {"vSkng", 5, 5, 3},
    {"vSkngStep", 30, 30, 30},
    {"playlistIsClosed", 1, 1, -1},
    {"volume", 5000, 5000, -1},
    {"asPlaylistWidth", 107, 107, -1},
    {"RmbPlaylist", 0, 0, 0},
    {"RmbWndState", 0, 0, 0},
    {"dvdAutorun", 0, 0, 1},
    {"ovLang", 0, 0, -1},
    {"olTextColor", 11, 0x00FF00, -1},
    {"olTextSize", 8, 8, -1},
    {"wasClosedInFullScreen", 0, 0, -1},
};

// A record where every numeric field holds a marker, to see which fields a set leaves alone.
constexpr std::int64_t kMarker = 77;
Config MarkedRecord() {
    Config c;
    for (const ConfigField& f : kConfigFields)
        if (f.width != FieldWidth::Text) StoreNumber(c, f, kMarker);
    return c;
}

// The pictures folder and install directory handed to ApplyDefaults for the text defaults.
const DefaultContext kContext{"/home/user/Pictures", "/opt/orvane/"};

} // namespace

TEST(ConfigDefaults, EveryNumericFieldHasItsThreeDefaults) {
    for (const DefaultRow& row : kRows) {
        SCOPED_TRACE(row.field);
        const ConfigField* f = FindConfigField(row.field);
        ASSERT_NE(f, nullptr);
        for (const auto& [set, expected] :
             {std::pair{DefaultSet::Reader, row.reader}, std::pair{DefaultSet::FirstRun, row.firstRun},
              std::pair{DefaultSet::Reset, row.reset}}) {
            Config c = MarkedRecord();
            ApplyDefaults(c, set, kContext);
            // A negative expected value means the set leaves the field alone, so the marker must
            // survive.
            EXPECT_EQ(LoadNumber(c, *f), expected < 0 ? kMarker : expected)
                << "set " << static_cast<int>(set);
        }
    }
}

TEST(ConfigDefaults, TextsComeFromTheEnvironment) {
    Config c;
    ApplyDefaults(c, DefaultSet::Reader, kContext);
    EXPECT_EQ(c.scrFolder, "/home/user/Pictures");
    EXPECT_EQ(c.installedDir, "/opt/orvane/");
    EXPECT_EQ(c.latestMovie, "");

    Config first;
    ApplyDefaults(first, DefaultSet::FirstRun, kContext);
    EXPECT_EQ(first.scrFolder, "") << "written empty so the reader default applies";
    EXPECT_EQ(first.installedDir, "/opt/orvane/");

    Config reset;
    reset.installedDir = "/kept/";
    // Reset brings the screenshot folder back but keeps the stored install directory.
    ApplyDefaults(reset, DefaultSet::Reset, kContext);
    EXPECT_EQ(reset.scrFolder, "/home/user/Pictures");
    EXPECT_EQ(reset.installedDir, "/kept/");
}

TEST(ConfigDefaults, WindowBoundsHaveNoDefaults) {
    for (const char* name : {"wndWidth", "wndHeight", "wndPosX", "wndPosY"}) {
        for (DefaultSet set : {DefaultSet::Reader, DefaultSet::FirstRun, DefaultSet::Reset}) {
            Config c = MarkedRecord();
            ApplyDefaults(c, set, kContext);
            EXPECT_EQ(LoadNumber(c, *FindConfigField(name)), kMarker) << name;
        }
    }
}

TEST(ConfigDefaults, FieldsAreCutToTheirWidths) {
    Config c;
    // Worked cuts: 300 mod 256 = 44 in an unsigned 8-bit field; -1 becomes 65535 in an unsigned
    // 16-bit field; 40000 in a signed 16-bit field becomes 40000 - 65536 = -25536.
    StoreNumber(c, *FindConfigField("msHideSecs"), 300);
    EXPECT_EQ(c.msHideSecs, 44);
    StoreNumber(c, *FindConfigField("vSkng"), -1);
    EXPECT_EQ(c.vSkng, 65535);
    StoreNumber(c, *FindConfigField("wndPosX"), 40000);
    EXPECT_EQ(c.wndPosX, 40000 - 65536);
    // Colours keep the low 32 bits, sign-extended.
    StoreNumber(c, *FindConfigField("olTextColor"), 0xFFFFFFFFll);
    EXPECT_EQ(c.olTextColor, -1);
}

TEST(ConfigDefaults, MillisecondCopiesAreSixteenBits) {
    EXPECT_EQ(SecondsToMsCopy(5), 5000);
    EXPECT_EQ(SecondsToMsCopy(65), 65000);
    // 66 s is 66000 ms, over 65535, so the copy wraps to 66000 - 65536 = 464.
    EXPECT_EQ(SecondsToMsCopy(66), static_cast<std::uint16_t>(66000));
    Config c;
    ApplyDefaults(c, DefaultSet::Reader, kContext);
    // The Reader set fills the millisecond copies from its seconds: vSkng 5 gives 5000 and
    // vSkngStep 30 gives 30000.
    EXPECT_EQ(c.vSkngMs, 5000);
    EXPECT_EQ(c.vSkngStepMs, 30000);
}

TEST(ConfigDefaults, FontSizeIndexes) {
    EXPECT_EQ(PlaylistFontPoints(0), 6);
    EXPECT_EQ(PlaylistFontPoints(14), 20);
    EXPECT_EQ(PlaylistFontPoints(15), 8);
    EXPECT_EQ(OverlayFontPoints(8), 18);
}

TEST(ConfigDefaults, PicturesFolderIsCutTo260Characters) {
    test::FakeShell shell;
    shell.pictures = QString(300, 'p');
    EXPECT_EQ(DefaultScreenshotFolder(shell).size(), 260);
}

TEST(ConfigDefaults, UnknownPicturesFolderIsAnError) {
    test::FakeShell shell;
    shell.pictures.clear();
    try {
        // An empty pictures path from the shell makes DefaultScreenshotFolder throw an Error
        // instead of returning an empty folder; the message is matched exactly.
        DefaultScreenshotFolder(shell);
        FAIL() << "expected an error";
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), "SHGetPathFromIDList failed : invalid pidl");
    }
}
