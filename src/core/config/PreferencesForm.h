#pragma once
// The preferences dialog's rules, kept apart from its widgets: what the controls show for a
// record, the keyboard list, the file-type tree, the playlist preview and the defaults.
#include "core/config/ConfigFile.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace ov {

class Dialogs;
class Shell;

// A colour of a colour box: its name and RGB number (red in the low byte).
struct NamedColour {
    const char* name;
    std::int64_t rgb;
};
// The 16 standard colours, in the order colour boxes list them.
extern const std::array<NamedColour, 16> kStandardColours;
// The extended colours the playlist's boxes list after the standard ones.
extern const std::array<NamedColour, 4> kExtendedColours;
// The position of the colour in the list; -1 when the list does not hold it.
int ColourPosition(const std::vector<NamedColour>& list, std::int64_t rgb);
std::vector<NamedColour> StandardColours();
std::vector<NamedColour> PlaylistColours();

// How many entries each drop-down list holds.
inline constexpr int kOverlaySizeCount = 11;  // "10" to "20"
inline constexpr int kPlaylistSizeCount = 15; // "6" to "20"
inline constexpr int kIfEndCount = 3;

// What the controls show for the record: lists and radio groups whose stored value has no
// entry are left without selection (-1); a language position the installed languages lack
// selects the built-in language. Keys and file types are filled by their own units.
PreferencesValues FormValues(const Config& config, int languageCount);

// "Reset to default": the controls that have a reset value take it, the screenshot folder the
// user's pictures folder; the others keep theirs. Throws ov::Error when the shell cannot name
// the pictures folder.
void ResetFormValues(PreferencesValues& values, Shell& shell);
// The message shown once the defaults are in the controls.
QString ResetDoneText();

// Which controls the click rules leave enabled for the current choices.
struct FormEnables {
    bool changeWindowUnderMovie = true; // "Resize window to movie bounds"
    bool turnFullScreen = true;         // "Switch to fullscreen"
    bool leftPause = true;              // left button "Pause"
    bool leftDoublePause = true;        // left double click "Pause"
    friend bool operator==(const FormEnables&, const FormEnables&) = default;
};
FormEnables EnabledControls(const PreferencesValues& values);

// The keyboard page's list: one row per binding, a key text held by one row at most.
class KeyboardList {
public:
    struct Row {
        QString caption;
        QString key;
    };

    // One row per binding in table order, then sorted by caption.
    void Fill(const HotkeyTable& keys);
    const std::vector<Row>& Rows() const { return rows_; }
    int Selected() const { return selected_; }
    void Select(int row);
    // "Add": false when nothing was added (a message says why when the key is taken).
    bool Add(const QString& keyText, const QString& caption, Dialogs& dialogs);
    // "Change": the selected row takes the caption and key; false when refused.
    bool Change(const QString& keyText, const QString& caption, Dialogs& dialogs);
    // "Delete": removes the selected row; the first row becomes selected.
    void Delete();
    // The rows with their key texts converted, in list order.
    std::vector<PreferencesKeyRow> Bindings() const;

private:
    int RowWithKey(const QString& keyText, int except) const;
    std::vector<Row> rows_;
    int selected_ = -1;
};

// The action captions in the order the action box lists them.
QStringList SortedActionCaptions();
// The key texts the rows bind to more than one action; empty when none is.
QStringList KeysBoundTwice(const std::vector<PreferencesKeyRow>& rows);

// The file types to take over: one group of the known extensions.
class FileTypeTree {
public:
    enum State { Unmarked = 1, Marked = 2, Partly = 3 };
    struct Entry {
        QString text; // ".AVI"
        int state = Unmarked;
    };

    // Reads filetypes/video of the file (read only), then sorts the entries by text. A file
    // that cannot be read ends the filling with what was added.
    void Load(const QString& configPath);
    int GroupState() const { return group_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    // A click on a state image or Space: the group passes its state on, a child recomputes the
    // group's.
    void ToggleGroup();
    void ToggleEntry(int index);
    void None();
    void Video();
    // What the save writes: each entry and whether it is marked, in tree order.
    QList<QPair<QString, bool>> Values() const;

private:
    void Recompute();
    int group_ = Unmarked;
    std::vector<Entry> entries_;
};

// The playlist page's preview.
QStringList InitialPreviewEntries();
QStringList RebuiltPreviewEntries(int count);
int PreviewFontPoints(int position);

} // namespace ov
