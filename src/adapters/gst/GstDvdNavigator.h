#pragma once
#include "core/playback/VideoGeometry.h"
#include "ports/MediaGraph.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <mutex>

typedef struct _GstElement GstElement;
typedef struct _GstMessage GstMessage;
typedef struct _GstPad GstPad;
typedef struct _GstEvent GstEvent;

namespace ov {

// The DVD navigation of resindvd's rsndvdbin, the source playbin makes for a dvd:// URI.
// Commands, mouse events and chapter seeks go up its video pad straight to the navigator, so
// nothing between it and the window (converters, the window's scaler) sees them; mouse points
// are mapped from the window into the disc's picture with the window's placement.
//
// The title and the chapter come from the title tag resindvd posts at each change ("Title 1,
// Chapter 2"; "DVD Menu" in a menu): its "title" and "chapter" position queries answer the
// same numbers whatever plays. Chapters are changed by a seek in its "chapter" format (1-based).
// Whether a button is under the mouse is what the navigator last said about the pointer's
// place ("mouse-over").
class GstDvdNavigator : public QObject, public DvdControl, public DvdInfo {
public:
    using Placement = std::function<VideoPlacement()>;
    using Report = std::function<void(const GraphEvent&)>;

    GstDvdNavigator(Report report, QObject* parent = nullptr);
    ~GstDvdNavigator() override;

    // Where the window draws the picture; none: window points are picture points.
    void SetPlacement(Placement placement) { placement_ = std::move(placement); }
    // The source of a new render (any thread); null when it is not a DVD source.
    void Attach(GstElement* source);
    // The media went: nothing is sent or reported any more.
    void Detach();
    bool Attached() const;
    // A bus message of the pipeline, on a streaming thread.
    void HandleBusMessage(GstMessage* message);

    bool SetOption(DvdOption option, bool on) override;
    bool ShowMenu(DvdMenuId menu) override;
    bool PlayNextChapter() override;
    bool PlayPrevChapter() override;
    bool ActivateAtPosition(VideoPoint point) override;
    bool ButtonActivate() override;
    bool UpperButtonSelect() override;
    bool LowerButtonSelect() override;
    bool LeftButtonSelect() override;
    bool RightButtonSelect() override;
    bool MouseSelect(VideoPoint point) override;
    std::optional<unsigned> ButtonAtPosition(VideoPoint point) override;

    // The chapter playing now, as last reported; 0 in a menu or before the first report.
    int Chapter() const { return chapter_; }

private:
    GstPad* VideoPad() const; // a new reference, or null
    bool Send(GstEvent* event) const;
    bool Command(int command) const;
    bool SeekChapter(int step);
    VideoPoint ToPicture(VideoPoint point) const;
    // On this object's thread: the place a tag of the render with this serial told.
    void Place(unsigned serial, int title, int chapter);

    Report report_;
    Placement placement_;
    mutable std::mutex mutex_;
    GstElement* source_ = nullptr;
    std::atomic<bool> overButton_{false};
    std::atomic<unsigned> serial_{0}; // a new one for each source and when it goes
    int title_ = 0;
    int chapter_ = 0;
};

} // namespace ov
