#pragma once
#include "ports/MediaTime.h"

namespace ov {

class MediaGraph;

// The media core object: positions and clamped absolute seeking over the media graph.
class MediaPosition {
public:
    explicit MediaPosition(MediaGraph& graph);
    ~MediaPosition();
    MediaPosition(const MediaPosition&) = delete;
    MediaPosition& operator=(const MediaPosition&) = delete;

    // 0 while the graph has no rendered media.
    RefTime CurrentPosition() const;
    RefTime StopPosition() const;
    // Clamps to 0..stop position and seeks there; false without media or when refused.
    bool SetPositionClamped(RefTime position);

private:
    MediaGraph& graph_;
};

} // namespace ov
