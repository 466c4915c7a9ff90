#pragma once
#include <QString>
#include <array>
#include <functional>

namespace ov {

// The line the list draws for entry n (numbered from 0).
QString PlaylistLineText(int n, const QString& name, const QString& duration, bool numbers,
                         bool durations);

// The playlist panel's buttons, in the order of their table.
enum class PlaylistButton { Add, Drop, Erase, Sort, Up, Down, Next, Prev };
inline constexpr int kPlaylistButtonCount = 8;
inline constexpr int kPlaylistButtonWidth = 23;
inline constexpr int kPlaylistButtonHeight = 17;
inline constexpr int kPlaylistPanelDesignWidth = 107;
inline constexpr int kPlaylistLineHeight = 16;
QString PlaylistButtonCaption(PlaylistButton button);

struct PanelPoint {
    int left = 0;
    int top = 0;
    bool operator==(const PanelPoint&) const = default;
};

// Where the list and the buttons go in a panel of this size.
struct PlaylistPanelPlaces {
    int listHeight = 0;
    std::array<PanelPoint, kPlaylistButtonCount> buttons{};
    PanelPoint operator[](PlaylistButton b) const { return buttons[static_cast<int>(b)]; }
};
PlaylistPanelPlaces PlacePlaylistPanel(int width, int height);

// The hint over the list: the loaded movie's full path, shown only when the list is too narrow
// for it, and only changed when the pointer moves to another line.
struct PlaylistHint {
    int HintIndex = -1;
    QString HintText;
    // The pointer is over `position` (-1: no line). True when it moved to another line, so a
    // hint on screen goes.
    bool MouseMovedTo(int position, const QString& loadedPath,
                      const std::function<int(const QString&)>& textWidth, int clientWidth);
};

// Where the hint shows, in the list's client coordinates, for a line whose top is lineTop.
inline PanelPoint PlaylistHintPlace(int lineTop) {
    return {25, lineTop + 17};
}

} // namespace ov
