#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

namespace ov {

// The actions, one line each: X(name, caption, handler); a line's place is the action's index.
// The name is stored in OV.xml, the caption is shown to the user, and the handler is the
// function over the main window that carries the action out (bound in ov_ProgramActions.cpp;
// nullptr while the action's subsystem is not built yet). Captions keep their historical
// spellings: users and stored files know them. ui_MaximizeApp and dm_SetFullscreen are one
// operation in two rows, so they share one handler.
#define ORVANE_ACTIONS(X) \
    X(ui_MaximizeApp, "Application: Maximize", ui_MaximizeApp) \
    X(ui_ExitApp, "Application: Close", ui_ExitApp) \
    X(ui_About, "Application: About", ui_About) \
    X(ui_appOnTop, "Application: Always on top", ui_appOnTop) \
    X(ui_MinimizeApp, "Application: Minimize", ui_MinimizeApp) \
    X(ui_ShowOVOptions, "Application: Preferences menu", ShowPreferences) \
    X(ui_ShowVideoInfo, "Application: File information", ShowFileInformation) \
    X(ui_ShowPlaylist, "Application: Show playlist", ui_ShowPlaylist) \
    X(ui_OpenMedia1, "Application: Open a new movie", ui_OpenMedia1) \
    X(ui_OpenMedia, "Playback: Play/Pause", ui_OpenMedia) \
    X(ui_hidePanels, "Application: Hide panels", ui_hidePanels) \
    X(ui_originalWindowSize, "Application: Move window to screen center with default w/h", \
      ui_originalWindowSize) \
    X(pb_StopMedia, "Playback: Stop", Stop) \
    X(pb_CloseMedia, "Playback: Close file", CloseMovie) \
    X(snd_SetMute, "Sound: Turn off", snd_SetMute) \
    X(snd_VolumeUp, "Sound: Increase volume", snd_VolumeUp) \
    X(snd_VolumeDown, "Sound: Decrease volume", snd_VolumeDown) \
    X(skng_FrameFwd, "Seek: Frame forward", skng_FrameFwd) \
    X(skng_FrameBack, "Seek: Frame backward", skng_FrameBack) \
    X(skng_StepFwd, "Seek: Jump forward", skng_StepFwd) \
    X(skng_StepBack, "Seek: Jump backward", skng_StepBack) \
    X(skng_SeekFwd, "Seek: Seek forward", skng_SeekFwd) \
    X(skng_SeekBack, "Seek: Seek backward", skng_SeekBack) \
    X(skng_SetVideoToBegin, "Seek: Seek to movie begin", skng_SetVideoToBegin) \
    X(pl_nextInPlaylist, "Playlist: Next in playlist", PlayNextEntry) \
    X(pl_prevInPlaylist, "Playlist: Previous in playlist", PlayPreviousEntry) \
    X(pl_removeFromPlaylist, "Playlist: Remove from playlist", RemoveSelectedEntry) \
    X(pl_erasePlaylist, "Playlist: Erase playlist", ErasePlaylist) \
    X(pl_sortPlaylist, "Playlist: Sort playlist", SortPlaylist) \
    X(pl_clipboardThisItem, "Playlist: Copy selected line to clipboard", CopyEntryToClipboard) \
    X(pl_playSelected, "Playlist: Play selected", PlaySelectedEntry) \
    X(pl_moveUp, "Playlist: Move item up", MoveEntryUp) \
    X(pl_moveDown, "Playlist: Move item down", MoveEntryDown) \
    X(ar_SetFullScreen, "Aspect ratio: FullScreen", ar_SetFullScreen) \
    X(ar_SetWideScreen, "Aspect ratio: WideScreen", ar_SetWideScreen) \
    X(ar_SetXY, "Aspect ratio: Stretched", ar_SetXY) \
    X(dm_SetOriginalSize, "Video viewing: Original size", dm_SetOriginalSize) \
    X(dm_SetFullscreen, "Video viewing: FullScreen mode", ui_MaximizeApp) \
    X(dm_ZoomIn, "Video viewing: Zoom-in picture", dm_ZoomIn) \
    X(dm_ZoomOut, "Video viewing: Zoom-out picture", dm_ZoomOut) \
    X(dm_BrightnessIn, "Video viewing: Increase brightness", dm_BrightnessIn) \
    X(dm_BrightnessOut, "Video viewing: Decrease brightness", dm_BrightnessOut) \
    X(dm_ContrastIn, "Video viewing: Increase contrast", dm_ContrastIn) \
    X(dm_ContrastOut, "Video viewing: Decrease contrast", dm_ContrastOut) \
    X(dm_SaturationIn, "Video viewing: Increase saturation", dm_SaturationIn) \
    X(dm_SaturationOut, "Video viewing: Decrease saturation", dm_SaturationOut) \
    X(dm_HUEIn, "Video viewing: Increase HUE", dm_HUEIn) \
    X(dm_HUEOut, "Video viewing: Decrease HUE", dm_HUEOut) \
    X(dmc_keyboardEnter, "DVD: Activate menu", DvdMenuKey<&DvdControl::ButtonActivate>) \
    X(dmc_keyboardUp, "DVD: Menu Up", DvdMenuKey<&DvdControl::UpperButtonSelect>) \
    X(dmc_keyboardDown, "DVD: Menu Down", DvdMenuKey<&DvdControl::LowerButtonSelect>) \
    X(dmc_keyboardLeft, "DVD: Menu Left", DvdMenuKey<&DvdControl::LeftButtonSelect>) \
    X(dmc_keyboardRight, "DVD: Menu Right", DvdMenuKey<&DvdControl::RightButtonSelect>) \
    X(dvd_searchForDVD, "DVD: Search for DVD disk", dvd_searchForDVD) \
    X(dvd_mainDVDMenu, "DVD: Main DVD menu", dvd_mainDVDMenu) \
    X(dvd_nextChapter, "DVD: Next chapter", dvd_nextChapter) \
    X(dvd_prevChapter, "DVD: Previous chapter", dvd_prevChapter) \
    X(msc_SnapshotToFile, "Miscalleneous: Screenshot to file", msc_SnapshotToFile) \
    X(msc_SnapshotToClipboard, "Miscalleneous: Screenshot to clipboard", \
      msc_SnapshotToClipboard)

// Operations of the actions object that have no name and cannot be bound to a key; the mouse
// and the wheel run them: X(operation, handler).
#define ORVANE_UNNAMED_OPERATIONS(X) \
    X(Play, Play) \
    X(RateUp, RateUp) \
    X(RateDown, RateDown) \
    X(ToggleAllPanels, ToggleAllPanels)

// Every operation of the actions object: the named actions, then the unnamed operations.
enum class ActionOp : std::uint8_t {
#define ORVANE_ACTION_ENUM(name, ...) name,
    ORVANE_ACTIONS(ORVANE_ACTION_ENUM) ORVANE_UNNAMED_OPERATIONS(ORVANE_ACTION_ENUM)
#undef ORVANE_ACTION_ENUM
};

// How many named actions the list holds.
#define ORVANE_ACTION_ONE(...) +1
inline constexpr int kActionCount = 0 ORVANE_ACTIONS(ORVANE_ACTION_ONE);
#undef ORVANE_ACTION_ONE

// An action's identity: the operation it runs, or none (the empty handler). Two handlers are
// the same action exactly when they name the same operation; the rows ui_MaximizeApp and
// dm_SetFullscreen do the same thing but stay two operations, so they stay two actions.
class ActionHandler {
public:
    constexpr ActionHandler() = default;
    constexpr explicit ActionHandler(ActionOp op) : op_(static_cast<int>(op)) {}

    constexpr bool IsEmpty() const { return op_ < 0; }
    constexpr explicit operator bool() const { return !IsEmpty(); }
    // Only for a handler that is not empty.
    constexpr ActionOp Op() const { return static_cast<ActionOp>(op_); }

    friend constexpr bool operator==(ActionHandler, ActionHandler) = default;

private:
    int op_ = -1;
};

struct ActionRow {
    ActionOp op;
    std::string_view name;    // stored in OV.xml
    std::string_view caption; // shown to the user
};

// The registry, index 0 to 58; never changed at run time.
extern const std::array<ActionRow, kActionCount> kActions;

// The caption; "Unknown" for the empty handler or one without a row.
QString ActionToString(ActionHandler handler);
// The name; empty for the empty handler (logged) or one without a row (not logged).
QString ActionToStringEx(ActionHandler handler);
// The handler whose name equals the text, ignoring letter case; empty when none does.
ActionHandler ActionFromString(const QString& name);
// The handler of the row with that index (logged); empty outside 0 to 58.
ActionHandler ActionFromIndex(int index);
// The index of the row whose caption equals the text exactly; -1 when none (empty text logged).
int ActionIndex(const QString& caption);

// For the preferences dialog's list; the index must be 0 to 58.
QString ActionCaption(int index);
QString ActionName(int index);

} // namespace ov
