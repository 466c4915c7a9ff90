#pragma once
#include <QString>

namespace ov {

class PlayerCore;

// The play button's caption while the movie plays and while it does not.
QString PlayButtonCaption(bool playing);

void Play(PlayerCore& w);
void Pause(PlayerCore& w);
void PlayPauseToggle(PlayerCore& w);
void Stop(PlayerCore& w);

// The 100 ms position timer.
void PlayTimerTick(PlayerCore& w);
// The graph's end of media.
void FilterGraph1GraphComplete(PlayerCore& w);
// The graph learnt the media's length (a file that stores none): labels and seek bar follow.
void FilterGraph1DurationChanged(PlayerCore& w);

void SetProgressMin(PlayerCore& w, long double value);
void SetProgressMax(PlayerCore& w, long double value);
void SetProgressPos(PlayerCore& w, long double value);
} // namespace ov
