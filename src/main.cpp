// Process entry: priority, the one-player rule, then the main window and its message loop.
#include "adapters/desktop/LinuxSystemInfo.h"
#include "adapters/desktop/LogindPower.h"
#include "adapters/desktop/XdgFileTypeAssociations.h"
#include "adapters/desktop/UDisksVolumeMonitor.h"
#include "adapters/gst/GstFrameGrabber.h"
#include "adapters/gst/GstMediaGraph.h"
#include "adapters/gst/GstVideoWidget.h"
#include "adapters/mediainfo/MediaInfoLibReader.h"
#include "adapters/qt/LocalInstanceGuard.h"
#include "adapters/qt/QtClipboard.h"
#include "adapters/qt/QtDialogs.h"
#include "adapters/qt/QtLanguages.h"
#include "adapters/qt/QtShell.h"
#include "adapters/qt/QtTray.h"
#include "core/app/PlayerCore.h"
#include "core/playback/Screenshots.h"
#include "core/system/DebugLog.h"
#include "core/system/CpuCaps.h"
#include "ui/OrvaneApplication.h"
#include "ui/MainWindowView.h"
#include "ui/AboutDialog.h"
#include "ui/ErrorDialog.h"
#include "ui/FileInfoDialog.h"
#include "ui/PreferencesDialog.h"

#include <QSocketNotifier>
#include <X11/Xlib.h>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_saveSignal[2] = {-1, -1};

// Test seam: with ORVANE_SAVE_ON_SIGUSR1=1 each SIGUSR1 makes the player save what it saves at
// exit, without closing, and take a screenshot to file, so a test script can kill it around
// each save. The handler only wakes the event loop.
void WatchSaveSignal(QObject* parent, std::function<void()> save) {
    if (qEnvironmentVariableIntValue("ORVANE_SAVE_ON_SIGUSR1") == 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_saveSignal) != 0) return;
    auto* notifier = new QSocketNotifier(g_saveSignal[1], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [save = std::move(save)] {
        char byte;
        if (::read(g_saveSignal[1], &byte, 1) == 1) save();
    });
    struct sigaction action {};
    action.sa_handler = [](int) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(g_saveSignal[0], &byte, 1);
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    // Video sinks may talk to the X server from their own threads.
    XInitThreads();
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    ov::InstallSinkFromEnvironment();

    ov::OrvaneApplication app(argc, argv);
    ov::LinuxSystemInfo system;
    ov::DetectCpuCaps(system.Processor());

    // A second start hands its file to the running player, as a desktop's "Open" expects.
    const QStringList arguments = app.arguments().mid(1);
    ov::LocalInstanceGuard guard;
    guard.RaisePriority();
    if (guard.BringRunningToFront(QStringLiteral("TForm1"), QStringLiteral("Form1"),
                                  ov::PlayerCore::CommandLineFile(arguments)))
        return 0;

    ov::OrvaneApplication::NameApplication();

    ov::GstMediaGraph graph;
    auto* video = new ov::GstVideoWidget;
    graph.SetVideoWindow(video);
    ov::MediaInfoLibReader mediaInfo;
    ov::QtDialogs dialogs;
    ov::QtShell shell;
    ov::MainWindowView form(video);
    dialogs.SetParentWindow(&form);

    // The tray outlives the core that uses it.
    ov::QtClipboard clipboard;
    ov::GstFrameGrabber frameGrabber;
    ov::QtTray tray(&form);
    ov::LogindPower power;
    ov::QtLanguages languages;
    ov::UDisksVolumeMonitor volumes;
    ov::Platform platform{graph, *video, system, dialogs, shell, form, mediaInfo};
    platform.tray = &tray;
    platform.clipboard = &clipboard;
    platform.frameGrabber = &frameGrabber;
    platform.showErrorReport = &ov::ErrorDialog::Open;
    platform.showAboutBox = &ov::AboutDialog::ShowModal;
    platform.showFileInformation = &ov::FileInfoDialog::ShowModal;
    platform.showPreferences = &ov::PreferencesDialog::ShowModal;
    platform.instanceGuard = &guard;
    platform.power = &power;
    ov::XdgFileTypeAssociations fileTypes(QCoreApplication::applicationFilePath(),
                                          QStringLiteral("video-x-generic"));
    platform.fileTypes = &fileTypes;
    platform.languages = &languages;
    platform.volumes = &volumes;
    ov::PlayerCore core(platform, arguments);
    form.SetCore(&core);

    WatchSaveSignal(&form, [&core] {
        if (!core.Accepting()) return;
        core.SaveExitState();
        ov::msc_SnapshotToFile(core);
    });
    core.FormCreate();
    form.show();
    const int rc = app.exec();
    core.FormDestroy();
    form.DetachCore();
    return rc;
}
