#include "core/app/PlayerCore.h"
#include "core/app/UiLanguage.h"

#include "core/app/Product.h"
#include "core/actions/MouseDispatch.h"
#include "core/app/OverlayText.h"
#include "core/app/TrayIcon.h"
#include "core/app/WindowPlacement.h"
#include "core/actions/Hotkeys.h"
#include "core/app/ProgramFolder.h"
#include "core/config/ConfigFile.h"
#include "core/playback/Dvd.h"
#include "core/playback/Loader.h"
#include "core/playback/ResumeCache.h"
#include "core/playback/RefTime.h"
#include "core/playback/Transport.h"
#include "core/playlist/PowerOff.h"
#include "core/playlist/PlaylistView.h"
#include "core/playlist/FileGathering.h"
#include "core/playlist/PlaylistFile.h"
#include "core/system/DebugLog.h"
#include "core/system/FileTypes.h"
#include "core/system/SystemChecks.h"
#include "ports/Dialogs.h"
#include "ports/InstanceGuard.h"
#include "ports/MediaGraph.h"
#include "ports/SystemInfo.h"
#include "ports/VideoWindow.h"
#include "ports/VolumeMonitor.h"

#include <QDir>
#include <QMetaObject>
#include <QThread>
#include <QFileInfo>
#include <type_traits>
#include <utility>
#include <variant>

namespace ov {

PlayerCore::PlayerCore(Platform p, QStringList arguments)
    : platform(p), errorReporter(p.system, p.clipboard, p.showErrorReport),
      mediaSummary(p.mediaInfo),
      shutdown(p.makeTimer ? p.makeTimer : TimerFactory(QtTimer::Make)),
      arguments_(std::move(arguments)) {
    // Every event from the platform is an entry point: it shows its changes once.
    const auto entry = [this](auto handler) {
        return [this, handler](auto&&... args) {
            if (!Accepting()) return;
            PublishScope scope(*this);
            // A timer's signal hands over a tag its handler does not take.
            if constexpr (std::is_invocable_v<decltype(handler), decltype(args)...>)
                handler(args...);
            else
                handler();
        };
    };
    QObject::connect(&playTimer, &QTimer::timeout, entry([this] { PlayTimerTick(*this); }));
    QObject::connect(&overlay.timer, &QTimer::timeout, entry([this] { overlay.Tick(); }));
    platform.graph.onEvent = entry([this](const GraphEvent& event) { GraphEventArrived(event); });
    QObject::connect(&pointer.clickTimer, &QTimer::timeout,
                     entry([this] { ClickTimerFired(*this); }));
    shutdown.OnChanged = [this] { MarkChanged(); };
    shutdown.OnExpired = entry([this] { PowerOffComputer(*this); });
    QObject::connect(&pointer.cursorRestoreTimer, &QTimer::timeout,
                     entry([this] { CursorRestoreTimerFired(*this); }));
    VideoWindowEvents& video = platform.video.events;
    video.OnMouseDown = entry([this](const VideoMouseEvent& e) { VideoMouseDown(*this, e); });
    video.OnMouseMove = entry([this](const VideoMouseEvent& e) { VideoMouseMove(*this, e); });
    video.OnMouseUp = entry([this](const VideoMouseEvent& e) { VideoMouseUp(*this, e); });
    video.OnDblClick = entry([this](const VideoMouseEvent& e) { VideoDblClick(*this, e); });
    // The seek bar's design values; start-up gives it the player's look.
    seekBar.SetColorBar(clYellow);
    seekBar.SetColorLBegin(clAqua);
    seekBar.SetColorLEnd(clFuchsia);
    seekBar.SetColorLoop(clLime);
    seekBar.SetColorBorder(clYellow);
    seekBar.SetBorderWidth(1);
    seekBar.SetBevelOuterWidth(0);
    seekBar.SetPosition(50);
    seekBar.SetMax(100);
    seekBar.SetLoopEnd(100);
    seekBar.SetPositionDefault(50);
    seekBar.SetBounds(676, 15);
    // The bar is drawn through the model, like everything else the window shows.
    seekBar.OnRedraw = [this](SeekBar::Redraw) {
        ++seekBarSerial_;
        MarkChanged();
    };
    folderScanner = std::make_unique<FolderScanner>(
        entry([this](const std::vector<GatherItem>& items) { AddGathered(*this, items); }));
    if (platform.instanceGuard)
        platform.instanceGuard->OnActivateRequest = [this](const QString& file) {
            SecondStartRequest(file);
        };
    if (platform.volumes) {
        platform.volumes->OnArrival =
            entry([this](const QString& root) { VolumeArrived(*this, root); });
        platform.volumes->OnRemoval =
            entry([this](const QString& root) { VolumeRemoved(*this, root); });
    }
}

PlayerCore::~PlayerCore() {
    if (platform.instanceGuard) platform.instanceGuard->OnActivateRequest = nullptr;
    if (platform.volumes) {
        platform.volumes->OnArrival = nullptr;
        platform.volumes->OnRemoval = nullptr;
    }
}

namespace {
// How long the pointer rests before a hint shows, and how long the hint stays.
constexpr int kHintPauseMs = 800;
constexpr int kHintHidePauseMs = 30000;

// The elapsed time, or the time left with a minus when the setting counts down.
QString ElapsedText(const std::optional<PositionSample>& sample, bool countDown) {
    if (!sample) return QString(kNoTimeText);
    return countDown ? "-" + FormatRefTime(false, sample->stop - sample->current)
                     : FormatRefTime(false, sample->current);
}

template <class... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
} // namespace

void PlayerCore::GraphEventArrived(const GraphEvent& event) {
    std::visit(Overloaded{
                   [this](const graph_event::Prerolled&) { FilterGraph1Prerolled(*this); },
                   [this](const graph_event::RenderFailed& e) {
                       FilterGraph1RenderFailed(*this, e.message);
                   },
                   [this](const graph_event::Completed&) { FilterGraph1GraphComplete(*this); },
                   [this](const graph_event::DurationChanged&) {
                       FilterGraph1DurationChanged(*this);
                   },
                   [this](const graph_event::DvdTitleChange& e) {
                       FilterGraph1DVDTitleChange(*this, e.title);
                   },
                   [this](const graph_event::DvdChapterStart& e) {
                       FilterGraph1DVDChapterStart(*this, e.chapter);
                   },
               },
               event);
}

void PlayerCore::MarkChanged() {
    changed_ = true;
    // No scope open in the running event loop: shown at once.
    if (openScopes_ == 0 || scopeLoopLevel_ != QThread::currentThread()->loopLevel()) Flush();
}

void PlayerCore::Flush() {
    // A change made while the view renders (its widgets reporting their sizes) waits for the
    // next event instead of rendering inside the render.
    if (!changed_ || rendering_) return;
    changed_ = false;
    rendering_ = true;
    Project();
    platform.view.Render(model);
    rendering_ = false;
}

void PlayerCore::Project() {
    // The title panel: the start-up title (bold from then on) until a movie has loaded.
    const bool loaded = movie && movie->Loaded;
    model.titleCaption = loaded ? movie->Title + movie->DvdPlace : startupTitle;
    model.titleBold = !startupTitle.isEmpty();
    model.closeButtonEnabled = !closeButtonUsed_;
    // The slider shows the graph's volume, which moving it sets.
    model.soundLevel = platform.graph.Volume();
    model.hintPauseMs = kHintPauseMs;
    model.hintHidePauseMs = kHintHidePauseMs;
    model.seekBarSerial = seekBarSerial_;
    model.bounds = layout.bounds;
    model.boundsSerial = layout.boundsSerial;
    model.minWidth = layout.minWidth;
    model.minHeight = layout.minHeight;
    model.playlistVisible = layout.playlistShown;
    model.playlistWidth = layout.playlistWidth;
    // The list keeps its last lines once the configuration is released at the close.
    if (config) {
        PlaylistPanelModel& panel = model.playlist;
        // Composed again only when the entries or the line settings changed, not every tick.
        const ProjectedLines shown{playlist.Revision(), config->pShowNumbers != 0,
                                   config->pShowDuration != 0};
        if (shown != projectedLines_) {
            projectedLines_ = shown;
            panel.names = playlist.Names();
            panel.lines.clear();
            for (int p = 0; p < playlist.Count(); ++p) {
                const PlaylistEntry& e = playlist.Entry(p);
                panel.lines << PlaylistLineText(p, e.Name, e.Duration, shown.numbers,
                                                shown.durations);
            }
            ++panel.linesSerial;
        }
        panel.selected = playlist.ItemIndex;
        model.playlistPrevEnabled = playlist.prevEnabled;
        model.playlistNextEnabled = playlist.nextEnabled;
        panel.background = static_cast<std::uint32_t>(config->pBackground_color);
        panel.fontColor = static_cast<std::uint32_t>(config->pFont_color);
        panel.fontPoints = PlaylistFontPoints(config->pFontSize);
        panel.editEnabled = playlist.Count() > 0;
        panel.loadedPath = movie ? movie->FullPath : QString();
    }
    model.overlay = overlay.Panel();
    model.overlayFont = overlay.Font();
    model.shutdownDialog = {shutdown.Running(), shutdown.Seconds()};
    // After the close the window keeps what it showed last.
    if (movie) {
        model.maximized = movie->FullScreen;
        model.logoVisible = !movie->Loaded;
        model.totalText = movie->StopTimeRead ? FormatRefTime(false, movie->StopTime)
                                              : QString(kNoTimeText);
    }
    if (position && config) {
        model.elapsedText = ElapsedText(position->LastSample(), config->mscRvrsPbTime);
    }
    if (ui) {
        model.stayOnTop = ui->StayOnTop;
        model.topPanelVisible = !ui->TopPanelHidden;
        model.bottomPanelVisible = !ui->BottomPanelHidden;
        model.videoCursorHand = ui->CursorOverMenuButton;
        model.playCaption = PlayButtonCaption(ui->PlayButtonPauses);
    }
}

// A handler may open a modal dialog, whose event loop runs further events inside it: those are
// events of their own and show their changes at once, not when the dialog closes.
PublishScope::PublishScope(PlayerCore& core)
    : core_(core), enclosingScopes_(core.openScopes_), enclosingLoopLevel_(core.scopeLoopLevel_) {
    const int level = QThread::currentThread()->loopLevel();
    if (level != core_.scopeLoopLevel_) {
        core_.openScopes_ = 0;
        core_.scopeLoopLevel_ = level;
    }
    ++core_.openScopes_;
}

PublishScope::~PublishScope() {
    if (--core_.openScopes_ == 0) core_.Flush();
    if (core_.scopeLoopLevel_ != enclosingLoopLevel_) {
        core_.openScopes_ = enclosingScopes_;
        core_.scopeLoopLevel_ = enclosingLoopLevel_;
    }
}

void PlayerCore::LanguageChanged() {
    PublishScope scope(*this);
    projectedLines_.reset();
    MarkChanged();
}

void PlayerCore::FormCreate() {
    PublishScope scope(*this);
    try {
        StartupSequence();
    } catch (const std::exception& e) {
        // The remaining steps are skipped; the window opens with what is set up so far.
        AppException(e);
    }
    MarkChanged();
    stage_ = Stage::Running;
    // A message box of start-up lets later starts through before the player is ready for them.
    if (!pendingSecondStartFile_.isEmpty())
        SecondStartRequest(std::exchange(pendingSecondStartFile_, QString()));
}

void PlayerCore::StartupSequence() {
    // 1
    DebugLogHeader(platform.system);
    DebugLog("Program execution start.");
    DebugLog("Initialize Main Window.");
    // 2
    SetDateSeparator(QLatin1Char('.'));
    // 3
    startupTitle = ProductName() + " v" + GetProgramVersion(platform.system, 3) + " " + ReleaseName();
    // 4
    platform.view.HookApplicationEvents();
    if (platform.tray) ShowTrayIcon(*platform.tray, platform.system);
    // 5
    DebugLog("Initialize Orvane Player Engine");
    actions = std::make_unique<Actions>(*this);
    position = std::make_unique<MediaPosition>(platform.graph);
    // 6
    DebugLog("Allocate memory for system objects.");
    movie = std::make_unique<MovieState>();
    ui = std::make_unique<UiFlags>();
    // 7
    DebugLog("Initialize конфигурасьён.");
    configFile = std::make_unique<ConfigFileContext>(ProgramFolder(), platform.shell, platform.dialogs);
    if (FileTypeAssociations* fileTypes = platform.fileTypes)
        configFile->syncFileTypes = [fileTypes](XmlPathDocument& file) {
            SyncFileTypes(file, *fileTypes);
        };
    config = LoadConfiguration(*configFile);
    LoadHotkeys(actions->Keys, *configFile);
    // The stored language holds from the start, not only once the preferences have been opened.
    if (platform.languages) ActivateStoredLanguage(*platform.languages, config->ovLang);
    // 8
    *movie = MovieState{};
    movie->Volume = static_cast<std::int16_t>(config->volume);
    movie->Rate = 1.0;
    *ui = UiFlags{};
    ui->PlaylistHidden = config->playlistIsClosed != 0;
    playlist.CurrentName.clear();
    playlist.DroppedPath.clear();
    playlist.CurrentFolder.clear();
    playlist.CurrentIndex = -1;
    // 9
    DebugLog("Set UI elements.");
    zvSoundLevelChange(movie->Volume);
    playlist.nextEnabled = false;
    playlist.prevEnabled = false;
    platform.video.SetAspectRatio(AspectMode::rmLetterBox);
    // 10
    layout.minWidth = kMinWindowWidth;
    layout.minHeight = kMinWindowHeight;
    seekBar.SetHeight(8);
    seekBar.SetColorBackground(clWhite);
    seekBar.SetColorLBegin(clWhite);
    seekBar.SetColorLoop(clBlack);
    seekBar.SetColorBorder(clBlack);
    seekBar.SetColorBevelSingle(Rgb(255, 255, 0));
    seekBar.SetColorBar(Rgb(0, 255, 0));
    seekBar.SetMarkerWidth(0);
    // 11: the hints' delays are the window's own (see Project).
    // 12: the shutdown countdown dialog is created hidden with the application.
    // 13
    SetProgressMin(*this, 0);
    SetProgressPos(*this, 0);
    // 14
    layout.playlistShown = !ui->PlaylistHidden;
    layout.playlistWidth = config->asPlaylistWidth;
    // 15: double buffering is the view's own.
    // 16
    SetBounds(StartBounds(*config, platform.system.Screens(), layout.bounds));
    // 17
    pointer.clickTimer.setInterval(150);
    pointer.clickTimer.stop();
    playTimer.setInterval(100);
    playTimer.stop();
    // 18
    overlay.CreateFont({QStringLiteral("Arial"), 15, 7, 700, true});
    // A damaged settings file is rebuilt from what is in effect now, and the user is told.
    RepairDamagedConfiguration(*this);
    // 19
    DebugLog("Checking system requirements...");
    CheckSystemRequirements(platform.system, platform.dialogs, [this] { CloseMovie(*this); });
    // 20
    DebugLog("Checking command line...");
    const QString file = CommandLineFile(arguments_);
    if (!file.isEmpty()) OpenFromCommandLine(file);
    // 21: after the command-line file, which therefore comes first.
    LoadPlaylistFile(*this);
    // Discs are watched once the settings that say what an arrival does are read.
    if (platform.volumes) platform.volumes->Start();
}

Bounds PlayerCore::CentredBounds(const ScreenRect& area, int width, int height) {
    return CentredIn(area, width, height);
}

Bounds PlayerCore::StartBounds(const Config& config, const std::vector<ScreenArea>& screens,
                               const Bounds& design) {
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

ScreenRect PlayerCore::ScreenAreaFor(const Bounds& window) {
    const std::vector<ScreenArea> screens = platform.system.Screens();
    if (!screens.empty()) return ScreenAreaOf(screens, window);
    // No screen list: the primary screen's size at the origin.
    const ScreenProperties primary = platform.system.PrimaryScreen();
    return {0, 0, primary.width, primary.height};
}

QString PlayerCore::CommandLineFile(const QStringList& arguments) {
    if (arguments.size() != 1) return {};
    const QFileInfo info(arguments.first());
    if (!info.exists() || info.isDir()) return {};
    // Kept absolute: the path is remembered and must name the same file from any folder.
    return QDir::cleanPath(info.absoluteFilePath());
}

void PlayerCore::OpenFromCommandLine(const QString& path) { OpenMedia(*this, path, true); }

void PlayerCore::SecondStartRequest(const QString& file) {
    PublishScope scope(*this);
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
    if (movie && ui && config && actions) OpenFromCommandLine(file);
}

void PlayerCore::FilesDropped(const QStringList& paths) {
    if (!Accepting()) return;
    PublishScope scope(*this);
    FilesDroppedOnWindow(*this, paths);
}

void PlayerCore::actionCloseProgramClick() {
    PublishScope scope(*this);
    closeButtonUsed_ = true;
    MarkChanged();
    ExitProgram();
}

void PlayerCore::ExitProgram() {
    SaveExitState();
    // 5
    platform.view.CloseWindow();
}

void PlayerCore::SaveExitState() {
    // 1
    if (movie && movie->Opened && config && config->ovSeekToLastStop) SaveCurrentVideoPos(*this);
    // 2
    if (configFile && config) SaveAutosave(*configFile, *config, AutosaveStateOf(*this));
    // 3
    ShowOverlayText(*this, QString(), 3, 0);
    // 4
    if (config && ui) SavePlaylistFile(*this);
}

void PlayerCore::FormClose() {
    PublishScope scope(*this);
    stage_ = Stage::Closed;
    // 1
    if (movie && (movie->Opened || movie->Playing)) {
        DebugLog("Closing a movie...");
        CloseMovie(*this);
    }
    // A folder walk still running stops here, before the records it feeds go.
    folderScanner.reset();
    // 2
    DebugLog("Freeing memory...");
    platform.graph.ClearGraph();
    platform.graph.SetActive(false);
    // 3: no timer fires into a closed player; the handler that closed the window may still be
    // running and reading the records, so they go once it has returned.
    playTimer.stop();
    overlay.timer.stop();
    pointer.Stop();
    shutdown.Cancel();
    releasePending_ = true;
    QMetaObject::invokeMethod(&releaseContext_, [this] { ReleaseRecords(); },
                              Qt::QueuedConnection);
}

void PlayerCore::ReleaseRecords() {
    if (!std::exchange(releasePending_, false)) return;
    movie.reset();
    ui.reset();
    config.reset();
    if (actions) ClearHotkeys(actions->Keys);
    actions.reset();
    position.reset();
    overlay.ReleaseFont();
}

bool PlayerCore::Accepting() const {
    return stage_ != Stage::Closed && movie && ui && config && actions &&
           position;
}

void PlayerCore::FormDestroy() {
    // The event loop may have ended before the queued release ran.
    ReleaseRecords();
    if (platform.tray) platform.tray->SetVisible(false);
    DebugLog("Close Main Window.");
    DebugLogStop();
}

void PlayerCore::SetBounds(const Bounds& bounds) {
    layout.bounds = bounds;
    ++layout.boundsSerial;
}

void PlayerCore::PlaylistPanelResized(int width) { layout.playlistWidth = width; }

void PlayerCore::zvSoundLevelChange(int position) {
    PublishScope scope(*this);
    const int level = std::clamp(position, 0, 10000);
    platform.graph.SetVolume(level);
}

void PlayerCore::AppException(const std::exception& error, const QString& senderClass) {
    errorReporter.Report(error, senderClass);
}

} // namespace ov
