/*
 * Carries out the volume, mute, play-rate and colour actions on the player core. Each one changes
 * the graph or the video window's colour control, then shows the new value as overlay text for
 * three seconds. Volume goes through zvSoundLevelChange followed by MarkChanged. Mute stores the
 * volume it had in MovieState, and unmuting restores that stored value. The colour actions share
 * one stepping routine, and a ColourChannel table tells it which MovieState field and ColorValues
 * member to use, with the limits, the step and the text.
 */
#include "core/actions/Adjustments.h"

#include "core/app/Error.h"
#include "core/app/PlayerCore.h"
#include "core/app/OverlayText.h"
#include "ports/MediaGraph.h"
#include "ports/VideoWindow.h"

#include <QCoreApplication>
#include <algorithm>

namespace ov {

namespace {

constexpr int kTextSeconds = 3;
// Rates a step may reach; outside them a step holds at the bound.
constexpr double kSlowest = 0.5;
constexpr double kFastest = 2.0;

// The text shows volume / 100 with integer division: 7550 shows "75%".
void ShowVolume(PlayerCore& w, int volume) {
    ShowOverlayText(w,
                    QCoreApplication::translate("ov::Adjustments", "Volume: %1%").arg(volume / 100),
                    kTextSeconds, 0);
}

void StepVolume(PlayerCore& w, int delta) {
    if (!w.ui->PlaylistHidden) return;
    // The slider keeps its range; moving it sets the graph volume.
    w.zvSoundLevelChange(w.platform.graph.Volume() + delta);
    w.MarkChanged();
    // The volume is read back from the graph, so the text shows the level the graph holds after
    // the change.
    ShowVolume(w, w.platform.graph.Volume());
}

void StepRate(PlayerCore& w, double delta) {
    MovieState& movie = *w.movie;
    if (!movie.Opened || !movie.Playing) return;
    // Each step becomes the movie's rate, so repeated steps go on to the bounds.
    movie.Rate = std::clamp(movie.Rate + delta, kSlowest, kFastest);
    // Starting from 1.75, two RateUp steps give 2.0 and then 2.0 again. The text reads the graph's
    // own rate, and RateText gives an empty string when that rate is not a quarter step.
    w.platform.graph.SetRate(movie.Rate);
    ShowOverlayText(w,
                    QCoreApplication::translate("ov::Adjustments", "Playback rate: %1")
                        .arg(RateText(w.platform.graph.Rate())),
                    kTextSeconds, 0);
}

// One colour value with its limits, its step and its text.
struct ColourChannel {
    // The MovieState member that keeps the current value between steps.
    std::int16_t MovieState::*field;
    // The ColorValues member written to the video window's colour control.
    int ColorValues::*control;
    // The limits are inclusive, and step is the change made by one key press.
    int lower, upper, step;
    QString (*text)(int);
};

// The name is translated with its number in place ("%1%").
QString PercentText(const char* text, int v) {
    // Integer division again: 5000 shows "50%".
    return QCoreApplication::translate("ov::Adjustments", text).arg(v / 100);
}

const ColourChannel kBrightness{
    &MovieState::Brightness, &ColorValues::Brightness, 0, 10000, 100, [](int v) {
        return PercentText(QT_TRANSLATE_NOOP("ov::Adjustments", "Brightness: %1%"), v);
    }};
const ColourChannel kContrast{
    &MovieState::Contrast, &ColorValues::Contrast, 0, 10000, 100, [](int v) {
        return PercentText(QT_TRANSLATE_NOOP("ov::Adjustments", "Contrast: %1%"), v);
    }};
const ColourChannel kSaturation{
    &MovieState::Saturation, &ColorValues::Saturation, 0, 10000, 100, [](int v) {
        return PercentText(QT_TRANSLATE_NOOP("ov::Adjustments", "Saturation: %1%"), v);
    }};
const ColourChannel kHue{
    &MovieState::Hue, &ColorValues::Hue, -180, 180, 1, [](int v) {
        // The hue range -180 to 180 is shown as 0 to 100: 0 gives (0 + 1800) / 36 = 50, and 180
        // gives 3600 / 36 = 100.
        return QCoreApplication::translate("ov::Adjustments", "HUE: %1%").arg((v * 10 + 1800) / 36);
    }};

// Example with brightness 9950 and direction +1: the limit is 10000, so the next value is
// min(10050, 10000) = 10000. At exactly 10000 nothing changes, but the text is still shown. A
// value already beyond the limit returns with no text at all.
void StepColour(PlayerCore& w, const ColourChannel& c, int direction) {
    const int v = (*w.movie).*c.field;
    const int limit = direction > 0 ? c.upper : c.lower;
    if (direction > 0 ? v > limit : v < limit) return;
    if (v != limit) {
        // A value off the step grid ends at the limit, so the colour control never refuses it.
        const int next = direction > 0 ? std::min(v + c.step, limit) : std::max(v - c.step, limit);
        // Reads all the current colour values so that only the one channel changes when they are
        // written back.
        ColorValues values = w.platform.video.ColorControl();
        values.*c.control = next;
        QString error;
        // On failure the video window's message is thrown. MovieState is written only after a
        // successful set, so a failure leaves it unchanged.
        if (!w.platform.video.SetColorControl(values, &error)) throw Error(error);
        (*w.movie).*c.field = static_cast<std::int16_t>(next);
    }
    ShowOverlayText(w, c.text((*w.movie).*c.field), kTextSeconds, 0);
}

} // namespace

void snd_VolumeUp(PlayerCore& w) { StepVolume(w, 100); }
void snd_VolumeDown(PlayerCore& w) { StepVolume(w, -100); }

void snd_SetMute(PlayerCore& w) {
    MovieState& movie = *w.movie;
    if (!movie.Muted) {
        // Keeps the graph's current volume so that unmuting can go back to it.
        movie.Volume = static_cast<std::int16_t>(w.platform.graph.Volume());
        w.zvSoundLevelChange(0);
        movie.Muted = true;
        w.MarkChanged();
        ShowOverlayText(w, QCoreApplication::translate("ov::Adjustments", "Volume Mute!"),
                        kTextSeconds, 0);
    } else {
        // Restores the volume kept when muting, whatever the slider shows now.
        w.zvSoundLevelChange(movie.Volume);
        movie.Muted = false;
        w.MarkChanged();
        ShowVolume(w, movie.Volume);
    }
}

void RateUp(PlayerCore& w) { StepRate(w, 0.25); }
void RateDown(PlayerCore& w) { StepRate(w, -0.25); }

QString RateText(double rate) {
    // The loop checks quarters 2 to 8, which are the rates 0.5 to 2.0. Quarter values are exact in
    // binary, so an exact comparison works: 1.25 gives "125%".
    for (int quarters = 2; quarters <= 8; ++quarters)
        if (rate == quarters * 0.25) return QString::number(quarters * 25) + "%";
    return {};
}

void dm_BrightnessIn(PlayerCore& w) { StepColour(w, kBrightness, 1); }
void dm_BrightnessOut(PlayerCore& w) { StepColour(w, kBrightness, -1); }
void dm_ContrastIn(PlayerCore& w) { StepColour(w, kContrast, 1); }
void dm_ContrastOut(PlayerCore& w) { StepColour(w, kContrast, -1); }
void dm_SaturationIn(PlayerCore& w) { StepColour(w, kSaturation, 1); }
void dm_SaturationOut(PlayerCore& w) { StepColour(w, kSaturation, -1); }
void dm_HUEIn(PlayerCore& w) { StepColour(w, kHue, 1); }
void dm_HUEOut(PlayerCore& w) { StepColour(w, kHue, -1); }

} // namespace ov
