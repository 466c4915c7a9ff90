#pragma once
#include <cstdint>

namespace ov {

// Heights of the title panel and the control panel.
inline constexpr int kTitlePanelHeight = 25;
inline constexpr int kControlPanelHeight = 82;
// The splitter between the video and the playlist panel, while the playlist shows.
inline constexpr int kSplitterHandleWidth = 3;
// The smallest window the player allows, whatever the movie.
inline constexpr int kMinWindowWidth = 381;
inline constexpr int kMinWindowHeight = 320;
// The window's size before anything has placed it.
inline constexpr int kDesignWindowWidth = 689;
inline constexpr int kDesignWindowHeight = 426;
// The window's own colour behind the panels, and the icon's: RGB parts.
inline constexpr int kFormColorRed = 95;
inline constexpr int kFormColorGreen = 106;
inline constexpr int kFormColorBlue = 135;

} // namespace ov
