/*
 * Holds the on-screen text, its font and colour, and a countdown of timer ticks, and reports each
 * visible change through the owner's callback. Show sets the text and restarts the countdown, and
 * each Tick, driven by the owner's connection to the timer, counts down and then hides the text.
 * Nothing shows until CreateFont has run. ShowOverlayText picks the point size and colour from the
 * configuration.
 */
#include "core/app/OverlayText.h"

#include "core/app/PlayerCore.h"
#include "core/config/ConfigRecord.h"

#include <utility>

namespace ov {

Overlay::Overlay(std::function<void()> changed) : changed_(std::move(changed)) {
    // The owner connects the tick, an entry point of its own.
    timer.setInterval(1000);
}

void Overlay::CreateFont(const OverlayFont& font) {
    font_ = font;
    fontCreated_ = true;
    changed_();
}

void Overlay::ReleaseFont() { fontCreated_ = false; }

void Overlay::Show(const QString& text, int seconds, int points, std::uint32_t color) {
    if (!fontCreated_) return;
    if (points != 0) panel_.points = points;
    panel_.color = color;
    panel_.text = text;
    // A running timer keeps its period; only the countdown restarts.
    if (!timer.isActive()) timer.start();
    // Example: seconds = 3 gives ticks 3→2, 2→1 and 1→0, and the fourth tick hides the text. With
    // the timer already running, the first tick may come sooner than 1000 ms.
    countdown_ = static_cast<std::uint8_t>(seconds);
    changed_();
}

void Overlay::SetColor(std::uint32_t color) {
    panel_.color = color;
    changed_();
}

void Overlay::Tick() {
    if (!fontCreated_) return;
    if (countdown_ > 0) {
        --countdown_;
        return;
    }
    Hide();
}

void Overlay::Hide() {
    timer.stop();
    panel_.text.clear();
    changed_();
}

void ShowOverlayText(PlayerCore& w, const QString& text, int seconds, int size) {
    if (!w.overlay.FontCreated()) return;
    const Config& config = *w.config;
    // Example: size 0 with olTextSize 5 uses OverlayFontPoints(5), while olTextSize 12 gives 0,
    // which keeps the previous size.
    const int points = size != 0                 ? size
                       : config.olTextSize <= 10 ? OverlayFontPoints(config.olTextSize)
                                                 : 0;
    w.overlay.Show(text, seconds, points, static_cast<std::uint32_t>(config.olTextColor));
}

void OverlayTimerTick(PlayerCore& w) { w.overlay.Tick(); }

} // namespace ov
