#pragma once
#include "core/actions/Actions.h"
#include "core/actions/PointerInput.h"
#include "core/app/MainView.h"
#include "core/app/OverlayText.h"
#include "core/app/ViewModel.h"
#include "core/app/Product.h"
#include "core/app/ErrorReport.h"
#include "core/app/UiFlags.h"
#include "core/app/WindowLayout.h"
#include "core/config/ConfigFile.h"
#include "core/config/ConfigRecord.h"
#include "core/controls/SeekBar.h"
#include "core/playback/MovieState.h"
#include "core/mediainfo/FileInformation.h"
#include "core/mediainfo/MediaSummary.h"
#include "core/playback/Loader.h"
#include "core/playback/MediaPosition.h"
#include "core/playlist/ShutdownCountdown.h"
#include "core/app/Timer.h"
#include "core/playlist/Playlist.h"
#include "core/playlist/FolderScan.h"
#include "core/playback/Seeking.h"
#include "ports/MediaGraph.h"
#include "ports/SystemInfo.h"

#include <QStringList>
#include <QTimer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ov {

class MediaGraph;
class VideoWindow;
class SystemInfo;
class Dialogs;
class Shell;
class MediaInfoReader;
class Tray;
class Clipboard;
class FrameGrabber;
class FileTypeAssociations;
class InstanceGuard;
class Power;
class Languages;
class VolumeMonitor;
class PlayerCore;

// Shows the preferences dialog modally over the main window.
using ShowPreferencesBox = std::function<void(PlayerCore& w)>;

// The platform the main window works through.
struct Platform {
    MediaGraph& graph;
    VideoWindow& video;
    SystemInfo& system;
    Dialogs& dialogs;
    Shell& shell;
    MainView& view;
    MediaInfoReader& mediaInfo;
    // The notification-area icon (it copes itself where the desktop has none).
    Tray* tray = nullptr;
    Clipboard* clipboard = nullptr;
    // Frames of the movie file opened a second time, for screenshots.
    FrameGrabber* frameGrabber = nullptr;
    ShowErrorReport showErrorReport{};
    ShowAboutBox showAboutBox{};
    ShowFileInformationBox showFileInformation{};
    ShowPreferencesBox showPreferences{};
    // Later starts of the player reach this one through it.
    InstanceGuard* instanceGuard = nullptr;
    // Turning the computer off at the end of the playlist.
    Power* power = nullptr;
    // The desktop's file associations, brought in line at every configuration load; null:
    // left alone.
    FileTypeAssociations* fileTypes = nullptr;
    // The user interface's languages; null: the built-in one only.
    Languages* languages = nullptr;
    // Discs arriving and leaving; null: none are watched.
    VolumeMonitor* volumes = nullptr;
    // The countdown's timers; QTimer when not given.
    TimerFactory makeTimer{};
};

// The main window's behaviour: start-up, the exit sequence and the close handling. It owns the
// process-wide objects and records from start-up until the close handler releases them.
class PlayerCore {
public:
    PlayerCore(Platform platform, QStringList arguments);
    ~PlayerCore();
    PlayerCore(const PlayerCore&) = delete;
    PlayerCore& operator=(const PlayerCore&) = delete;

    // The creation handler: the start-up sequence.
    void FormCreate();
    // The exit sequence of the close button and the exit action.
    void ExitProgram();
    // The exit sequence's saves (resume position, autosave state, playlist) without the close.
    void SaveExitState();
    // The close button "X": disables itself, then exits.
    void actionCloseProgramClick();
    // Runs whenever the main window closes, whatever asked for it. The records are released in
    // a queued step, once the handler that closed the window has returned.
    void FormClose();
    // Whether events reach the handlers: once start-up has made the records, until the close.
    bool Accepting() const;
    // The destruction handler.
    void FormDestroy();

    // Places the window where the core wants it; the view applies it on the next render.
    void SetBounds(const Bounds& bounds);

    // The user dragged the splitter: the playlist panel's width, saved at exit.
    void PlaylistPanelResized(int width);

    // The volume slider moved, by the user or by the program: the graph follows.
    void zvSoundLevelChange(int position);

    // Unhandled exceptions from event handlers end here.
    void AppException(const std::exception& error, const QString& senderClass = {});

    // The command-line file: added to the playlist and opened.
    void OpenFromCommandLine(const QString& path);
    // Files and folders dropped on the window (local paths, in the order dragged).
    void FilesDropped(const QStringList& paths);
    // A later start asked this player to come to the front, handing over its file (an absolute
    // path) or none. The file is added and opened as the command line's is.
    void SecondStartRequest(const QString& file);

    // The command-line rule: exactly one argument naming an existing file that is not a folder.
    static QString CommandLineFile(const QStringList& arguments);
    // Centred placement in a screen's available area.
    static Bounds CentredBounds(const ScreenRect& area, int width, int height);
    // Where the window starts: saved bounds when remembered, else centred on the primary screen
    // (the first); small when it was closed in full screen. Saved bounds that no screen shows
    // come back to the primary screen.
    static Bounds StartBounds(const Config& config, const std::vector<ScreenArea>& screens,
                              const Bounds& design);
    // The available area of the screen a window at these bounds is on, in logical coordinates.
    ScreenRect ScreenAreaFor(const Bounds& window);

    // The user interface's language changed: what the core composes is shown again in it.
    void LanguageChanged();
    // The model changed: the outermost open PublishScope shows it once when it closes; with
    // no scope open (a handler called directly) it is shown at once.
    void MarkChanged();
    // What the view shows; written by the core only.
    ViewModel model;

    // Process-wide objects and records.
    std::unique_ptr<Actions> actions;
    std::unique_ptr<MediaPosition> position;
    std::unique_ptr<MovieState> movie;
    std::unique_ptr<UiFlags> ui;
    std::unique_ptr<Config> config;
    // Where OV.xml lives and what reading and writing it needs.
    std::unique_ptr<ConfigFileContext> configFile;
    // The playlist: its entries, the list's selection, the current entry and the shuffle order.
    // It lives as long as the main window.
    Playlist playlist;
    // The on-screen text over the video.
    Overlay overlay{[this] { MarkChanged(); }};
    // Clicks, double clicks, the wheel and the hidden cursor's return.
    PointerInput pointer;
    // The seek bar's drag.
    Seeker seeker;
    // The window's placement and limits.
    WindowLayout layout;
    // The title panel's text at start-up, shown again when a movie closes.
    QString startupTitle;

    // The seek bar's state; the view paints it.
    SeekBar seekBar;

    QTimer playTimer;

    Platform platform;
    // Reports of exceptions that escaped an event handler.
    ErrorReporter errorReporter;
    // The media-information component.
    MediaSummary mediaSummary;
    // The load waiting for the graph and the media analysis, if any.
    PendingLoad pendingLoad;
    // The power-off countdown at the end of the playlist, and its dialog's state.
    ShutdownCountdown shutdown;
    // Walks dropped folders off the UI thread; gone from the close on.
    std::unique_ptr<FolderScanner> folderScanner;
    // The current drop found the playlist full and said so.
    bool playlistFullReported = false;
    // A save of the playlist file or of MediaCache.xml failed and the user was told; a later
    // failure of the same file is only logged.
    bool playlistSaveFailureReported = false;
    bool resumeSaveFailureReported = false;
    // Gone with the core: work finished off the UI thread checks it before touching the core.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);

private:
    friend class PublishScope;
    void StartupSequence();
    // Every event of the media graph arrives here and goes to its handler.
    void GraphEventArrived(const GraphEvent& event);
    // Shows the model when it changed since it was last shown.
    void Flush();
    // Computes the whole model from the state its owners hold; nothing else writes it.
    void Project();
    // The close handler's last step: releases the records and objects.
    void ReleaseRecords();

    QStringList arguments_;
    // Scopes open in the innermost running event loop, and that loop's level.
    int openScopes_ = 0;
    int scopeLoopLevel_ = 0;
    bool changed_ = false;
    bool rendering_ = false;
    bool releasePending_ = false;
    // What the playlist's lines were last composed from.
    struct ProjectedLines {
        unsigned revision = 0;
        bool numbers = false;
        bool durations = false;
        bool operator==(const ProjectedLines&) const = default;
    };
    std::optional<ProjectedLines> projectedLines_;
    // The close button was used: it stays disabled.
    bool closeButtonUsed_ = false;
    // Counts the seek bar's changes for the view.
    int seekBarSerial_ = 0;
    // Owns the queued release, so none runs once the core is gone.
    QObject releaseContext_;
    // Files of later starts are opened from the end of start-up until the close handler.
    enum class Stage { Starting, Running, Closed };
    Stage stage_ = Stage::Starting;
    // The file of a later start that came while start-up was still running.
    QString pendingSecondStartFile_;
};

// Opened at every entry point into the core: key, mouse, wheel, button, timer tick, graph
// event, start-up, a later start, a view callback. Scopes nest; closing the outermost one shows
// the model once if anything changed, so one event is one render.
class PublishScope {
public:
    explicit PublishScope(PlayerCore& core);
    ~PublishScope();
    PublishScope(const PublishScope&) = delete;
    PublishScope& operator=(const PublishScope&) = delete;

private:
    PlayerCore& core_;
    // The scopes of an enclosing event loop, while a dialog's loop runs inside their handler.
    int enclosingScopes_ = 0;
    int enclosingLoopLevel_ = 0;
};

} // namespace ov
