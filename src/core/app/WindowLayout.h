#pragma once
#include "core/app/ViewModel.h"

#include <optional>

namespace ov {

// Where the core wants the main window and how small it may get.
struct WindowLayout {
    Bounds bounds{0, 0, kDesignWindowWidth, kDesignWindowHeight};
    // Counts the core's placements: the view applies bounds when this changes, so a window the
    // user moved is placed again even at the same bounds.
    int boundsSerial = 0;
    int minWidth = 0;
    int minHeight = 0;
    // Height the last hiding of the panels took from the window; showing them gives it back.
    std::optional<int> hiddenPanelsHeight;
    // The playlist panel beside the picture: shown now, and its width.
    bool playlistShown = false;
    int playlistWidth = 107;
};

} // namespace ov
