#pragma once
#include "ports/MediaTime.h"

#include <QString>
#include <cstdint>

namespace ov {

// The state of the loaded movie.
struct MovieState {
    QString Title;
    QString FileName;
    QString FullPath;
    std::int32_t FileSize = 0;
    std::int32_t VideoWidth = 0;
    std::int32_t VideoHeight = 0;
    bool Opened = false;
    bool Playing = false;
    bool FullScreen = false;
    bool Muted = false;
    std::int16_t Volume = 0;
    std::int64_t DurationMs = 0;
    RefTime StopTime = 0;
    // StopTime was read from a loaded movie; the total time shows it from then on, also after
    // the movie closes.
    bool StopTimeRead = false;
    // The loading steps have finished and the movie is not closed since: the title panel shows
    // its title instead of the logo.
    bool Loaded = false;
    bool DvdMode = false;
    // Where the DVD navigator is, after the title in the title panel: " (chapter: 2)".
    QString DvdPlace;
    double Rate = 0;
    QString FourCC;
    std::int16_t Brightness = 0;
    std::int16_t Contrast = 0;
    std::int16_t Saturation = 0;
    std::int16_t Hue = 0;
};

} // namespace ov
