#pragma once
#include "core/app/WindowMetrics.h"
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ov {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Bounds&) const = default;
};

// Colours as RGB numbers with red in the lowest byte.
inline constexpr std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}

struct OverlayFont {
    QString family;
    int height = 0;
    int width = 0;
    int weight = 0;
    bool antialiased = false;
    bool operator==(const OverlayFont&) const = default;
};

// The on-screen text panel across the top of the video.
struct OverlayPanel {
    QString text;
    int points = 0;           // font size in points; 0 until a text sets it
    std::uint32_t color = 0;  // RGB, red lowest
    std::uint32_t background = 0;
    bool operator==(const OverlayPanel&) const = default;
};

// The playlist panel as the core composed it: the lines to draw and how to draw them.
struct PlaylistPanelModel {
    QStringList names; // the items' texts
    QStringList lines; // what each line shows
    // Changes whenever names or lines change: the view compares this, not the lists.
    unsigned linesSerial = 0;
    int selected = -1;
    std::uint32_t background = 0; // RGB, red lowest
    std::uint32_t fontColor = 0;
    int fontPoints = 8;
    // "del", "-", "^" and "v": while the list holds an entry.
    bool editEnabled = false;
    // The hint over the list: the loaded movie's full path.
    QString loadedPath;
    bool operator==(const PlaylistPanelModel&) const = default;
};

// The power-off countdown dialog: whether it is up and the seconds it shows.
struct CountdownDialog {
    bool shown = false;
    int seconds = 0;
    bool operator==(const CountdownDialog&) const = default;
};

// What a time label shows before there is a time to show.
inline constexpr char kNoTimeText[] = "00:00:00";

// Everything the main window shows, as the core computed it. The view renders it and decides
// nothing of its own.
struct ViewModel {
    QString titleCaption; // titlePanel
    bool titleBold = false;
    QString playCaption = QStringLiteral(">");
    int soundLevel = 0; // volumeSlider, 0..10000
    QString elapsedText = kNoTimeText;
    QString totalText = kNoTimeText;
    // Nothing in the core fills the time line yet: it stays empty.
    QString timeLineText;
    bool closeButtonEnabled = true;
    bool logoVisible = false; // logo
    bool playlistVisible = false;
    int playlistWidth = 107;
    int minWidth = 0;
    int minHeight = 0;
    Bounds bounds{0, 0, kDesignWindowWidth, kDesignWindowHeight};
    // Counts the core's placements: the view applies bounds when this changes, so a window the
    // user moved is placed again even at the same bounds.
    int boundsSerial = 0;
    bool maximized = false;  // full-screen mode: the borderless window covers the screen
    bool stayOnTop = false;
    bool topPanelVisible = true;
    bool bottomPanelVisible = true;
    bool videoCursorHand = false; // over a DVD menu button
    int hintPauseMs = 500;
    int hintHidePauseMs = 2500;
    OverlayFont overlayFont;
    OverlayPanel overlay;
    PlaylistPanelModel playlist;
    bool playlistNextEnabled = true; // ">"
    bool playlistPrevEnabled = true; // "<"
    // Counts changes of the seek bar, whose state the core keeps: the view draws the bar again
    // when this changes.
    int seekBarSerial = 0;
    CountdownDialog shutdownDialog;
};

} // namespace ov
