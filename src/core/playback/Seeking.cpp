/*
 * Seeking commands: frame, jump and seek steps, rewinding to the start, and seeking by mouse on
 * the progress bar. Every move ends in a clamped absolute seek through the position object, so no
 * target goes before 0 or past the stop position. The bar handlers share w.seeker.dragging: mouse
 * down sets it, a move seeks only while it is set, and mouse up seeks once more and clears it.
 */
#include "core/playback/Seeking.h"

#include "core/app/PlayerCore.h"
#include "core/app/OverlayText.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"
#include "core/playback/RefTime.h"

#include <QCoreApplication>
#include <cmath>

namespace ov {

namespace {

// Picks the step size in StepBy: Frame is a fixed 100 ms, Jump uses vSkngStepMs, and Seek uses
// vSkngMs.
enum class Kind { Frame, Jump, Seek };

// "Seek: " and the position, in the user interface's language.
QString SeekText(const QString& position) {
    return QCoreApplication::translate("ov::Seeking", "Seek: %1").arg(position);
}

QString CurrentPositionText(PlayerCore& w) {
    return FormatRefTime(false, w.position->CurrentPosition());
}

void StepBy(PlayerCore& w, Kind kind, int direction) {
    if (!w.movie->Opened || w.movie->DurationMs == 0) return;
    // A frame step pauses a playing movie first, so that the stepped frame stays on screen.
    if (kind == Kind::Frame && w.movie->Playing) Pause(w);
    const std::uint32_t ms = kind == Kind::Frame  ? 100u
                             : kind == Kind::Jump ? w.config->vSkngStepMs
                                                  : w.config->vSkngMs;
    // The step is added to the current position. For example, 100 ms becomes 1,000,000 units, and
    // stepping back from 0.05 s clamps to 0.
    w.position->SetPositionClamped(w.position->CurrentPosition() + direction * MsToRefTime(ms));
    // The position is read after the seek, so the overlay shows the clamped place.
    if (kind == Kind::Seek) ShowOverlayText(w, SeekText(CurrentPositionText(w)), 3, 0);
}

// The bar shows the target at once; the graph is told the clamped value.
void SeekBarTo(PlayerCore& w, long double target) {
    w.seekBar.SetPosition(target);
    SetProgressPos(w, target);
    w.position->SetPositionClamped(static_cast<RefTime>(target));
}

} // namespace

void skng_FrameFwd(PlayerCore& w) { StepBy(w, Kind::Frame, 1); }
void skng_FrameBack(PlayerCore& w) { StepBy(w, Kind::Frame, -1); }
void skng_StepFwd(PlayerCore& w) { StepBy(w, Kind::Jump, 1); }
void skng_StepBack(PlayerCore& w) { StepBy(w, Kind::Jump, -1); }
void skng_SeekFwd(PlayerCore& w) { StepBy(w, Kind::Seek, 1); }
void skng_SeekBack(PlayerCore& w) { StepBy(w, Kind::Seek, -1); }

void skng_SetVideoToBegin(PlayerCore& w) {
    if (!w.movie->Opened) return;
    w.position->SetPositionClamped(0);
    SetProgressPos(w, 0);
    // Pauses only when rewinding on finish is set, no playlist restart is pending and the player
    // is not set to begin playing.
    if (w.config->mscRewindPBOnFinish && !w.ui->PlaylistRestart && !w.config->ovBeginPlaying)
        Pause(w);
    ShowOverlayText(w, SeekText(QStringLiteral("0:00:00")), 1, 0);
}

// For example, a max of 1000, x = 25 and a barWidth of 100 give 250; a zero or negative width
// gives 0.
long double SeekTarget(long double max, int x, int barWidth) {
    if (barWidth <= 0) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyintl(max * x / barWidth);
}

void ProgressSeekMouseDown(PlayerCore& w, int x, int barWidth) {
    if (!w.movie->Opened) return;
    SeekBarTo(w, SeekTarget(w.seekBar.Max(), x, barWidth));
    w.seeker.dragging = true;
    ShowOverlayText(w, SeekText(CurrentPositionText(w)), 1, 0);
    w.MarkChanged();
}

void FSProgressSeekMouseMove(PlayerCore& w, int x, int barWidth) {
    if (!w.movie->Opened) return;
    const long double target = SeekTarget(w.seekBar.Max(), x, barWidth);
    if (w.seeker.dragging) {
        w.position->SetPositionClamped(static_cast<RefTime>(target));
        SetProgressPos(w, target);
    }
    // The hover time is written only while the overlay does not already show a "Seek:" text, so a
    // seek message is not overwritten.
    if (!w.overlay.Panel().text.contains(SeekText(QString()).trimmed()))
        ShowOverlayText(w, FormatRefTime(false, static_cast<RefTime>(target)), 0, 0);
    w.MarkChanged();
}

void FSProgressSeekMouseUp(PlayerCore& w, int x, int barWidth) {
    if (!w.movie->Opened) return;
    SeekBarTo(w, SeekTarget(w.seekBar.Max(), x, barWidth));
    w.seeker.dragging = false;
    w.MarkChanged();
}

} // namespace ov
