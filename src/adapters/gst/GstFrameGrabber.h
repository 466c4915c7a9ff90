#pragma once
#include "ports/FrameGrabber.h"

#include <QObject>
#include <QThreadPool>

namespace ov {

// Frames of a file opened a second time in a pipeline of its own, so playback is not touched:
// prerolled, seeked accurately, and the prerolled picture taken at square pixels. Requests run
// on a worker thread of the grabber's own and report on the thread that made it.
class GstFrameGrabber : public FrameGrabber {
public:
    GstFrameGrabber();
    // Drops the requests not yet started and waits for the one running; results not yet
    // delivered are dropped.
    ~GstFrameGrabber() override;

    void Grab(FrameRequest request, Grabbed done) override;

    // The blocking steps a request is made of: never on the user-interface thread.
    // Empty, with the reason in why when given, when there is no picture there.
    static Frame GrabFrame(const QString& path, double seconds, int width, int height,
                           QString* why = nullptr);
    // Through Qt's JPEG writer, replaced atomically. Empty on success, else the reason.
    static QString WriteJpeg(const Frame& frame, const QString& fileName, int quality);
    static FrameResult Run(const FrameRequest& request);

private:
    // Receives the results on the grabber's thread; gone with the grabber, and with it what
    // was still queued for it.
    QObject receiver_;
    // Declared after the receiver, so it is stopped (and waited for) first.
    QThreadPool worker_;
};

} // namespace ov
