/*
 * Tests the error dialog as the error reporter opens it, and also the about box and the tray. The
 * fixture connects an ErrorReporter to a fake system info, the Qt clipboard, ErrorDialog::Open as
 * its opener, and a callback that only records exit codes. Raise reports an exception and returns
 * the visible dialog that the report produced. The about and tray tests build their own objects.
 */
#include "adapters/qt/QtClipboard.h"
#include "adapters/qt/QtTray.h"
#include "core/app/Error.h"
#include "core/app/Product.h"
#include "core/app/ErrorReport.h"
#include "fakes/FakeSystemInfo.h"
#include "support/TestSupport.h"
#include "ui/AboutDialog.h"
#include "ui/ErrorDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace ov {
namespace {

// A reporter whose dialogs are the real ones; ending the process is only recorded.
struct ErrorDialogFixture : ::testing::Test {
    // Gives the fake system info a fixed version, 1.0.0 build 211, for whatever the reporter
    // builds from it.
    ErrorDialogFixture() { system.programVersion = ProgramVersion{1, 0, 0, 211}; }
    // Deletes every error dialog still open, such as a second report's, so a later test's Raise
    // cannot find it.
    ~ErrorDialogFixture() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ErrorDialog*>(w)) delete w;
    }

    // Returns the first visible ErrorDialog among the top-level widgets, or null if the report
    // showed none. The QPointer clears itself if that dialog is freed later.
    QPointer<ErrorDialog> Raise(const std::exception& error) {
        reporter.Report(error);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<ErrorDialog*>(w); dialog && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    test::FakeSystemInfo system;
    QtClipboard clipboard;
    std::vector<int> exitCodes;
    // Instead of ending the process, the last argument pushes each exit code onto exitCodes, so
    // Terminate can be checked while the test keeps running.
    ErrorReporter reporter{system, &clipboard, &ErrorDialog::Open,
                           [this](int code) { exitCodes.push_back(code); }};
};

TEST_F(ErrorDialogFixture, ShowsTheReportAndCopiesAllOfIt) {
    const QPointer<ErrorDialog> dialog = Raise(Error("Contrast 20000 is out of range"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "CRASH? :'(");
    EXPECT_EQ(dialog->size(), QSize(362, 315));
    // There are eight lines: six from the report, then the empty line and the path line. The two
    // takeLast calls strip those two off, leaving exactly the report's lines, with the message at
    // index 4 and the exception's type at index 5.
    QStringList shown = dialog->memInfo->toPlainText().split('\n');
    // Under the report, after an empty line: where it is kept on disk.
    ASSERT_EQ(shown.size(), 8);
    EXPECT_EQ(shown.takeLast(), "This report is also kept in " + QDir(test::Home()).absolutePath() +
                                    "/last-error.txt");
    EXPECT_EQ(shown.takeLast(), "");
    EXPECT_EQ(shown, dialog->Report().Lines());
    EXPECT_EQ(shown[4], "Contrast 20000 is out of range");
    EXPECT_EQ(shown[5], "ov::Error");

    // The clipboard is cleared first, so the text compared afterwards can only come from the Copy
    // click.
    QApplication::clipboard()->clear();
    QTest::mouseClick(dialog->btnCopy, Qt::LeftButton);
    // The clipboard gets only the report lines, without the trailing note of where the report is
    // kept.
    EXPECT_EQ(QApplication::clipboard()->text().split('\n'), shown);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(ErrorDialogFixture, ContinueClosesAndFreesTerminateEnds) {
    const struct {
        const char* gesture;
        std::function<void(ErrorDialog&)> run;
        bool ends;
    } cases[] = {
        {"Continue", [](ErrorDialog& d) { QTest::mouseClick(d.btnOk, Qt::LeftButton); }, false},
        {"Esc", [](ErrorDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); }, false},
        {"window closed", [](ErrorDialog& d) { d.close(); }, false},
        {"Terminate", [](ErrorDialog& d) { QTest::mouseClick(d.btnTerminate, Qt::LeftButton); },
         true},
        // The report has the focus at first; Enter goes past it to Terminate.
        {"Enter", [](ErrorDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        // Cleared for each case, so every case's expectation sees only the codes its own gesture
        // produced.
        exitCodes.clear();
        const QPointer<ErrorDialog> dialog = Raise(std::runtime_error(c.gesture));
        ASSERT_TRUE(dialog);
        // The report box holds the focus at first, and the Esc and Enter cases send their keys to
        // it.
        ASSERT_EQ(dialog->focusWidget(), dialog->memInfo);
        c.run(*dialog);
        if (c.ends) {
            EXPECT_EQ(exitCodes, std::vector<int>{kTerminateExitCode});
            // The terminating gestures leave the dialog in place, so it is deleted here. Otherwise
            // the next case's Raise could return this older dialog.
            delete dialog.data();
        } else {
            EXPECT_TRUE(exitCodes.empty());
            // The dialog may be freed after the gesture returns, so this waits up to 2000 ms for
            // the QPointer to clear.
            EXPECT_TRUE(QTest::qWaitFor([&dialog] { return dialog.isNull(); }, 2000));
        }
    }
}

TEST_F(ErrorDialogFixture, EveryExceptionGetsItsOwnDialog) {
    const QPointer<ErrorDialog> first = Raise(std::runtime_error("first"));
    // Reported while the first dialog is still open; the count below expects a second dialog
    // beside it, not a replacement.
    reporter.Report(std::runtime_error("second"));
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<ErrorDialog*>(w) && w->isVisible()) ++open;
    EXPECT_EQ(open, 2);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Report().Lines()[4], "first");
}

TEST(AboutBox, TwiceOpensTwoBoxesOneAfterTheOther) {
    test::FakeSystemInfo system;
    system.programVersion = ProgramVersion{1, 0, 0, 211};
    QStringList titles;
    QList<QPointer<QWidget>> boxes;
    for (int i = 0; i < 2; ++i) {
        // ShowAbout blocks in the box's modal loop. A zero-delay timer queued before each call
        // runs inside that loop, records the active modal box and closes it, which lets ShowAbout
        // return.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            titles << box->windowTitle();
            boxes << box;
            EXPECT_EQ(box->size(), QSize(380, 177));
            box->close();
        });
        ShowAbout(system, &AboutDialog::ShowModal);
    }
    EXPECT_EQ(titles, QStringList(2, "Orvane Player v1.0 (build 211), RC 1"));
    // Each box is freed when it closes.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0].isNull());
    EXPECT_TRUE(boxes[1].isNull());
}

TEST(QtTray, HidingWorksWithoutANotificationArea) {
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QtTray tray(&window);
    tray.SetHint("Orvane Player v1.0.211, RC 1");
    tray.SetVisible(true);
    EXPECT_EQ(tray.Hint(), "Orvane Player v1.0.211, RC 1");
    EXPECT_FALSE(tray.MainWindowHidden());

    tray.HideMainWindow();
    EXPECT_TRUE(tray.MainWindowHidden());
    // Without a tray the window stays reachable from the taskbar.
    if (!QtTray::Available()) {
        // With no notification area, HideMainWindow minimizes the window, so it can still be
        // brought back.
        EXPECT_TRUE(window.isMinimized());
    }

    tray.RestoreMainWindow();
    EXPECT_FALSE(tray.MainWindowHidden());
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace ov
