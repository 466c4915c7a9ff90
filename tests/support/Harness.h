/*
 * Builds one PlayerCore over fakes for a test, each instance with its own temporary ORVANE_HOME
 * and its log going to a recording sink. The constructor fills the fake system info, installs the
 * sink, gathers the fakes into a Platform and makes the core; the destructor unhooks the sink and
 * puts the earlier ORVANE_HOME back.
 */
#pragma once
#include "core/app/PlayerCore.h"
#include "core/system/DebugLog.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeFileTypeAssociations.h"
#include "fakes/FakeInstanceGuard.h"
#include "fakes/FakeLanguages.h"
#include "fakes/FakeMainView.h"
#include "fakes/FakeMediaGraph.h"
#include "fakes/FakeMisc.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSystemInfo.h"
#include "fakes/FakeVideoWindow.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <memory>

namespace ov::test {

// One main window over fakes, with the debug log recorded.
struct Harness {
    explicit Harness(QStringList args = {}) {
        // Each main window gets a program folder of its own, so no test sees another's OV.xml.
        previousHome = qgetenv("ORVANE_HOME");
        qputenv("ORVANE_HOME", home.path().toUtf8());
        system.mediaFrameworkSufficient = true;
        system.soundDeviceCount = 1;
        system.programVersion = ProgramVersion{1, 0, 0, 211};
        system.primaryScreen = {1024, 768, 24, 60};
        // Installed before the core is made, so anything logged while it is built is recorded too.
        SetLogSink(&log);
        Platform platform{graph, video, system, dialogs, shell, view, mediaInfo};
        platform.instanceGuard = &guard;
        platform.power = &power;
        platform.fileTypes = &fileTypes;
        platform.languages = &languages;
        platform.volumes = &volumes;
        platform.makeTimer = clock.Factory();
        window = std::make_unique<PlayerCore>(platform, std::move(args));
        // Closing the fake view reaches the core's FormClose, as closing a real form would.
        view.onClose = [this] { window->FormClose(); };
    }
    ~Harness() {
        SetLogSink(nullptr);
        qputenv("ORVANE_HOME", previousHome);
    }

    QTemporaryDir home;
    QByteArray previousHome;

    RecordingLogSink log;
    FakeMediaGraph graph;
    FakeVideoWindow video;
    FakeSystemInfo system;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeMainView view;
    FakeMediaInfoReader mediaInfo;
    FakeInstanceGuard guard;
    FakePower power;
    FakeFileTypeAssociations fileTypes;
    FakeLanguages languages;
    FakeVolumeMonitor volumes;
    // Drives the timers of the power-off countdown.
    FakeClock clock;
    // Declared last so it is destroyed first, while the fakes it was built over still exist.
    std::unique_ptr<PlayerCore> window;
};

} // namespace ov::test
