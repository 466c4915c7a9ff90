#pragma once
#include "core/app/ViewModel.h"
#include "ports/SystemInfo.h"

#include <QSize>
#include <vector>

namespace ov {

// The available area of the screen the window is on: the one that holds its centre, else the one
// it overlaps most, else the primary (the first). No screens give an empty area.
ScreenRect ScreenAreaOf(const std::vector<ScreenArea>& screens, const Bounds& window);
// Whether some screen shows enough of the window to grab it by a panel and drag it back.
bool WindowReachable(const std::vector<ScreenArea>& screens, const Bounds& window);
// A window of the given size centred in the area.
Bounds CentredIn(const ScreenRect& area, int width, int height);
// The picture scaled down, keeping its proportions, until it fits into room; never scaled up.
QSize FitInto(QSize picture, QSize room);

} // namespace ov
