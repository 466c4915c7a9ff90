// The power-off countdown dialog, offscreen: alone, and over the real main window and the core.
#include "ui/ShutdownDialog.h"
#include "core/app/PlayerCore.h"
#include "core/playlist/PlaylistOps.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeMediaGraph.h"
#include "fakes/FakeMisc.h"
#include "fakes/FakeShell.h"
#include "fakes/FakeSystemInfo.h"
#include "fakes/FakeVideoWindow.h"
#include "support/Waiting.h"
#include "support/MainWindowHarness.h"
#include "ui/MainWindowView.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ov;

TEST(ShutdownDialog, DesignTextsAndPlace) {
    ShutdownDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Form4");
    EXPECT_EQ(dialog.size(), QSize(385, 106));
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    const struct {
        QWidget* widget;
        QString text;
        QRect geometry;
    } controls[] = {
        {dialog.Label1, "Computer will be turned off in", {32, 16, 249, 16}},
        {dialog.Label3, "seconds", {308, 16, 56, 16}},
        {dialog.Button1, "Shutdown Now!", {32, 48, 105, 25}},
        {dialog.Button2, "Cancel", {277, 48, 75, 25}},
    };
    // Each control is either a label or a push button, and whichever cast succeeds picks which
    // text to read.
    for (const auto& c : controls) {
        SCOPED_TRACE(c.text.toStdString());
        const auto* label = qobject_cast<QLabel*>(c.widget);
        const auto* button = qobject_cast<QPushButton*>(c.widget);
        EXPECT_EQ(label ? label->text() : button->text(), c.text);
        EXPECT_EQ(c.widget->geometry(), c.geometry);
    }
    // The countdown line, number included, uses bold 13-pixel Courier New.
    for (const QLabel* label : {dialog.Label1, dialog.lvlTimerSec, dialog.Label3}) {
        EXPECT_EQ(label->font().family(), "Courier New");
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().pixelSize(), 13);
    }
    EXPECT_EQ(dialog.Button1->font().family(), "Tahoma");
    EXPECT_EQ(dialog.Button1->font().pixelSize(), 11);

    // Render takes a visible flag and the seconds left. True shows the dialog with that count.
    dialog.Render({true, 30});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.lvlTimerSec->text(), "30");
    EXPECT_EQ(dialog.lvlTimerSec->pos(), QPoint(287, 16));
    EXPECT_GE(dialog.lvlTimerSec->width(), dialog.lvlTimerSec->sizeHint().width())
        << "two digits are not cut";
    // The dialog opens at the top-left corner of the primary screen, frame included.
    EXPECT_EQ(dialog.frameGeometry().topLeft(),
              QGuiApplication::primaryScreen()->geometry().topLeft());
    // A false flag hides the dialog whatever the seconds.
    dialog.Render({false, 12});
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ShutdownDialog, ButtonsEscAndCloseBoxGoToTheCore) {
    ShutdownDialog dialog;
    QStringList calls;
    dialog.OnShutdownNow = [&] { calls << "now"; };
    dialog.OnCancel = [&] { calls << "cancel"; };
    dialog.Render({true, 30});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    // Shutdown Now reports now, while Cancel, Esc and the close box each report cancel.
    EXPECT_EQ(calls, (QStringList{"now", "cancel", "cancel", "cancel"}));
    EXPECT_TRUE(dialog.isVisible()) << "only the core takes it down";
}

namespace {

struct PowerAndClock {
    test::FakePower power;
    test::FakeClock clock;
};

// PowerAndClock is the first base, so the fake power and clock exist before the harness lambda
// hands them to the platform. Timers made through the clock's factory advance only when the test
// moves the clock.
struct Window : PowerAndClock, test::MainWindowHarness<> {
    Window()
        : MainWindowHarness([this](Platform& platform) {
              platform.power = &power;
              platform.makeTimer = clock.Factory();
          }) {
        // With pIfEnd at 2, the end of the playlist starts the power-off countdown, which the test
        // below relies on.
        core->config->pIfEnd = 2;
    }
};

} // namespace

TEST(ShutdownDialog, CountsDownOverTheMainWindowUntilCancelOrShutdownNow) {
    Window w;
    ShutdownDialog& dialog = *w.form->shutdownDialog;
    EXPECT_FALSE(dialog.isVisible());
    PlaylistEnded(*w.core);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.lvlTimerSec->text(), "30");
    // 18000 ms of fake time takes the count from 30 to 12.
    w.clock.Advance(18000);
    EXPECT_EQ(dialog.lvlTimerSec->text(), "12");
    QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // Cancel both hides the dialog and stops the core's countdown.
    EXPECT_FALSE(w.core->shutdown.Running());

    PlaylistEnded(*w.core);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The second run starts again from 30, not from the 12 left when it was cancelled.
    EXPECT_EQ(dialog.lvlTimerSec->text(), "30");
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    // Shutdown Now makes exactly one power-off request and takes down both the dialog and the main
    // window.
    EXPECT_EQ(w.power.powerOffRequests, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(w.form->isVisible()) << "the player exits";
}
