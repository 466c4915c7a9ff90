/*
 * Tests the reader that turns MediaInfo library output into stream facts. It runs on small
 * generated clips in three containers, on inputs that cannot be read, on a non-ASCII file name
 * under the C locale, and through the pure mapping helpers. VideoCompression and WaveFormatTag
 * take a stream's container, codec id and format fields and give a FourCC and a wave format tag,
 * and their tables fix which field decides in each container. The clip test also runs MediaSummary
 * over the same reader, checking the texts the file information dialog builds from those facts.
 */
#include "adapters/mediainfo/MediaInfoLibReader.h"
#include "core/mediainfo/MediaSummary.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>
#include <locale.h>
#include <string>

namespace ov {
namespace {

using mediainfolib::PackFourCC;
using mediainfolib::StreamCoding;

// Every clip is 320 by 240, at 30 frames a second, for two seconds, with stereo audio. Only the
// codec-dependent fields vary by case.
TEST(MediaInfoLibReader, GeneratedClips) {
    const struct {
        const char* name;
        const char* fourcc;
        const char* codecId;
        const char* description;
        int formatTag;
        const char* audioCodec;
        int sampleRate;
    } cases[] = {
        // avimux labels avenc_mpeg4's stream DIVX; lamemp3enc resamples 96 kbit/s to 32 kHz.
        {"clip-2s.avi", "DIVX", "DIVX", "DivX", 0x55, "MPEG-1 Layer 3 (MP3)", 32000},
        {"clip-2s.mp4", "H264", "avc1", "H.264/MPEG-4 AVC", 0xFF, "AAC", 44100},
        {"clip-2s.mkv", "H264", "V_MPEG4/ISO/AVC", "H.264/MPEG-4 AVC", 0x674F,
         "Ogg Vorbis (mode 1)", 44100},
    };
    MediaInfoLibReader reader;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = test::Fixture(c.name);
        // GTEST_SKIP here ends the whole test, so a missing fixture skips the remaining clips as
        // well.
        if (path.isEmpty()) GTEST_SKIP() << "no generated clip " << c.name;

        const MediaFacts facts = reader.Analyze(path);
        ASSERT_TRUE(facts.ok);
        ASSERT_EQ(facts.video.size(), 1);
        const VideoStreamFacts& v = facts.video.first();
        EXPECT_EQ(v.width, 320);
        EXPECT_EQ(v.height, 240);
        ASSERT_TRUE(v.compression.has_value());
        EXPECT_EQ(FourCCText(*v.compression), c.fourcc);
        EXPECT_EQ(v.codecId, c.codecId);
        EXPECT_DOUBLE_EQ(v.frameRate, 30);
        // Lengths may be a tenth of a second off either way, since container and codec timing can
        // round the two seconds.
        EXPECT_NEAR(v.lengthSeconds, 2, 0.1);
        EXPECT_NEAR(v.displayAspect, 4.0 / 3, 0.01);
        ASSERT_EQ(facts.audio.size(), 1);
        const AudioStreamFacts& a = facts.audio.first();
        EXPECT_EQ(a.formatTag, c.formatTag);
        EXPECT_EQ(a.channels, 2);
        EXPECT_EQ(a.sampleRate, c.sampleRate);
        EXPECT_NEAR(a.lengthSeconds, 2, 0.1);

        // What the file information dialog will show of it.
        MediaSummary info{reader};
        info.FileName = path;
        ASSERT_TRUE(info.Analyze());
        EXPECT_EQ(info.Video.CodecDescription, c.description);
        // 60 frames follows from 30 frames a second over two seconds, and 4:3 follows from 320 by
        // 240.
        EXPECT_EQ(info.Video.FrameCount, 60);
        EXPECT_EQ(info.Video.DurationText, "00:02");
        EXPECT_EQ(info.Video.AspectRatio, "4:3");
        ASSERT_EQ(info.AudioStreamCount(), 1);
        EXPECT_EQ(info.AudioStream(0).CodecName, c.audioCodec);
        EXPECT_EQ(info.AudioStream(0).Channels, "2");
    }
}

// Every case must come back not ok with both stream lists empty. The cases cover paths that do not
// exist or are not regular files, as well as files whose contents are not media.
TEST(MediaInfoLibReader, WhatCannotBeReadIsNotOk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes the bytes under the given name and returns the full path, so a case can refer to a
    // file that exists and has known contents.
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"missing file", dir.filePath("missing.avi")},
        {"no path", QString()},
        {"a folder", dir.path()},
        {"a device", QStringLiteral("/dev/zero")},
        {"empty file", write("empty.mp4", {})},
        {"text named .avi", write("notes.avi", "nothing but words\n")},
    };
    MediaInfoLibReader reader;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MediaFacts facts = reader.Analyze(c.path);
        EXPECT_FALSE(facts.ok);
        EXPECT_TRUE(facts.video.isEmpty());
        EXPECT_TRUE(facts.audio.isEmpty());
    }
    // The head of an MP4 without its index: read, but no stream can be told of.
    if (const QString truncated = test::Fixture("truncated.mp4"); !truncated.isEmpty()) {
        // Only the stream list is checked; whether the head of the file alone counts as ok is left
        // open.
        EXPECT_TRUE(reader.Analyze(truncated).video.isEmpty());
    }
}

// The name holds characters outside ASCII, which the C locale's narrow encoding cannot express,
// yet the file must still be opened. The test also checks that the reader leaves the thread on the
// global locale afterwards.
TEST(MediaInfoLibReader, NonAsciiNameInTheCLocale) {
    const QString clip = test::Fixture("clip-2s.mp4");
    if (clip.isEmpty()) GTEST_SKIP() << "no generated clip";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Фильм é.mp4"));
    ASSERT_TRUE(QFile::copy(clip, path));

    // The current LC_CTYPE is copied into a string because the pointer setlocale returns may be
    // overwritten by the next call.
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    const MediaFacts facts = MediaInfoLibReader().Analyze(path);
    // uselocale with a null argument only queries. LC_GLOBAL_LOCALE means no per-thread locale was
    // left in place.
    EXPECT_EQ(uselocale(locale_t(nullptr)), LC_GLOBAL_LOCALE); // the thread's locale is back
    std::setlocale(LC_CTYPE, before.c_str());

    EXPECT_TRUE(facts.ok);
    ASSERT_EQ(facts.video.size(), 1);
    EXPECT_EQ(facts.video.first().width, 320);
}

// The first character goes into the lowest byte, so XVID reads backwards in hex, starting from X
// (0x58) at the low end. Strings shorter than four characters are padded with spaces, and
// characters beyond the fourth are dropped.
TEST(MediaInfoLibReader, PackFourCC) {
    EXPECT_EQ(PackFourCC("XVID"), 0x44495658u);
    EXPECT_EQ(PackFourCC("avc1"), 0x31637661u);
    EXPECT_EQ(FourCCText(PackFourCC("Y8")), "Y8  ");
    EXPECT_EQ(FourCCText(PackFourCC("H2645")), "H264");
}

// In AVI the codec id is the FourCC itself, except that hexadecimal 0 and 1 become RGB and RLE8.
// An empty or unparseable id leaves the format to decide. Other containers map the format, version
// and profile fields, and an unmatched format gives no value.
TEST(MediaInfoLibReader, VideoCompressionByContainerAndFormat) {
    const struct {
        StreamCoding coding;
        const char* fourcc; // null: no FourCC
    } cases[] = {
        // AVI gives the bitmap header's value itself.
        {{"AVI", "XVID", "MPEG-4 Visual"}, "XVID"},
        {{"AVI", "FMP4", "MPEG-4 Visual"}, "FMP4"},
        {{"AVI", "H264", "AVC"}, "H264"},
        {{"AVI", "0x00000000", "RGB"}, "RGB"},
        {{"AVI", "0x00000001", "RGB"}, "RLE8"},
        {{"AVI", "Y8", "YUV"}, "Y8  "},
        {{"AVI", "0xZZ", "AVC"}, "H264"}, // a number that is none: the format decides
        {{"AVI", "", "AVC"}, "H264"},
        // Elsewhere the format decides, as a Windows decoder would be offered it.
        {{"MPEG-4", "avc1", "AVC"}, "H264"},
        {{"Matroska", "V_MPEG4/ISO/AVC", "AVC"}, "H264"},
        {{"Matroska", "V_MPEGH/ISO/HEVC", "HEVC"}, "HEVC"},
        {{"Matroska", "V_MPEG4/ISO/ASP", "MPEG-4 Visual"}, "MP4V"},
        {{"Matroska", "V_MS/VFW/FOURCC / DX50", "MPEG-4 Visual"}, "DX50"},
        {{"Matroska", "V_MPEG2", "MPEG Video", "Version 2"}, "MPG2"},
        {{"MPEG-PS", "", "MPEG Video", "Version 1"}, "MPG1"},
        {{"Matroska", "V_MS/VFW/FOURCC / WVC1", "VC-1", "", "Advanced@L3"}, "WVC1"},
        {{"Windows Media", "WMV3", "VC-1", "", "Main"}, "WMV3"},
        {{"Ogg", "", "Theora"}, "THEO"},
        {{"WebM", "V_VP9", "VP9"}, "VP90"},
        {{"Matroska", "V_AV1", "AV1"}, "AV01"},
        {{"MPEG-4", "jpeg", "JPEG"}, "MJPG"},
        {{"MPEG-4", "SVQ3", "Sorenson 3"}, "SVQ3"}, // a sample entry is a FourCC already
        {{"Matroska", "V_WEIRD", "Weird"}, nullptr},
        {{"Matroska", "", ""}, nullptr},
    };
    // The trace names the container and codec id, so a failing row can be told apart from the
    // others.
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.coding.container + " " + c.coding.codecId));
        const auto compression = mediainfolib::VideoCompression(c.coding);
        if (!c.fourcc) {
            EXPECT_FALSE(compression.has_value());
            continue;
        }
        ASSERT_TRUE(compression.has_value());
        EXPECT_EQ(FourCCText(*compression), c.fourcc);
    }
}

// In AVI, WAV, Windows Media and Matroska ACM ids, the codec id carries the tag in hexadecimal.
// Anything after a hyphen is ignored, a GUID's first group is used, and a value above 16 bits,
// such as 10000, counts as no tag. Otherwise the format, version, layer and profile decide.
TEST(MediaInfoLibReader, WaveFormatTagByContainerAndFormat) {
    const struct {
        StreamCoding coding;
        int tag;
    } cases[] = {
        // AVI, WAV and ASF give the tag in hexadecimal.
        {{"AVI", "55", "MPEG Audio", "Version 1", "Layer 3"}, 0x55},
        {{"AVI", "1", "PCM"}, 0x0001},
        {{"AVI", "FF-2", "AAC"}, 0x00FF},
        {{"AVI", "2000", "AC-3"}, 0x2000},
        {{"AVI", "00000001-0000-0010-8000-00AA00389B71", "PCM"}, 0x0001},
        {{"AVI", "123456789", "AAC"}, 0x00FF}, // no tag: the format decides
        {{"AVI", "10000", "AAC"}, 0x00FF},
        {{"Wave", "3", "PCM", "", "Float"}, 0x0003},
        {{"Windows Media", "161", "WMA", "Version 2"}, 0x0161},
        {{"Matroska", "A_MS/ACM / 162", "WMA"}, 0x0162},
        // Elsewhere the format decides.
        {{"MPEG-4", "mp4a-40-2", "AAC"}, 0x00FF},
        {{"Matroska", "A_AAC-2", "AAC"}, 0x00FF},
        {{"Matroska", "A_MPEG/L3", "MPEG Audio", "Version 1", "Layer 3"}, 0x0055},
        {{"MPEG-4", "mp4a-6B", "MPEG Audio", "Version 1", "Layer 2"}, 0x0050},
        {{"MPEG-4", "ac-3", "AC-3"}, 0x2000},
        {{"Matroska", "A_DTS", "DTS"}, 0x2001},
        {{"Matroska", "A_VORBIS", "Vorbis"}, 0x674F},
        {{"Ogg", "", "Vorbis"}, 0x674F},
        {{"Matroska", "A_FLAC", "FLAC"}, 0xF1AC},
        {{"WebM", "A_OPUS", "Opus"}, 0x704F},
        {{"Matroska", "A_PCM/INT/LIT", "PCM", "", "", "Signed"}, 0x0001},
        {{"Matroska", "A_PCM/FLOAT/IEEE", "PCM"}, 0x0003},
        {{"MPEG-4", "sowt", "PCM"}, 0x0001},
        {{"MPEG-4", "fl32", "PCM"}, 0x0003},
        {{"Matroska", "A_WMA", "WMA", "", "Pro"}, 0x0162},
        {{"Matroska", "A_WMA", "WMA", "Version 1"}, 0x0160},
        {{"Matroska", "A_EAC3", "E-AC-3"}, 0},
        {{"Matroska", "", ""}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.coding.container + " " + c.coding.codecId));
        // The tag is a plain int, and 0 stands for a format with no known tag.
        EXPECT_EQ(mediainfolib::WaveFormatTag(c.coding), c.tag);
    }
}

} // namespace
} // namespace ov
