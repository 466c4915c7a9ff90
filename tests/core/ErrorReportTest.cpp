/*
 * Tests the fatal-error report: the lines it is made of, how an exception is described, and the
 * configurable support address. It also tests ErrorReporter, which builds a report from an
 * exception and hands it to a show callback. From there the report copies itself to a clipboard,
 * ends the program through an exit callback or the application's exit, and keeps the latest report
 * in last-error.txt. Callbacks in the fixture record the shown reports and exit codes.
 */
#include "core/app/Error.h"
#include "core/app/ErrorReport.h"
#include "fakes/FakeMisc.h"
#include "fakes/FakeSystemInfo.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace ov {
namespace {

// This is the title for version "1.0 (build 211)", which ProgramVersion{1, 0, 0, 211} also
// produces in ErrorReportFlow.
const QString kTitleLine = QStringLiteral(
    "Orvane Player v1.0 (build 211) RC 1 has detected a problem and will be terminated...");
const QString kRequestLine =
    QStringLiteral("Please report this info to the bugs@example.org, with detailed description "
                   "what were you doing. Error message:");

// The lines are the title, a blank, the request, a blank, then the message, sender and exception
// class. An empty sender is left out, giving 6 lines without one and 7 with one.
TEST(ErrorReport, LinesWithAndWithoutSender) {
    const struct {
        QString sender;
        QStringList lines;
    } cases[] = {
        {{}, {kTitleLine, "", kRequestLine, "", "Access denied", "EAccessViolation"}},
        {"TForm1",
         {kTitleLine, "", kRequestLine, "", "Access denied", "TForm1", "EAccessViolation"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender.toStdString());
        EXPECT_EQ(ErrorReportLines("1.0 (build 211)", "bugs@example.org",
                                   {"Access denied", c.sender, "EAccessViolation"}),
                  c.lines);
    }
}

TEST(ErrorReport, DescribesMessageAndClassOfTheException) {
    // A colour value the colour control refuses arrives as the player's own error; its text
    // is not ASCII.
    const Error refused(QStringLiteral("Helligkeit 20000 außerhalb −10000…10000"));
    const std::out_of_range range("vector::at");
    const std::runtime_error unknown("Unknown exception");
    const struct {
        const std::exception& error;
        QString message;
        QString className;
    } cases[] = {
        {refused, refused.Message(), "ov::Error"},
        {range, "vector::at", "std::out_of_range"},
        {unknown, "Unknown exception", "std::runtime_error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className.toStdString());
        // The message and qualified class name come from the exception, and the sender class is
        // passed through unchanged. The non-ASCII message comes back intact.
        const ErrorDetails details = DescribeException(c.error, "QTimer");
        EXPECT_EQ(details.message, c.message);
        EXPECT_EQ(details.exceptionClass, c.className);
        EXPECT_EQ(details.senderClass, "QTimer");
    }
}

// The variable's value is trimmed, and an empty value falls back to a default address containing
// '@'. The old value is put back so later tests see the environment as before.
TEST(ErrorReport, SupportAddressIsConfigurable) {
    const QByteArray previous = qgetenv("ORVANE_SUPPORT_EMAIL");
    qputenv("ORVANE_SUPPORT_EMAIL", " help@example.net ");
    EXPECT_EQ(SupportAddress(), "help@example.net");
    qputenv("ORVANE_SUPPORT_EMAIL", "");
    EXPECT_TRUE(SupportAddress().contains('@'));
    qputenv("ORVANE_SUPPORT_EMAIL", previous);
}

// The report a reporter opens, with the calls its buttons make.
struct ErrorReportFlow : ::testing::Test {
    ErrorReportFlow() { system.programVersion = ProgramVersion{1, 0, 0, 211}; }

    test::FakeSystemInfo system;
    test::FakeClipboard clipboard;
    std::vector<std::shared_ptr<ErrorReport>> shown;
    std::vector<int> exitCodes;
    // Report returns null when a repeat is refused; otherwise it returns the report it passed to
    // the show callback. The exit callback records codes instead of ending the process.
    ErrorReporter reporter{system, &clipboard,
                           [this](std::shared_ptr<ErrorReport> r) { shown.push_back(r); },
                           [this](int code) { exitCodes.push_back(code); }};
};

TEST_F(ErrorReportFlow, CopyLeavesTheWholeReportAndContinueNeverEnds) {
    const auto report = reporter.Report(Error("boom"));
    ASSERT_TRUE(report);
    ASSERT_EQ(shown.size(), 1u);
    // Error("boom") has no sender, so its report has 6 lines.
    EXPECT_EQ(report->Lines().size(), 6);
    EXPECT_EQ(report->Lines().front(), kTitleLine);

    report->Copy();
    // Copy puts the lines, joined by newlines, on the clipboard and leaves the report open.
    // Continue then closes it without any exit code.
    EXPECT_EQ(clipboard.text.split('\n'), report->Lines());
    EXPECT_FALSE(report->Closed());

    report->Continue();
    EXPECT_TRUE(report->Closed());
    EXPECT_TRUE(exitCodes.empty());
}

TEST_F(ErrorReportFlow, TerminateEndsWithAFailureCode) {
    const auto report = reporter.Report(std::runtime_error("boom"));
    report->Terminate();
    EXPECT_EQ(exitCodes, std::vector<int>{kTerminateExitCode});
    EXPECT_NE(kTerminateExitCode, 0);
}

TEST_F(ErrorReportFlow, RepeatsOfAnOpenReportAreNotOpenedAgain) {
    // A timer that throws on every tick.
    const auto first = reporter.Report(Error("tick failed"));
    // A repeat is refused while a report with the same message and exception class is still open.
    EXPECT_FALSE(reporter.Report(Error("tick failed")));
    EXPECT_FALSE(reporter.Report(Error("tick failed")));
    // Another message, or another class, is another report.
    EXPECT_TRUE(reporter.Report(Error("other")));
    EXPECT_TRUE(reporter.Report(std::runtime_error("tick failed")));
    EXPECT_EQ(shown.size(), 3u);

    first->Continue();
    // After Continue, the same error may be reported again.
    EXPECT_TRUE(reporter.Report(Error("tick failed")));
    // A report whose dialog is gone counts as closed too.
    shown.clear();
    EXPECT_TRUE(reporter.Report(Error("other")));
}

TEST_F(ErrorReportFlow, EachReportIsKeptInLastErrorTxt) {
    const QString folder = QDir(test::Home()).absolutePath() + "/";
    const QString path = folder + "last-error.txt";
    const auto ReadBack = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const auto first = reporter.Report(Error("Kontrast außerhalb"));
    ASSERT_TRUE(first);
    // The file holds Text plus a final newline, and the note names the full path.
    EXPECT_EQ(ReadBack(), first->Text() + "\n");
    EXPECT_EQ(first->SavedNote(), "This report is also kept in " + path);

    // The next report replaces it, by a rename: no half-written file or leftover beside it.
    const auto second = reporter.Report(std::runtime_error("second"));
    ASSERT_TRUE(second);
    EXPECT_EQ(ReadBack(), second->Text() + "\n");
    EXPECT_EQ(QDir(folder).entryList({"last-error*"}, QDir::Files), QStringList{"last-error.txt"});
}

TEST(ErrorReport, SayingWhyTheReportCouldNotBeKept) {
    QTemporaryDir dir;
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A file where the folder should be: the system refuses, whoever the user is.
    const QString note = SaveLastError(plain.fileName() + "/", "report");
    EXPECT_TRUE(note.startsWith("This report could not be kept in " + plain.fileName() +
                                "/last-error.txt: "))
        << note.toStdString();
    EXPECT_GT(note.size(), note.indexOf(": ") + 2) << "names the reason";
}

TEST(ErrorReport, TerminateLeavesThroughTheApplicationsExitWithAFailureCode) {
    // The player's own reporter, as the main window makes it. Ending the process on the spot
    // would end this test too; the application's exit returns from its event loop instead.
    test::FakeSystemInfo system;
    system.programVersion = ProgramVersion{1, 0, 0, 211};
    // With no clipboard and an empty exit callback, Terminate ends through the application's exit,
    // so exec returns kTerminateExitCode. The 0 ms timer fires once exec's loop runs. The 5-second
    // timer exits with 99, so a Terminate that does nothing cannot hang the test.
    ErrorReporter reporter(system, nullptr, {});
    const auto report = reporter.Report(Error("boom"));
    ASSERT_TRUE(report);
    QTimer terminate;
    terminate.setSingleShot(true);
    QObject::connect(&terminate, &QTimer::timeout, [&report] { report->Terminate(); });
    terminate.start(0);
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), kTerminateExitCode);
}

TEST(ErrorReport, NothingToCopyToWithoutAClipboard) {
    // Text joins the lines with '\n' and adds no trailing newline. Copy and Terminate must return
    // normally with neither a clipboard nor an exit callback.
    ErrorReport report({"a", "b"}, nullptr, {});
    report.Copy();
    report.Terminate();
    EXPECT_EQ(report.Text(), "a\nb");
}

} // namespace
} // namespace ov
