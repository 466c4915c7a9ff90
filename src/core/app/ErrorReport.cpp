/*
 * Builds error reports for exceptions that escape event handlers. DescribeException gathers the
 * message, the sender class and the demangled type name, and ErrorReportLines lays these out as
 * lines. ErrorReporter::Report writes that text to the last-error file, creates an ErrorReport and
 * hands it to the show callback. Open reports are tracked through weak pointers, and a report
 * identical to one still open is not created again. ErrorReport itself only copies its text, marks
 * itself closed or calls the terminate callback.
 */
#include "core/app/ErrorReport.h"

#include "core/app/ProgramFolder.h"
#include "core/app/Product.h"
#include "core/system/AtomicFile.h"
#include "core/system/SystemChecks.h"
#include "ports/Clipboard.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace ov {

ErrorDetails DescribeException(const std::exception& error, const QString& senderClass) {
    ErrorDetails details;
    details.message = QString::fromUtf8(error.what());
    details.senderClass = senderClass;
    details.exceptionClass = ExceptionClassName(error);
    return details;
}

QString ExceptionClassName(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    // On success, status is 0 and the result is a malloc'd buffer; on failure the mangled name is
    // used as it is. Freeing a null result does nothing.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    return name;
}

QString SupportAddress() {
    // Trimmed, so a value of only whitespace falls back to the built-in address.
    const QString configured = qEnvironmentVariable("ORVANE_SUPPORT_EMAIL").trimmed();
    return configured.isEmpty() ? QStringLiteral("support@orvane-player.org") : configured;
}

QStringList ErrorReportLines(const QString& programVersion, const QString& supportAddress,
                             const ErrorDetails& details) {
    QStringList lines;
    lines << ProductName() + QStringLiteral(" v") + programVersion + QLatin1Char(' ') +
                 ReleaseTag() + QStringLiteral(" has detected a problem and will be terminated...");
    lines << QString();
    lines << QStringLiteral("Please report this info to the ") + supportAddress +
                 QStringLiteral(", with detailed description what were you doing. Error message:");
    lines << QString();
    lines << details.message;
    // The sender line is added only when there is a sender, giving six lines or seven.
    if (!details.senderClass.isEmpty()) lines << details.senderClass;
    lines << details.exceptionClass;
    return lines;
}

void ExitApplication(int exitCode) {
    // Returns to the caller: the event loop ends afterwards with this code.
    QCoreApplication::exit(exitCode);
}

QString SaveLastError(const QString& folder, const QString& text) {
    // Plain concatenation, so the folder must end with a separator.
    const QString path = folder + QLatin1String(kLastErrorFileName);
    AtomicFile file(path);
    // The steps short-circuit: a failed open or write skips the later steps, and ErrorText gives
    // the reason shown.
    if (file.Open() && file.Write((text + QLatin1Char('\n')).toUtf8()) && file.Commit())
        return QCoreApplication::translate("ov::ErrorReport", "This report is also kept in %1")
            .arg(path);
    return QCoreApplication::translate("ov::ErrorReport", "This report could not be kept in %1: %2")
        .arg(path, file.ErrorText());
}

ErrorReport::ErrorReport(QStringList lines, Clipboard* clipboard, TerminateProcess terminate,
                         QString savedNote)
    : lines_(std::move(lines)), clipboard_(clipboard), terminate_(std::move(terminate)),
      savedNote_(std::move(savedNote)) {}

QString ErrorReport::Text() const {
    return lines_.join(QLatin1Char('\n'));
}

void ErrorReport::Copy() {
    if (clipboard_) clipboard_->SetText(Text());
}

void ErrorReport::Continue() {
    closed_ = true;
}

void ErrorReport::Terminate() {
    // An empty callback makes this do nothing.
    if (terminate_) terminate_(kTerminateExitCode);
}

ErrorReporter::ErrorReporter(SystemInfo& system, Clipboard* clipboard, ShowErrorReport show,
                             TerminateProcess terminate)
    : system_(system), clipboard_(clipboard), show_(std::move(show)),
      terminate_(std::move(terminate)) {}

std::shared_ptr<ErrorReport> ErrorReporter::Report(const std::exception& error,
                                                   const QString& senderClass) {
    QStringList lines = ErrorReportLines(GetProgramVersion(system_, 1), SupportAddress(),
                                         DescribeException(error, senderClass));
    // Closed or freed reports are pruned first, so a repeat of a report the user already dismissed
    // opens again.
    std::erase_if(open_, [](const std::weak_ptr<ErrorReport>& weak) {
        const auto report = weak.lock();
        return !report || report->Closed();
    });
    for (const auto& weak : open_)
        if (weak.lock()->Lines() == lines) return nullptr;
    // Kept on disk before the dialog opens: whatever happens next, the report is not lost.
    QString savedNote = SaveLastError(ProgramFolder(), lines.join(QLatin1Char('\n')));
    auto report = std::make_shared<ErrorReport>(std::move(lines), clipboard_, terminate_,
                                                std::move(savedNote));
    open_.push_back(report);
    if (show_) show_(report);
    return report;
}

} // namespace ov
