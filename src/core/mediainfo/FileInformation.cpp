/*
 * Builds the rows of the file information dialog and shows them through a callback the platform
 * supplies. ShowFileInformation gathers its input from the player core: the path, the size from
 * the file system, the length from the graph or the movie, the media summary, the file's tags and
 * the locale's decimal point. ComposeFileInformation turns that input into ordered key/value rows.
 * The order is location, title, format and size, then a blank separator and the video block, then
 * one block per audio stream, then the tag fields. Most rows appear only when their value is
 * non-empty or non-zero. FileSizeText and FrameRateText format numbers with the caller's decimal
 * point.
 */
#include "core/mediainfo/FileInformation.h"

#include "core/app/PlayerCore.h"
#include "core/playback/RefTime.h"
#include "ports/MediaGraph.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace ov {

namespace {

// QString::number always writes '.', so each '.' in the text is swapped for the locale's
// separator.
QString WithPoint(QString text, QChar decimalPoint) {
    return text.replace(QLatin1Char('.'), decimalPoint);
}

} // namespace

// Picks the largest unit the size reaches: n >> 30 is non-zero from 2^30 bytes on. For example
// 1536 gives 1536 >> 10 = 1, so 1536 / 1024 = "1.50 KB", while 1023 stays "1023 Byte(s)".
QString FileSizeText(std::uint64_t n, QChar decimalPoint) {
    const auto scaled = [&](double unit, const char* suffix) {
        return WithPoint(QString::number(static_cast<double>(n) / unit, 'f', 2), decimalPoint) +
               QLatin1String(suffix);
    };
    if (n >> 30) return scaled(1073741824.0, " GB");
    if (n >> 20) return scaled(1048576.0, " MB");
    if (n >> 10) return scaled(1024.0, " KB");
    return QString::number(n) + QStringLiteral(" Byte(s)");
}

// For 30000/1001, 'g' with 15 digits gives "29.97002997003", and left(6) keeps "29.970". A rate of
// 0 gives "0", not an empty text.
QString FrameRateText(double frameRate, QChar decimalPoint) {
    // 15 significant digits, as the shortest general text of a double has.
    return WithPoint(QString::number(frameRate, 'g', 15).left(6), decimalPoint);
}

// The Stream/Video rows are added even without a summary; only the audio and tag blocks depend on
// their sources being present.
FileInformation ComposeFileInformation(const FileInfoInput& in) {
    FileInformation info;
    info.title = QCoreApplication::translate("ov::FileInformation", "File information");
    QList<FileInfoRow>& rows = info.rows;
    const auto add = [&rows](const QString& key, const QString& value) {
        rows.push_back({key, value});
    };
    const QString blank = QStringLiteral(" ");
    const MediaSummary* summary = in.summary;
    // Without a summary this is a default record with empty texts and zeros, so every video check
    // below skips its row.
    const VideoStreamSummary video = summary ? summary->Video : VideoStreamSummary{};
    // A null tags pointer and a tags record without tags both skip the title row and the whole tag
    // block.
    const bool tagged = in.tags && in.tags->HasTags();

    add(QCoreApplication::translate("ov::FileInformation", "Location"), in.fullPath);
    if (tagged) {
        // Name wins; Subject is used only when Name is empty.
        const QString title = in.tags->Name.isEmpty() ? in.tags->Subject : in.tags->Name;
        if (!title.isEmpty())
            add(QCoreApplication::translate("ov::FileInformation", "Title"), title);
    }
    if (summary && !summary->FileFormat.isEmpty())
        add(QCoreApplication::translate("ov::FileInformation", "File Format"), summary->FileFormat);
    // A size of 0 (what ShowFileInformation passes for a path that is not a regular file) leaves
    // the row out. Otherwise the scaled text is followed by the exact byte count in parentheses.
    if (in.fileSize != 0)
        add(QCoreApplication::translate("ov::FileInformation", "File Size"),
            FileSizeText(in.fileSize, in.decimalPoint) + QStringLiteral(" (") +
                QString::number(in.fileSize) + QStringLiteral(" байт)"));
    add(blank, blank);
    add(QCoreApplication::translate("ov::FileInformation", "Stream"),
        QCoreApplication::translate("ov::FileInformation", "Video"));
    if (!video.CodecDescription.isEmpty())
        add(QCoreApplication::translate("ov::FileInformation", "Codec"), video.CodecDescription);
    // The summary's duration text only decides whether the row appears; the shown time comes from
    // in.length through FormatRefTime, with the summary's millisecond text beside it.
    if (!video.DurationText.isEmpty())
        add(QCoreApplication::translate("ov::FileInformation", "Duration"),
            FormatRefTime(false, in.length) + QStringLiteral(" (") + video.DurationMs +
                QStringLiteral(" ms.)"));
    // Both dimensions must be known; one zero hides the row.
    if (video.Width != 0 && video.Height != 0)
        add(QCoreApplication::translate("ov::FileInformation", "Video Size "),
            QString::number(video.Width) + QStringLiteral(" x ") + QString::number(video.Height));
    if (!video.FourCC.isEmpty())
        add(QCoreApplication::translate("ov::FileInformation", "Codec FourCC"), video.FourCC);
    const QString rate = FrameRateText(video.FrameRate, in.decimalPoint);
    if (!rate.isEmpty())
        add(QCoreApplication::translate("ov::FileInformation", "Frame Rate"),
            rate + QStringLiteral(" Hz."));
    if (video.FrameCount != 0)
        add(QCoreApplication::translate("ov::FileInformation", "Frame Count"),
            QString::number(video.FrameCount));

    // Audio streams are numbered from 1 in the dialog, while AudioStream takes indexes from 0.
    if (summary && summary->AudioStreamCount() > 0) {
        add(blank, blank);
        add(QCoreApplication::translate("ov::FileInformation", "Stream "),
            QCoreApplication::translate("ov::FileInformation", "Audio"));
        for (int i = 0; i < summary->AudioStreamCount(); ++i) {
            const AudioStreamSummary& audio = summary->AudioStream(i);
            add(QCoreApplication::translate("ov::FileInformation", "Audio #"),
                QString::number(i + 1));
            add(QCoreApplication::translate("ov::FileInformation", "Codec"), audio.CodecName);
            if (!audio.AdditionalInfo.isEmpty())
                add(QCoreApplication::translate("ov::FileInformation", "Add. information"),
                    audio.AdditionalInfo);
            add(QCoreApplication::translate("ov::FileInformation", "Duration"),
                audio.DurationText + QStringLiteral(" (") + audio.DurationMs +
                    QStringLiteral(" ms.)"));
            // Channels holds a decimal number from Number(); 2 or more is labelled stereo, and 0
            // or 1 mono.
            add(QCoreApplication::translate("ov::FileInformation", "File Format"),
                audio.Channels.toInt() >= 2 ? audio.SampleRate + QStringLiteral(" mHz, Stereo")
                                            : audio.SampleRate + QStringLiteral("mHz, Mono"));
        }
    }

    if (tagged) {
        add(blank, blank);
        const AviTags& t = *in.tags;
        // QT_TRANSLATE_NOOP only marks the literals for extraction under the same context; the
        // actual translation happens in the loop below. The table's order is the rows' order.
        const std::pair<const char*, const QString*> shown[] = {
            {QT_TRANSLATE_NOOP("ov::FileInformation", "Director"), &t.Artist},
            {QT_TRANSLATE_NOOP("ov::FileInformation", "Copyright"), &t.Copyright},
            {QT_TRANSLATE_NOOP("ov::FileInformation", "Creation date"), &t.CreationDate},
            {QT_TRANSLATE_NOOP("ov::FileInformation", "Genre"), &t.Genre},
            {QT_TRANSLATE_NOOP("ov::FileInformation", "Second Genre"), &t.SecondaryGenre},
            {QT_TRANSLATE_NOOP("ov::FileInformation", "Keywords"), &t.Keywords},
            {QT_TRANSLATE_NOOP("ov::FileInformation", "Comments"), &t.Comments}};
        for (const auto& [key, value] : shown)
            if (!value->isEmpty())
                add(QCoreApplication::translate("ov::FileInformation", key), *value);
    }
    return info;
}

void ShowFileInformation(PlayerCore& w) {
    // Nothing happens without an opened movie or without a dialog callback from the view.
    if (!w.movie || !w.movie->Opened || !w.platform.showFileInformation) return;
    const QString path = w.movie->FullPath;
    const AviTags tags(path);
    // The size is asked of the file system again: the movie state keeps only 32 bits of it.
    const QFileInfo entry(path);
    FileInfoInput input;
    input.fullPath = path;
    // A missing path or a directory gives 0, which suppresses the size row.
    input.fileSize = entry.isFile() ? static_cast<std::uint64_t>(entry.size()) : 0;
    // The graph's stop position is used when it reports one; otherwise the movie's recorded
    // StopTime is.
    input.length = w.platform.graph.StopPosition().value_or(w.movie->StopTime);
    input.summary = &w.mediaSummary;
    input.tags = &tags;
    const QString point = QLocale().decimalPoint();
    // A separator longer than one character is ignored, and the '.' default from FileInfoInput
    // stays.
    if (point.size() == 1) input.decimalPoint = point.at(0);
    // A copy: the dialog's loop may run handlers that load another movie.
    const ShowFileInformationBox show = w.platform.showFileInformation;
    // The composed information is a temporary that lives only for the duration of the call.
    show(ComposeFileInformation(input));
}

} // namespace ov
