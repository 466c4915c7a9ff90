/*
 * Pure screen-geometry helpers: they pick the screen area a window belongs to, test whether a
 * window can still be grabbed, centre a size in an area, and scale a picture down to fit. Overlap
 * and Contains are shared by the first two and treat the right and bottom edges as outside.
 */
#include "core/app/WindowPlacement.h"

#include <algorithm>

namespace ov {

namespace {

// A strip this wide and as high as the title panel is enough to take hold of the window.
constexpr int kGripWidth = 50;

// Size of the intersection, or 0x0 when the rectangles only touch or do not meet. Example: a
// screen spanning 0..1920 and a window at 1800 that is 300 wide overlap by 120.
QSize Overlap(const ScreenRect& a, const Bounds& b) {
    const int width = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const int height = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? QSize(width, height) : QSize(0, 0);
}

bool Contains(const ScreenRect& a, int x, int y) {
    return x >= a.left && x < a.left + a.width && y >= a.top && y < a.top + a.height;
}

} // namespace

// The centre is tested against the whole screen geometry, but the available area is returned. If
// no screen holds the centre, the largest overlap wins, computed in 64 bits. Ties keep the earlier
// screen, and no overlap at all gives the first screen.
ScreenRect ScreenAreaOf(const std::vector<ScreenArea>& screens, const Bounds& window) {
    if (screens.empty()) return {};
    const int cx = window.left + window.width / 2;
    const int cy = window.top + window.height / 2;
    for (const ScreenArea& s : screens)
        if (Contains(s.geometry, cx, cy)) return s.available;
    const ScreenArea* best = &screens.front();
    qint64 bestArea = 0;
    for (const ScreenArea& s : screens) {
        const QSize o = Overlap(s.geometry, window);
        const qint64 area = qint64(o.width()) * o.height();
        if (area > bestArea) {
            bestArea = area;
            best = &s;
        }
    }
    return best->available;
}

// Needs an overlap with some screen's available area at least 50 wide (or the window's width, if
// narrower) and 25 high.
bool WindowReachable(const std::vector<ScreenArea>& screens, const Bounds& window) {
    return std::any_of(screens.begin(), screens.end(), [&](const ScreenArea& s) {
        const QSize o = Overlap(s.available, window);
        return o.width() >= std::min(kGripWidth, window.width) &&
               o.height() >= std::min(kTitlePanelHeight, window.height) && !o.isEmpty();
    });
}

// Integer halves: a 700x500 window in a 1366x728 area at the origin lands at 333, 114.
Bounds CentredIn(const ScreenRect& area, int width, int height) {
    return {area.left + area.width / 2 - width / 2, area.top + area.height / 2 - height / 2, width,
            height};
}

// Example: 800x600 into 400x400 gives a width-limited height of 300, so the result is 400x300. A
// larger picture with no room gives 0x0.
QSize FitInto(QSize picture, QSize room) {
    if (picture.isEmpty() || (picture.width() <= room.width() && picture.height() <= room.height()))
        return picture;
    if (room.width() <= 0 || room.height() <= 0) return {0, 0};
    // Rounded down so the result never passes the room.
    const qint64 byWidth = qint64(picture.height()) * room.width() / picture.width();
    if (byWidth <= room.height()) return {room.width(), static_cast<int>(byWidth)};
    const qint64 byHeight = qint64(picture.width()) * room.height() / picture.height();
    return {static_cast<int>(byHeight), room.height()};
}

} // namespace ov
