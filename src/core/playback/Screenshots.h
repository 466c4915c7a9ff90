#pragma once
#include "ports/MediaTime.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace ov {

class PlayerCore;

// The date in the short date format with "." between its parts: 08.12.2024.
QString ScreenshotDateText(const QDate& date, const QString& shortDateFormat);
// The time in the long time format, cut before its last ":", the other ":" made ".": 14.05.
QString ScreenshotClockText(const QTime& time, const QString& longTimeFormat);
// Holiday_date(08.12.2024-14.05)_time(0.01.15).jpg
QString ScreenshotFileName(const QString& title, const QString& dateText, const QString& clockText,
                           RefTime position);

// The current frame into the screenshot folder as a JPEG file; its name is shown on screen.
void msc_SnapshotToFile(PlayerCore& w);
// The current frame onto the clipboard.
void msc_SnapshotToClipboard(PlayerCore& w);

// Tests only: the clock the file names are made from; empty restores the system's.
void SetScreenshotClockForTesting(std::function<QDateTime()> now);

} // namespace ov
