#pragma once
#include "core/mediainfo/AviTags.h"
#include "core/mediainfo/MediaSummary.h"
#include "ports/MediaTime.h"

#include <QChar>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace ov {

class PlayerCore;

// One line of the file information dialog. A separator's key and value are one blank each.
struct FileInfoRow {
    QString key;
    QString value;
    bool operator==(const FileInfoRow&) const = default;
};

struct FileInformation {
    QString title; // "File information"
    QList<FileInfoRow> rows;
};

// Shows the dialog, modally; the view gives one, or none (then nothing is shown).
using ShowFileInformationBox = std::function<void(const FileInformation& info)>;

// What the dialog is made from.
struct FileInfoInput {
    QString fullPath;
    std::uint64_t fileSize = 0; // bytes; the whole size, also past 4 GiB
    RefTime length = 0;         // the movie's length as the media graph reports it
    const MediaSummary* summary = nullptr;
    const AviTags* tags = nullptr;
    QChar decimalPoint = QLatin1Char('.');
};

// The dialog's rows, in their order, each only where it has something to say.
FileInformation ComposeFileInformation(const FileInfoInput& input);

// "1.50 KB", "999 Byte(s)": by whole gigabytes, megabytes, kilobytes, or bytes.
QString FileSizeText(std::uint64_t bytes, QChar decimalPoint);
// The shortest decimal text of a frame rate, cut to 6 characters: "29.970", "25".
QString FrameRateText(double frameRate, QChar decimalPoint);

// The action ui_ShowVideoInfo and the "I" button: while a movie is loaded, the dialog for it.
// The tags are read from the file's headers only, with the walk's bounds, so it opens at once.
void ShowFileInformation(PlayerCore& w);

} // namespace ov
