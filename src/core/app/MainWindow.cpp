/*
 * Drives the main window's core: the constructor wires the timers, the media graph's events, the
 * video window's mouse events and the single-instance guard to handler functions, and FormCreate
 * runs the numbered start-up sequence that builds the records and fills the ViewModel. Publish is
 * the only place the view receives the model, so changes made by SetBounds, PlaylistPanelResized
 * or zvSoundLevelChange appear at the next Publish. stage_ moves from Starting to Running after
 * start-up, then to Closed in FormClose, and SecondStartRequest reads it to defer or drop
 * requests. The closing order is ExitProgram, then the view's CloseWindow, then FormClose, which
 * frees the records, then FormDestroy.
 */
#include "core/app/MainWindow.h"

#include "core/actions/MouseDispatch.h"
#include "core/app/OverlayText.h"
#include "core/app/TrayLogic.h"
#include "core/app/WindowPlacement.h"
#include "core/actions/sys_HotkeyUtils.h"
#include "core/app/ProgramFolder.h"
#include "core/config/cl_ConfigFile.h"
#include "core/playback/cl_playFunctions.h"
#include "core/system/cl_debugLog.h"
#include "core/system/sys_SysUtils.h"
#include "ports/Dialogs.h"
#include "ports/InstanceGuard.h"
#include "ports/MediaGraph.h"
#include "ports/SystemInfo.h"
#include "ports/VideoWindow.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

namespace ov {

namespace {
const QString kProductName = QStringLiteral("Orvane Player");
const QString kReleaseTag = QStringLiteral("Release Candidate");
} // namespace

MainWindow::MainWindow(Platform p, QStringList arguments)
    : platform(p), errorReporter(p.system, p.clipboard, p.showErrorReport),
      VFVideoInfo1(p.mediaInfo), arguments_(std::move(arguments)) {
    QObject::connect(&PlayTimer, &QTimer::timeout, [this] { PlayTimerTick(*this); });
    // Each 1000 ms tick of Timer2 is one unit of the seconds given to ShowOverlayText; none of the
    // timers is started here.
    Timer2.setInterval(1000);
    QObject::connect(&Timer2, &QTimer::timeout, [this] { OverlayTimerTick(*this); });
    platform.graph.events.OnGraphComplete = [this] { FilterGraph1GraphComplete(*this); };
    platform.graph.events.OnRenderFailed = [this](const QString& message) {
        FilterGraph1RenderFailed(*this, message);
    };
    // The new duration is dropped, and the handler receives only the window.
    platform.graph.events.OnDurationChanged = [this](RefTime) {
        FilterGraph1DurationChanged(*this);
    };
    // Its 150 ms interval is set at start-up step 17.
    QObject::connect(&tmrMsClickDiffer, &QTimer::timeout, [this] { ClickTimerFired(*this); });
    msHideSecsRestoreTimer.setInterval(1000);
    QObject::connect(&msHideSecsRestoreTimer, &QTimer::timeout,
                     [this] { CursorRestoreTimerFired(*this); });
    VideoWindowEvents& video = platform.video.events;
    video.OnMouseDown = [this](const VideoMouseEvent& e) { VideoMouseDown(*this, e); };
    video.OnMouseMove = [this](const VideoMouseEvent& e) { VideoMouseMove(*this, e); };
    video.OnMouseUp = [this](const VideoMouseEvent& e) { VideoMouseUp(*this, e); };
    video.OnDblClick = [this](const VideoMouseEvent& e) { VideoDblClick(*this, e); };
    // The seek bar's design values; start-up gives it the player's look.
    zvTrackBar.SetColorBar(clYellow);
    zvTrackBar.SetColorLBegin(clAqua);
    zvTrackBar.SetColorLEnd(clFuchsia);
    zvTrackBar.SetColorLoop(clLime);
    zvTrackBar.SetColorBorder(clYellow);
    zvTrackBar.SetBorderWidth(1);
    zvTrackBar.SetBevelOuterWidth(0);
    // Step 10 replaces only the bar, left-begin, loop and border colours, so the left-end colour,
    // widths, position, maximum and bounds set here remain.
    zvTrackBar.SetPosition(50);
    zvTrackBar.SetMax(100);
    zvTrackBar.SetLoopEnd(100);
    zvTrackBar.SetPositionDefault(50);
    zvTrackBar.SetBounds(676, 15);
    // The guard is optional; without it, later starts never reach SecondStartRequest.
    if (platform.instanceGuard)
        platform.instanceGuard->OnActivateRequest = [this](const QString& file) {
            SecondStartRequest(file);
        };
}

MainWindow::~MainWindow() {
    // Cleared so that an activation request arriving after destruction does not call into a
    // destroyed window.
    if (platform.instanceGuard) platform.instanceGuard->OnActivateRequest = nullptr;
}

void MainWindow::Publish() { platform.view.Render(model); }

// Publish runs even after a failed start-up. Running is set only after it, so a request arriving
// from a start-up dialog's event loop is stored rather than acted on, and only the last such file
// is kept. std::exchange empties the field before the call.
void MainWindow::FormCreate() {
    try {
        StartupSequence();
    } catch (const std::exception& e) {
        // The remaining steps are skipped; the window opens with what is set up so far.
        AppException(e);
    }
    Publish();
    stage_ = Stage::Running;
    // A message box of start-up lets later starts through before the player is ready for them.
    if (!pendingSecondStartFile_.isEmpty())
        SecondStartRequest(std::exchange(pendingSecondStartFile_, QString()));
}

// Steps depend on earlier ones: step 8 reads Config and fills the records made in step 6, and
// LoadHotkeys needs Actions. An exception leaves the later records null, which SecondStartRequest
// and ExitProgram check.
void MainWindow::StartupSequence() {
    // 1
    DebugLogHeader(platform.system);
    DebugLog("Program execution start.");
    DebugLog("Initialize Main Window.");
    // 2
    SetDateSeparator(QLatin1Char('.'));
    // 3
    startupTitle = kProductName + " v" + GetProgramVersion(platform.system, 3) + " " + kReleaseTag;
    model.titleCaption = startupTitle;
    model.titleBold = true;
    // 4
    platform.view.HookApplicationEvents();
    if (platform.tray) ShowTrayIcon(*platform.tray, platform.system);
    // 5
    DebugLog("Initialize Orvane Player Engine");
    Actions = std::make_unique<ovActions>(*this);
    Player = std::make_unique<zvOrvanePlayer>();
    // 6
    DebugLog("Allocate memory for system objects.");
    MovieInfo = std::make_unique<zvMovieInfo>();
    UIState = std::make_unique<zvUIState>();
    PlayList = std::make_unique<zvPlayListItem>();
    // 7
    DebugLog("Initialize конфигурасьён.");
    ConfigFile = std::make_unique<ConfigFileContext>(ProgramFolder(), platform.shell, platform.dialogs);
    Config = LoadConfiguration(*ConfigFile);
    LoadHotkeys(Actions->Keys, *ConfigFile);
    // 8
    *MovieInfo = zvMovieInfo{};
    // Example: a stored volume of 12000 is kept here but becomes 10000 once zvSoundLevelChange
    // clamps it on the next step.
    MovieInfo->Volume = static_cast<std::int16_t>(Config->volume);
    MovieInfo->Rate = 1.0;
    *UIState = zvUIState{};
    UIState->PlaylistHidden = Config->playlistIsClosed != 0;
    PlayList->CurrentName.clear();
    PlayList->DroppedPath.clear();
    PlayList->CurrentFolder.clear();
    PlayList->CurrentIndex = -1;
    // 9
    DebugLog("Set UI elements.");
    model.playCaption = QStringLiteral(">");
    zvSoundLevelChange(MovieInfo->Volume);
    model.logoVisible = true;
    model.playlistNextEnabled = false;
    model.playlistPrevEnabled = false;
    platform.video.SetAspectRatio(AspectMode::rmLetterBox);
    // 10
    model.minWidth = kMinWindowWidth;
    model.minHeight = kMinWindowHeight;
    zvTrackBar.SetHeight(8);
    zvTrackBar.SetColorBackground(clWhite);
    zvTrackBar.SetColorLBegin(clWhite);
    zvTrackBar.SetColorLoop(clBlack);
    zvTrackBar.SetColorBorder(clBlack);
    zvTrackBar.SetColorBevelSingle(Rgb(255, 255, 0));
    zvTrackBar.SetColorBar(Rgb(0, 255, 0));
    zvTrackBar.SetMarkerWidth(0);
    // 11
    model.hintPauseMs = 800;
    model.hintHidePauseMs = 30000;
    // 12: the shutdown countdown dialog is created hidden with the application.
    // 13
    SetProgressMin(*this, 0);
    SetProgressPos(*this, 0);
    // 14
    model.playlistVisible = !UIState->PlaylistHidden;
    model.playlistWidth = Config->asPlaylistWidth;
    model.timeLineText.clear();
    // 15: double buffering is the view's own.
    // 16
    SetBounds(StartBounds(*Config, platform.system.Screens(), model.bounds));
    // 17
    tmrMsClickDiffer.setInterval(150);
    tmrMsClickDiffer.stop();
    PlayTimer.setInterval(100);
    PlayTimer.stop();
    // 18
    model.overlayFont = {QStringLiteral("Arial"), 15, 7, 700, true};
    onScreenFontCreated = true;
    // The view is brought up to date before the repair and the requirement checks, which may show
    // dialogs.
    Publish();
    // A damaged settings file is rebuilt from what is in effect now, and the user is told.
    RepairDamagedConfiguration(*this);
    // 19
    DebugLog("Checking system requirements...");
    CheckSystemRequirements(platform.system, platform.dialogs, [this] { CloseMovie(*this); });
    // 20
    DebugLog("Checking command line...");
    // A file opens only when exactly one argument is given.
    const QString file = CommandLineFile(arguments_);
    if (!file.isEmpty()) OpenFromCommandLine(file);
    // 21: the saved playlist, when remembered, is loaded after the command-line file.
}

Bounds MainWindow::CentredBounds(const ScreenRect& area, int width, int height) {
    return CentredIn(area, width, height);
}

// Remembered bounds apply only when both RmbWndState and hasWindowBounds are set. A full-screen
// close keeps the position but takes the minimum size. Example: a 2500x1400 window on an unplugged
// monitor, with a 1920x1040 primary area, becomes min(2500, max(1920, kMinWindowWidth)) = 1920 by
// 1040, centred on the primary area. With no screens, the bounds stand unchecked.
Bounds MainWindow::StartBounds(const zvOVConfigInfo& config, const std::vector<ScreenArea>& screens,
                               const Bounds& design) {
    // The first screen in the list is taken as the primary one.
    const ScreenRect primary = screens.empty() ? ScreenRect{} : screens.front().available;
    Bounds bounds = config.RmbWndState && config.hasWindowBounds
                        ? Bounds{config.wndPosX, config.wndPosY, config.wndWidth, config.wndHeight}
                        : CentredBounds(primary, design.width, design.height);
    if (config.wasClosedInFullScreen) {
        bounds.width = kMinWindowWidth;
        bounds.height = kMinWindowHeight;
    }
    // A monitor unplugged since, or a hand-edited position: back where the user can reach it.
    if (!screens.empty() && !WindowReachable(screens, bounds)) {
        const int width = std::min(bounds.width, std::max(primary.width, kMinWindowWidth));
        const int height = std::min(bounds.height, std::max(primary.height, kMinWindowHeight));
        bounds = CentredBounds(primary, width, height);
    }
    return bounds;
}

ScreenRect MainWindow::ScreenAreaFor(const Bounds& window) {
    const std::vector<ScreenArea> screens = platform.system.Screens();
    if (!screens.empty()) return ScreenAreaOf(screens, window);
    // No screen list: the primary screen's size at the origin.
    const ScreenProperties primary = platform.system.PrimaryScreen();
    return {0, 0, primary.width, primary.height};
}

// Example: "./a/../clip.mkv" given in the folder /media becomes "/media/clip.mkv"; a missing path,
// a folder or any argument count other than one gives an empty string.
QString MainWindow::CommandLineFile(const QStringList& arguments) {
    if (arguments.size() != 1) return {};
    const QFileInfo info(arguments.first());
    if (!info.exists() || info.isDir()) return {};
    // Kept absolute: the path is remembered and must name the same file from any folder.
    return QDir::cleanPath(info.absoluteFilePath());
}

void MainWindow::OpenFromCommandLine(const QString& path) { OpenMedia(*this, path, true); }

// The window is raised before the path is checked, so even an empty or rejected request brings it
// to the front.
void MainWindow::SecondStartRequest(const QString& file) {
    // A closed window is not shown again.
    if (stage_ == Stage::Closed) return;
    platform.view.BringToFront();
    // The sender made the path absolute; a relative one would be read against this player's
    // working folder, which is not the one it was given in.
    if (file.isEmpty() || !QFileInfo(file).isAbsolute() || CommandLineFile({file}).isEmpty())
        return;
    if (stage_ == Stage::Starting) {
        pendingSecondStartFile_ = file;
        return;
    }
    // A start-up that failed half-way has not made everything a movie needs.
    if (MovieInfo && UIState && PlayList && Config && Actions) OpenFromCommandLine(file);
}

void MainWindow::actionCloseProgramClick() {
    // Disabled and published before the saving starts, so the button cannot start a second exit.
    model.closeButtonEnabled = false;
    Publish();
    ExitProgram();
}

// Everything here runs while Config and ConfigFile still exist, before CloseWindow leads to
// FormClose, which frees them. Step 1 only logs, and step 3 shows empty text, clearing any line on
// screen.
void MainWindow::ExitProgram() {
    // 1: the resume position is stored by the resume cache when a movie is loaded.
    if (MovieInfo && MovieInfo->Opened && Config && Config->ovSeekToLastStop)
        DebugLog("Trying to save current video pos.");
    // 2
    if (ConfigFile && Config) SaveAutosave(*ConfigFile, *Config, AutosaveStateOf(*this));
    // 3
    ShowOverlayText(*this, QString(), 3, 0);
    // 4: the playlist file is written by the playlist when it is remembered.
    // 5
    platform.view.CloseWindow();
}

void MainWindow::FormClose() {
    // Set first, so that a second-start request arriving during teardown returns at once.
    stage_ = Stage::Closed;
    // 1
    if (MovieInfo && (MovieInfo->Opened || MovieInfo->Playing)) {
        DebugLog("Closing a movie...");
        CloseMovie(*this);
    }
    // 2
    DebugLog("Freeing memory...");
    // The movie is closed while the graph is still active; only then is the graph cleared and
    // deactivated.
    platform.graph.ClearGraph();
    platform.graph.SetActive(false);
    // 3
    PlayTimer.stop();
    Timer2.stop();
    MovieInfo.reset();
    UIState.reset();
    Config.reset();
    // Keys belongs to Actions, so the hotkeys are cleared before Actions is destroyed.
    if (Actions) ClearHotkeys(Actions->Keys);
    Actions.reset();
    Player.reset();
    onScreenFontCreated = false;
}

void MainWindow::FormDestroy() {
    if (platform.tray) platform.tray->SetVisible(false);
    DebugLog("Close Main Window.");
    // Stopped last, after the final log line.
    DebugLogStop();
}

void MainWindow::SetBounds(const Bounds& bounds) {
    model.bounds = bounds;
    // The serial grows on every call, even when the bounds repeat.
    ++model.boundsSerial;
}

// Stored without a Publish; the width comes from the view itself.
void MainWindow::PlaylistPanelResized(int width) { model.playlistWidth = width; }

void MainWindow::zvSoundLevelChange(int position) {
    // Example: 12000 becomes 10000 and -5 becomes 0. The graph receives the clamped value, not the
    // raw one.
    model.soundLevel = std::clamp(position, 0, 10000);
    platform.graph.SetVolume(model.soundLevel);
}

void MainWindow::AppException(const std::exception& error, const QString& senderClass) {
    errorReporter.Report(error, senderClass);
}

} // namespace ov
