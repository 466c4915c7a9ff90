/*
 * Sends diagnostic lines to one process-wide sink pointer; while it is null the lines are dropped.
 * SetLogSink or InstallSinkFromEnvironment sets it, a recording sink keeps lines in memory and a
 * file sink appends them to a file. The header and closing lines are built from the system port,
 * the stored CPU flags and a timestamp that uses the shared date separator.
 */
#include "core/system/DebugLog.h"

#include "core/app/Product.h"
#include "core/system/CpuCaps.h"
#include "core/system/SystemChecks.h"
#include "ports/SystemInfo.h"

#include <QDateTime>
#include <QFile>

namespace ov {

namespace {
// Not owned: the caller must keep an installed sink alive until it is replaced or reset to null.
LogSink* g_sink = nullptr;
QChar g_dateSeparator = QLatin1Char('/');

} // namespace

// The level is ignored; only the text is kept.
void RecordingLogSink::Write(const QString& text, int) { lines << text; }

struct FileLogSink::Impl {
    QFile file;
};

FileLogSink::FileLogSink(const QString& path) : impl_(std::make_unique<Impl>()) {
    impl_->file.setFileName(path);
    // A file that cannot be opened just leaves the sink silent.
    (void)impl_->file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

FileLogSink::~FileLogSink() = default;

// A sink whose file failed to open drops every line; each written line is flushed at once, so the
// file stays current.
void FileLogSink::Write(const QString& text, int) {
    if (!impl_->file.isOpen()) return;
    impl_->file.write(text.toUtf8());
    impl_->file.write("\n");
    impl_->file.flush();
}

void SetLogSink(LogSink* sink) { g_sink = sink; }

void InstallSinkFromEnvironment() {
    const QString path = qEnvironmentVariable("ORVANE_DEBUG_LOG");
    if (path.isEmpty()) return;
    // Created on the first call that finds the variable set; later calls reinstall that same sink
    // and path.
    static FileLogSink sink(path);
    SetLogSink(&sink);
}

void DebugLog(const QString& text, int level) {
    if (g_sink) g_sink->Write(text, level);
}

void SetDateSeparator(QChar separator) { g_dateSeparator = separator; }

QString LogTimestamp() {
    const QDateTime now = QDateTime::currentDateTime();
    const QString sep(g_dateSeparator);
    // The date is split into day, month and year so the shared separator can go between them.
    return now.toString(QStringLiteral("hh:mm:ss, dd")) + sep + now.toString(QStringLiteral("MM")) +
           sep + now.toString(QStringLiteral("yyyy"));
}

void DebugLogHeader(SystemInfo& system) {
    const QString title = ProductName() + " v" + GetProgramVersion(system, 1) + " " +
                          ReleaseName() + " - Debug File";
    const ScreenProperties screen = system.PrimaryScreen();
    // Dashes as long as the title, so the two rules frame it exactly.
    const QString rule(title.size(), QLatin1Char('-'));
    DebugLog(rule);
    DebugLog(title);
    DebugLog(rule);
    DebugLog("Starting: " + LogTimestamp());
    DebugLog("OS: " + GetOSName(system));
    DebugLog("DirectX: " + GetDirectXVersion(system));
    DebugLog(QStringLiteral("Screen Resolution: %1x%2x%3, %4Hz")
                 .arg(screen.width)
                 .arg(screen.height)
                 .arg(screen.bitsPerPixel)
                 .arg(screen.refreshHz));
    DebugLog("Monitor Count: " + QString::number(system.MonitorCount()));
    DebugLog("CPU Caps:" + CpuCapsText(ProgramCpuCaps()));
    // The closing rule that ends the header before the run's own lines.
    DebugLog(QString(31, QLatin1Char('=')));
}

void DebugLogStop() { DebugLog("Execution stopped. Exit: " + LogTimestamp()); }

} // namespace ov
