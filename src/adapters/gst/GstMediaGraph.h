#pragma once
#include "ports/MediaGraph.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

typedef struct _GstElement GstElement;
typedef struct _GstMessage GstMessage;
typedef struct _GstPadProbeInfo GstPadProbeInfo;
typedef struct _GstSegment GstSegment;

namespace ov {

class GstVideoWidget;
class GstDvdNavigator;

// The media graph over one GStreamer playbin. Bus messages arrive on streaming threads and
// are queued onto this object's (the UI) thread; a message of a graph that has since been
// cleared or re-rendered is dropped there.
//
// Seeks are flushing and accurate and never wait on the calling thread: while one is in
// flight only the newest target is kept, and it is issued when the pipeline has prerolled
// the previous one. Until the pipeline settles, the position answered is the newest target.
//
// A video sink may post an element message named "ov-refresh-picture" when what it shows
// changed (size, crop, colour); while paused the graph then prerolls the same position again.
//
// A seek to where no frame follows any more (the end, or past the last frame while the sound
// goes on) would leave the picture of before it: the graph then finds the last frame by playing
// backwards from there, paused, and shows it going forwards again; the position answered stays
// the one asked for. The end of the media is reported once per position the player sets.
//
// Nothing here waits for the pipeline: a render returns at once and is reported by Prerolled
// or, when it fails, by RenderFailed with GStreamer's message; pausing and stopping return
// while the pipeline is still settling. A length that GStreamer learns or corrects later (files
// that store none) is reported by DurationChanged.
//
// With ORVANE_BENCH=1 in the environment the graph prints measurement lines to stderr (when
// rendering starts and ends, each QoS drop, and at the end of the media "qos-dropped N",
// "rendered N", "eos-ms N", ...); otherwise it prints nothing.
class GstMediaGraph : public QObject, public MediaGraph {
    Q_OBJECT
public:
    // Makes a new video sink for each new pipeline (the video widget's); null or a factory
    // that returns null gives a clocked fake sink, so a graph without a window still keeps time.
    using VideoSinkFactory = std::function<GstElement*()>;

    explicit GstMediaGraph(QObject* parent = nullptr);
    ~GstMediaGraph() override;

    // Used for the pipelines made from now on, and for the current one while it has nothing
    // rendered.
    void SetVideoSinkFactory(VideoSinkFactory factory);
    // The same with the widget's factory; the widget's picture is dropped whenever the media
    // goes. Null goes back to no window.
    void SetVideoWindow(GstVideoWidget* window);
    // Longest time a file may take to preroll before its render counts as failed.
    void SetPrerollTimeout(std::chrono::milliseconds timeout) { prerollTimeout_ = timeout; }

    GraphMode Mode() const override { return mode_; }
    void SetMode(GraphMode mode) override { mode_ = mode; }
    bool Active() const override { return pipeline_ != nullptr; }
    void SetActive(bool active) override;

    void ClearGraph() override;
    bool RenderFile(const QString& path) override;
    bool RenderDvd(const QString& ifoPath, int flags) override;

    bool Play() override;
    bool Pause() override;
    bool Stop() override;

    int Volume() const override { return volume_; }
    void SetVolume(int volume) override;
    int Balance() const override { return balance_; }
    void SetBalance(int balance) override;
    double Rate() const override { return rate_; }
    void SetRate(double rate) override;
    std::int32_t Duration() override;

    std::optional<RefTime> Position() override;
    std::optional<RefTime> StopPosition() override;
    bool Seek(RefTime position) override;
    // Where playing ends from now on; a negative stop is the end of the media. The player never
    // sets one; tests do.
    bool SetStopPosition(RefTime stop);
    // The DVD navigator while a DVD is rendered in gmDVD mode; null otherwise.
    DvdControl* QueryDvdControl() override;
    DvdInfo* QueryDvdInfo() override;
    // The same navigator, for tests.
    GstDvdNavigator* DvdNavigator() const { return dvd_.get(); }

    // The playbin while the graph is active, for tests and the frame grabber.
    GstElement* Pipeline() const { return pipeline_; }
    // Whether a seek is in flight or waiting for one, for tests and the benchmark.
    bool SeekInFlight() const { return seekInFlight_; }
    // Seeks handed to GStreamer since the graph was made; coalesced targets are not counted.
    quint64 SeeksIssued() const { return seeksIssued_; }

private:
    void CreatePipeline();
    // The render after the URI is set: reported by Prerolled or RenderFailed.
    bool StartRender(const QString& path);
    void DestroyPipeline();
    // Pipeline to NULL, nothing rendered, queued messages of what was there made stale.
    void Reset();
    GstElement* MakeAudioFilter();
    void ApplyVolume();
    void ApplyBalance();
    // Normal: where the player asked. The other two show the last frame for a seek that found
    // none: played backwards from endNs, then forwards at the frame found there.
    enum class SeekKind { Normal, FindLastFrame, ShowLastFrame };
    struct SeekRequest {
        std::int64_t positionNs = 0;
        double rate = 1.0;
        SeekKind kind = SeekKind::Normal;
        std::int64_t endNs = -1; // the position asked for, answered while finding the last frame
    };
    // A flushing accurate seek; position -1 keeps the current (or newest asked) one. Keeps
    // paused or playing. Issued at once when no seek is in flight, else kept as the newest.
    bool Seek(std::int64_t positionNs, double rate);
    bool IssueSeek(const SeekRequest& request);
    // On the UI thread once the pipeline prerolled the seek with this serial; settled is false
    // when it ended in an error instead.
    void ReleaseSeek(unsigned generation, bool settled);
    void OnSeekSettled(unsigned generation, unsigned serial, bool noVideoFrame);
    // After a seek to endNs that brought no frame: finds and shows the last one before it.
    void ShowLastFrame(std::int64_t endNs);
    // Playing again, where finding the last frame paused it and the player wants it playing.
    void ResumeAfterLastFrame();
    void OnRefreshPicture(unsigned generation);
    void ClearSeeks();
    // The newest target while seeking, else what the pipeline says; -1 when it says nothing.
    std::int64_t PositionNs();
    void PrintBenchFigures();
    // The render in progress: prerolled, failed, or checked every 100 ms for a stall (see
    // StreamingStalled) and the preroll timeout.
    void OnAsyncDone(unsigned generation);
    void CheckRender();
    void FailRender(const QString& reason, const QString& detail);
    void RaisePrerolled();
    bool StreamingStalled() const;
    bool ChangeState(int state);
    std::int64_t QueryDurationNs();

    friend struct GstMediaGraphBus;
    // On a streaming thread: wakes a waiting caller, queues the rest onto the UI thread.
    void HandleBusMessage(GstMessage* message);
    // Watches what reaches the video sink: whether a frame came since the last flush.
    void WatchVideoSink(GstElement* sink);
    void OnVideoSinkData(GstPadProbeInfo* info);
    void ResetVideoWatch();
    // Queued onto the UI thread, dropped when the render it belongs to is gone.
    void ReportRenderFailure(const QString& message);
    void CheckDuration(unsigned generation);
    void OnEndOfStream(unsigned generation);
    void OnBusError(unsigned generation, const QString& text, const QString& plain);
    void OnClockLost(unsigned generation);
    void OnQos(unsigned generation, GstMessage* message);

    GraphMode mode_ = GraphMode::gmNormal;
    GstElement* pipeline_ = nullptr;
    GstElement* panorama_ = nullptr; // in the audio filter while the balance is not centred
    bool rendered_ = false;
    bool wantPlaying_ = false; // Play asked for since the last pause, stop or render
    int volume_ = 10000;
    int balance_ = 0;
    double rate_ = 1.0;
    std::int64_t stopNs_ = -1; // a stop set through SetPositions; -1 = the end
    std::atomic<unsigned> generation_{0};
    std::chrono::milliseconds prerollTimeout_{5000};
    VideoSinkFactory videoSinkFactory_;
    std::function<void()> clearPicture_; // the window's, called once the media is gone
    // The render that waits for its preroll.
    bool renderPending_ = false;
    bool prerollAfterSeek_ = false; // prerolled, waiting for the seek that sets the rate
    QString renderPath_;
    std::chrono::steady_clock::time_point renderDeadline_;
    int stalledChecks_ = 0;
    QTimer renderCheck_;

    // Seek coalescing, on the UI thread except seekSerial_.
    bool seekInFlight_ = false;
    bool seeksHeldByState_ = false; // the newest target waits for a pause to settle
    std::optional<SeekRequest> pendingSeek_;
    std::int64_t seekTargetNs_ = -1; // answered as the position while >= 0
    unsigned seekCounter_ = 0;
    // The serial of the seek in flight, claimed by the first preroll after it; 0 for none.
    std::atomic<unsigned> seekSerial_{0};
    quint64 seeksIssued_ = 0;
    QTimer seekWatchdog_;
    SeekRequest inFlight_;

    // The last frame, on the UI thread.
    bool pausedForEnd_ = false;        // paused to find it while the player wants playing
    std::int64_t parkedNs_ = -1;       // answered as the position while showing it for a seek
    std::int64_t lastFrameNs_ = -1;    // its time, once found
    std::int64_t noFramesFromNs_ = -1; // a position known to bring no frame; later ones neither
    bool endReported_ = false; // Completed raised since the player last set a position

    // What reached the video sink since the last flush (a seek), from streaming threads.
    std::mutex videoMutex_;
    std::unique_ptr<GstSegment, void (*)(GstSegment*)> videoSegment_;
    bool videoFlushed_ = false; // a flush reached it since the render: there is video
    int videoFrames_ = 0;
    std::int64_t firstVideoFrameNs_ = -1; // media time of the first of them

    // The length the player was last given (at the render or by DurationChanged).
    std::int64_t reportedDurationNs_ = -1;
    QTimer durationPoll_;

    // The DVD: the disc's folder handed to the source, and its navigator.
    std::mutex dvdMutex_;
    QByteArray dvdDevice_;
    std::unique_ptr<GstDvdNavigator> dvd_;

    // Measurement lines (ORVANE_BENCH=1).
    bool bench_ = false;
    std::mutex qosMutex_;
    std::vector<std::pair<std::string, quint64>> qosDropped_; // per element, the newest count
};

} // namespace ov
