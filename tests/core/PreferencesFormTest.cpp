/*
 * Tests the preferences dialog's logic without widgets. FormValues turns a Config into control
 * values, and ResetFormValues and EnabledControls act on those values. KeyboardList edits key rows
 * checked for clashes, FileTypeTree loads and toggles file-type marks from the XML file, and the
 * preview helpers give sample text and font sizes. The last tests start a window and check that
 * ApplyPreferences and the language list act on the running PlayerCore.
 */
#include "core/actions/KeyDispatch.h"
#include "core/app/Error.h"
#include "core/app/Preferences.h"
#include "core/config/ConfigSchema.h"
#include "core/config/PreferencesForm.h"
#include "core/system/DebugLog.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeLanguages.h"
#include "fakes/FakeShell.h"
#include "support/Harness.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;

namespace {

// Routes the debug log into a recording sink for its lifetime and detaches it on destruction.
// Create it just before the calls whose lines are compared.
struct LogScope {
    LogScope() { SetLogSink(&log); }
    ~LogScope() { SetLogSink(nullptr); }
    RecordingLogSink log;
};

} // namespace

// The second argument of FormValues is the number of languages offered; ovLang 2 is below 3, so it
// stays. Numeric text fields are shown as strings, and other values are copied as numbers or
// flags.
TEST(PreferencesForm, ControlsShowTheRecord) {
    Config config;
    config.ovCWZUM = 1;
    config.mscRvrsPbTime = 0;
    config.vSkng = 7;
    config.msHideSecs = 4;
    config.scrFolder = "/shots";
    config.olTextColor = 0x00FF00;
    config.pFontSize = 14;
    config.pIfEnd = 2;
    config.olTextSize = 10;
    config.mLBtn = 2;
    config.mRoll = 7;
    config.ovLang = 2;
    const PreferencesValues v = FormValues(config, 3);
    EXPECT_TRUE(v.ovCWZUM);
    EXPECT_FALSE(v.mscRvrsPbTime);
    EXPECT_EQ(v.vSkng, "7");
    EXPECT_EQ(v.msHideSecs, "4");
    EXPECT_EQ(v.scrFolder, "/shots");
    EXPECT_EQ(v.olTextColor, 0x00FF00);
    EXPECT_EQ(v.pFontSize, 14);
    EXPECT_EQ(v.pIfEnd, 2);
    EXPECT_EQ(v.olTextSize, 10);
    EXPECT_EQ(v.mLBtn, 2);
    EXPECT_EQ(v.mRoll, 7);
    EXPECT_EQ(v.ovLang, 2);
}

// Each case stores a raw number through the schema, found by field name. A value with no matching
// choice shows -1, so no entry is selected: font size 15 lies past the highest entry 14, while 0
// and mMdlBtn 2 have entries.
TEST(PreferencesForm, StoredValuesWithoutAnEntrySelectNothing) {
    struct Case {
        const char* field;
        std::int64_t stored;
        int PreferencesValues::*member;
        int shown;
    } cases[] = {
        {"pFontSize", 15, &PreferencesValues::pFontSize, -1},
        {"pFontSize", 0, &PreferencesValues::pFontSize, 0},
        {"pIfEnd", 3, &PreferencesValues::pIfEnd, -1},
        {"olTextSize", 11, &PreferencesValues::olTextSize, -1},
        {"mLBtn", 3, &PreferencesValues::mLBtn, -1},
        {"mLDblBtn", 65535, &PreferencesValues::mLDblBtn, -1},
        {"mMdlBtn", 2, &PreferencesValues::mMdlBtn, 2},
        {"mRoll", 8, &PreferencesValues::mRoll, -1},
        {"mRBtn", 4, &PreferencesValues::mRBtn, -1},
    };
    for (const Case& c : cases) {
        Config config;
        StoreNumber(config, *FindConfigField(c.field), c.stored);
        EXPECT_EQ(FormValues(config, 1).*c.member, c.shown) << c.field << " " << c.stored;
    }
}

// A stored language index not below the offered count falls back to 0: 3 with three languages
// gives 0, and with four it is kept.
TEST(PreferencesForm, ALanguageNoLongerInstalledSelectsTheBuiltInOne) {
    Config config;
    config.ovLang = 3;
    EXPECT_EQ(FormValues(config, 3).ovLang, 0);
    EXPECT_EQ(FormValues(config, 4).ovLang, 3);
}

// ColourPosition returns the index in the given list, or -1. 0xC0DCC0 appears only in the playlist
// list, at 16.
TEST(PreferencesForm, ColoursAreFoundInTheirList) {
    EXPECT_EQ(ColourPosition(StandardColours(), 0x0000FF), 9) << "red has its red in the low byte";
    EXPECT_EQ(kStandardColours[9].name, std::string("Red"));
    EXPECT_EQ(ColourPosition(StandardColours(), 0xFFFFFF), 15);
    EXPECT_EQ(ColourPosition(StandardColours(), 0x123456), -1);
    EXPECT_EQ(ColourPosition(StandardColours(), 0xC0DCC0), -1);
    EXPECT_EQ(ColourPosition(PlaylistColours(), 0xC0DCC0), 16);
}

// Reset sets only the fields that have a reset value and takes the screenshot folder from the
// shell's pictures folder. Font, shuffle, colours, text size, language and key rows stay as they
// were.
TEST(PreferencesForm, ResetGivesTheResetValuesAndKeepsTheOthers) {
    test::FakeShell shell;
    shell.pictures = "/home/u/Pictures";
    PreferencesValues v;
    v.keys = {{"Playback: Stop", 83, {}}};
    v.ovCWZUM = false;
    v.ovRmbLastMovie = true;
    v.vSkng = "9";
    v.mLBtn = 0;
    v.mLDblBtn = 1;
    v.pIfEnd = 2;
    v.pFontSize = 4;
    v.pShuffle = true;
    v.capShowInWndMode = false;
    v.pBackground_color = 0x123456;
    v.olTextSize = 3;
    v.ovLang = 1;
    v.scrFolder = "/old";
    ResetFormValues(v, shell);
    EXPECT_TRUE(v.ovCWZUM);
    EXPECT_FALSE(v.ovRmbLastMovie);
    EXPECT_EQ(v.vSkng, "3");
    EXPECT_EQ(v.vSkngStep, "30");
    EXPECT_EQ(v.msHideSecs, "2");
    EXPECT_EQ(v.mLBtn, 1);
    EXPECT_EQ(v.mLDblBtn, 0);
    EXPECT_EQ(v.mMdlBtn, 0);
    EXPECT_EQ(v.mRBtn, 1);
    EXPECT_EQ(v.pIfEnd, 0);
    EXPECT_TRUE(v.dvdAutorun);
    EXPECT_EQ(v.scrFolder, "/home/u/Pictures");
    // Without a reset value: left alone.
    EXPECT_EQ(v.pFontSize, 4);
    EXPECT_TRUE(v.pShuffle);
    EXPECT_FALSE(v.capShowInWndMode);
    EXPECT_EQ(v.pBackground_color, 0x123456);
    EXPECT_EQ(v.olTextSize, 3);
    EXPECT_EQ(v.ovLang, 1);
    EXPECT_EQ(v.keys.size(), 1u);
    EXPECT_EQ(ResetDoneText(), "Now settings are defaults! Press \"Apply changes\" to done.");
}

// With no pictures folder the reset throws Error before changing any field, so vSkng keeps its 9.
TEST(PreferencesForm, ResetWithoutAPicturesFolderChangesNothing) {
    test::FakeShell shell;
    shell.pictures.clear();
    PreferencesValues v;
    v.vSkng = "9";
    EXPECT_THROW(ResetFormValues(v, shell), Error);
    EXPECT_EQ(v.vSkng, "9");
}

// EnabledControls, as the table shows: ovFullScreenWhenPlayStarted clears the first flag, ovCWZUM
// the second, mLDblBtn 0 the third and mLBtn 0 the fourth. -1 (nothing selected) clears none.
TEST(PreferencesForm, ClickRulesDisableTheExcludedChoices) {
    struct Case {
        bool cwzum, fullScreen;
        int left, leftDouble;
        FormEnables enables;
    } cases[] = {
        {false, false, 1, 1, {true, true, true, true}},
        {true, false, 1, 1, {true, false, true, true}},
        {false, true, 1, 1, {false, true, true, true}},
        {true, true, 1, 1, {false, false, true, true}},
        {false, false, 0, 1, {true, true, true, false}},
        {false, false, 1, 0, {true, true, false, true}},
        {false, false, -1, -1, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        PreferencesValues v;
        v.ovCWZUM = c.cwzum;
        v.ovFullScreenWhenPlayStarted = c.fullScreen;
        v.mLBtn = c.left;
        v.mLDblBtn = c.leftDouble;
        EXPECT_EQ(EnabledControls(v), c.enables) << c.cwzum << c.fullScreen << c.left << c.leftDouble;
    }
}

namespace {

// Builds a KeyboardList from bindings with no shift keys by filling a HotkeyTable and loading the
// list from it.
KeyboardList ListOf(std::initializer_list<std::pair<ActionOp, std::uint16_t>> bindings) {
    HotkeyTable table;
    for (const auto& [op, key] : bindings) AddHotkey(table, key, {}, ActionHandler(op));
    KeyboardList list;
    list.Fill(table);
    return list;
}

// One "caption=key" string per row in list order, so tests compare the order and the key text
// together.
QStringList Captions(const KeyboardList& list) {
    QStringList captions;
    for (const auto& row : list.Rows()) captions << row.caption + "=" + row.key;
    return captions;
}

} // namespace

// Rows sort by caption, and a freshly filled list has no selection. SortedActionCaptions lists
// kActionCount captions in case-insensitive order.
TEST(PreferencesKeys, RowsAreSortedByCaption) {
    const KeyboardList list = ListOf({{ActionOp::pb_StopMedia, 83},
                                      {ActionOp::ui_ExitApp, 27},
                                      {ActionOp::pb_StopMedia, 32}});
    EXPECT_EQ(Captions(list), (QStringList{"Application: Close=Esc", "Playback: Stop=S",
                                           "Playback: Stop=Space"}));
    EXPECT_EQ(list.Selected(), -1);
    const QStringList captions = SortedActionCaptions();
    ASSERT_EQ(captions.size(), kActionCount);
    EXPECT_EQ(captions.first(), "Application: About");
    EXPECT_TRUE(std::is_sorted(captions.begin(), captions.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    }));
}

// Add refuses a key text already used in a row, after trimming blanks, with an "Oops..." message
// each time. An empty key or caption is refused without a message, so the count stays 2. A second
// key for the same action is accepted, and the new row becomes selected.
TEST(PreferencesKeys, AddRefusesAKeyInUse) {
    test::FakeDialogs dialogs;
    KeyboardList list = ListOf({{ActionOp::pb_StopMedia, 83}});
    EXPECT_FALSE(list.Add("S", "Sound: Turn off", dialogs));
    EXPECT_FALSE(list.Add(" S ", "Sound: Turn off", dialogs)) << "blanks trimmed";
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[0].text, "This key already in use!");
    EXPECT_EQ(dialogs.messages[0].caption, "Oops...");
    EXPECT_EQ(list.Rows().size(), 1u);

    EXPECT_FALSE(list.Add("", "Sound: Turn off", dialogs));
    EXPECT_FALSE(list.Add("M", "", dialogs));
    EXPECT_EQ(list.Rows().size(), 1u);
    EXPECT_TRUE(list.Add("Ctrl+S", "Playback: Stop", dialogs)) << "one action, several keys";
    EXPECT_EQ(list.Selected(), 1) << "the new row is selected";
    EXPECT_EQ(dialogs.messages.size(), 2);
}

// Change checks the key text, then the caption, then the selected row, and logs a FAIL line for
// the first one missing. Only a missing row also shows a message. The list is left unchanged in
// each case.
TEST(PreferencesKeys, ChangeNeedsKeyActionAndRow) {
    struct Case {
        const char* key;
        const char* caption;
        int row;
        QStringList lines;
        bool message;
    } cases[] = {
        {"", "Playback: Stop", 0,
         {"*FAIL* Preferences->btnKeyboardSetClick: hkKeyboard.Hotkey.Text is empty."}, false},
        {"M", "", 0,
         {"*FAIL* Preferences->btnKeyboardSetClick: cboKeyboard_Actions.ItemIndex is lower than 0."},
         false},
        {"M", "Playback: Stop", -1,
         {"*FAIL* Preferences->btnKeyboardSetClick: lsvKeyboard_Actions.ItemIndex is lower than 0."},
         true},
    };
    for (const Case& c : cases) {
        test::FakeDialogs dialogs;
        KeyboardList list = ListOf({{ActionOp::pb_StopMedia, 83}});
        list.Select(c.row);
        // Created after Select, so only Change's log lines are recorded.
        LogScope scope;
        EXPECT_FALSE(list.Change(c.key, c.caption, dialogs));
        EXPECT_EQ(scope.log.lines, c.lines);
        EXPECT_EQ(dialogs.messages.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(dialogs.messages[0].text,
                      "You cannot press *Change* button for non-existing action, In that case you "
                      "must as first press *Add* button.");
        }
        EXPECT_EQ(Captions(list), QStringList{"Playback: Stop=S"});
    }
}

// Row 0 cannot take M from row 1. It may keep its own key S with a new caption and then move to a
// free key, with no further message.
TEST(PreferencesKeys, ChangeRefusesAnotherRowsKeyAndAcceptsItsOwn) {
    test::FakeDialogs dialogs;
    KeyboardList list = ListOf({{ActionOp::pb_StopMedia, 83}, {ActionOp::snd_SetMute, 77}});
    list.Select(0);
    EXPECT_FALSE(list.Change("M", "Playback: Stop", dialogs));
    ASSERT_EQ(dialogs.Texts(), QStringList{"A key already in use!"});
    EXPECT_EQ(dialogs.messages[0].caption, "Oops...");
    EXPECT_TRUE(list.Change("S", "Playback: Close file", dialogs));
    EXPECT_TRUE(list.Change("Ctrl+S", "Playback: Close file", dialogs));
    EXPECT_EQ(Captions(list), (QStringList{"Playback: Close file=Ctrl+S", "Sound: Turn off=M"}));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// Delete with no selection does nothing. Deleting row 2 of the sorted list, the mute row, selects
// row 0; deleting until the list is empty leaves the selection at -1.
TEST(PreferencesKeys, DeleteSelectsTheFirstRow) {
    KeyboardList list = ListOf({{ActionOp::pb_StopMedia, 83}, {ActionOp::snd_SetMute, 77},
                                {ActionOp::ui_ExitApp, 27}});
    list.Delete();
    EXPECT_EQ(list.Rows().size(), 3u) << "nothing selected, nothing removed";
    list.Select(2);
    list.Delete();
    EXPECT_EQ(Captions(list), (QStringList{"Application: Close=Esc", "Playback: Stop=S"}));
    EXPECT_EQ(list.Selected(), 0);
    list.Delete();
    list.Delete();
    EXPECT_TRUE(list.Rows().empty());
    EXPECT_EQ(list.Selected(), -1);
}

// Bindings turns key text back into a key code and shift state: Ctrl+Shift+Left gives 37 with ctrl
// and shift set.
TEST(PreferencesKeys, RowsBecomeBindings) {
    test::FakeDialogs dialogs;
    KeyboardList list;
    ASSERT_TRUE(list.Add("Ctrl+Shift+Left", "Seek: Seek backward", dialogs));
    const std::vector<PreferencesKeyRow> rows = list.Bindings();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].caption, "Seek: Seek backward");
    EXPECT_EQ(rows[0].key, 37);
    EXPECT_EQ(rows[0].shift, (TShiftState{.ctrl = true, .shift = true}));
}

// A key counts as bound twice only when different captions share both the key and the shift state.
// It is reported once, as its key text, however many actions share it.
TEST(PreferencesKeys, KeysBoundToTwoActionsAreFound) {
    const TShiftState none{};
    const TShiftState ctrl{.ctrl = true};
    struct Case {
        std::vector<PreferencesKeyRow> rows;
        QStringList twice;
    } cases[] = {
        {{{"Playback: Stop", 83, none}, {"Sound: Turn off", 83, ctrl}}, {}},
        {{{"Playback: Stop", 83, none}, {"Playback: Stop", 83, none}}, {}},
        {{{"Playback: Stop", 83, none}, {"Sound: Turn off", 83, none}}, {"S"}},
        {{{"Playback: Stop", 83, ctrl}, {"Sound: Turn off", 83, ctrl}, {"Seek: Jump forward", 83, ctrl}},
         {"Ctrl+S"}},
    };
    for (const Case& c : cases) EXPECT_EQ(KeysBoundTwice(c.rows), c.twice);
}

namespace {

// Writes a minimal configuration file whose video file-type element carries the given attributes,
// and returns its path in the temporary folder.
QString WriteConfig(const QTemporaryDir& dir, const QByteArray& fileTypes) {
    const QString path = dir.filePath("OV.xml");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<OV.Configuration><filetypes><video " + fileTypes +
               " /></filetypes></OV.Configuration>");
    return path;
}

} // namespace

// The tree lists 26 entries from four stored attributes, sorted by text. Only attributes equal to
// "1" are marked, so WMV="2" is not, and the mix gives the group the Partly state.
TEST(PreferencesFileTypes, TheTreeShowsTheStoredMarks) {
    QTemporaryDir dir;
    FileTypeTree tree;
    tree.Load(WriteConfig(dir, "AVI=\"1\" MKV=\"0\" MP4=\"1\" WMV=\"2\""));
    ASSERT_EQ(tree.Entries().size(), 26u);
    EXPECT_EQ(tree.Entries().front().text, ".ASF") << "sorted by text";
    EXPECT_EQ(tree.Entries().back().text, ".WMV");
    QStringList marked;
    for (const auto& e : tree.Entries())
        if (e.state == FileTypeTree::Marked) marked << e.text;
    EXPECT_EQ(marked, (QStringList{".AVI", ".MP4"}));
    EXPECT_EQ(tree.GroupState(), FileTypeTree::Partly);
}

// The group state follows the entry toggles. Toggling a partly marked group unmarks everything,
// toggling an unmarked group marks everything, and None and Video set every value off or on.
TEST(PreferencesFileTypes, MarksFollowClicksAndButtons) {
    QTemporaryDir dir;
    FileTypeTree tree;
    tree.Load(WriteConfig(dir, ""));
    EXPECT_EQ(tree.GroupState(), FileTypeTree::Unmarked);
    tree.ToggleEntry(0);
    EXPECT_EQ(tree.GroupState(), FileTypeTree::Partly);
    tree.ToggleEntry(0);
    EXPECT_EQ(tree.GroupState(), FileTypeTree::Unmarked);
    tree.ToggleEntry(0);
    tree.ToggleGroup();
    EXPECT_EQ(tree.GroupState(), FileTypeTree::Unmarked) << "a partly marked group unmarks";
    for (const auto& e : tree.Entries()) EXPECT_EQ(e.state, FileTypeTree::Unmarked);
    tree.ToggleGroup();
    for (const auto& e : tree.Entries()) EXPECT_EQ(e.state, FileTypeTree::Marked);
    tree.ToggleEntry(3);
    tree.ToggleEntry(3);
    EXPECT_EQ(tree.GroupState(), FileTypeTree::Marked) << "all marked again";

    tree.None();
    for (const auto& [text, mark] : tree.Values()) EXPECT_FALSE(mark) << text.toStdString();
    EXPECT_EQ(tree.GroupState(), FileTypeTree::Unmarked);
    tree.Video();
    EXPECT_EQ(tree.Values().size(), 26);
    for (const auto& [text, mark] : tree.Values()) EXPECT_TRUE(mark) << text.toStdString();
    EXPECT_EQ(tree.GroupState(), FileTypeTree::Marked);
}

// A file that is not XML leaves no entries and no values, and Load does not throw.
TEST(PreferencesFileTypes, AnUnreadableFileGivesAnEmptyTree) {
    QTemporaryDir dir;
    const QString path = dir.filePath("OV.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not xml <<<");
    file.close();
    FileTypeTree tree;
    tree.Load(path);
    EXPECT_TRUE(tree.Entries().empty());
    EXPECT_TRUE(tree.Values().isEmpty());
}

// Initial preview lines count from 1; rebuilt ones count from 0 and share one name. Font points
// are the position plus 6 for 0..14 (0 gives 6, 14 gives 20), and 8 outside that range.
TEST(PreferencesPreview, EntriesAndFontSize) {
    const QStringList initial = InitialPreviewEntries();
    ASSERT_EQ(initial.size(), 10);
    EXPECT_EQ(initial.first(), "1. VideoFile1.avi");
    EXPECT_EQ(initial.last(), "10. VideoFile10.asf ");
    const QStringList rebuilt = RebuiltPreviewEntries(initial.size());
    EXPECT_EQ(rebuilt.first(), "0. VideoFile.avi");
    EXPECT_EQ(rebuilt.last(), "9. VideoFile.asf");
    const std::pair<int, int> sizes[] = {{0, 6}, {14, 20}, {2, 8}, {15, 8}, {-1, 8}};
    for (const auto& [position, points] : sizes) EXPECT_EQ(PreviewFontPoints(position), points);
}

namespace {

// Installs the fake language set before FormCreate so start-up scans it; it offers two languages
// besides the built-in one.
struct Started : test::Harness {
    Started() {
        window->platform.languages = &languages;
        window->FormCreate();
    }
    test::FakeLanguages languages{{"Deutsch", "Русский"}, {"de", "ru"}};
};

} // namespace

// English comes first, so positions 0..2 exist and a stored 3 or 900 selects 0. PrepareLanguages
// scans the given folder for *.lng and activates the language shown. The start-up's records are
// cleared first, so only this call's are compared.
TEST(PreferencesApply, TheLanguageListSelectsTheStoredLanguage) {
    const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {3, 0}, {900, 0}};
    for (const auto& [stored, shown] : cases) {
        Started s;
        s.window->config->ovLang = static_cast<std::uint16_t>(stored);
        s.languages.scans.clear(); // the start-up's own scan and activation
        s.languages.activated.clear();
        int position = -1;
        const QStringList names = PrepareLanguages(*s.window, "/opt/ov/Langs/", position);
        EXPECT_EQ(names, (QStringList{"English", "Deutsch", "Русский"}));
        EXPECT_EQ(position, shown) << stored;
        EXPECT_EQ(s.languages.scans, QStringList{"/opt/ov/Langs/*.lng"});
        EXPECT_EQ(s.languages.activated, QStringList{s.languages.Id(shown)});
    }
}

// Applying converts the text fields (vSkng "12" also yields vSkngMs 12000), activates language 2
// ("ru"), publishes the view model and replaces the key table. State owned by the running window,
// such as playlistIsClosed and latestMovie, keeps its values.
TEST(PreferencesApply, TheSavedSettingsTakeEffectAtOnce) {
    Started s;
    PlayerCore& w = *s.window;
    w.config->playlistIsClosed = 0;
    w.config->latestMovie = "/films/a.avi";
    PreferencesValues v = FormValues(*w.config, 3);
    v.vSkng = "12";
    v.pFont_color = 0x0000FF;
    v.mRoll = 3;
    v.ovLang = 2;
    v.keys = {{"Playback: Stop", 81, {}}};
    ApplyPreferences(w, v);
    EXPECT_EQ(s.languages.activated.last(), "ru");
    EXPECT_EQ(w.config->vSkng, 12);
    EXPECT_EQ(w.config->vSkngMs, 12000);
    EXPECT_EQ(w.config->pFont_color, 0x0000FF);
    EXPECT_EQ(w.config->mRoll, 3);
    EXPECT_EQ(w.config->ovLang, 2);
    EXPECT_EQ(w.model.playlist.fontColor, 0x0000FFu) << "the view model was published";
    EXPECT_EQ(w.config->playlistIsClosed, 0) << "the running window's state is kept";
    EXPECT_EQ(w.config->latestMovie, "/films/a.avi");
    ASSERT_EQ(w.actions->Keys.Count, 1);
    // Q, the only bound key, is handled; S, which was bound before, no longer is.
    EXPECT_TRUE(FormKeyDown(w, KeyInput{Qt::Key_Q, 0, {}, false, false})) << "the new key works";
    EXPECT_FALSE(FormKeyDown(w, KeyInput{Qt::Key_S, 0, {}, false, false}));
}

// F10 reaches the platform's showPreferences hook exactly once, with the same window.
TEST(PreferencesApply, TheActionOpensTheDialogThroughThePlatform) {
    Started s;
    int shown = 0;
    s.window->platform.showPreferences = [&](PlayerCore& w) {
        EXPECT_EQ(&w, s.window.get());
        ++shown;
    };
    EXPECT_TRUE(FormKeyDown(*s.window, KeyInput{Qt::Key_F10, 0, {}, false, false}));
    EXPECT_EQ(shown, 1);
}
