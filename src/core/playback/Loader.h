#pragma once
#include <QString>
#include <QStringList>

namespace ov {

class PlayerCore;

// True when the file system knows the path and it is not a folder.
bool FileExistsNotDir(const QString& path);

// The one place where a file becomes the current movie.
void InitializeMovie(PlayerCore& w, const QString& path);
// With addToPlaylist: adds the file to the playlist and loads it; without: builds the graph.
void OpenMedia(PlayerCore& w, const QString& path, bool addToPlaylist);
// Closes the loaded movie; also the action pb_CloseMedia.
void CloseMovie(PlayerCore& w);

// The play button and the action ui_OpenMedia: play/pause, or load a movie when none is.
void ui_OpenMedia(PlayerCore& w);
// The open button "^" and the action ui_OpenMedia1: always asks for files.
void ui_OpenMedia1(PlayerCore& w);
// The adding rule of the open actions: last chosen first, known names skipped.
void AddChosenFiles(PlayerCore& w, const QStringList& files, bool firstIndexFromNone);

void Play(PlayerCore& w);
void Pause(PlayerCore& w);
void PlayPauseToggle(PlayerCore& w);
void Stop(PlayerCore& w);

// The 100 ms position timer.
void PlayTimerTick(PlayerCore& w);
// The graph's end of media.
void FilterGraph1GraphComplete(PlayerCore& w);
// The graph could not play what it was given: says why on screen and closes the movie.
void FilterGraph1RenderFailed(PlayerCore& w, const QString& message);
// The graph learnt the media's length (a file that stores none): labels and seek bar follow.
void FilterGraph1DurationChanged(PlayerCore& w);

void SetProgressMin(PlayerCore& w, long double value);
void SetProgressMax(PlayerCore& w, long double value);
void SetProgressPos(PlayerCore& w, long double value);

// The folder part of a path, ending with "/", and the name part.
QString ExtractFilePath(const QString& path);
QString ExtractFileName(const QString& path);

} // namespace ov
