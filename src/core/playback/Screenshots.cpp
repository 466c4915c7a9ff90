#include "core/playback/Screenshots.h"

#include "core/app/OverlayText.h"
#include "core/app/PlayerCore.h"
#include "core/playback/RefTime.h"
#include "core/system/DebugLog.h"
#include "ports/Clipboard.h"
#include "ports/FrameGrabber.h"
#include "ports/MediaGraph.h"
#include "ports/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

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
    ShowOverlayText(w, "Screenshot failed: " + why, 3, 0);
}

// The frame at the playing movie's current position, from the file opened a second time. The
// movie is held still while its position is read and the frame grabbed, and plays on after if
// it was playing: a paused one stays paused.
Frame GrabCurrentFrame(PlayerCore& w, RefTime& position) {
    MovieState& movie = *w.movie;
    MediaGraph& graph = w.platform.graph;
    const bool playing = movie.Playing;
    if (playing) graph.Pause();
    position = w.position->CurrentPosition();
    Frame frame;
    if (w.platform.frameGrabber)
        frame = w.platform.frameGrabber->GrabFrame(
            movie.FullPath, static_cast<double>(position) / RefTimePerSecond, 0, 0);
    if (playing) graph.Play();
    return frame;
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
    // 3
    RefTime position = 0;
    const Frame frame = GrabCurrentFrame(w, position);
    // 4
    const QString name = ScreenshotFileName(movie.Title, date, clock, position);
    if (!w.platform.frameGrabber) {
        Failed(w, QStringLiteral("no frame grabber"));
        return;
    }
    if (frame.IsEmpty()) {
        Failed(w, "no picture at " + FormatRefTime(false, position));
        return;
    }
    // 5
    const QString error =
        w.platform.frameGrabber->WriteJpeg(frame, QDir(folder).filePath(name), 90);
    if (!error.isEmpty()) {
        Failed(w, error);
        return;
    }
    ShowOverlayText(w, name, 3, 0);
}

void msc_SnapshotToClipboard(PlayerCore& w) {
    // With no movie there is no frame to take.
    if (!w.movie->Opened || !w.platform.clipboard) return;
    RefTime position = 0;
    const Frame frame = GrabCurrentFrame(w, position);
    if (frame.IsEmpty()) {
        Failed(w, "no picture at " + FormatRefTime(false, position));
        return;
    }
    // Handed over directly: no file in between.
    w.platform.clipboard->SetImage(frame);
}

void SetScreenshotClockForTesting(std::function<QDateTime()> now) {
    g_now = std::move(now);
}

} // namespace ov
