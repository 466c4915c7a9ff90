/*
 * Tests the content of the file information dialog. ComposeFileInformation turns a path, size,
 * length, media summary and AVI tags into labelled rows. It uses helpers that format sizes and
 * frame rates with a given decimal point. The last test runs the ShowVideoInfo action on a loaded
 * movie and captures what the platform would show.
 */
#include "core/mediainfo/FileInformation.h"
#include "core/actions/Actions.h"
#include "core/playback/Loader.h"
#include "support/Harness.h"
#include "support/RiffBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ov {

// Lets gtest print a row as {key | value} when a comparison fails.
inline void PrintTo(const FileInfoRow& r, std::ostream* os) {
    *os << '{' << r.key.toStdString() << " | " << r.value.toStdString() << '}';
}

namespace {

using Rows = QList<FileInfoRow>;
// A row of single spaces that separates the file, stream and tag groups.
const FileInfoRow kSeparator{" ", " "};

// The first four characters of each tag id form the key. Field returns the slot for that key,
// which receives the UTF-8 text.
AviTags TagsWith(std::initializer_list<std::pair<const char*, const char*>> tags) {
    AviTags t;
    for (const auto& [id, text] : tags) {
        char key[4];
        std::memcpy(key, id, 4);
        *t.Field(key) = QString::fromUtf8(text);
    }
    return t;
}

TEST(FileInformation, RowsOfAnAviWithTags) {
    test::FakeMediaInfoReader reader;
    MediaSummary summary(reader);
    summary.FileName = "/films/Épopée.avi";
    MediaFacts facts;
    facts.ok = true;
    VideoStreamFacts v;
    v.width = 640;
    v.height = 480;
    v.compression = 0x44495658; // "XVID"
    v.frameRate = 30000.0 / 1001.0;
    v.lengthSeconds = 3723.4;
    facts.video << v;
    AudioStreamFacts mono;
    mono.formatTag = 85;
    mono.channels = 1;
    mono.sampleRate = 44100;
    mono.lengthSeconds = 3723.4;
    mono.additionalInfo = "Layer 3";
    AudioStreamFacts stereo = mono;
    stereo.formatTag = 1;
    stereo.channels = 2;
    stereo.additionalInfo.clear();
    facts.audio << mono << stereo;
    summary.Apply(facts);
    // No name: the subject is the title.
    const AviTags tags = TagsWith({{"ISBJ", "The subject"},
                                   {"IART", "A. Director"},
                                   {"ICMT", "Nice"},
                                   {"ISFT", "not shown"}});

    FileInfoInput in;
    in.fullPath = summary.FileName;
    in.fileSize = 1536;
    // The length is in 100 ns units, so 37234000000 is 3723.4 s, shown as 1:02:03 with 3723400 ms.
    // The frame count 3723.4 × 29.97 ≈ 111590.4 shows as 111590.
    in.length = 37234000000LL; // 1:02:03.4
    in.summary = &summary;
    in.tags = &tags;
    // With a comma decimal point, 1536 bytes give 1536 / 1024 as "1,50 KB", and the frame rate
    // shows as "29,970".
    in.decimalPoint = QLatin1Char(',');
    const FileInformation info = ComposeFileInformation(in);
    EXPECT_EQ(info.title, "File information");
    // The title comes from ISBJ because INAM is absent, and ISFT yields no row. Video durations
    // show hours unpadded, while audio durations pad them to two digits.
    const Rows expected{
        {"Location", "/films/Épopée.avi"},
        {"Title", "The subject"},
        {"File Format", "AVI"},
        {"File Size", "1,50 KB (1536 байт)"},
        kSeparator,
        {"Stream", "Video"},
        {"Codec", "XVID MPEG-4"},
        {"Duration", "1:02:03 (3723400 ms.)"},
        {"Video Size ", "640 x 480"},
        {"Codec FourCC", "XVID"},
        {"Frame Rate", "29,970 Hz."},
        {"Frame Count", "111590"},
        kSeparator,
        {"Stream ", "Audio"},
        {"Audio #", "1"},
        {"Codec", "MPEG-1 Layer 3 (MP3)"},
        {"Add. information", "Layer 3"},
        {"Duration", "01:02:03 (3723400 ms.)"},
        {"File Format", "44100mHz, Mono"},
        {"Audio #", "2"},
        {"Codec", "Microsoft PCM Format"},
        {"Duration", "01:02:03 (3723400 ms.)"},
        {"File Format", "44100 mHz, Stereo"},
        kSeparator,
        {"Director", "A. Director"},
        {"Comments", "Nice"},
    };
    EXPECT_EQ(info.rows, expected);
}

TEST(FileInformation, WhatCannotBeDeterminedIsLeftOut) {
    test::FakeMediaInfoReader reader;
    MediaSummary summary(reader);
    summary.FileName = "/films/unknown.xyz";
    summary.Apply(MediaFacts{});
    const AviTags untagged;
    FileInfoInput in;
    in.fullPath = summary.FileName;
    in.summary = &summary;
    in.tags = &untagged;
    const Rows expected{{"Location", "/films/unknown.xyz"},
                        kSeparator,
                        {"Stream", "Video"},
                        {"Frame Rate", "0 Hz."}};
    // Empty facts leave only the location, a separator, the video stream heading and a 0 Hz frame
    // rate.
    EXPECT_EQ(ComposeFileInformation(in).rows, expected);

    // A tag that is not shown still makes the separator; the name wins over the subject.
    const AviTags named = TagsWith({{"INAM", "Name"}, {"ISBJ", "Subject"}, {"IPLT", "p"}});
    in.tags = &named;
    const Rows rows = ComposeFileInformation(in).rows;
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[1], (FileInfoRow{"Title", "Name"}));
    // INAM wins over ISBJ. IPLT adds no row, but the closing separator still appears.
    EXPECT_EQ(rows.back(), kSeparator);
}

TEST(FileInformation, SizeAndFrameRateTexts) {
    const struct {
        std::uint64_t bytes;
        const char* text;
    } sizes[] = {
        {999, "999 Byte(s)"},
        {1023, "1023 Byte(s)"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1048575, "1024.00 KB"},
        {1048576, "1.00 MB"},
        {1073741824, "1.00 GB"},
        // The whole size of a file past 4 GiB, not its low 32 bits.
        {5ULL << 30, "5.00 GB"},
        {(20ULL << 30) + (1ULL << 29), "20.50 GB"},
    };
    // Under 1024 bytes the count is shown as is. 1048575 bytes is 1023.999 KB, which rounds to
    // "1024.00 KB", since MB starts at exactly 1048576. Sizes past 4 GiB keep their high bits.
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(FileSizeText(c.bytes, QLatin1Char('.')), c.text);
    }
    EXPECT_EQ(FileSizeText(1536, QLatin1Char(',')), "1,50 KB");

    const struct {
        double rate;
        const char* text;
    } rates[] = {{30000.0 / 1001.0, "29.970"},
                 {25, "25"},
                 {24000.0 / 1001.0, "23.976"},
                 {12.5, "12.5"},
                 {0, "0"},
                 {120, "120"}};
    // Whole rates show no decimals, 12.5 shows one, and the fractional rates show three.
    for (const auto& c : rates) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(FrameRateText(c.rate, QLatin1Char('.')), c.text);
    }
    EXPECT_EQ(FrameRateText(12.5, QLatin1Char(',')), "12,5");
}

TEST(FileInformation, TheActionShowsTheLoadedMovie) {
    test::Harness h;
    std::vector<FileInformation> shown;
    h.window->platform.showFileInformation = [&](const FileInformation& info) {
        shown.push_back(info);
    };
    h.window->FormCreate();
    // With no movie loaded, the action does nothing.
    h.window->actions->Run(ActionHandler(ActionOp::ui_ShowVideoInfo));
    EXPECT_TRUE(shown.empty());

    QTemporaryDir dir;
    const QString path = dir.filePath("tagged.avi");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    using namespace test;
    // A RIFF AVI holding only an INFO list with INAM and ICRD. The picture size comes from the
    // harness's media info reader and the length from its graph's stop position.
    const QByteArray bytes =
        Riff("AVI ", {List("INFO", {Chunk("INAM", "Tagged film"), Chunk("ICRD", "2026")})});
    f.write(bytes);
    f.close();
    h.mediaInfo.SetPicture(path, 320, 240);
    h.graph.seeking.stopPosition = 20000000; // 2 s
    InitializeMovie(*h.window, path);
    ASSERT_TRUE(h.window->movie->Opened);

    h.window->actions->Run(ActionHandler(ActionOp::ui_ShowVideoInfo));
    ASSERT_EQ(shown.size(), 1u);
    const Rows& rows = shown[0].rows;
    EXPECT_TRUE(rows.contains(FileInfoRow{"Location", path}));
    EXPECT_TRUE(rows.contains(FileInfoRow{"Title", "Tagged film"}));
    EXPECT_TRUE(rows.contains(FileInfoRow{"File Format", "AVI"}));
    EXPECT_TRUE(rows.contains(FileInfoRow{"Creation date", "2026"}));
    EXPECT_TRUE(rows.contains(FileInfoRow{"Video Size ", "320 x 240"}));
    // A file under 1024 bytes shows its byte count twice in the size row.
    const QString size = QString::number(bytes.size());
    EXPECT_TRUE(rows.contains(FileInfoRow{"File Size", size + " Byte(s) (" + size + " байт)"}));
}

} // namespace
} // namespace ov
