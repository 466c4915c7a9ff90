#include "core/playback/MediaPosition.h"

#include "core/system/DebugLog.h"
#include "ports/MediaGraph.h"

namespace ov {

// The platform needs no per-thread initialisation of the media framework.
MediaPosition::MediaPosition(MediaGraph& graph) : graph_(graph) {}

MediaPosition::~MediaPosition() {
    DebugLog("Close Component Object Model (COM) library.");
    DebugLog("Close Orvane Player's Media Core.");
}

RefTime MediaPosition::CurrentPosition() const { return graph_.Position().value_or(0); }

RefTime MediaPosition::StopPosition() const { return graph_.StopPosition().value_or(0); }

bool MediaPosition::SetPositionClamped(RefTime position) {
    // An unknown length counts as 0, so every position clamps to the start.
    const RefTime stop = StopPosition();
    if (position < 0) position = 0;
    if (position > stop) position = stop;
    return graph_.Seek(position);
}

PositionSample MediaPosition::Sample() {
    lastSample_ = PositionSample{CurrentPosition(), StopPosition()};
    return *lastSample_;
}

} // namespace ov
