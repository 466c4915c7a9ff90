#pragma once
#include "core/app/ViewModel.h"

#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace ov {

class PlayerCore;

// The on-screen text across the top of the video: the text and its look, the countdown of
// timer ticks it stays for, and the timer that clears it. Changes are reported to the owner.
class Overlay {
public:
    explicit Overlay(std::function<void()> changed);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // The font the text is shown in; no text shows before it exists.
    void CreateFont(const OverlayFont& font);
    void ReleaseFont();
    bool FontCreated() const { return fontCreated_; }

    // `text` for `seconds` timer ticks in `points` (0 keeps the size) and `color`.
    void Show(const QString& text, int seconds, int points, std::uint32_t color);
    // Only the colour, leaving the text and its countdown alone.
    void SetColor(std::uint32_t color);
    // The timer's tick (1000 ms): counts down, then clears the text and stops.
    void Tick();
    // Clears the text at once and stops the timer.
    void Hide();

    const OverlayPanel& Panel() const { return panel_; }
    const OverlayFont& Font() const { return font_; }
    int Countdown() const { return countdown_; }

    QTimer timer;

private:
    std::function<void()> changed_;
    OverlayPanel panel_;
    OverlayFont font_;
    bool fontCreated_ = false;
    // Remaining ticks of the text.
    std::uint8_t countdown_ = 0;
};

// One line of text over the top of the video for `seconds` timer ticks; size in points,
// 0 for the configured size.
void ShowOverlayText(PlayerCore& w, const QString& text, int seconds, int size);
// The overlay timer's tick (1000 ms).
void OverlayTimerTick(PlayerCore& w);

} // namespace ov
