/*
 * Takes single frames from a file through a playbin of its own, so playback is left alone. Only
 * video is decoded, and sound goes to a fakesink. The picture passes through videoconvert and
 * videoscale to BGRx square pixels and ends in an appsink. The pipeline is paused, sought
 * accurately, and its preroll sample is copied into a Frame with no row padding. Grab queues Run
 * on a pool of one thread and posts the result to receiver_ by a queued call, so done runs on the
 * receiver's thread and results arrive in request order. A JPEG, when asked for, is encoded in
 * memory and then written through AtomicFile.
 */
#include "adapters/gst/GstFrameGrabber.h"

#include "core/system/AtomicFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>
#include <memory>

namespace ov {

namespace {

// playbin's GST_PLAY_FLAG_VIDEO alone: no sound is decoded for a picture.
constexpr guint kVideoOnly = 1u << 0;
// A file that takes longer than this to open or seek is given up.
constexpr GstClockTime kWait = 10 * GST_SECOND;

// Stops the pipeline before the last reference goes, so every early return in GrabFrame after the
// pipeline exists tears it down.
struct Unref {
    void operator()(GstElement* e) const {
        gst_element_set_state(e, GST_STATE_NULL);
        gst_object_unref(e);
    }
};

// The error the pipeline posted, for the log.
QString BusError(GstElement* pipeline) {
    GstBus* bus = gst_element_get_bus(pipeline);
    QString text = QStringLiteral("no picture");
    // Takes only an error already queued on the bus and does not wait; when there is none, the
    // text stays "no picture".
    if (GstMessage* m = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
        GError* error = nullptr;
        gst_message_parse_error(m, &error, nullptr);
        if (error) text = QString::fromUtf8(error->message);
        if (error) g_error_free(error);
        gst_message_unref(m);
    }
    gst_object_unref(bus);
    return text;
}

bool Settled(GstElement* pipeline) {
    GstState state = GST_STATE_NULL;
    // An ASYNC change still pending after kWait, or a NO_PREROLL one, is not SUCCESS and counts as
    // not settled.
    return gst_element_get_state(pipeline, &state, nullptr, kWait) == GST_STATE_CHANGE_SUCCESS &&
           state == GST_STATE_PAUSED;
}

Frame ToFrame(GstSample* sample) {
    Frame frame;
    GstVideoInfo info;
    if (!gst_video_info_from_caps(&info, gst_sample_get_caps(sample))) return frame;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (!buffer || !gst_buffer_map(buffer, &map, GST_MAP_READ)) return frame;
    const int width = GST_VIDEO_INFO_WIDTH(&info);
    const int height = GST_VIDEO_INFO_HEIGHT(&info);
    const int stride = GST_VIDEO_INFO_PLANE_STRIDE(&info, 0);
    const int row = width * 4;
    if (width > 0 && height > 0 && stride >= row &&
        map.size >= static_cast<gsize>(stride) * static_cast<gsize>(height - 1) + row) {
        frame.width = width;
        frame.height = height;
        // Rows are copied tightly, so padding in the source stride is dropped.
        frame.stride = row;
        frame.pixels.resize(static_cast<qsizetype>(row) * height);
        for (int y = 0; y < height; ++y)
            std::memcpy(frame.pixels.data() + static_cast<qsizetype>(y) * row,
                        map.data + static_cast<gsize>(y) * stride, row);
    }
    // Unmapped on both paths; when the sizes fail the check, the frame stays empty.
    gst_buffer_unmap(buffer, &map);
    return frame;
}

} // namespace

GstFrameGrabber::GstFrameGrabber() {
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    // One at a time, in the order asked: two screenshots in a row are written in that order.
    worker_.setMaxThreadCount(1);
}

GstFrameGrabber::~GstFrameGrabber() {
    // Queued requests that have not started are removed, and the running one is waited for before
    // receiver_ is destroyed.
    worker_.clear();
    worker_.waitForDone();
}

void GstFrameGrabber::Grab(FrameRequest request, Grabbed done) {
    // mutable, so done can be moved again into the delivering lambda.
    worker_.start([this, request = std::move(request), done = std::move(done)]() mutable {
        FrameResult result = Run(request);
        QMetaObject::invokeMethod(
            &receiver_,
            [result = std::move(result), done = std::move(done)] {
                // A request made with no callback is tolerated.
                if (done) done(result);
            },
            Qt::QueuedConnection);
    });
}

FrameResult GstFrameGrabber::Run(const FrameRequest& request) {
    FrameResult result;
    result.frame =
        GrabFrame(request.path, request.seconds, request.width, request.height, &result.grabError);
    // The JPEG is written only when a frame came and a file name was given; otherwise writeError
    // stays empty.
    if (!result.frame.IsEmpty() && !request.jpegFile.isEmpty())
        result.writeError = WriteJpeg(result.frame, request.jpegFile, request.quality);
    return result;
}

Frame GstFrameGrabber::GrabFrame(const QString& path, double seconds, int width, int height,
                                 QString* why) {
    GError* error = nullptr;
    gchar* uri = gst_filename_to_uri(QFile::encodeName(path).constData(), &error);
    // A path that cannot become a URI gives an empty frame and leaves why untouched.
    if (!uri) {
        if (error) g_error_free(error);
        return {};
    }
    std::unique_ptr<GstElement, Unref> pipeline(gst_element_factory_make("playbin", nullptr));
    QString caps = QStringLiteral("video/x-raw,format=BGRx,pixel-aspect-ratio=1/1");
    // Width and height are forced only when both are positive; otherwise the frame keeps the
    // scaled size at square pixels.
    if (width > 0 && height > 0)
        caps += QStringLiteral(",width=%1,height=%2").arg(width).arg(height);
    // Square pixels: the picture at the size it is shown at.
    const QByteArray description =
        "videoconvert ! videoscale ! " + caps.toUtf8() + " ! appsink name=grab sync=false";
    // TRUE adds ghost pads, so the parsed bin can serve as playbin's video sink.
    GstElement* sink = gst_parse_bin_from_description(description.constData(), TRUE, &error);
    if (!pipeline || !sink) {
        if (error) g_error_free(error);
        if (sink) gst_object_unref(sink);
        g_free(uri);
        return {};
    }
    // No sound device is opened for a picture.
    g_object_set(pipeline.get(), "uri", uri, "flags", kVideoOnly, "video-sink", sink, "audio-sink",
                 gst_element_factory_make("fakesink", nullptr), nullptr);
    g_free(uri);

    gst_element_set_state(pipeline.get(), GST_STATE_PAUSED);
    if (!Settled(pipeline.get())) {
        if (why) *why = BusError(pipeline.get());
        return {};
    }
    // Negative times are clamped to 0; 2.5 s becomes 2500000000 ns.
    const auto at = static_cast<gint64>(std::llround(std::max(0.0, seconds) * GST_SECOND));
    if (!gst_element_seek_simple(
            pipeline.get(), GST_FORMAT_TIME,
            static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE), at) ||
        !Settled(pipeline.get())) {
        if (why) *why = "cannot seek: " + BusError(pipeline.get());
        return {};
    }
    GstElement* appsink = gst_bin_get_by_name(GST_BIN(sink), "grab");
    // After the flushing seek the pipeline prerolls again, so this sample is the frame at the
    // target. It waits up to kWait, and a miss gives an empty frame with no reason.
    GstSample* sample = gst_app_sink_try_pull_preroll(GST_APP_SINK(appsink), kWait);
    gst_object_unref(appsink);
    if (!sample) return {};
    Frame frame = ToFrame(sample);
    gst_sample_unref(sample);
    return frame;
}

QString GstFrameGrabber::WriteJpeg(const Frame& frame, const QString& fileName, int quality) {
    // Guards QImage against reading past the pixels: width 4, stride 16 and height 2 need 32
    // bytes.
    if (frame.IsEmpty() || frame.stride < frame.width * 4 ||
        static_cast<qint64>(frame.stride) * frame.height > frame.pixels.size())
        return QStringLiteral("no picture");
    // B, G, R, X in memory is Qt's RGB32 on a little-endian machine.
    const QImage image(reinterpret_cast<const uchar*>(frame.pixels.constData()), frame.width,
                       frame.height, frame.stride, QImage::Format_RGB32);
    // Encoded in memory first, then replaced the way every other file is, so a full disk or a
    // kill leaves no half-written picture and the reason is the system's.
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "jpeg");
    writer.setQuality(quality);
    // Encoding failures return the writer's own reason.
    if (!writer.write(image)) return writer.errorString();
    AtomicFile file(fileName);
    // Open, Write and Commit run in that order; the first failure stops the chain and ErrorText
    // gives its reason.
    if (!file.Open() || !file.Write(encoded.data()) || !file.Commit())
        return "Cannot write " + fileName + ": " + file.ErrorText();
    return {};
}

} // namespace ov
