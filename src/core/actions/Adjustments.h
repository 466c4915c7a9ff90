#pragma once
#include <QString>

namespace ov {

class PlayerCore;

// Volume steps act only while the playlist panel is closed (its list has the arrow keys then).
void snd_VolumeUp(PlayerCore& w);
void snd_VolumeDown(PlayerCore& w);
void snd_SetMute(PlayerCore& w);

// Play speed a quarter up or down from the movie's rate, while it plays.
void RateUp(PlayerCore& w);
void RateDown(PlayerCore& w);
// "50%" … "200%" for the quarter steps; empty for any other rate.
QString RateText(double rate);

void dm_BrightnessIn(PlayerCore& w);
void dm_BrightnessOut(PlayerCore& w);
void dm_ContrastIn(PlayerCore& w);
void dm_ContrastOut(PlayerCore& w);
void dm_SaturationIn(PlayerCore& w);
void dm_SaturationOut(PlayerCore& w);
void dm_HUEIn(PlayerCore& w);
void dm_HUEOut(PlayerCore& w);

} // namespace ov
