#pragma once
#include "core/playlist/FolderScan.h"

#include <QStringList>
#include <vector>

namespace ov {

class PlayerCore;

// Files and folders dropped on the window, in the order given: video files are added at once,
// folders are walked off the UI thread and their video files added as they are found. Files
// dropped behind a folder still being walked wait their turn. Nothing is opened.
void FilesDroppedOnWindow(PlayerCore& w, const QStringList& paths);
// What the folder walk delivered, added on the UI thread.
void AddGathered(PlayerCore& w, const std::vector<GatherItem>& items);

} // namespace ov
