#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

namespace ov {

// One decoded picture, 32-bit pixels in memory order B, G, R, X, rows top-down.
struct Frame {
    int width = 0;
    int height = 0;
    int stride = 0;
    QByteArray pixels;
    bool IsEmpty() const { return width <= 0 || height <= 0 || pixels.isEmpty(); }
};

// A frame of a file at a time, and where to write it.
struct FrameRequest {
    QString path;
    double seconds = 0;
    // 0 x 0: the picture at the video's display size.
    int width = 0;
    int height = 0;
    // Empty: the frame only. Else the frame is written there as a JPEG file of the quality
    // (0..100), replacing any file of that name whole.
    QString jpegFile{};
    int quality = 90;
};

struct FrameResult {
    // Empty when the file cannot be decoded there (and then nothing is written).
    Frame frame;
    // Why there is no frame, for the log.
    QString grabError{};
    // Why the JPEG file could not be written; empty when it was (or none was asked for).
    QString writeError{};
};

// The media detector's frame grab: a frame of a file at a position, without touching playback.
class FrameGrabber {
public:
    using Grabbed = std::function<void(const FrameResult& result)>;

    virtual ~FrameGrabber() = default;
    // Opens, seeks, decodes and writes off the calling (user-interface) thread, one request
    // after the other; done follows on the calling thread, later. A grabber destroyed before
    // then drops it.
    virtual void Grab(FrameRequest request, Grabbed done) = 0;
};

} // namespace ov
