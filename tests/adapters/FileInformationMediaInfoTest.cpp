// The dialog's rows for generated clips, beside what MediaInfoLib itself says of the same file.
#include "adapters/mediainfo/MediaInfoLibReader.h"
#include "core/mediainfo/FileInformation.h"
#include "support/TestSupport.h"

#include <MediaInfo/MediaInfo.h>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace ov {
namespace {

// Returns the value of the nth row (from 0) whose key matches. nth is only decremented on a
// matching row, so nth = 1 skips the first match and returns the second. If fewer rows match, the
// result is an empty string.
QString Value(const QList<FileInfoRow>& rows, const QString& key, int nth = 0) {
    for (const FileInfoRow& row : rows)
        if (row.key == key && nth-- == 0) return row.value;
    return {};
}

// Two fixtures run through the same checks, and SCOPED_TRACE labels each failure with the file it
// came from.
TEST(FileInformationMediaInfo, SharedValuesAgree) {
    for (const char* name : {"demo.mp4", "tagged-2s.avi"}) {
        SCOPED_TRACE(name);
        REQUIRE_FIXTURE(path, name);
        MediaInfoLibReader reader;
        MediaSummary summary(reader);
        summary.FileName = path;
        ASSERT_TRUE(summary.Analyze());
        const AviTags tags(path);
        FileInfoInput in;
        in.fullPath = path;
        in.fileSize = static_cast<std::uint64_t>(QFileInfo(path).size());
        in.summary = &summary;
        in.tags = &tags;
        const QList<FileInfoRow> rows = ComposeFileInformation(in).rows;

        // MediaInfoLib opens the same file directly and acts as the reference for the composed
        // rows; Open returns 0 when it cannot read the file.
        MediaInfoLib::MediaInfo mi;
        ASSERT_NE(mi.Open(path.toStdWString()), 0u);
        const auto get = [&mi](MediaInfoLib::stream_t kind, const wchar_t* field) {
            return QString::fromStdWString(mi.Get(kind, 0, field));
        };
        using MediaInfoLib::Stream_Audio;
        using MediaInfoLib::Stream_General;
        using MediaInfoLib::Stream_Video;
        EXPECT_EQ(Value(rows, "File Size"), FileSizeText(in.fileSize, QLatin1Char('.')) + " (" +
                                                get(Stream_General, L"FileSize") + " байт)");
        EXPECT_EQ(Value(rows, "Video Size "),
                  get(Stream_Video, L"Width") + " x " + get(Stream_Video, L"Height"));
        EXPECT_EQ(Value(rows, "Frame Count"), get(Stream_Video, L"FrameCount"));
        EXPECT_EQ(Value(rows, "Frame Rate"),
                  QString::number(get(Stream_Video, L"FrameRate").toDouble()) + " Hz.");
        const QString sampleRate = get(Stream_Audio, L"SamplingRate");
        ASSERT_FALSE(sampleRate.isEmpty());
        // This is the second "File Format" row (nth = 1), and only its leading sample-rate text is
        // compared.
        EXPECT_TRUE(Value(rows, "File Format", 1).startsWith(sampleRate + " mHz, "));
        // The tag rows are only compared when the file carries tags.
        if (tags.HasTags()) {
            EXPECT_EQ(Value(rows, "Title"), get(Stream_General, L"Title"));
            EXPECT_EQ(Value(rows, "Comments"), get(Stream_General, L"Comment"));
            EXPECT_EQ(Value(rows, "Copyright"), get(Stream_General, L"Copyright"));
        }
    }
}

} // namespace
} // namespace ov
