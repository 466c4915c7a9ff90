#include "core/app/OverlayText.h"

#include "core/app/PlayerCore.h"
#include "core/config/ConfigRecord.h"

namespace ov {

void ShowOverlayText(PlayerCore& w, const QString& text, int seconds, int size) {
    if (!w.onScreenFontCreated) return;
    OverlayPanel& panel = w.model.overlay;
    if (w.config->olTextSize <= 10) panel.points = OverlayFontPoints(w.config->olTextSize);
    if (size != 0) panel.points = size;
    panel.color = static_cast<std::uint32_t>(w.config->olTextColor);
    panel.text = text;
    // A running timer keeps its period; only the countdown restarts.
    if (!w.overlayTimer.isActive()) w.overlayTimer.start();
    w.overlayCountdown = static_cast<std::uint8_t>(seconds);
    w.MarkChanged();
}

void OverlayTimerTick(PlayerCore& w) {
    if (!w.onScreenFontCreated) return;
    if (w.overlayCountdown > 0) {
        --w.overlayCountdown;
        return;
    }
    w.overlayTimer.stop();
    w.model.overlay.text.clear();
    w.MarkChanged();
}

} // namespace ov
