#include "adapters/gst/GstMediaGraph.h"

#include "adapters/gst/GstBench.h"
#include "adapters/gst/GstDvdNavigator.h"
#include "adapters/gst/GstVideoWidget.h"
#include "core/system/DebugLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <gst/base/gstbasesink.h>
#include <gst/gst.h>
#include <limits>
#include <utility>

namespace ov {

namespace {

constexpr std::int64_t kNsPerRefTime = 100;

// The message with the element that posted it; plain, when given, gets the message alone.
QString ErrorText(GstMessage* message, QString* plain = nullptr) {
    GError* error = nullptr;
    gchar* debug = nullptr;
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
        gst_message_parse_error(message, &error, &debug);
    else
        gst_message_parse_warning(message, &error, &debug);
    QString text = QString::fromUtf8(error ? error->message : "unknown error");
    if (plain) *plain = text;
    if (GST_MESSAGE_SRC(message))
        text += QStringLiteral(" [%1]").arg(QString::fromUtf8(GST_MESSAGE_SRC_NAME(message)));
    if (error) g_error_free(error);
    g_free(debug);
    return text;
}

// 100-ns units to nanoseconds without overflowing for absurd inputs.
std::int64_t RefTimeToNs(RefTime t) {
    constexpr RefTime limit = std::numeric_limits<std::int64_t>::max() / kNsPerRefTime;
    return std::clamp<RefTime>(t, 0, limit) * kNsPerRefTime;
}

} // namespace

// Bridges GStreamer's C callback to the private handler.
struct GstMediaGraphBus {
    static GstBusSyncReply Sync(GstBus*, GstMessage* message, gpointer self) {
        static_cast<GstMediaGraph*>(self)->HandleBusMessage(message);
        // Nothing pops this bus: every message is handled here, and a dropped one is ours
        // to release.
        gst_message_unref(message);
        return GST_BUS_DROP;
    }

    // playbin made the source of a new render: a DVD source learns its disc's folder here,
    // as dvd:// URIs are not percent-decoded.
    static void SourceSetup(GstElement*, GstElement* source, gpointer self) {
        auto* graph = static_cast<GstMediaGraph*>(self);
        QByteArray device;
        {
            std::lock_guard lock(graph->dvdMutex_);
            device = graph->dvdDevice_;
        }
        if (!device.isEmpty() && g_object_class_find_property(G_OBJECT_GET_CLASS(source), "device"))
            g_object_set(source, "device", device.constData(), nullptr);
        graph->dvd_->Attach(device.isEmpty() ? nullptr : source);
    }

    static GstPadProbeReturn VideoSinkData(GstPad*, GstPadProbeInfo* info, gpointer self) {
        static_cast<GstMediaGraph*>(self)->OnVideoSinkData(info);
        return GST_PAD_PROBE_OK;
    }
};

GstMediaGraph::GstMediaGraph(QObject* parent)
    : QObject(parent), videoSegment_(nullptr, &gst_segment_free) {
    if (!gst_is_initialized()) gst_init(nullptr, nullptr);
    videoSegment_.reset(gst_segment_new());
    bench_ = BenchEnabled();
    // A seek whose preroll never comes (a sink that went away, a stuck decoder) must not hold
    // back the targets that follow it for good.
    seekWatchdog_.setSingleShot(true);
    seekWatchdog_.setInterval(3000);
    connect(&seekWatchdog_, &QTimer::timeout, this, [this] {
        if (!seekInFlight_) return;
        DebugLog(QStringLiteral("FAIL: seek to %1 ms did not settle").arg(seekTargetNs_ / 1000000));
        seekSerial_.store(0);
        OnSeekSettled(generation_, seekCounter_, false);
    });
    // Some demuxers (Matroska without a stored length) refine the length while playing
    // without a message saying so.
    durationPoll_.setInterval(1000);
    connect(&durationPoll_, &QTimer::timeout, this, [this] { CheckDuration(generation_); });
    dvd_ = std::make_unique<GstDvdNavigator>([this](const GraphEvent& event) { Raise(event); });
    renderCheck_.setInterval(100);
    connect(&renderCheck_, &QTimer::timeout, this, &GstMediaGraph::CheckRender);
}

GstMediaGraph::~GstMediaGraph() {
    DestroyPipeline();
}

void GstMediaGraph::SetVideoSinkFactory(VideoSinkFactory factory) {
    videoSinkFactory_ = std::move(factory);
    clearPicture_ = nullptr;
    if (pipeline_ && !rendered_) {
        GstElement* sink = videoSinkFactory_ ? videoSinkFactory_() : nullptr;
        if (sink) {
            WatchVideoSink(sink);
            g_object_set(pipeline_, "video-sink", sink, nullptr);
        }
    }
}

void GstMediaGraph::SetVideoWindow(GstVideoWidget* window) {
    SetVideoSinkFactory(window ? window->SinkFactory() : VideoSinkFactory());
    if (window) clearPicture_ = window->PictureReset();
    dvd_->SetPlacement(window ? GstDvdNavigator::Placement([window] { return window->Placement(); })
                              : GstDvdNavigator::Placement());
}

void GstMediaGraph::SetActive(bool active) {
    if (active && !pipeline_)
        CreatePipeline();
    else if (!active && pipeline_)
        DestroyPipeline();
}

void GstMediaGraph::CreatePipeline() {
    pipeline_ = gst_element_factory_make("playbin", "ov-graph");
    if (!pipeline_) {
        DebugLog("FAIL: GStreamer's playbin is missing");
        return;
    }
    gst_object_ref_sink(pipeline_);

    GstElement* videoSink = videoSinkFactory_ ? videoSinkFactory_() : nullptr;
    if (!videoSink) {
        // Keeps the pipeline clocked (positions advance, the end arrives on time).
        videoSink = gst_element_factory_make("fakesink", "ov-no-window");
        if (videoSink) g_object_set(videoSink, "sync", TRUE, nullptr);
    }
    if (videoSink) {
        WatchVideoSink(videoSink);
        g_object_set(pipeline_, "video-sink", videoSink, nullptr);
    }
    // Decoded frames go to the sink as they are: the window's sink crops, scales and converts
    // to what it paints, and a converter of playbin's own before it would scale to the size
    // the sink asks for first (twice the work, and the sink no longer sees the picture's size).
    constexpr guint kNativeVideo = 0x40; // GST_PLAY_FLAG_NATIVE_VIDEO
    guint flags = 0;
    g_object_get(pipeline_, "flags", &flags, nullptr);
    g_object_set(pipeline_, "flags", flags | kNativeVideo, nullptr);

    g_signal_connect(pipeline_, "source-setup", G_CALLBACK(&GstMediaGraphBus::SourceSetup), this);
    GstBus* bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, &GstMediaGraphBus::Sync, this, nullptr);
    gst_object_unref(bus);
    ApplyVolume();
}

void GstMediaGraph::DestroyPipeline() {
    if (!pipeline_) return;
    Reset();
    GstBus* bus = gst_element_get_bus(pipeline_);
    gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
    gst_object_unref(bus);
    if (panorama_) gst_object_unref(panorama_);
    panorama_ = nullptr;
    gst_object_unref(pipeline_);
    pipeline_ = nullptr;
}

void GstMediaGraph::Reset() {
    // NULL joins every streaming thread, so nothing of the old media is posted after this.
    if (pipeline_) gst_element_set_state(pipeline_, GST_STATE_NULL);
    ++generation_;
    dvd_->Detach();
    {
        std::lock_guard lock(dvdMutex_);
        dvdDevice_.clear();
    }
    renderPending_ = false;
    prerollAfterSeek_ = false;
    renderCheck_.stop();
    rendered_ = false;
    wantPlaying_ = false;
    stopNs_ = -1;
    ClearSeeks();
    pausedForEnd_ = false;
    parkedNs_ = -1;
    lastFrameNs_ = -1;
    noFramesFromNs_ = -1;
    endReported_ = false;
    reportedDurationNs_ = -1;
    durationPoll_.stop();
    ResetVideoWatch();
    // Only now can no frame of the old media reach the window any more.
    if (clearPicture_) clearPicture_();
}

void GstMediaGraph::ClearSeeks() {
    seekWatchdog_.stop();
    seeksHeldByState_ = false;
    seekSerial_.store(0);
    seekInFlight_ = false;
    pendingSeek_.reset();
    seekTargetNs_ = -1;
}

void GstMediaGraph::ClearGraph() {
    Reset();
}

GstElement* GstMediaGraph::MakeAudioFilter() {
    if (panorama_) gst_object_unref(panorama_);
    panorama_ = nullptr;

    GstElement* bin = gst_bin_new("ov-audio-filter");
    GstElement* first = gst_element_factory_make("audioconvert", nullptr);
    GstElement* tempo = gst_element_factory_make("scaletempo", nullptr);
    GstElement* last = gst_element_factory_make("audioconvert", nullptr);
    // audiopanorama mixes everything down to stereo, so it is only put in while the balance
    // is off centre (the player leaves it centred).
    GstElement* pan =
        balance_ != 0 ? gst_element_factory_make("audiopanorama", "ov-balance") : nullptr;
    if (!first || !tempo || !last) {
        for (GstElement* e : {first, tempo, last, pan})
            if (e) gst_object_unref(gst_object_ref_sink(e));
        gst_object_unref(gst_object_ref_sink(bin));
        DebugLog("FAIL: audio filter elements missing; rate changes will alter the pitch");
        return nullptr;
    }
    gst_bin_add_many(GST_BIN(bin), first, tempo, last, nullptr);
    bool linked;
    if (pan) {
        gst_bin_add(GST_BIN(bin), pan);
        linked = gst_element_link_many(first, pan, tempo, last, nullptr);
        panorama_ = GST_ELEMENT(gst_object_ref(pan));
    } else {
        linked = gst_element_link_many(first, tempo, last, nullptr);
    }
    GstPad* sink = gst_element_get_static_pad(first, "sink");
    GstPad* src = gst_element_get_static_pad(last, "src");
    gst_element_add_pad(bin, gst_ghost_pad_new("sink", sink));
    gst_element_add_pad(bin, gst_ghost_pad_new("src", src));
    gst_object_unref(sink);
    gst_object_unref(src);
    if (!linked) {
        DebugLog("FAIL: audio filter could not be linked");
        gst_object_unref(gst_object_ref_sink(bin));
        if (panorama_) gst_object_unref(panorama_);
        panorama_ = nullptr;
        return nullptr;
    }
    return bin;
}

bool GstMediaGraph::RenderFile(const QString& path) {
    if (!pipeline_) {
        DebugLog("FAIL: RenderFile without a graph: " + path);
        ReportRenderFailure(QStringLiteral("no media graph"));
        return false;
    }
    if (bench_) BenchLine("render-start-ms", MsSinceProcessStart());
    Reset();
    if (path.isEmpty()) {
        ReportRenderFailure(QStringLiteral("no file given"));
        return false;
    }

    GError* uriError = nullptr;
    gchar* uri = gst_filename_to_uri(QFile::encodeName(path).constData(), &uriError);
    if (!uri) {
        const QString reason = QString::fromUtf8(uriError ? uriError->message : "no URI");
        DebugLog("FAIL: RenderFile " + path + ": " + reason);
        if (uriError) g_error_free(uriError);
        ReportRenderFailure(reason);
        return false;
    }
    g_object_set(pipeline_, "uri", uri, nullptr);
    g_free(uri);
    return StartRender(path);
}

bool GstMediaGraph::StartRender(const QString& path) {
    // Set even when null, so a filter of the previous file does not stay.
    g_object_set(pipeline_, "audio-filter", MakeAudioFilter(), nullptr);

    // The rest follows from the bus: the preroll (OnAsyncDone), an error, or the check finding
    // the render stalled or too slow.
    renderPending_ = true;
    renderPath_ = path;
    renderDeadline_ = std::chrono::steady_clock::now() + prerollTimeout_;
    stalledChecks_ = 0;
    const unsigned generation = generation_;
    switch (gst_element_set_state(pipeline_, GST_STATE_PAUSED)) {
    case GST_STATE_CHANGE_FAILURE:
        // An error the change posted is queued before this and says more.
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == generation_ && renderPending_)
                    FailRender(QStringLiteral("the media could not be opened"), {});
            },
            Qt::QueuedConnection);
        break;
    case GST_STATE_CHANGE_ASYNC:
        renderCheck_.start();
        break;
    default:
        QMetaObject::invokeMethod(
            this, [this, generation] { OnAsyncDone(generation); }, Qt::QueuedConnection);
        break;
    }
    return true;
}

void GstMediaGraph::OnAsyncDone(unsigned generation) {
    if (generation != generation_) return;
    if (std::exchange(seeksHeldByState_, false)) {
        seekWatchdog_.stop();
        seekInFlight_ = false;
        if (pendingSeek_) {
            const SeekRequest next = *pendingSeek_;
            pendingSeek_.reset();
            IssueSeek(next);
        }
    }
    if (!renderPending_) return;
    renderPending_ = false;
    renderCheck_.stop();
    rendered_ = true;
    reportedDurationNs_ = QueryDurationNs();
    durationPoll_.start();
    if (bench_) BenchLine("render-done-ms", MsSinceProcessStart());
    ApplyVolume();
    ApplyBalance();
    // Part of rendering: the media is reported ready once it plays at its rate.
    if (rate_ != 1.0 && IssueSeek({0, rate_})) {
        prerollAfterSeek_ = true;
        return;
    }
    RaisePrerolled();
}

void GstMediaGraph::RaisePrerolled() { Raise(graph_event::Prerolled{}); }

void GstMediaGraph::CheckRender() {
    if (!renderPending_) {
        renderCheck_.stop();
        return;
    }
    if (std::chrono::steady_clock::now() >= renderDeadline_) {
        const QString reason = QStringLiteral("not ready within %1 ms").arg(prerollTimeout_.count());
        FailRender(reason, reason);
        return;
    }
    // Three checks in a row, so a thread between two tasks is not taken for a stall.
    stalledChecks_ = StreamingStalled() ? stalledChecks_ + 1 : 0;
    if (stalledChecks_ >= 3) {
        const QString reason = QStringLiteral("streaming stopped before the media was ready");
        FailRender(reason, reason);
    }
}

void GstMediaGraph::FailRender(const QString& reason, const QString& detail) {
    renderPending_ = false;
    renderCheck_.stop();
    DebugLog("FAIL: RenderFile " + renderPath_ + ": " + (detail.isEmpty() ? reason : detail));
    Reset();
    ReportRenderFailure(reason);
}

// The navigator reads the disc from the folder that holds VIDEO_TS; hardware decoding is
// whatever GStreamer picks.
bool GstMediaGraph::RenderDvd(const QString& ifoPath, int) {
    if (!pipeline_) {
        DebugLog("FAIL: RenderDvd without a graph: " + ifoPath);
        ReportRenderFailure(QStringLiteral("no media graph"));
        return false;
    }
    Reset();
    const QFileInfo ifo(ifoPath);
    if (ifoPath.isEmpty() || !ifo.isFile()) {
        DebugLog("FAIL: RenderDvd " + ifoPath + ": no such file");
        ReportRenderFailure(QStringLiteral("no DVD information file"));
        return false;
    }
    QDir folder = ifo.absoluteDir();
    if (folder.dirName().compare(QStringLiteral("VIDEO_TS"), Qt::CaseInsensitive) == 0)
        folder.cdUp();
    {
        std::lock_guard lock(dvdMutex_);
        dvdDevice_ = QFile::encodeName(folder.absolutePath());
    }
    g_object_set(pipeline_, "uri", "dvd://", nullptr);
    return StartRender(ifoPath);
}

DvdControl* GstMediaGraph::QueryDvdControl() {
    return mode_ == GraphMode::gmDVD && dvd_->Attached() ? dvd_.get() : nullptr;
}

DvdInfo* GstMediaGraph::QueryDvdInfo() {
    return mode_ == GraphMode::gmDVD && dvd_->Attached() ? dvd_.get() : nullptr;
}

// decodebin drops the error of an element it is still trying out, so a demuxer that fails at
// once (qtdemux on an MP4 without its index, seen here in about one render in five) can leave
// the preroll waiting forever with nothing on the bus. Then no pad task runs any more: data can
// only move on a streaming thread, so the preroll can never come.
bool GstMediaGraph::StreamingStalled() const {
    bool running = false;
    GstIterator* elements = gst_bin_iterate_recurse(GST_BIN(pipeline_));
    GValue item = G_VALUE_INIT;
    bool more = true;
    while (more && !running) {
        switch (gst_iterator_next(elements, &item)) {
        case GST_ITERATOR_OK: {
            GstIterator* pads = gst_element_iterate_pads(GST_ELEMENT(g_value_get_object(&item)));
            GValue pad = G_VALUE_INIT;
            bool morePads = true;
            while (morePads && !running) {
                switch (gst_iterator_next(pads, &pad)) {
                case GST_ITERATOR_OK:
                    running = gst_pad_get_task_state(GST_PAD(g_value_get_object(&pad))) ==
                              GST_TASK_STARTED;
                    g_value_reset(&pad);
                    break;
                case GST_ITERATOR_RESYNC:
                    gst_iterator_resync(pads);
                    break;
                default:
                    morePads = false;
                    break;
                }
            }
            g_value_unset(&pad);
            gst_iterator_free(pads);
            g_value_reset(&item);
            break;
        }
        case GST_ITERATOR_RESYNC:
            // The pipeline is still changing: someone is working.
            running = true;
            break;
        default:
            more = false;
            break;
        }
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
    return !running;
}

// Never waits: a change the pipeline finishes later (ASYNC) counts as done.
bool GstMediaGraph::ChangeState(int state) {
    if (!rendered_) return false;
    return gst_element_set_state(pipeline_, static_cast<GstState>(state)) !=
           GST_STATE_CHANGE_FAILURE;
}

bool GstMediaGraph::Play() {
    if (rendered_) wantPlaying_ = true;
    parkedNs_ = -1;
    // The last frame is being found, paused; playing follows once it is shown.
    if (rendered_ && seekInFlight_ && inFlight_.kind != SeekKind::Normal) {
        pausedForEnd_ = true;
        return true;
    }
    return ChangeState(GST_STATE_PLAYING);
}

// True once the pipeline is paused or on its way there; the picture settles afterwards.
bool GstMediaGraph::Pause() {
    wantPlaying_ = false;
    return ChangeState(GST_STATE_PAUSED);
}

// Stopped media stays queryable and seekable; the player rewinds where it wants to.
bool GstMediaGraph::Stop() {
    wantPlaying_ = false;
    return ChangeState(GST_STATE_PAUSED);
}

void GstMediaGraph::SetVolume(int volume) {
    volume_ = std::clamp(volume, 0, 10000);
    ApplyVolume();
}

void GstMediaGraph::ApplyVolume() {
    if (pipeline_) g_object_set(pipeline_, "volume", volume_ / 10000.0, nullptr);
}

void GstMediaGraph::SetBalance(int balance) {
    balance_ = std::clamp(balance, -10000, 10000);
    // Without a panorama element in this graph it takes effect with the next render.
    ApplyBalance();
}

void GstMediaGraph::ApplyBalance() {
    if (panorama_) g_object_set(panorama_, "panorama", balance_ / 10000.0, nullptr);
}

void GstMediaGraph::SetRate(double rate) {
    if (!std::isfinite(rate) || rate <= 0.0) {
        DebugLog(QStringLiteral("FAIL: SetRate %1 refused").arg(rate));
        return;
    }
    rate_ = rate;
    if (rendered_) Seek(-1, rate_);
}

bool GstMediaGraph::Seek(std::int64_t positionNs, double rate) {
    if (!rendered_) return false;
    if (positionNs < 0) positionNs = std::max<std::int64_t>(PositionNs(), 0);
    seekTargetNs_ = positionNs;
    parkedNs_ = -1;
    // A new position: the end reached from it is news again.
    endReported_ = false;
    SeekRequest request{positionNs, rate};
    // Where no frame comes any more, the last one is known already.
    if (lastFrameNs_ >= 0 && noFramesFromNs_ >= 0 && positionNs >= noFramesFromNs_)
        request = {lastFrameNs_, rate, SeekKind::ShowLastFrame, positionNs};
    // A drag on the seek bar asks faster than frames can be decoded: only the newest target
    // is worth showing, so it waits for the one in flight and replaces any other waiting.
    if (seekInFlight_) {
        pendingSeek_ = request;
        return true;
    }
    // A pause or stop that is still settling (they do not wait) would leave the picture of
    // before a seek made now: the seek waits for it.
    if (gst_element_get_state(pipeline_, nullptr, nullptr, 0) == GST_STATE_CHANGE_ASYNC) {
        pendingSeek_ = request;
        seekInFlight_ = true;
        seeksHeldByState_ = true;
        seekWatchdog_.start();
        return true;
    }
    return IssueSeek(request);
}

bool GstMediaGraph::IssueSeek(const SeekRequest& request) {
    unsigned serial = ++seekCounter_;
    if (serial == 0) serial = ++seekCounter_; // 0 means none
    seekInFlight_ = true;
    inFlight_ = request;
    seekTargetNs_ = request.kind == SeekKind::Normal ? request.positionNs : request.endNs;
    // Claimed by the first preroll from now on, which may come before the call returns.
    seekSerial_.store(serial);
    const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    bool sent;
    if (request.kind == SeekKind::FindLastFrame) {
        // Played backwards from there, the first frame to arrive is the last one before it.
        sent = gst_element_seek(pipeline_, -1.0, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET, 0,
                                GST_SEEK_TYPE_SET, request.positionNs);
    } else {
        // A stop of -1 (GST_CLOCK_TIME_NONE) means the end of the media.
        const gint64 stop = stopNs_ >= 0 ? stopNs_ : -1;
        sent = gst_element_seek(pipeline_, request.rate, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET,
                                request.positionNs, GST_SEEK_TYPE_SET, stop);
    }
    if (!sent) {
        DebugLog(QStringLiteral("FAIL: seek to %1 ms at rate %2")
                     .arg(request.positionNs / 1000000)
                     .arg(request.kind == SeekKind::FindLastFrame ? -1.0 : request.rate));
        ClearSeeks();
        return false;
    }
    ++seeksIssued_;
    seekWatchdog_.start();
    return true;
}

void GstMediaGraph::OnSeekSettled(unsigned generation, unsigned serial, bool noVideoFrame) {
    if (generation != generation_ || !seekInFlight_ || serial != seekCounter_) return;
    seekWatchdog_.stop();
    seekInFlight_ = false;
    seeksHeldByState_ = false;
    if (std::exchange(prerollAfterSeek_, false)) {
        // The render's rate seek: the media is ready now.
        seekTargetNs_ = -1;
        if (pendingSeek_) {
            const SeekRequest next = *pendingSeek_;
            pendingSeek_.reset();
            IssueSeek(next);
        }
        RaisePrerolled();
        return;
    }
    const SeekRequest settled = inFlight_;
    if (pendingSeek_) {
        // The player's newest target wins over finding a last frame.
        const SeekRequest next = *pendingSeek_;
        pendingSeek_.reset();
        IssueSeek(next);
        ResumeAfterLastFrame();
        return;
    }
    seekTargetNs_ = -1;
    switch (settled.kind) {
    case SeekKind::Normal:
        if (noVideoFrame) {
            ShowLastFrame(settled.positionNs);
            return;
        }
        break;
    case SeekKind::FindLastFrame: {
        std::int64_t last = -1;
        {
            std::lock_guard lock(videoMutex_);
            last = firstVideoFrameNs_;
        }
        if (last >= 0) {
            lastFrameNs_ = last;
            noFramesFromNs_ =
                noFramesFromNs_ >= 0 ? std::min(noFramesFromNs_, settled.endNs) : settled.endNs;
            if (IssueSeek({last, rate_, SeekKind::ShowLastFrame, settled.endNs})) return;
        } else {
            DebugLog(QStringLiteral("FAIL: no frame before %1 ms").arg(settled.endNs / 1000000));
        }
        parkedNs_ = settled.endNs;
        break;
    }
    case SeekKind::ShowLastFrame:
        parkedNs_ = settled.endNs;
        break;
    }
    ResumeAfterLastFrame();
}

void GstMediaGraph::ShowLastFrame(std::int64_t endNs) {
    // Playing on from the end would only end again: the frame is found paused.
    if (wantPlaying_) {
        gst_element_set_state(pipeline_, GST_STATE_PAUSED);
        pausedForEnd_ = true;
    }
    if (!IssueSeek({endNs, -1.0, SeekKind::FindLastFrame, endNs})) {
        parkedNs_ = endNs;
        ResumeAfterLastFrame();
    }
}

void GstMediaGraph::ResumeAfterLastFrame() {
    if (!pausedForEnd_) return;
    pausedForEnd_ = false;
    if (!wantPlaying_) return;
    // Playing, the pipeline tells the position again.
    parkedNs_ = -1;
    gst_element_set_state(pipeline_, GST_STATE_PLAYING);
}

void GstMediaGraph::OnRefreshPicture(unsigned generation) {
    // While playing the next frame shows the change anyway.
    if (generation != generation_ || !rendered_ || wantPlaying_) return;
    Seek(-1, rate_);
}

std::int64_t GstMediaGraph::PositionNs() {
    if (!rendered_) return -1;
    if (seekTargetNs_ >= 0) return seekTargetNs_;
    if (parkedNs_ >= 0) return parkedNs_;
    gint64 now = 0;
    if (!gst_element_query_position(pipeline_, GST_FORMAT_TIME, &now) || now < 0) return -1;
    return now;
}

std::int64_t GstMediaGraph::QueryDurationNs() {
    gint64 duration = -1;
    if (!rendered_ || !gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &duration)) return -1;
    return duration;
}

std::int32_t GstMediaGraph::Duration() {
    const std::int64_t ns = QueryDurationNs();
    if (ns <= 0) return 0;
    // Truncated to 32 bits as the player expects; wraps past about 24 days.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ns / 1000000));
}

std::optional<RefTime> GstMediaGraph::Position() {
    const std::int64_t now = PositionNs();
    if (now < 0) return std::nullopt;
    return now / kNsPerRefTime;
}

std::optional<RefTime> GstMediaGraph::StopPosition() {
    if (!rendered_) return std::nullopt;
    if (stopNs_ >= 0) return stopNs_ / kNsPerRefTime;
    const std::int64_t ns = QueryDurationNs();
    if (ns <= 0) return std::nullopt;
    return ns / kNsPerRefTime;
}

bool GstMediaGraph::Seek(RefTime position) {
    return rendered_ && Seek(RefTimeToNs(position), rate_);
}

bool GstMediaGraph::SetStopPosition(RefTime stop) {
    if (!rendered_) return false;
    stopNs_ = stop < 0 ? -1 : RefTimeToNs(stop);
    return Seek(-1, rate_);
}

// --- Bus ---

// On a streaming thread: the seek in flight has settled (or failed); the UI thread may issue
// the newest waiting target.
void GstMediaGraph::ReleaseSeek(unsigned generation, bool settled) {
    if (const unsigned serial = seekSerial_.exchange(0)) {
        // The video sink has prerolled by now: on a frame, or without one on the end or a gap.
        bool noVideoFrame = false;
        if (settled) {
            std::lock_guard lock(videoMutex_);
            noVideoFrame = videoFlushed_ && videoFrames_ == 0;
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation, serial, noVideoFrame] {
                OnSeekSettled(generation, serial, noVideoFrame);
            },
            Qt::QueuedConnection);
    }
}

void GstMediaGraph::HandleBusMessage(GstMessage* message) {
    const unsigned generation = generation_.load();
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        QMetaObject::invokeMethod(
            this, [this, generation] { OnEndOfStream(generation); }, Qt::QueuedConnection);
        break;
    case GST_MESSAGE_ERROR: {
        QString plain;
        const QString text = ErrorText(message, &plain);
        // No preroll follows a failed seek: let the next target go.
        ReleaseSeek(generation, false);
        QMetaObject::invokeMethod(
            this, [this, generation, text, plain] { OnBusError(generation, text, plain); },
            Qt::QueuedConnection);
        break;
    }
    case GST_MESSAGE_WARNING: {
        const QString text = "GStreamer warning: " + ErrorText(message);
        QMetaObject::invokeMethod(
            this,
            [this, generation, text] {
                if (generation == generation_) DebugLog(text);
            },
            Qt::QueuedConnection);
        break;
    }
    case GST_MESSAGE_ASYNC_DONE:
        if (GST_IS_PIPELINE(GST_MESSAGE_SRC(message))) {
            ReleaseSeek(generation, true);
            QMetaObject::invokeMethod(
                this,
                [this, generation] {
                    OnAsyncDone(generation);
                    CheckDuration(generation);
                },
                Qt::QueuedConnection);
        }
        break;
    case GST_MESSAGE_DURATION_CHANGED:
        QMetaObject::invokeMethod(
            this, [this, generation] { CheckDuration(generation); }, Qt::QueuedConnection);
        break;
    case GST_MESSAGE_ELEMENT: {
        const GstStructure* s = gst_message_get_structure(message);
        if (s && gst_structure_has_name(s, "ov-refresh-picture"))
            QMetaObject::invokeMethod(
                this, [this, generation] { OnRefreshPicture(generation); }, Qt::QueuedConnection);
        else
            dvd_->HandleBusMessage(message);
        break;
    }
    case GST_MESSAGE_TAG:
        dvd_->HandleBusMessage(message);
        break;
    case GST_MESSAGE_QOS:
        if (bench_) OnQos(generation, message);
        break;
    case GST_MESSAGE_CLOCK_LOST:
        QMetaObject::invokeMethod(
            this, [this, generation] { OnClockLost(generation); }, Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

void GstMediaGraph::OnEndOfStream(unsigned generation) {
    if (generation != generation_ || !rendered_) return;
    // The length is final now, and the player should know it before it acts on the end.
    CheckDuration(generation);
    if (generation != generation_) return;
    // The last frame shown again after a seek to the end ends once more: one end per position.
    if (endReported_) return;
    endReported_ = true;
    if (bench_) PrintBenchFigures();
    Raise(graph_event::Completed{});
}

void GstMediaGraph::OnBusError(unsigned generation, const QString& text, const QString& plain) {
    if (generation != generation_) return;
    // The first error of a render that waits ends it, with GStreamer's reason.
    if (renderPending_) {
        FailRender(plain, text);
        return;
    }
    DebugLog("FAIL: " + text);
}

void GstMediaGraph::CheckDuration(unsigned generation) {
    if (generation != generation_ || !rendered_) return;
    const std::int64_t ns = QueryDurationNs();
    if (ns <= 0 || ns == reportedDurationNs_) return;
    reportedDurationNs_ = ns;
    Raise(graph_event::DurationChanged{ns / kNsPerRefTime});
}

void GstMediaGraph::ReportRenderFailure(const QString& message) {
    const unsigned generation = generation_;
    QMetaObject::invokeMethod(
        this,
        [this, generation, message] {
            if (generation != generation_) return;
            Raise(graph_event::RenderFailed{message});
        },
        Qt::QueuedConnection);
}

// --- What reaches the video sink ---

void GstMediaGraph::WatchVideoSink(GstElement* sink) {
    GstPad* pad = gst_element_get_static_pad(sink, "sink");
    if (!pad) return;
    gst_pad_add_probe(pad,
                      static_cast<GstPadProbeType>(
                          GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST |
                          GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM | GST_PAD_PROBE_TYPE_EVENT_FLUSH),
                      &GstMediaGraphBus::VideoSinkData, this, nullptr);
    gst_object_unref(pad);
}

void GstMediaGraph::ResetVideoWatch() {
    std::lock_guard lock(videoMutex_);
    gst_segment_init(videoSegment_.get(), GST_FORMAT_TIME);
    videoFlushed_ = false;
    videoFrames_ = 0;
    firstVideoFrameNs_ = -1;
}

// On a streaming thread (or the seeking one, for the flush).
void GstMediaGraph::OnVideoSinkData(GstPadProbeInfo* info) {
    std::lock_guard lock(videoMutex_);
    if (info->type & (GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST)) {
        if (videoFrames_++ > 0) return;
        GstBuffer* buffer = nullptr;
        if (info->type & GST_PAD_PROBE_TYPE_BUFFER)
            buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        else if (GstBufferList* list = GST_PAD_PROBE_INFO_BUFFER_LIST(info))
            buffer = gst_buffer_list_length(list) > 0 ? gst_buffer_list_get(list, 0) : nullptr;
        if (buffer && GST_BUFFER_PTS_IS_VALID(buffer)) {
            const guint64 t = gst_segment_to_stream_time(videoSegment_.get(), GST_FORMAT_TIME,
                                                         GST_BUFFER_PTS(buffer));
            if (t != GST_CLOCK_TIME_NONE) firstVideoFrameNs_ = static_cast<std::int64_t>(t);
        }
        return;
    }
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (!event) return;
    switch (GST_EVENT_TYPE(event)) {
    case GST_EVENT_FLUSH_STOP:
        videoFlushed_ = true;
        videoFrames_ = 0;
        firstVideoFrameNs_ = -1;
        break;
    case GST_EVENT_SEGMENT: {
        const GstSegment* segment = nullptr;
        gst_event_parse_segment(event, &segment);
        if (segment && segment->format == GST_FORMAT_TIME)
            gst_segment_copy_into(segment, videoSegment_.get());
        break;
    }
    default:
        break;
    }
}

void GstMediaGraph::OnClockLost(unsigned generation) {
    if (generation != generation_ || !rendered_) return;
    GstState state = GST_STATE_NULL;
    gst_element_get_state(pipeline_, &state, nullptr, 0);
    if (state != GST_STATE_PLAYING) return;
    // A new clock is picked by going through PAUSED.
    gst_element_set_state(pipeline_, GST_STATE_PAUSED);
    gst_element_set_state(pipeline_, GST_STATE_PLAYING);
}

// --- Measurement (ORVANE_BENCH=1) ---

// On a streaming thread. Each element counts its own drops; the newest count of each is kept.
void GstMediaGraph::OnQos(unsigned, GstMessage* message) {
    GstFormat format = GST_FORMAT_UNDEFINED;
    guint64 processed = 0;
    guint64 dropped = 0;
    gst_message_parse_qos_stats(message, &format, &processed, &dropped);
    if (format != GST_FORMAT_BUFFERS && format != GST_FORMAT_DEFAULT) return;
    const std::string source = GST_MESSAGE_SRC(message) ? GST_MESSAGE_SRC_NAME(message) : "";
    // When in the media the drop happened, to tell a start-up hiccup from steady load.
    guint64 runningTime = 0;
    gst_message_parse_qos(message, nullptr, &runningTime, nullptr, nullptr, nullptr);
    if (dropped > 0) BenchLine("qos-drop-at-ms", static_cast<qint64>(runningTime / 1000000));
    std::lock_guard lock(qosMutex_);
    for (auto& entry : qosDropped_)
        if (entry.first == source) {
            entry.second = dropped;
            return;
        }
    qosDropped_.emplace_back(source, dropped);
}

void GstMediaGraph::PrintBenchFigures() {
    quint64 dropped = 0;
    {
        std::lock_guard lock(qosMutex_);
        for (const auto& entry : qosDropped_) {
            dropped += entry.second;
            BenchLine(("qos-dropped-by:" + entry.first).c_str(), static_cast<qint64>(entry.second));
        }
    }
    // What the video sink itself rendered: the first base sink inside whatever it is.
    guint64 rendered = 0;
    GstElement* sink = nullptr;
    g_object_get(pipeline_, "video-sink", &sink, nullptr);
    if (sink) {
        GstElement* base = nullptr;
        if (GST_IS_BASE_SINK(sink)) {
            base = GST_ELEMENT(gst_object_ref(sink));
        } else if (GST_IS_BIN(sink)) {
            GstIterator* it = gst_bin_iterate_sinks(GST_BIN(sink));
            GValue item = G_VALUE_INIT;
            if (gst_iterator_next(it, &item) == GST_ITERATOR_OK)
                base = GST_ELEMENT(g_value_dup_object(&item));
            g_value_unset(&item);
            gst_iterator_free(it);
        }
        if (base && GST_IS_BASE_SINK(base)) {
            GstStructure* stats = nullptr;
            g_object_get(base, "stats", &stats, nullptr);
            if (stats) {
                gst_structure_get_uint64(stats, "rendered", &rendered);
                gst_structure_free(stats);
            }
        }
        if (base) gst_object_unref(base);
        gst_object_unref(sink);
    }
    BenchLine("qos-dropped", static_cast<qint64>(dropped));
    BenchLine("rendered", static_cast<qint64>(rendered));
    BenchLine("eos-cpu-ms", ProcessCpuMs());
    BenchLine("eos-ms", MsSinceProcessStart());
    BenchLine("eos-mono-us", MonotonicUs());
}

} // namespace ov
