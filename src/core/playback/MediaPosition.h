#pragma once
#include "ports/MediaTime.h"

#include <optional>

namespace ov {

class MediaGraph;

// Where the media was and where it stops, as read for the time labels.
struct PositionSample {
    RefTime current = 0;
    RefTime stop = 0;
};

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

    // Reads both positions for the time labels; they show the last sample until the next.
    PositionSample Sample();
    const std::optional<PositionSample>& LastSample() const { return lastSample_; }

private:
    MediaGraph& graph_;
    std::optional<PositionSample> lastSample_;
};

} // namespace ov
