/*
 * Checks the hotkey helpers. KeyToText and TextToKey convert between a numeric key code plus a
 * modifier set and the text shown to the user. FlagsToModifiers and ModifiersToFlags convert the
 * stored modifier bits. AddKey, AddHotkey, FindHotkey and ClearHotkeys manage a HotkeyTable.
 * LoadKeysFromXML reads one named profile from a file through ReadXmlTags. LogScope records what
 * each call logs so that the exact log lines can be compared.
 */
#include "core/actions/Hotkeys.h"
#include "core/system/DebugLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;

namespace {

// Designated initializers leave every modifier that is not named false, so kNone has all three
// off.
constexpr TShiftState kNone{};
constexpr TShiftState kCtrl{.ctrl = true};
constexpr TShiftState kShift{.shift = true};
constexpr TShiftState kAlt{.alt = true};
constexpr TShiftState kCtrlShift{.ctrl = true, .shift = true};
constexpr TShiftState kAll{.ctrl = true, .shift = true, .alt = true};

// log is declared after the constructor but is still built before the constructor body runs, so
// &log already points at a live sink.
struct LogScope {
    LogScope() { SetLogSink(&log); }
    ~LogScope() { SetLogSink(nullptr); }
    RecordingLogSink log;
};

// Tests compare against the handler that ActionFromString returns, so a loaded binding matches
// only when its name resolves to the same action.
ActionHandler Named(const char* name) {
    return ActionFromString(name);
}

} // namespace

// Codes 16 to 18 alone give empty text whatever the modifiers. Code 0 keeps the modifier prefix,
// so Ctrl gives "Ctrl+". Codes without a name fall back to "#" and the decimal code, so 255 gives
// "#255". 106 shows as a plain "*" while 107 is "Num +".
TEST(Hotkeys, KeyToText) {
    struct Case {
        std::uint16_t key;
        TShiftState shift;
        const char* text;
    } cases[] = {
        {37, kCtrlShift, "Ctrl+Shift+Left"},
        {37, kAll, "Ctrl+Shift+Alt+Left"},
        {65, kAlt, "Alt+A"},
        {17, kCtrl, ""},
        {16, kShift, ""},
        {18, kNone, ""},
        {0, kCtrl, "Ctrl+"},
        {0, kNone, ""},
        {255, kNone, "#255"},
        {10, kNone, "#10"},
        {47, kNone, "#47"},
        {108, kNone, "#108"},
        {136, kNone, "#136"},
        {12, kNone, "Clear"},
        {53, kNone, "5"},
        {48, kNone, "0"},
        {57, kNone, "9"},
        {65, kNone, "A"},
        {90, kNone, "Z"},
        {96, kNone, "Num 0"},
        {105, kNone, "Num 9"},
        {112, kNone, "F1"},
        {121, kNone, "F10"},
        {135, kNone, "F24"},
        {8, kNone, "Backspace"},
        {9, kNone, "Tab"},
        {13, kNone, "Enter"},
        {19, kNone, "Pause"},
        {20, kNone, "Caps Lock"},
        {27, kNone, "Esc"},
        {32, kNone, "Space"},
        {33, kNone, "Page Up"},
        {34, kNone, "Page Down"},
        {35, kNone, "End"},
        {36, kNone, "Home"},
        {38, kNone, "Up"},
        {39, kNone, "Right"},
        {40, kNone, "Down"},
        {45, kNone, "Ins"},
        {46, kNone, "Del"},
        {106, kNone, "*"},
        {107, kNone, "Num +"},
        {109, kNone, "Num -"},
        {110, kNone, "Num ."},
        {111, kNone, "Num /"},
        {144, kNone, "Num Lock"},
        {145, kNone, "Scroll Lock"},
        {186, kNone, ";"},
        {187, kNone, "+"},
        {188, kNone, ","},
        {189, kNone, "-"},
        {190, kNone, "."},
        {191, kNone, "/"},
        {192, kNone, "~"},
        {219, kNone, "["},
        {220, kNone, "\\"},
        {221, kNone, "]"},
        {222, kNone, "'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyToText(c.key, c.shift), c.text) << c.key;
}

// Every key with every modifier combination comes back from its name; the modifier keys alone
// and code 0 have no name to come back from.
TEST(Hotkeys, TextToKeyReversesKeyToText) {
    // Covers 0 to 299 one by one, then strides by 997 (300, 1297, ...), ending at 65105, the last
    // step that is no more than 65535.
    for (int code = 0; code <= 0xFFFF; code += code < 300 ? 1 : 997) {
        const auto key = static_cast<std::uint16_t>(code);
        // flags 0 to 7 runs through every combination of the three modifier bits.
        for (int flags = 0; flags < 8; ++flags) {
            const TShiftState shift = FlagsToModifiers(flags);
            const QString text = KeyToText(key, shift);
            // back starts at 1 so the failure branch proves that TextToKey writes 0 instead of
            // leaving the argument alone.
            std::uint16_t back = 1;
            TShiftState backShift;
            const bool ok = TextToKey(text, back, backShift);
            if (key == 0 || (key >= 16 && key <= 18)) {
                EXPECT_FALSE(ok) << code << " " << text.toStdString();
                EXPECT_EQ(back, 0) << code;
                continue;
            }
            EXPECT_TRUE(ok) << code << " " << text.toStdString();
            EXPECT_EQ(back, key) << text.toStdString();
            EXPECT_EQ(backShift, shift) << text.toStdString();
        }
    }
}

// A "#" number must be decimal digits only, from 1 to 65535, so "#+5", "#1x", "#0" and "#65536"
// fail. Names are case-sensitive and take no leading space. Modifiers may come in any order. In
// "Ctrl++" the last + is the key 187. On failure the key is 0, but the modifiers parsed so far
// remain.
TEST(Hotkeys, TextToKey) {
    struct Case {
        const char* text;
        bool ok;
        std::uint16_t key;
        TShiftState shift;
    } cases[] = {
        {"Alt+Shift+F4", true, 115, {.shift = true, .alt = true}},
        {"Ctrl+", false, 0, kCtrl},
        {"", false, 0, kNone},
        {"#255", true, 255, kNone},
        {"#65535", true, 65535, kNone},
        {"#65536", false, 0, kNone},
        {"#0", false, 0, kNone},
        {"#", false, 0, kNone},
        {"#1x", false, 0, kNone},
        {"#+5", false, 0, kNone},
        {"Ctrl++", true, 187, kCtrl},
        {"Shift+Num +", true, 107, kShift},
        {"5", true, 53, kNone},
        {"Clear", true, 12, kNone},
        {"Alt+Ctrl+Left", true, 37, {.ctrl = true, .alt = true}},
        {"a", false, 0, kNone},
        {"left", false, 0, kNone},
        {"Ctrl+Nothing", false, 0, kCtrl},
        {"AB", false, 0, kNone},
        {" A", false, 0, kNone},
    };
    for (const Case& c : cases) {
        std::uint16_t key = 1;
        // Every output starts non-zero and all on, so each case shows what TextToKey overwrites,
        // including modifiers it clears.
        TShiftState shift{.ctrl = true, .shift = true, .alt = true};
        EXPECT_EQ(TextToKey(c.text, key, shift), c.ok) << c.text;
        EXPECT_EQ(key, c.key) << c.text;
        EXPECT_EQ(shift, c.shift) << c.text;
    }
}

// Bit 1 is Ctrl, bit 2 Shift and bit 4 Alt, so 3 is Ctrl+Shift and Ctrl+Alt is 5. -1 has all bits
// set and gives every modifier.
TEST(Hotkeys, StoredModifierValue) {
    EXPECT_EQ(FlagsToModifiers(3), kCtrlShift);
    EXPECT_EQ(FlagsToModifiers(8), kNone) << "bits other than 1, 2 and 4 are ignored";
    EXPECT_EQ(FlagsToModifiers(-1), kAll);
    EXPECT_EQ(ModifiersToFlags({.ctrl = true, .alt = true}), 5);
    for (int flags = 0; flags < 8; ++flags)
        EXPECT_EQ(ModifiersToFlags(FlagsToModifiers(flags)), flags);
}

// A valid entry logs the request with the key's text, then the result with the action's canonical
// spelling, for example "UI_EXITAPP" logged as "ui_ExitApp". An unknown action is logged and not
// added. A key or shift that is not an integer, including "" and "2.5", adds and logs nothing.
TEST(Hotkeys, AddKeyLogsAndSkips) {
    struct Case {
        const char* action;
        const char* key;
        const char* shift;
        bool added;
        QStringList log;
    } cases[] = {
        {"UI_EXITAPP",
         "27",
         "0",
         true,
         {"Procedure AddKey: (a: UI_EXITAPP, k: 27(Esc), s: 0)",
          R"(... success for A: "ui_ExitApp", K: "27"(Esc), S: "0")"}},
        {"pl_previnplaylist",
         "37",
         "3",
         true,
         {"Procedure AddKey: (a: pl_previnplaylist, k: 37(Ctrl+Shift+Left), s: 3)",
          R"(... success for A: "pl_prevInPlaylist", K: "37"(Ctrl+Shift+Left), S: "3")"}},
        {"no_such_action",
         "27",
         "1",
         false,
         {"Procedure AddKey: (a: no_such_action, k: 27(Ctrl+Esc), s: 1)",
          "*FAIL* ActionToStringEx: Action is NOT exist...",
          R"(... FAIL for A: "", K: "27"(Ctrl+Esc), S: "1")"}},
        {"ui_ExitApp", "27", "x", false, {}},
        {"ui_ExitApp", "", "0", false, {}},
        {"ui_ExitApp", "2.5", "0", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action + std::string(" ") + c.key + " " + c.shift);
        LogScope scope;
        HotkeyTable keys;
        AddKey(keys, c.action, c.key, c.shift);
        EXPECT_EQ(keys.Count, c.added ? 1 : 0);
        EXPECT_EQ(keys.Items.size(), c.added ? 1u : 0u);
        EXPECT_EQ(scope.log.lines, c.log);
    }
}

// Four calls leave a count of 3, and key 38 bound to an empty handler is not found. Lookup needs
// an exact modifier match, since Ctrl+Shift+Left finds nothing while Ctrl+Left is bound, and it
// returns the earliest binding for 37 without modifiers.
TEST(Hotkeys, FirstBindingWinsAndModifiersMustMatch) {
    LogScope scope;
    HotkeyTable keys;
    AddHotkey(keys, 37, kNone, Named("skng_SeekBack"));
    AddHotkey(keys, 37, kCtrl, Named("skng_FrameBack"));
    AddHotkey(keys, 37, kNone, Named("ui_ExitApp"));
    AddHotkey(keys, 38, kNone, ActionHandler());
    EXPECT_EQ(keys.Count, 3);
    EXPECT_EQ(FindHotkey(keys, 37, kNone)->Action, Named("skng_SeekBack"));
    EXPECT_EQ(FindHotkey(keys, 37, kCtrl)->Action, Named("skng_FrameBack"));
    EXPECT_EQ(FindHotkey(keys, 37, kCtrlShift), nullptr);
    EXPECT_EQ(FindHotkey(keys, 38, kNone), nullptr);
    ClearHotkeys(keys);
    EXPECT_EQ(keys.Count, 0);
    EXPECT_TRUE(keys.Items.empty());
    EXPECT_EQ(scope.log.lines.last(), "Cleaning hotkeys...");
}

// Only self-closing hotkey tags inside the named profile count. The profile name matches in any
// case, so <Default> opens it and </default> ends it. Tags outside it, a non-numeric shift, a
// missing key, a hotkey with a separate end tag, commented-out tags and a tag without attributes
// are all skipped. Tag and attribute names match in any case, and action names are normalised.
// &#52; decodes to "4", which is Alt.
TEST(Hotkeys, LoaderReadsOnlyTheProfilesEmptyHotkeyTags) {
    QTemporaryDir dir;
    QFile file(dir.filePath("keys.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<OV.Configuration>
  <hotkey action="ui_About" key="65" shift="0"/>
  <hotkeys>
    <Default>
      <hotkey action="ui_ExitApp" key="27" shift="0"/>
      <hotkey action="ui_About" key="66" shift="x"/>
      <hotkey action="ui_About" shift="0"/>
      <hotkey action="ui_About" key="67" shift="0"></hotkey>
      <!-- <hotkey action="ui_About" key="68" shift="0"/> -->
      <hotkey/>
      <HOTKEY Action='PL_PREVINPLAYLIST' KEY="69" shift="2" />
      <hotkey action="pl_prevInPlaylist" key="27" shift="0"/>
      <hotkey action="ui_about" key="70" shift="&#52;"/>
    </default>
  </hotkeys>
  <other><hotkey action="ui_About" key="71" shift="0"/></other>
</OV.Configuration>
)");
    file.close();

    LogScope scope;
    HotkeyTable keys;
    // The folder is passed with a trailing slash and joined to the file name.
    EXPECT_TRUE(LoadKeysFromXML(keys, dir.path() + "/", "keys.xml", "default"));
    struct Expected {
        const char* action;
        std::uint16_t key;
        TShiftState shift;
    } expected[] = {
        {"ui_ExitApp", 27, kNone},
        {"pl_prevInPlaylist", 69, kShift},
        {"pl_prevInPlaylist", 27, kNone},
        {"ui_About", 70, kAlt},
    };
    // ASSERT stops the test here, so the loop never indexes past the end of Items.
    ASSERT_EQ(keys.Count, std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(keys.Items[i].Action, Named(expected[i].action)) << i;
        EXPECT_EQ(keys.Items[i].Key, expected[i].key) << i;
        EXPECT_EQ(keys.Items[i].Shift, expected[i].shift) << i;
    }
    // Both bindings of key 27 are kept in Items, in file order; lookup returns the earlier one.
    EXPECT_EQ(FindHotkey(keys, 27, kNone)->Action, Named("ui_ExitApp")) << "bound twice: first";
    EXPECT_EQ(scope.log.lines.first(), "Function: LoadKeysFromXML (keys.xml)");
    EXPECT_EQ(scope.log.lines.last(), "Function: LoadKeysFromXML... Success!");
}

// Success is reported only when bindings were read from a whole profile.
TEST(Hotkeys, LoaderWithoutAWholeProfile) {
    // The file may be missing, may not be XML, or may stop inside the profile after one tag was
    // read, which keeps that binding but still fails with its own message. A self-closing
    // <default/> opens no profile, an empty profile gives nothing, and an end tag alone, after a
    // misspelt start tag, does not count.
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const QString none = "*FAIL* Function: LoadKeysFromXML: no hotkey was read.";
    struct Case {
        const char* content; // null: no file
        int count;
        QString log;
    } cases[] = {
        {nullptr, 0, none},
        {"not xml at all", 0, none},
        {"<r><default><hotkey action='ui_ExitApp' key='27' shift='0'/><hotkey action=", 1,
         "*FAIL* Function: LoadKeysFromXML: the profile has no end; 1 hotkeys were read."},
        {"<r><default/><hotkey action='ui_ExitApp' key='27' shift='0'/></r>", 0, none},
        {"<r><default></default></r>", 0, none},
        // One damaged byte in the profile's start tag: its end tag alone is no success.
        {"<r><dfault><hotkey action='ui_ExitApp' key='27' shift='0'/></default></r>", 0, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content ? c.content : "(none)");
        // Removes the previous case's file so the null case really has no file.
        QFile::remove(dir.filePath("OV.xml"));
        if (c.content) {
            // The QFile closes when it leaves this block, so the content is flushed before the
            // load reads it.
            QFile file(dir.filePath("OV.xml"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        LogScope scope;
        HotkeyTable keys;
        EXPECT_FALSE(LoadKeysFromXML(keys, folder, "OV.xml", "default"));
        EXPECT_EQ(keys.Count, c.count);
        EXPECT_EQ(scope.log.lines.last(), c.log);
        EXPECT_FALSE(scope.log.lines.contains("Function: LoadKeysFromXML... Success!"));
    }
}

TEST(Hotkeys, TagReader) {
    // ReadXmlTags must skip the declaration, a DOCTYPE whose entity value holds '>', and a CDATA
    // section. A '>' inside a quoted value does not end the tag, entities in values decode,
    // attribute lookup ignores case ("B"), and whitespace and a line break around '=' are
    // accepted. Three tags are left: start r, empty e and end r.
    const auto tags = ReadXmlTags(
        R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY e "x>y">]><r a='1 > 2' b="&lt;&amp;&#x41;&quot;"><![CDATA[<c/>]]><e
 x = "1"/></r>)");
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(tags[0].kind, XmlTag::Kind::Start);
    EXPECT_EQ(tags[0].Attribute("a"), "1 > 2");
    EXPECT_EQ(tags[0].Attribute("B"), "<&A\"");
    EXPECT_EQ(tags[1].kind, XmlTag::Kind::Empty);
    EXPECT_EQ(tags[1].name, "e");
    EXPECT_EQ(tags[1].Attribute("x"), "1");
    EXPECT_EQ(tags[2].kind, XmlTag::Kind::End);
}
