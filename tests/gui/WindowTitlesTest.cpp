// What the X window system gets for the player's windows: their titles exactly as the player
// sets them, and no title-bar buttons on the error dialog. Qt adds things on the way (the
// application's display name) that QWidget::windowTitle() never shows, so the windows are shown
// on a private X server, in a process of their own, and their properties are read back.
#include "core/app/ErrorReport.h"
#include "support/TestSupport.h"
#include "ui/OrvaneApplication.h"
#include "ui/MainWindowView.h"
#include "ui/AboutDialog.h"
#include "ui/ErrorDialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <X11/Xlib.h>

namespace ov {
namespace {

constexpr char childVar[] = "ORVANE_TITLES_TEST_CHILD";

// Motif window-manager hints: which functions the title bar offers.
constexpr unsigned long kMwmHintsFunctions = 1UL << 0;
constexpr unsigned long kMwmFuncAll = 1UL << 0;
constexpr unsigned long kMwmFuncMinimize = 1UL << 3;
constexpr unsigned long kMwmFuncMaximize = 1UL << 4;
constexpr unsigned long kMwmFuncClose = 1UL << 5;

Display* XDisplay() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

std::vector<unsigned char> Property(QWidget& window, const char* name, Atom type, int& format,
                                    unsigned long& count) {
    Display* display = XDisplay();
    XSync(display, False);
    Atom actualType = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    count = 0;
    format = 0;
    std::vector<unsigned char> bytes;
    if (XGetWindowProperty(display, window.winId(), XInternAtom(display, name, False), 0, 1024,
                           False, type, &actualType, &format, &count, &after, &data) == Success &&
        data) {
        const std::size_t size = format == 32 ? count * sizeof(long) : count * (format / 8);
        bytes.assign(data, data + size);
        XFree(data);
    }
    return bytes;
}

// The title the window manager shows.
QString NetWmName(QWidget& window) {
    int format = 0;
    unsigned long count = 0;
    const auto bytes = Property(window, "_NET_WM_NAME",
                                XInternAtom(XDisplay(), "UTF8_STRING", False), format, count);
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size()));
}

// Not a test of its own: the windows, shown on the X server the test below starts.
TEST(WindowTitlesChild, DISABLED_Run) {
    if (qEnvironmentVariable(childVar) != "1") GTEST_SKIP() << "started by WindowTitles only";
    ASSERT_NE(XDisplay(), nullptr) << "needs the xcb platform";
    OrvaneApplication::NameApplication();

    MainWindowView form(new QWidget);
    auto report = std::make_shared<ErrorReport>(QStringList{"Orvane Player v1.0 (build 211) RC 1"},
                                                nullptr, [](int) {});
    ErrorDialog error(report);
    AboutDialog about;
    about.setWindowTitle(QStringLiteral("Orvane Player v1.0 (build 211), RC 1"));
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&error),
                            static_cast<QWidget*>(&about)}) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    EXPECT_EQ(NetWmName(form), "Form1");
    EXPECT_EQ(NetWmName(error), "CRASH? :'(");
    EXPECT_EQ(NetWmName(about), "Orvane Player v1.0 (build 211), RC 1");

    // The error dialog offers only moving: no close, minimise or maximise button.
    const Atom motif = XInternAtom(XDisplay(), "_MOTIF_WM_HINTS", False);
    int format = 0;
    unsigned long count = 0;
    const auto bytes = Property(error, "_MOTIF_WM_HINTS", motif, format, count);
    ASSERT_EQ(format, 32);
    ASSERT_GE(count, 2u);
    const auto* hints = reinterpret_cast<const unsigned long*>(bytes.data());
    EXPECT_TRUE(hints[0] & kMwmHintsFunctions) << "the functions are given";
    EXPECT_FALSE(hints[1] & (kMwmFuncAll | kMwmFuncClose | kMwmFuncMinimize | kMwmFuncMaximize))
        << std::hex << hints[1];
}

TEST(WindowTitles, TheWindowSystemGetsThemExactly) {
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty()) GTEST_SKIP() << "no Xvfb to show the windows on";
    // The server picks a free display and tells its number.
    QProcess xvfb;
    xvfb.start(server, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted(5000));
    QByteArray number;
    for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
        xvfb.waitForReadyRead(100);
        number += xvfb.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display";

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(childVar, "1");
    env.insert("DISPLAY", ":" + QString::fromLatin1(number.trimmed()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_filter=WindowTitlesChild.DISABLED_Run", "--gtest_also_run_disabled_tests"});
    const bool finished = child.waitForFinished(60000);
    if (!finished) child.kill();
    const QByteArray output = child.readAll();
    xvfb.terminate();
    if (!xvfb.waitForFinished(5000)) xvfb.kill();

    ASSERT_TRUE(finished) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[       OK ] WindowTitlesChild.DISABLED_Run"))
        << output.toStdString();
}

} // namespace
} // namespace ov
