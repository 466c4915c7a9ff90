#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace ov {

class PlayerCore;
struct MediaFacts;

// The load between its start and its remaining steps, which wait until the graph has prerolled
// the file and the media analysis has come back. A newer load or a close drops it; reports
// that belong to a dropped one are ignored.
class PendingLoad {
public:
    // Starts waiting for a new load, replacing any that waits; then is what the caller of
    // InitializeMovie does once the movie is loaded. Returns the serial that the load's
    // analysis report carries.
    unsigned Begin(std::function<void()> then);
    // The render has been started: reports made inside it count from now on.
    void RenderStarted() { starting_ = false; }
    bool Pending() const { return active_; }
    // The graph prerolled: false when no load waits for that.
    bool Prerolled();
    // Whether the waiting load takes the analysis with this serial, and that it came.
    bool TakesAnalysis(unsigned serial) const;
    void Analysed() { analysed_ = true; }
    // Both reports are in, and the render call has returned.
    bool Ready() const { return active_ && !starting_ && prerolled_ && analysed_; }
    // Ends or drops the load; gives its caller's steps.
    std::function<void()> End();

private:
    bool active_ = false;
    bool starting_ = false;
    bool prerolled_ = false;
    bool analysed_ = false;
    unsigned serial_ = 0;
    std::function<void()> then_;
};

// True when the file system knows the path and it is not a folder.
bool FileExistsNotDir(const QString& path);

// The one place where a file becomes the current movie. Returns once the render and the
// media analysis are started; the remaining steps follow when both have reported, and then
// `then`. When the load stops early (a missing or non-video file), `then` runs at once.
void InitializeMovie(PlayerCore& w, const QString& path, std::function<void()> then = {});
// Whether a load waits for the graph or the analysis.
bool LoadPending(const PlayerCore& w);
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

// The graph has prerolled what it was given: a waiting load goes on.
void FilterGraph1Prerolled(PlayerCore& w);
// The graph could not play what it was given: says why on screen and closes the movie.
void FilterGraph1RenderFailed(PlayerCore& w, const QString& message);
// The folder part of a path, ending with "/", and the name part.
QString ExtractFilePath(const QString& path);
QString ExtractFileName(const QString& path);

} // namespace ov
