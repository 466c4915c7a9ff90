#pragma once
#include "ports/FrameGrabber.h"

namespace ov {

// Frames of a file opened a second time in a pipeline of its own, so playback is not touched:
// prerolled, seeked accurately, and the prerolled picture taken at square pixels.
class GstFrameGrabber : public FrameGrabber {
public:
    GstFrameGrabber();
    Frame GrabFrame(const QString& path, double seconds, int width, int height) override;
    // Through Qt's JPEG writer, replaced atomically.
    QString WriteJpeg(const Frame& frame, const QString& fileName, int quality) override;
};

} // namespace ov
