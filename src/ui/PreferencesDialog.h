#pragma once
#include "core/config/PreferencesForm.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace ov {

class Dialogs;
class HotKeyEdit;
class PlayerCore;

// The preferences: every setting, the hotkeys, the file types and the language. The controls
// hold the edits; only "Apply changes" reaches the record and OV.xml.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    // Fills the controls from the core's record and hotkey table; languages are looked for in
    // languagesFolder (empty: "Langs" beside the program).
    explicit PreferencesDialog(PlayerCore& core, QWidget* parent = nullptr,
                               QString languagesFolder = {});
    ~PreferencesDialog() override;

    // A new dialog each time, shown modally, freed when closed. Fits ShowPreferencesBox.
    static void ShowModal(PlayerCore& core);

    // What the controls hold, as the save takes it.
    PreferencesValues Values() const;
    // Sets every shown text in the current language.
    void Retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildGeneral(QWidget* page);
    void BuildFileTypes(QWidget* page);
    void BuildPlaylist(QWidget* page);
    void BuildEvents(QWidget* page);
    void BuildKeyboard(QWidget* page);
    void BuildMouse(QWidget* page);
    void Load();
    void ApplyClickRules();
    void ShowKeys();
    void ShowFileTypes();
    void KeyRowSelected(int row);
    void FileTypeClicked(QTreeWidgetItem* item);
    void PreviewColours();
    void ResetToDefault();
    void ApplyChanges();

    QCheckBox* Check(QWidget* parent, const char* name, const char* text, int x, int y);
    QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int width);
    QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int width);
    void Text(QWidget* widget, const char* source);
    QButtonGroup* Radios(QWidget* parent, const std::vector<std::pair<const char*, const char*>>& items,
                         int x, int y, int columns = 1);
    static void Choose(QButtonGroup* group, int id);
    static std::int64_t ColourOf(const QComboBox* box, std::int64_t loaded);

    PlayerCore& core_;
    std::unique_ptr<Dialogs> dialogs_; // translates the core's messages
    PreferencesValues loaded_;
    KeyboardList keys_;
    FileTypeTree fileTypes_;
    std::vector<std::pair<QPointer<QWidget>, const char*>> texts_;

public:
    QTreeWidget* trvPreferences = nullptr;
    QStackedWidget* pagPreferences = nullptr;
    QListWidget* chklstboxLngList = nullptr;
    QCheckBox* chkCapDontShowInFSMode = nullptr;
    QCheckBox* chkCapShowInWndMode = nullptr;
    QLineEdit* edtSeek = nullptr;
    QLineEdit* edtStep = nullptr;
    QLineEdit* edtSSFolder = nullptr;
    QAbstractButton* btnOpnDlgSSFldr = nullptr;
    QComboBox* cmbOnVideoText = nullptr;
    QComboBox* cmbOnVideoTextSize = nullptr;
    QTreeWidget* trvFileTypes = nullptr;
    QCheckBox* chkDVDAutorun = nullptr;
    QListWidget* lstboxPL_Preview = nullptr;
    QComboBox* clrbxPL_BkColor = nullptr;
    QComboBox* clrboxPL_FontColor = nullptr;
    QComboBox* cmbPL_FontSize = nullptr;
    QCheckBox* ovPlayListShowNumbers = nullptr;
    QCheckBox* ovPlayListShowDuration = nullptr;
    QComboBox* ovPlayList_ifEnd = nullptr;
    QCheckBox* chkShuffle = nullptr;
    QCheckBox* chkChangeWindowUnderMovie = nullptr;
    QCheckBox* chkTurnFullScreen = nullptr;
    QCheckBox* chkBeginPlay = nullptr;
    QCheckBox* chkSeekToLatestStop = nullptr;
    QCheckBox* chkDisableSS = nullptr;
    QCheckBox* chkMultipleInst = nullptr;
    QCheckBox* chkRvrsPbTime = nullptr;
    QCheckBox* chkPauseWhenMinimized = nullptr;
    QCheckBox* chkAutoPPWhenInActive = nullptr;
    QCheckBox* chkRewindPBOnFinish = nullptr;
    QCheckBox* chkRmbLastMovie = nullptr;
    QCheckBox* chkRmbPlaylist = nullptr;
    QCheckBox* chkRmbWndState = nullptr;
    QTableWidget* lsvKeyboard_Actions = nullptr;
    HotKeyEdit* hkKeyboard_Hotkey = nullptr;
    QComboBox* cboKeyboard_Actions = nullptr;
    QLineEdit* edtMsHideSecs = nullptr;
    QButtonGroup* leftButton = nullptr;
    QButtonGroup* leftDoubleClick = nullptr;
    QButtonGroup* middleButton = nullptr;
    QButtonGroup* wheel = nullptr;
    QCheckBox* rollbtn_wheelDrctn = nullptr;
    QButtonGroup* rightButton = nullptr;
};

} // namespace ov
