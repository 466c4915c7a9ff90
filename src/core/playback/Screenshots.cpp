#include "core/playback/Screenshots.h"

#include "core/app/OverlayText.h"
#include "core/app/PlayerCore.h"
#include "core/playback/RefTime.h"
#include "core/system/DebugLog.h"
#include "ports/Clipboard.h"
#include "ports/FrameGrabber.h"
#include "ports/Shell.h"
#include "ports/VideoWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <memory>
#include <optional>
#include <utility>

namespace ov {

namespace {

std::function<QDateTime()> g_now; // tests only

QDateTime Now() {
    return g_now ? g_now() : QDateTime::currentDateTime();
}

// Replaces what `change` picks in a date/time format, leaving quoted literals alone.
template <typename Change> QString MapFormat(const QString& format, Change change) {
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        out += quoted ? c : change(c);
    }
    return out;
}

void Failed(PlayerCore& w, const QString& why) {
    DebugLog("*FAIL* screenshot: " + why);
    ShowOverlayText(
        w, QCoreApplication::translate("ov::Screenshots", "Screenshot failed: %1").arg(why), 3, 0);
}

// The time of the picture on screen, which is what the user takes: after a pause it can be the
// frame after the graph's position. The graph's position only while no picture is shown.
RefTime ShownTime(PlayerCore& w) {
    if (const std::optional<RefTime> shown = w.platform.video.ShownFrameTime()) return *shown;
    return w.position->CurrentPosition();
}

// Asks for the movie's frame at the time, from the file opened a second time; the grab runs
// off the UI thread and playback goes on untouched, so a playing movie needs no pause and a
// paused one stays paused. done runs as an event of its own, and not at all once the window
// has closed or the core is gone.
void RequestFrame(PlayerCore& w, RefTime at, QString jpegFile,
                  std::function<void(PlayerCore&, const Frame&, const QString&)> done) {
    FrameRequest request{w.movie->FullPath, static_cast<double>(at) / RefTimePerSecond};
    request.jpegFile = std::move(jpegFile);
    request.quality = 90;
    const std::weak_ptr<const bool> alive = w.alive;
    const QString path = request.path;
    w.platform.frameGrabber->Grab(std::move(request), [&w, alive, path, at, done = std::move(done)](
                                                          const FrameResult& result) {
        if (alive.expired() || !w.Accepting()) return;
        PublishScope scope(w);
        if (result.frame.IsEmpty()) {
            if (!result.grabError.isEmpty())
                DebugLog("FAIL: frame grab of " + path + ": " + result.grabError);
            Failed(w, "no picture at " + FormatRefTime(false, at));
            return;
        }
        done(w, result.frame, result.writeError);
    });
}

} // namespace

QString ScreenshotDateText(const QDate& date, const QString& shortDateFormat) {
    const QString format = MapFormat(shortDateFormat, [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('-') ? QLatin1Char('.') : c;
    });
    return QLocale().toString(date, format);
}

QString ScreenshotClockText(const QTime& time, const QString& longTimeFormat) {
    // The time zone's name is no part of a clock time (and may hold ":" of its own).
    QString format =
        MapFormat(longTimeFormat, [](QChar c) { return c == QLatin1Char('t') ? QChar() : c; });
    format.remove(QChar());
    QString text = QLocale().toString(time, format.trimmed()).trimmed();
    const qsizetype last = text.lastIndexOf(QLatin1Char(':'));
    if (last >= 0) text.truncate(last);
    return text.replace(QLatin1Char(':'), QLatin1Char('.'));
}

QString ScreenshotFileName(const QString& title, const QString& dateText, const QString& clockText,
                           RefTime position) {
    return title + "_date(" + dateText + "-" + clockText + ")_time(" +
           FormatRefTime(true, position) + ").jpg";
}

void msc_SnapshotToFile(PlayerCore& w) {
    const MovieState& movie = *w.movie;
    // 1
    if (!movie.Opened) return;
    // 2
    const QDateTime now = Now();
    const QLocale locale;
    const QString date = ScreenshotDateText(now.date(), locale.dateFormat(QLocale::ShortFormat));
    const QString clock = ScreenshotClockText(now.time(), locale.timeFormat(QLocale::LongFormat));
    QString folder = w.config->scrFolder;
    if (folder.isEmpty()) folder = w.platform.shell.PicturesFolder();
    if (folder.isEmpty()) {
        Failed(w, QStringLiteral("no screenshot folder is set"));
        return;
    }
    // One level only, as the folder is chosen in the preferences.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) {
        Failed(w, "cannot create the folder " + folder);
        return;
    }
    // 3, 4
    const RefTime position = ShownTime(w);
    const QString name = ScreenshotFileName(movie.Title, date, clock, position);
    if (!w.platform.frameGrabber) {
        Failed(w, QStringLiteral("no frame grabber"));
        return;
    }
    // 5: the name is shown once the file is written.
    RequestFrame(w, position, QDir(folder).filePath(name),
                 [name](PlayerCore& w, const Frame&, const QString& error) {
                     if (!error.isEmpty())
                         Failed(w, error);
                     else
                         ShowOverlayText(w, name, 3, 0);
                 });
}

void msc_SnapshotToClipboard(PlayerCore& w) {
    // With no movie there is no frame to take.
    if (!w.movie->Opened || !w.platform.clipboard) return;
    if (!w.platform.frameGrabber) {
        Failed(w, QStringLiteral("no frame grabber"));
        return;
    }
    // Handed over directly: no file in between.
    RequestFrame(w, ShownTime(w), {}, [](PlayerCore& w, const Frame& frame, const QString&) {
        if (w.platform.clipboard) w.platform.clipboard->SetImage(frame);
    });
}

void SetScreenshotClockForTesting(std::function<QDateTime()> now) {
    g_now = std::move(now);
}

} // namespace ov
