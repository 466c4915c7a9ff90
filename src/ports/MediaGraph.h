#pragma once
#include "ports/MediaTime.h"

#include <QString>
#include <functional>
#include <optional>
#include <variant>

namespace ov {

enum class GraphMode { gmNormal, gmCapture, gmDVD };

// A point in the video window's coordinates.
struct VideoPoint {
    int x = 0;
    int y = 0;
};

enum class DvdMenuId { Title, Root, Subpicture, Audio, Angle, Chapter };
enum class DvdOption { ResetOnStop, NotifyParentalLevelChange, HMSFTimeCodeEvents };

// The DVD navigator's control interfaces, merged: the player only calls these.
class DvdControl {
public:
    virtual ~DvdControl() = default;
    // IDvdControl2
    virtual bool SetOption(DvdOption option, bool on) = 0;
    virtual bool ShowMenu(DvdMenuId menu) = 0;
    virtual bool PlayNextChapter() = 0;
    virtual bool PlayPrevChapter() = 0;
    virtual bool ActivateAtPosition(VideoPoint point) = 0;
    // IDvdControl
    virtual bool ButtonActivate() = 0;
    virtual bool UpperButtonSelect() = 0;
    virtual bool LowerButtonSelect() = 0;
    virtual bool LeftButtonSelect() = 0;
    virtual bool RightButtonSelect() = 0;
    virtual bool MouseSelect(VideoPoint point) = 0;
};

class DvdInfo {
public:
    virtual ~DvdInfo() = default;
    // Button number under the point; nothing when there is no button there.
    virtual std::optional<unsigned> ButtonAtPosition(VideoPoint point) = 0;
};

// Events the graph raises, always on the user-interface thread and never from inside a call
// into the graph.
namespace graph_event {
// The file or DVD last rendered is ready: prerolled, its length and seeking known. Raised once
// per render that succeeds; a render cleared before it is ready raises nothing.
struct Prerolled {};
// The file or DVD last rendered cannot be played; message says why (the media framework's own
// words where it gave any). Raised once per failed render, after the render returned.
struct RenderFailed {
    QString message;
};
// The end of the media was reached.
struct Completed {};
// The length of the rendered media became known or changed (100-ns units), as for a file that
// stores no length of its own.
struct DurationChanged {
    RefTime duration = 0;
};
// The DVD navigator went to another title (numbered from 1).
struct DvdTitleChange {
    int title = 0;
};
// The DVD navigator started a chapter (numbered from 1).
struct DvdChapterStart {
    int chapter = 0;
};
} // namespace graph_event

using GraphEvent =
    std::variant<graph_event::Prerolled, graph_event::RenderFailed, graph_event::Completed,
                 graph_event::DurationChanged, graph_event::DvdTitleChange,
                 graph_event::DvdChapterStart>;

// The media graph `FilterGraph1`.
class MediaGraph {
public:
    virtual ~MediaGraph() = default;

    virtual GraphMode Mode() const = 0;
    virtual void SetMode(GraphMode mode) = 0;
    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;

    // Stops the graph and removes every filter.
    virtual void ClearGraph() = 0;
    // Starts rendering a file and returns at once; Prerolled or RenderFailed follows (also
    // when it returns false: nothing could be started). The stored volume, balance and rate are
    // applied once it is ready.
    virtual bool RenderFile(const QString& path) = 0;
    // Starts rendering a DVD from the path of its VIDEO_TS.IFO, reported as RenderFile;
    // flags 1 = prefer hardware decoding.
    virtual bool RenderDvd(const QString& ifoPath, int flags) = 0;

    // False without rendered media or when the framework refuses; a change still settling
    // counts as made.
    virtual bool Play() = 0;
    virtual bool Pause() = 0;
    virtual bool Stop() = 0;

    // 0..10000, linear; stored and clamped even without a graph.
    virtual int Volume() const = 0;
    virtual void SetVolume(int volume) = 0;
    virtual int Balance() const = 0;
    virtual void SetBalance(int balance) = 0;
    virtual double Rate() const = 0;
    virtual void SetRate(double rate) = 0;
    // The duration in milliseconds, truncated to 32 bits.
    virtual std::int32_t Duration() = 0;

    // Where the rendered media is now; nothing while no media is rendered or it cannot say.
    virtual std::optional<RefTime> Position() = 0;
    // Where it stops (its length); nothing while no media is rendered or its length is unknown.
    virtual std::optional<RefTime> StopPosition() = 0;
    // Goes to an absolute position; false while no media is rendered or when it is refused.
    virtual bool Seek(RefTime position) = 0;

    // Interface queries: null when the graph does not offer them now.
    virtual DvdControl* QueryDvdControl() = 0;
    virtual DvdInfo* QueryDvdInfo() = 0;

    // Receives every event of the graph. The graph calls a copy, so the handler may replace it.
    std::function<void(const GraphEvent&)> onEvent;

protected:
    void Raise(const GraphEvent& event) const {
        if (const auto handler = onEvent) handler(event);
    }
};

} // namespace ov
