/*
 * Keeps the hotkey table. It holds the default bindings, turns key codes and modifier sets into
 * text and back, and loads a profile's bindings from an XML file. Modifiers are stored as flags:
 * Ctrl 1, Shift 2, Alt 4. Loading runs a small tag reader that returns a flat list of start, end
 * and empty tags, without checking nesting. LoadKeysFromXML picks out the hotkey tags between the
 * profile's start and end tags. Each one goes to AddKey, which parses the numbers, looks up the
 * action by name and appends the binding through AddHotkey.
 */
#include "core/actions/Hotkeys.h"

#include "core/config/XmlPathDocument.h"
#include "core/system/DebugLog.h"

#include <QFile>
#include <limits>

namespace ov {

using A = ActionOp;

// Codes 37 and 39 each appear three times. Their third fields differ, so Left and Right carry
// three bindings each.
const std::array<DefaultHotkey, 25> kDefaultHotkeys{{
    {A::ui_ExitApp, 27, 0},        {A::ui_ShowVideoInfo, 73, 0},  {A::ui_hidePanels, 192, 0},
    {A::ui_MinimizeApp, 35, 0},    {A::ui_OpenMedia1, 79, 0},     {A::ui_OpenMedia, 32, 0},
    {A::ui_ShowOVOptions, 121, 0}, {A::ui_ShowPlaylist, 80, 0},   {A::ar_SetFullScreen, 49, 0},
    {A::ar_SetXY, 50, 0},          {A::ar_SetWideScreen, 51, 0},  {A::pb_CloseMedia, 86, 0},
    {A::pb_StopMedia, 83, 0},      {A::pl_nextInPlaylist, 66, 0}, {A::pl_removeFromPlaylist, 46, 0},
    {A::skng_FrameBack, 37, 1},    {A::skng_FrameFwd, 39, 1},     {A::skng_StepBack, 37, 2},
    {A::skng_StepFwd, 39, 2},      {A::skng_SeekBack, 37, 0},     {A::skng_SeekFwd, 39, 0},
    {A::snd_VolumeDown, 40, 0},    {A::snd_VolumeUp, 38, 0},      {A::snd_SetMute, 77, 0},
    {A::dm_SetFullscreen, 13, 0},
}};

namespace {

// A key code and its display name. The names must stay unique, because TextToKey searches for a
// name to get a code back.
struct KeyNameEntry {
    std::uint16_t code;
    const char* name;
};

// Named keys; digits, letters, the keypad digits and F1-F24 are computed. The keypad keys and
// Clear (the keypad 5 without Num Lock) have names of their own: a name shared with a typing
// key would turn a binding on one into a binding on the other when it is read back.
constexpr KeyNameEntry kKeyNames[] = {
    {8, "Backspace"},  {9, "Tab"},   {12, "Clear"}, {13, "Enter"},     {19, "Pause"},
    {20, "Caps Lock"}, {27, "Esc"},  {32, "Space"}, {33, "Page Up"},   {34, "Page Down"},
    {35, "End"},       {36, "Home"}, {37, "Left"},  {38, "Up"},        {39, "Right"},
    {40, "Down"},      {45, "Ins"},  {46, "Del"},   {106, "*"},        {107, "Num +"},
    {109, "Num -"},    {110, "Num ."}, {111, "Num /"}, {144, "Num Lock"}, {145, "Scroll Lock"},
    {186, ";"},        {187, "+"},   {188, ","},    {189, "-"},        {190, "."},
    {191, "/"},        {192, "~"},   {219, "["},    {220, "\\"},       {221, "]"},
    {222, "'"},
};

// Code 0 and codes 16 to 18 have no name. Examples: 65 gives "A", 99 gives "Num 3", 112 gives
// "F1", 135 gives "F24", and an unlisted 200 gives "#200".
QString KeyName(std::uint16_t key) {
    if (key == 0 || (key >= 16 && key <= 18)) return {};
    if (key >= 48 && key <= 57) return QString(QChar('0' + (key - 48)));
    if (key >= 65 && key <= 90) return QString(QChar('A' + (key - 65)));
    if (key >= 96 && key <= 105) return QStringLiteral("Num %1").arg(key - 96);
    if (key >= 112 && key <= 135) return QStringLiteral("F%1").arg(key - 111);
    for (const auto& entry : kKeyNames)
        if (entry.code == key) return QString::fromLatin1(entry.name);
    return QStringLiteral("#%1").arg(key);
}

// Wraps the text in double quotes for the log lines.
QString Quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void LogAddHotkey(const QString& prefix, std::uint16_t key, TShiftState shift,
                  ActionHandler action) {
    DebugLog(prefix + Quoted(ActionToStringEx(action)) + ", K: " + Quoted(QString::number(key)) +
             "(" + KeyToText(key, shift) +
             "), S: " + Quoted(QString::number(ModifiersToFlags(shift))));
}

} // namespace

// Ctrl with Alt gives 1 | 4 = 5.
int ModifiersToFlags(TShiftState shift) {
    return (shift.ctrl ? 1 : 0) | (shift.shift ? 2 : 0) | (shift.alt ? 4 : 0);
}

// Bits above 4 are ignored: 7 sets all three modifiers, and 8 sets none.
TShiftState FlagsToModifiers(int flags) {
    return {(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
}

void ClearHotkeys(HotkeyTable& keys) {
    DebugLog("Cleaning hotkeys...");
    // Count is reset together with Items, so the two stay equal.
    keys.Items.clear();
    keys.Count = 0;
}

void AddHotkey(HotkeyTable& keys, std::uint16_t key, TShiftState shift, ActionHandler action) {
    // The count is 16 bits wide; a full table refuses more rather than wrapping.
    if (action.IsEmpty() || keys.Count == std::numeric_limits<std::int16_t>::max()) {
        LogAddHotkey("... FAIL for A: ", key, shift, action);
        return;
    }
    // Duplicates are not checked. FindHotkey returns the first match, so an earlier binding for
    // the same key and modifiers wins.
    keys.Items.push_back({action, key, shift});
    keys.Count = static_cast<std::int16_t>(keys.Items.size());
    LogAddHotkey("... success for A: ", key, shift, action);
}

// A key or shift that is not a number is dropped silently. An unknown action name gives the empty
// handler, which AddHotkey refuses and logs as FAIL.
void AddKey(HotkeyTable& keys, const QString& action, const QString& key, const QString& shift) {
    bool shiftOk = false;
    bool keyOk = false;
    const int flags = shift.toInt(&shiftOk);
    const int code = key.toInt(&keyOk);
    if (!shiftOk || !keyOk) return;
    const TShiftState modifiers = FlagsToModifiers(flags);
    // A code above 65535 keeps only its low 16 bits.
    const auto keyCode = static_cast<std::uint16_t>(code);
    DebugLog("Procedure AddKey: (a: " + action + ", k: " + key + "(" +
             KeyToText(keyCode, modifiers) + "), s: " + shift + ")");
    AddHotkey(keys, keyCode, modifiers, ActionFromString(action));
}

// Linear search that returns the first binding matching both the key and the modifiers exactly.
const HotkeyBinding* FindHotkey(const HotkeyTable& keys, std::uint16_t key, TShiftState shift) {
    for (const HotkeyBinding& item : keys.Items)
        if (item.Key == key && item.Shift == shift) return &item;
    return nullptr;
}

// Modifiers always come in the order Ctrl, Shift, Alt: flags 3 with key 65 give "Ctrl+Shift+A".
// trimmed() removes the space in front of the "Num" names only when no modifier comes first.
QString KeyToText(std::uint16_t key, TShiftState shift) {
    if (key >= 16 && key <= 18) return {};
    QString text;
    if (shift.ctrl) text += "Ctrl+";
    if (shift.shift) text += "Shift+";
    if (shift.alt) text += "Alt+";
    return (text + KeyName(key)).trimmed();
}

bool TextToKey(const QString& text, std::uint16_t& key, TShiftState& shift) {
    QString rest = text;
    shift = {};
    key = 0;
    // Removes the first place the prefix occurs, wherever it is in the text. That is why "Ctrl++"
    // leaves "+", which is found as 187.
    const auto take = [&rest](QLatin1StringView prefix) {
        const qsizetype at = rest.indexOf(prefix);
        if (at < 0) return false;
        rest.remove(at, prefix.size());
        return true;
    };
    shift.ctrl = take(QLatin1StringView("Ctrl+"));
    shift.alt = take(QLatin1StringView("Alt+"));
    shift.shift = take(QLatin1StringView("Shift+"));
    if (rest.isEmpty()) return false;
    if (rest.startsWith('#')) {
        // Only the plain decimal form KeyToText writes; anything else is no key.
        const QStringView digits = QStringView(rest).mid(1);
        // "#", "#+5", "#0" and "#70000" are all rejected.
        bool ok = !digits.isEmpty();
        for (const QChar c : digits) ok = ok && c >= '0' && c <= '9';
        const uint code = ok ? digits.toUInt(&ok) : 0;
        if (!ok || code == 0 || code > 0xFFFF) return false;
        key = static_cast<std::uint16_t>(code);
        return true;
    }
    // Every name is unique and below 256, digits and letters included.
    for (std::uint16_t code = 1; code <= 255; ++code) {
        if (KeyName(code) == rest) {
            key = code;
            return true;
        }
    }
    return false;
}

// ---- The tag reader ----

QString XmlTag::Attribute(const QString& attributeName) const {
    for (const auto& [attrName, value] : attributes)
        if (attrName.compare(attributeName, Qt::CaseInsensitive) == 0) return value;
    return {};
}

namespace {

QString DecodeEntities(const QString& raw) {
    QString out;
    out.reserve(raw.size());
    // Example: "a&#x41;b&lt;" becomes "aAb<". "&foo;", "&#0;" and any code above 0x10FFFF are kept
    // as they are. Only the '&' is copied, and the scan goes on after it.
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == '\t' || c == '\n' || c == '\r') {
            // Attribute values normalise white space, as every XML reader does.
            if (!(c == '\n' && i > 0 && raw[i - 1] == '\r')) out += ' ';
            continue;
        }
        if (c != '&') {
            out += c;
            continue;
        }
        // This finds the next ';' anywhere ahead, so in "a & b;" the entity text is " b". That is
        // unknown, and the '&' stays.
        const qsizetype end = raw.indexOf(';', i);
        if (end < 0) {
            out += c;
            continue;
        }
        const QString entity = raw.mid(i + 1, end - i - 1);
        QString replacement;
        if (entity == "lt")
            replacement = "<";
        else if (entity == "gt")
            replacement = ">";
        else if (entity == "amp")
            replacement = "&";
        else if (entity == "quot")
            replacement = "\"";
        else if (entity == "apos")
            replacement = "'";
        else if (entity.startsWith('#')) {
            bool ok = false;
            // "#x41" is read as hexadecimal "41" and "#65" as decimal; both give 'A'.
            const uint code = entity.startsWith("#x") ? entity.mid(2).toUInt(&ok, 16)
                                                      : entity.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF) {
                const char32_t ch = code;
                replacement = QString::fromUcs4(&ch, 1);
            }
        }
        if (replacement.isNull()) {
            out += c;
            continue;
        }
        out += replacement;
        i = end;
    }
    return out;
}

bool IsSpace(QChar c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads tags left to right from pos_ and keeps no text content. At the first damaged construct it
// stops and returns the tags read so far.
class TagReader {
public:
    explicit TagReader(QString text) : s_(std::move(text)) {}

    std::vector<XmlTag> ReadAll() {
        std::vector<XmlTag> tags;
        while (true) {
            // Any text between tags is skipped by jumping to the next '<'.
            const qsizetype open = s_.indexOf('<', pos_);
            if (open < 0) break;
            pos_ = open;
            // Comments and CDATA are checked before the bare "<!" case, because both of them also
            // start with "<!".
            if (Starts("<!--")) {
                if (!SkipPast("-->")) break;
            } else if (Starts("<![CDATA[")) {
                if (!SkipPast("]]>")) break;
            } else if (Starts("<?")) {
                if (!SkipPast("?>")) break;
            } else if (Starts("<!")) {
                if (!SkipDeclaration()) break;
            } else {
                XmlTag tag;
                if (!ReadTag(tag)) break;
                tags.push_back(std::move(tag));
            }
        }
        return tags;
    }

private:
    bool Starts(const char* text) const {
        return QStringView(s_).mid(pos_).startsWith(QLatin1String(text));
    }

    // On success pos_ sits just after the terminator. If the terminator is missing, the caller
    // stops reading.
    bool SkipPast(const char* end) {
        const qsizetype at = s_.indexOf(QLatin1String(end), pos_);
        if (at < 0) return false;
        pos_ = at + qsizetype(qstrlen(end));
        return true;
    }

    // <!DOCTYPE ...> with an optional internal subset in brackets.
    bool SkipDeclaration() {
        // Quotes hide brackets and '>', and depth counts '[' against ']'. A '>' inside the
        // internal subset therefore does not end the declaration.
        int depth = 0;
        QChar quote;
        for (qsizetype i = pos_ + 2; i < s_.size(); ++i) {
            const QChar c = s_[i];
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                --depth;
            } else if (c == '>' && depth <= 0) {
                pos_ = i + 1;
                return true;
            }
        }
        return false;
    }

    // The name stops at white space, '>', '/' or '=', so "a/b" is read as "a".
    QString Name() {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && !IsSpace(s_[pos_]) && s_[pos_] != '>' && s_[pos_] != '/' &&
               s_[pos_] != '=')
            ++pos_;
        return s_.mid(start, pos_ - start);
    }

    void SkipSpace() {
        while (pos_ < s_.size() && IsSpace(s_[pos_]))
            ++pos_;
    }

    // An end tag may have spaces before its '>'. Every attribute needs '=' and a single- or
    // double-quoted value. Any other form fails, and with it the rest of the document.
    bool ReadTag(XmlTag& tag) {
        ++pos_; // '<'
        const bool end = pos_ < s_.size() && s_[pos_] == '/';
        if (end) ++pos_;
        tag.name = Name();
        if (tag.name.isEmpty()) return false;
        if (end) {
            tag.kind = XmlTag::Kind::End;
            SkipSpace();
            if (pos_ >= s_.size() || s_[pos_] != '>') return false;
            ++pos_;
            return true;
        }
        while (true) {
            SkipSpace();
            if (pos_ >= s_.size()) return false;
            if (s_[pos_] == '>') {
                tag.kind = XmlTag::Kind::Start;
                ++pos_;
                return true;
            }
            if (s_[pos_] == '/') {
                if (pos_ + 1 >= s_.size() || s_[pos_ + 1] != '>') return false;
                tag.kind = XmlTag::Kind::Empty;
                pos_ += 2;
                return true;
            }
            const QString attribute = Name();
            if (attribute.isEmpty()) return false;
            SkipSpace();
            if (pos_ >= s_.size() || s_[pos_] != '=') return false;
            ++pos_;
            SkipSpace();
            if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) return false;
            const QChar quote = s_[pos_++];
            // The value ends at the next quote of the same kind, so the other quote can appear
            // inside it.
            const qsizetype close = s_.indexOf(quote, pos_);
            if (close < 0) return false;
            tag.attributes.append({attribute, DecodeEntities(s_.mid(pos_, close - pos_))});
            pos_ = close + 1;
        }
    }

    QString s_;
    qsizetype pos_ = 0;
};

} // namespace

std::vector<XmlTag> ReadXmlTags(const QByteArray& document) {
    return TagReader(DecodeXmlDocument(document)).ReadAll();
}

// Bindings are added to whatever the table already holds; the table is not cleared. If the file
// cannot be opened, there are no bytes and no tags, so the result is false.
bool LoadKeysFromXML(HotkeyTable& keys, const QString& folder, const QString& fileName,
                     const QString& profile) {
    DebugLog("Function: LoadKeysFromXML (" + fileName + ")");
    QByteArray bytes;
    QFile file(folder + fileName);
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    // The profile's element name is matched ignoring letter case.
    const QString wanted = profile.toLower();
    const std::int16_t before = keys.Count;
    bool inside = false;
    bool reachedEnd = false;
    for (const XmlTag& tag : ReadXmlTags(bytes)) {
        const QString name = tag.name.toLower();
        // A repeated start tag just keeps reading. The first end tag of the profile stops the
        // scan, and an end tag before any start gives reachedEnd false.
        if (tag.kind == XmlTag::Kind::Start && name == wanted) {
            inside = true;
        } else if (tag.kind == XmlTag::Kind::End && name == wanted) {
            reachedEnd = inside;
            break;
        } else if (inside && tag.kind == XmlTag::Kind::Empty && name == "hotkey" &&
                   !tag.attributes.isEmpty()) {
            AddKey(keys, tag.Attribute("action"), tag.Attribute("key"), tag.Attribute("shift"));
        }
    }
    // Success means bindings were read, not merely that the file ended: a profile whose start
    // tag is damaged gives none.
    const int read = keys.Count - before;
    // Only bindings that AddHotkey accepted are counted. A profile whose hotkeys all name unknown
    // actions therefore fails.
    const bool success = reachedEnd && read > 0;
    if (success)
        DebugLog("Function: LoadKeysFromXML... Success!");
    else if (read == 0)
        DebugLog("*FAIL* Function: LoadKeysFromXML: no hotkey was read.");
    else
        DebugLog(QStringLiteral("*FAIL* Function: LoadKeysFromXML: the profile has no end; %1 "
                                "hotkeys were read.")
                     .arg(read));
    return success;
}

} // namespace ov
