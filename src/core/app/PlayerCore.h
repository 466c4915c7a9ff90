#pragma once
#include "core/actions/Actions.h"
#include "core/app/MainView.h"
#include "core/app/ViewModel.h"
#include "core/app/Product.h"
#include "core/app/ErrorReport.h"
#include "core/app/UiFlags.h"
#include "core/config/ConfigFile.h"
#include "core/config/ConfigRecord.h"
#include "core/controls/SeekBar.h"
#include "core/playback/MovieState.h"
#include "core/mediainfo/MediaSummary.h"
#include "core/playback/Loader.h"
#include "core/playback/MediaPosition.h"
#include "core/playlist/PlaylistRecord.h"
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
class InstanceGuard;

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
    ShowErrorReport showErrorReport{};
    ShowAboutBox showAboutBox{};
    // Later starts of the player reach this one through it.
    InstanceGuard* instanceGuard = nullptr;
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
    // The close button "X": disables itself, then exits.
    void actionCloseProgramClick();
    // Runs whenever the main window closes, whatever asked for it.
    void FormClose();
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

    // Shows the model's current state in the view.
    void Publish();
    // What the view shows; written by the core only.
    ViewModel model;

    // Process-wide objects and records.
    std::unique_ptr<Actions> actions;
    std::unique_ptr<MediaPosition> position;
    std::unique_ptr<MovieState> movie;
    std::unique_ptr<UiFlags> ui;
    std::unique_ptr<PlaylistRecord> playlistRecord;
    std::unique_ptr<Config> config;
    // Where OV.xml lives and what reading and writing it needs.
    std::unique_ptr<ConfigFileContext> configFile;
    bool onScreenFontCreated = false;
    // Remaining ticks of the on-screen text.
    std::uint8_t overlayCountdown = 0;
    // The next left release ends a double click and is no click of its own.
    bool clickEndsDoubleClick = false;
    // Wheel angle not yet turned into a step, in eighths of a degree.
    int wheelAngle = 0;
    // Height the last hiding of the panels took from the window; showing them gives it back.
    std::optional<int> hiddenPanelsHeight;
    // The title panel's text at start-up, shown again when a movie closes.
    QString startupTitle;

    // The seek bar's state; the view paints it.
    SeekBar seekBar;

    QTimer playTimer;
    QTimer clickTimer;
    QTimer cursorRestoreTimer;
    QTimer overlayTimer;

    Platform platform;
    // Reports of exceptions that escaped an event handler.
    ErrorReporter errorReporter;
    // The media-information component.
    MediaSummary mediaSummary;
    // The load waiting for the graph and the media analysis, if any.
    LoadInProgress loading;

private:
    void StartupSequence();

    QStringList arguments_;
    // Files of later starts are opened from the end of start-up until the close handler.
    enum class Stage { Starting, Running, Closed };
    Stage stage_ = Stage::Starting;
    // The file of a later start that came while start-up was still running.
    QString pendingSecondStartFile_;
};

} // namespace ov
