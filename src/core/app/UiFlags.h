#pragma once
#include <QString>
#include <array>

namespace ov {

// The main window's block of user-interface flags shared by window, action and playlist code.
struct UiFlags {
    bool CursorHidden = false;
    bool FilesDropped = false;
    std::array<bool, 257> ScanFound{};
    bool WindowHideToggle = false;
    bool AddButtonUsed = false;
    bool MovieClosed = false;
    bool PausedByUser = false;
    bool PanelsHidden = false;
    bool TopPanelHidden = false;
    bool BottomPanelHidden = false;
    bool AllHiddenByRightClick = false;
    bool PlaylistHidden = false;
    bool PlaylistHiddenForFullScreen = false;
    bool PlaylistRestart = false;
    QString DvdDrive; // at most 255 characters
    bool PlaylistRestored = false;
    bool PlaylistErased = false;
    bool WindowNudged = false;
    // The window stays above the others.
    bool StayOnTop = false;
    // The pointer is over a DVD menu button.
    bool CursorOverMenuButton = false;
    // The play button offers pause: set by play, cleared by pause and close; stop leaves it.
    bool PlayButtonPauses = false;
};

} // namespace ov
