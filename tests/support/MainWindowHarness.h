#pragma once
// The real main window and core, offscreen, over fake ports: the GUI tests' common start.
#include "core/app/PlayerCore.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeMediaGraph.h"
#include "fakes/FakeMisc.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSystemInfo.h"
#include "fakes/FakeVideoWindow.h"
#include "ui/MainWindowView.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace ov::test {

// Video is the fake video window the test wants to watch; `adjust` adds ports to the platform
// before the core is made.
template <class Video = FakeVideoWindow>
struct MainWindowHarness {
    explicit MainWindowHarness(const std::function<void(Platform&)>& adjust = {}) {
        qputenv("ORVANE_HOME", home.path().toUtf8());
        form = std::make_unique<MainWindowView>(new QWidget);
        Platform platform{graph, video, system, dialogs, shell, *form, mediaInfo};
        if (adjust) adjust(platform);
        core = std::make_unique<PlayerCore>(platform, QStringList{});
        form->SetCore(core.get());
        core->FormCreate();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    ~MainWindowHarness() {
        form->close();
        core->FormDestroy();
        form->DetachCore();
    }
    MainWindowHarness(const MainWindowHarness&) = delete;
    MainWindowHarness& operator=(const MainWindowHarness&) = delete;

    QTemporaryDir home;
    FakeMediaGraph graph;
    Video video;
    FakeSystemInfo system;
    FakeDialogs dialogs;
    FakeShell shell;
    FakeMediaInfoReader mediaInfo;
    std::unique_ptr<MainWindowView> form;
    std::unique_ptr<PlayerCore> core;
};

} // namespace ov::test
