/*
 * Drives play, pause and stop on the player core, keeping the movie state, the UI flags and the
 * media graph in step, and reacts to the graph's events and the position timer. Play and Pause set
 * Playing and the button flags before they call the graph. Stop rewinds through the seeking code
 * before it stops the graph. When the duration changes, the seek bar's maximum and loop end follow
 * the stop position. The timer moves the bar's position and loop begin together.
 */
#include "core/playback/Transport.h"

#include "core/app/PlayerCore.h"
#include "core/app/WindowActions.h"
#include "core/playback/Loader.h"
#include "core/playback/RefTime.h"
#include "core/playback/Seeking.h"
#include "core/playlist/PlaylistOps.h"
#include "ports/MediaGraph.h"

namespace ov {

QString PlayButtonCaption(bool playing) {
    // "||" is shown while playing because the next press pauses.
    return playing ? QStringLiteral("||") : QStringLiteral(">");
}

void Play(PlayerCore& w) {
    MovieState& movie = *w.movie;
    if (!movie.Opened) return;
    // Calling Play on a movie that is already playing pauses it, so Play also acts as a toggle.
    if (movie.Playing) {
        Pause(w);
        return;
    }
    movie.Playing = true;
    w.ui->PausedByUser = false;
    w.ui->PlayButtonPauses = true;
    // Maximizes only outside full screen, only when the setting asks for it, and only while
    // ovCWZUM is off.
    if (!movie.FullScreen && w.config->ovFullScreenWhenPlayStarted && !w.config->ovCWZUM)
        ui_MaximizeApp(w);
    w.platform.graph.Play();
    w.MarkChanged();
}

void Pause(PlayerCore& w) {
    MovieState& movie = *w.movie;
    if (!movie.Playing) return;
    movie.Playing = false;
    w.ui->PausedByUser = true;
    w.platform.graph.Pause();
    w.ui->PlayButtonPauses = false;
    w.MarkChanged();
}

void PlayPauseToggle(PlayerCore& w) {
    if (!w.movie->Opened) {
        ui_OpenMedia(w);
        return;
    }
    if (w.movie->Playing) Pause(w);
    else Play(w);
}

void Stop(PlayerCore& w) {
    // Playing is cleared directly rather than through Pause, so PausedByUser and PlayButtonPauses
    // keep their values.
    w.movie->Playing = false;
    skng_SetVideoToBegin(w);
    w.platform.graph.Stop();
    w.MarkChanged();
}

void PlayTimerTick(PlayerCore& w) {
    if (!w.movie->Opened) return;
    SetProgressPos(w, w.position->Sample().current);
    w.MarkChanged();
}

void FilterGraph1GraphComplete(PlayerCore& w) {
    if (!w.movie->Opened) return;
    const int count = w.playlist.Count();
    // With one entry the movie rewinds only if the setting asks. With more, AdvanceAfterEnd either
    // opens the next entry or ends the playlist.
    if (count == 1) {
        if (w.config->mscRewindPBOnFinish) skng_SetVideoToBegin(w);
    } else {
        AdvanceAfterEnd(w);
    }
    UpdatePlaylistButtons(w);
}

void FilterGraph1DurationChanged(PlayerCore& w) {
    if (!w.movie->Opened) return;
    MovieState& movie = *w.movie;
    // Read as at loading, so the total, the seek bar and the clamping of seeks agree.
    movie.DurationMs = w.platform.graph.Duration();
    // The stop position, not DurationMs, becomes the bar's maximum and loop end.
    movie.StopTime = w.position->StopPosition();
    movie.StopTimeRead = true;
    SetProgressMax(w, movie.StopTime);
    w.seekBar.SetLoopEnd(movie.StopTime);
    w.MarkChanged();
}

void SetProgressMin(PlayerCore& w, long double value) { w.seekBar.SetMin(value); }

void SetProgressMax(PlayerCore& w, long double value) { w.seekBar.SetMax(value); }

void SetProgressPos(PlayerCore& w, long double value) {
    w.seekBar.SetPosition(value);
    // Every position update also moves the loop begin, so it tracks the playhead.
    w.seekBar.SetLoopBegin(value);
}

} // namespace ov
