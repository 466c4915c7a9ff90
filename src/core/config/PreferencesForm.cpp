/*
 * Backs the preferences dialog. FormValues copies the record into the dialog's values through
 * kFormFields, which ties each control to its field in the schema table, and ResetFormValues puts
 * the schema's reset defaults into the same controls. KeyboardList keeps the editable key rows as
 * text and turns them back into key codes through Bindings; KeysBoundTwice then finds clashes
 * among those codes. FileTypeTree reads each video extension's mark from OV.xml and keeps the
 * group mark consistent with the entries. The colour lists, enable rules and preview helpers feed
 * the dialog's other controls.
 */
#include "core/config/PreferencesForm.h"

#include "core/actions/ActionRegistry.h"
#include "core/config/ConfigSchema.h"
#include "core/config/XmlPathDocument.h"
#include "core/system/DebugLog.h"
#include "core/system/VideoExtensions.h"
#include "ports/Dialogs.h"

#include <QMap>
#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <variant>

namespace ov {

// The numbers hold red in the low byte: Red is 0x0000FF and Blue is 0xFF0000.
const std::array<NamedColour, 16> kStandardColours{{
    {"Black", 0x000000},   {"Maroon", 0x000080}, {"Green", 0x008000},  {"Olive", 0x008080},
    {"Navy", 0x800000},    {"Purple", 0x800080}, {"Teal", 0x808000},   {"Gray", 0x808080},
    {"Silver", 0xC0C0C0},  {"Red", 0x0000FF},    {"Lime", 0x00FF00},   {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},    {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00}, {"White", 0xFFFFFF},
}};

const std::array<NamedColour, 4> kExtendedColours{{
    {"Money Green", 0xC0DCC0},
    {"Sky Blue", 0xF0CAA6},
    {"Cream", 0xF0FBFF},
    {"Medium Gray", 0xA4A0A0},
}};

std::vector<NamedColour> StandardColours() {
    return {kStandardColours.begin(), kStandardColours.end()};
}

// The 16 standard colours come first, so the 4 extended ones take positions 16 to 19.
std::vector<NamedColour> PlaylistColours() {
    std::vector<NamedColour> list = StandardColours();
    list.insert(list.end(), kExtendedColours.begin(), kExtendedColours.end());
    return list;
}

// Returns the first position holding that number, or -1 when the colour is in no entry; for
// example 0x123456 gives -1.
int ColourPosition(const std::vector<NamedColour>& list, std::int64_t rgb) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].rgb == rgb) return static_cast<int>(i);
    return -1;
}

namespace {

using V = PreferencesValues;
using Member = std::variant<bool V::*, int V::*, std::int64_t V::*, QString V::*>;

// A control of the dialog and the field it edits; count is the number of entries of a list
// or radio group (0 for other controls).
struct FormField {
    // Must be a name in the schema table, because FormValues and ResetFormValues use the lookup
    // without checking it for null.
    std::string_view name;
    Member member;
    int count = 0;
};

// Processing follows this order. The language and the file types are not listed here because they
// are filled separately; the mouse-button groups have 3 entries and the wheel group has 8.
const FormField kFormFields[] = {
    {"ovCWZUM", &V::ovCWZUM},
    {"ovFullScreenWhenPlayStarted", &V::ovFullScreenWhenPlayStarted},
    {"ovBeginPlaying", &V::ovBeginPlaying},
    {"ovSeekToLastStop", &V::ovSeekToLastStop},
    {"ovRmbLastMovie", &V::ovRmbLastMovie},
    {"ovDisableSS", &V::ovDisableSS},
    {"mscAllowMultipleInst", &V::mscAllowMultipleInst},
    {"mscRvrsPbTime", &V::mscRvrsPbTime},
    {"mscPauseWhenMinimized", &V::mscPauseWhenMinimized},
    {"mscAutoPPWhenInActive", &V::mscAutoPPWhenInActive},
    {"mscRewindPBOnFinish", &V::mscRewindPBOnFinish},
    {"pBackground_color", &V::pBackground_color},
    {"pFont_color", &V::pFont_color},
    {"pFontSize", &V::pFontSize, kPlaylistSizeCount},
    {"pShowNumbers", &V::pShowNumbers},
    {"pShowDuration", &V::pShowDuration},
    {"pIfEnd", &V::pIfEnd, kIfEndCount},
    {"pShuffle", &V::pShuffle},
    {"mLBtn", &V::mLBtn, 3},
    {"mLDblBtn", &V::mLDblBtn, 3},
    {"mMdlBtn", &V::mMdlBtn, 3},
    {"mRoll", &V::mRoll, 8},
    {"mRollDirection", &V::mRollDirection},
    {"mRBtn", &V::mRBtn, 3},
    {"msHideSecs", &V::msHideSecs},
    {"capDontShowInFSMode", &V::capDontShowInFSMode},
    {"capShowInWndMode", &V::capShowInWndMode},
    {"vSkng", &V::vSkng},
    {"vSkngStep", &V::vSkngStep},
    {"RmbPlaylist", &V::RmbPlaylist},
    {"RmbWndState", &V::RmbWndState},
    {"dvdAutorun", &V::dvdAutorun},
    {"scrFolder", &V::scrFolder},
    {"olTextColor", &V::olTextColor},
    {"olTextSize", &V::olTextSize, kOverlaySizeCount},
};

// Puts a number into the control: a list position outside the list selects nothing.
void SetNumber(V& values, const FormField& form, std::int64_t n) {
    // For a wheel group with count 8, the value 7 selects the eighth entry and the value 8 selects
    // nothing (-1). A flag is on for any value other than zero, and a number box shows the decimal
    // text, so msHideSecs 2 shows "2".
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(values.*member)>;
            if constexpr (std::is_same_v<T, bool>)
                values.*member = n != 0;
            else if constexpr (std::is_same_v<T, int>)
                values.*member = n >= 0 && n < form.count ? static_cast<int>(n) : -1;
            else if constexpr (std::is_same_v<T, std::int64_t>)
                values.*member = n;
            else
                values.*member = QString::number(n);
        },
        form.member);
}

} // namespace

// Builds the values from the record. Text fields are copied unchanged, and every other field goes
// through LoadNumber and then SetNumber, so a stored list index beyond its list selects nothing.
PreferencesValues FormValues(const Config& config, int languageCount) {
    PreferencesValues values;
    for (const FormField& form : kFormFields) {
        const ConfigField& field = *FindConfigField(form.name);
        if (field.width == FieldWidth::Text)
            values.*std::get<QString V::*>(form.member) =
                config.*std::get<QString Config::*>(field.ref);
        else
            SetNumber(values, form, LoadNumber(config, field));
    }
    // A language file removed since it was chosen: the built-in language rather than none.
    values.ovLang = config.ovLang < languageCount ? config.ovLang : 0;
    return values;
}

void ResetFormValues(PreferencesValues& values, Shell& shell) {
    // Asked first, so a shell that cannot answer leaves every control as it was.
    const QString pictures = DefaultScreenshotFolder(shell);
    for (const FormField& form : kFormFields) {
        // Fields whose reset kind is none, such as the colours and font sizes, keep the values the
        // dialog already shows.
        const ConfigDefault& reset = FindConfigField(form.name)->reset;
        if (reset.kind == ConfigDefault::Kind::Number)
            SetNumber(values, form, reset.number);
        else if (reset.kind == ConfigDefault::Kind::PicturesFolder)
            values.*std::get<QString V::*>(form.member) = pictures;
    }
}

QString ResetDoneText() {
    return QStringLiteral("Now settings are defaults! Press \"Apply changes\" to done.");
}

FormEnables EnabledControls(const PreferencesValues& values) {
    FormEnables enables;
    // The two general options disable each other's dependent control. For example, when mLBtn is 0
    // the left double-click pause control is disabled.
    enables.turnFullScreen = !values.ovCWZUM;
    enables.changeWindowUnderMovie = !values.ovFullScreenWhenPlayStarted;
    enables.leftDoublePause = values.mLBtn != 0;
    enables.leftPause = values.mLDblBtn != 0;
    return enables;
}

namespace {

// This comparison is used by the stable sorts, so captions that differ only in case keep their
// existing order.
bool CaptionLess(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

const QString kOops = QStringLiteral("Oops...");

} // namespace

// Replaces every row and clears the selection. Each row shows the action's caption and its key
// text, and rows are sorted by caption.
void KeyboardList::Fill(const HotkeyTable& keys) {
    rows_.clear();
    selected_ = -1;
    for (const HotkeyBinding& item : keys.Items)
        rows_.push_back({ActionToString(item.Action), KeyToText(item.Key, item.Shift)});
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const Row& a, const Row& b) { return CaptionLess(a.caption, b.caption); });
}

void KeyboardList::Select(int row) {
    // A row outside the list clears the selection.
    selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
}

// Compares the texts with surrounding spaces trimmed, and skips the row at except. This lets
// Change give a row the key it already has without reporting a clash.
int KeyboardList::RowWithKey(const QString& keyText, int except) const {
    const QString key = keyText.trimmed();
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        if (i != except && rows_[i].key.trimmed() == key) return i;
    return -1;
}

bool KeyboardList::Add(const QString& keyText, const QString& caption, Dialogs& dialogs) {
    // A missing key or caption is refused with no message.
    if (keyText.isEmpty() || caption.isEmpty()) return false;
    if (RowWithKey(keyText, -1) >= 0) {
        dialogs.MessageBox(QStringLiteral("This key already in use!"), kOops);
        return false;
    }
    // The new row goes to the end without re-sorting, and it becomes the selected row.
    rows_.push_back({caption, keyText});
    selected_ = static_cast<int>(rows_.size()) - 1;
    return true;
}

bool KeyboardList::Change(const QString& keyText, const QString& caption, Dialogs& dialogs) {
    const QString where = QStringLiteral("*FAIL* Preferences->btnKeyboardSetClick: ");
    // All three checks run before returning, so one press can log up to three lines. Only a
    // missing selection also shows a message box.
    bool missing = false;
    if (keyText.isEmpty()) {
        DebugLog(where + "hkKeyboard.Hotkey.Text is empty.");
        missing = true;
    }
    if (caption.isEmpty()) {
        DebugLog(where + "cboKeyboard_Actions.ItemIndex is lower than 0.");
        missing = true;
    }
    if (selected_ < 0) {
        DebugLog(where + "lsvKeyboard_Actions.ItemIndex is lower than 0.");
        dialogs.MessageBox(QStringLiteral("You cannot press *Change* button for non-existing "
                                          "action, In that case you must as first press *Add* "
                                          "button."),
                           kOops);
        missing = true;
    }
    if (missing) return false;
    if (RowWithKey(keyText, selected_) >= 0) {
        dialogs.MessageBox(QStringLiteral("A key already in use!"), kOops);
        return false;
    }
    rows_[selected_] = {caption, keyText};
    return true;
}

void KeyboardList::Delete() {
    if (selected_ < 0) return;
    rows_.erase(rows_.begin() + selected_);
    // The selection moves to the first row, not to the neighbour of the deleted row.
    selected_ = rows_.empty() ? -1 : 0;
}

std::vector<PreferencesKeyRow> KeyboardList::Bindings() const {
    std::vector<PreferencesKeyRow> bindings;
    for (const Row& row : rows_) {
        PreferencesKeyRow binding;
        binding.caption = row.caption;
        // Rows keep their list order. The trimmed key text is converted back to a key code and
        // shift state.
        TextToKey(row.key.trimmed(), binding.key, binding.shift);
        bindings.push_back(binding);
    }
    return bindings;
}

QStringList SortedActionCaptions() {
    QStringList captions;
    for (int i = 0; i < kActionCount; ++i) captions << ActionCaption(i);
    std::stable_sort(captions.begin(), captions.end(), CaptionLess);
    return captions;
}

// Finds each key that two rows with different captions share. A pair counts only when its key is
// nonzero and both rows have the same shift state. For example, two actions both on Ctrl+P give
// "Ctrl+P" once, however many pairs share it; the same caption listed twice with one key is not
// reported.
QStringList KeysBoundTwice(const std::vector<PreferencesKeyRow>& rows) {
    QStringList keys;
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            const PreferencesKeyRow& a = rows[i];
            const PreferencesKeyRow& b = rows[j];
            if (a.key == 0 || a.key != b.key || !(a.shift == b.shift) || a.caption == b.caption)
                continue;
            const QString text = KeyToText(a.key, a.shift);
            if (!keys.contains(text)) keys << text;
        }
    return keys;
}

void FileTypeTree::Load(const QString& configPath) {
    group_ = Unmarked;
    entries_.clear();
    try {
        // An exception while opening or reading is logged, and the entries read before it stay in
        // the tree.
        XmlPathDocument file(configPath, QString::fromLatin1(kConfigRoot));
        for (const VideoExtension& ext : videoExtensions) {
            const QString text = QString::fromLatin1(ext.display.data(), ext.display.size());
            // The save writes 0 or 1; anything else is not a mark.
            const int stored = file.ReadInteger(QStringLiteral("filetypes/video"), text.mid(1), 0);
            entries_.push_back({text, stored == 1 ? Marked : Unmarked});
        }
    } catch (const std::exception& e) {
        DebugLog(QStringLiteral("*FAIL* Preferences->LoadFileTypesTree: ") +
                 QString::fromUtf8(e.what()));
    }
    // Counted before sorting; the sort does not change how many entries are marked.
    Recompute();
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return CaptionLess(a.text, b.text); });
}

void FileTypeTree::Recompute() {
    const auto marked = std::count_if(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return e.state == Marked; });
    // An empty tree counts as Unmarked, because zero marked entries is checked first.
    group_ = marked == 0                                         ? Unmarked
             : marked == static_cast<std::ptrdiff_t>(entries_.size()) ? Marked
                                                                 : Partly;
}

void FileTypeTree::ToggleGroup() {
    // A partly marked group becomes Marked, and a Marked group becomes Unmarked.
    group_ = group_ == Unmarked ? Marked : Unmarked;
    for (Entry& e : entries_) e.state = group_;
}

void FileTypeTree::ToggleEntry(int index) {
    // An index outside the tree is ignored.
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    Entry& e = entries_[index];
    e.state = e.state == Unmarked ? Marked : Unmarked;
    Recompute();
}

void FileTypeTree::None() {
    group_ = Unmarked;
    for (Entry& e : entries_) e.state = Unmarked;
}

void FileTypeTree::Video() {
    group_ = Marked;
    for (Entry& e : entries_) e.state = Marked;
}

QList<QPair<QString, bool>> FileTypeTree::Values() const {
    QList<QPair<QString, bool>> values;
    // Follows the tree's sorted order, which is how the save receives the entries.
    for (const Entry& e : entries_) values.append({e.text, e.state == Marked});
    return values;
}

QStringList InitialPreviewEntries() {
    return {QStringLiteral("1. VideoFile1.avi"),  QStringLiteral("2. VideoFile2.wmv"),
            QStringLiteral("3. VideoFile3.mkv"),  QStringLiteral("4. VideoFile4.mov"),
            QStringLiteral("5. VideoFile5.vob"),  QStringLiteral("6. VideoFile6.ogm"),
            QStringLiteral("7. VideoFile7.mpeg"), QStringLiteral("8. VideoFile8.mpg"),
            QStringLiteral("9. VideoFile9.mp4"),  QStringLiteral("10. VideoFile10.asf ")};
}

QStringList RebuiltPreviewEntries(int count) {
    static const char* const kExtensions[] = {".avi", ".wmv", ".mkv",  ".mov", ".vob",
                                              ".ogm", ".mpeg", ".mpg", ".mp4", ".asf"};
    QStringList entries;
    // Numbering starts at 0 and the extensions repeat every ten entries: with a count of 12,
    // entries 10 and 11 end in ".avi" and ".wmv".
    for (int i = 0; i < count; ++i)
        entries << QString::number(i) + ". VideoFile" + QLatin1String(kExtensions[i % 10]);
    return entries;
}

int PreviewFontPoints(int position) {
    // Uses the same mapping as PlaylistFontPoints: positions 0 to 14 give 6 to 20 points, and any
    // other position gives 8.
    return position >= 0 && position <= 14 ? position + 6 : 8;
}

} // namespace ov
