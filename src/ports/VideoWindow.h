#pragma once
#include "ports/MediaTime.h"

#include <QString>
#include <functional>
#include <optional>

namespace ov {

enum class AspectMode { rmStretched, rmLetterBox, rmCrop };

// Picture values of the video window's colour control.
struct ColorValues {
    int Brightness = 750;   // 0..10000
    int Contrast = 10000;   // 0..20000
    int Saturation = 10000; // 0..20000
    int Hue = 0;            // -180..180
};

enum class MouseButton { None, Left, Right, Middle };

struct VideoMouseEvent {
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::None;
};

struct VideoWindowEvents {
    std::function<void(unsigned colorKey)> OnColorKeyChanged;
    std::function<void(const VideoMouseEvent&)> OnMouseDown;
    std::function<void(const VideoMouseEvent&)> OnMouseUp;
    std::function<void(const VideoMouseEvent&)> OnMouseMove;
    std::function<void(const VideoMouseEvent&)> OnDblClick;
};

// The video window `videoScreen`, showing the picture of its graph.
class VideoWindow {
public:
    virtual ~VideoWindow() = default;

    virtual AspectMode AspectRatio() const = 0;
    // Followed by a repaint.
    virtual void SetAspectRatio(AspectMode mode) = 0;
    virtual int DigitalZoom() const = 0;
    virtual void SetDigitalZoom(int percent) = 0; // 0..99
    virtual int AutoHideCursor() const = 0;
    virtual void SetAutoHideCursor(int ms) = 0; // 0 = never
    virtual bool NoScreenSaver() const = 0;
    virtual void SetNoScreenSaver(bool on) = 0;

    virtual ColorValues ColorControl() const = 0;
    // Refuses a value outside its range with an error (returns false and leaves it).
    virtual bool SetColorControl(const ColorValues& values, QString* error) = 0;

    // Repaints the window in its colour around the picture it shows. The picture belongs to
    // the graph's media: it stays through repaints and goes when the graph's media goes.
    virtual void RepaintBackground() = 0;

    // The media time of the picture on screen, rounded up to the next unit so it lies within
    // that picture's own span; none while no picture is shown. After a pause the picture shown
    // may be the one after the graph's position.
    virtual std::optional<RefTime> ShownFrameTime() const = 0;

    VideoWindowEvents events;
};

} // namespace ov
