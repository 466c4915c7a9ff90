#include "core/playback/MediaPosition.h"

#include "core/system/DebugLog.h"
#include "ports/MediaGraph.h"

namespace ov {

// The platform needs no per-thread initialisation of the media framework.
MediaPosition::MediaPosition() = default;

MediaPosition::~MediaPosition() {
    Seeking = nullptr;
    DebugLog("Close Component Object Model (COM) library.");
    DebugLog("Close Orvane Player's Media Core.");
}

MediaSeeking* MediaPosition::RefreshSeeking(MediaGraph& graph) {
    Seeking = graph.QuerySeeking();
    return Seeking;
}

RefTime MediaPosition::CurrentPosition() const {
    RefTime position = 0;
    if (Seeking && !Succeeded(Seeking->GetCurrentPosition(position))) position = 0;
    return position;
}

RefTime MediaPosition::StopPosition() const {
    RefTime position = 0;
    if (Seeking && !Succeeded(Seeking->GetStopPosition(position))) position = 0;
    return position;
}

bool MediaPosition::SetPositionClamped(RefTime position) {
    if (!Seeking) return false;
    const RefTime stop = StopPosition();
    if (position < 0) position = 0;
    if (position > stop) position = stop;
    return Seeking->SetPositions(position, SeekingFlags::AM_SEEKING_AbsolutePositioning, 0,
                                 SeekingFlags::AM_SEEKING_NoPositioning) == S_OK;
}

} // namespace ov
