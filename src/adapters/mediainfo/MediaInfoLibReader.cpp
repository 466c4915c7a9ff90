/*
 * Reads the stream facts of a media file with MediaInfoLib and turns the library's text fields
 * into numbers. Analyze opens the file under a UTF-8 locale, reads the container's general format
 * and the stream counts, then builds one VideoStreamFacts or AudioStreamFacts per stream through
 * Get, Number and Integer. VideoCompression and WaveFormatTag map a StreamCoding to a FourCC or
 * wave format tag, trying a value the container stores itself before one derived from the format
 * name. AnalyzeInBackground runs Analyze on the reader's single worker thread and posts the result
 * to receiver_ as a queued call.
 */
#include "adapters/mediainfo/MediaInfoLibReader.h"

#include <MediaInfo/MediaInfo.h>
#include <QFileInfo>
#include <QMetaObject>
#include <QStringList>
#include <cmath>
#include <locale.h>
#include <string>
#include <type_traits>
#include <utility>

namespace ov {

// Get's fromStdWString and Analyze's toStdWString depend on the library's String being
// std::wstring, so a narrow build fails to compile here instead of converting wrongly.
static_assert(std::is_same_v<MediaInfoLib::String, std::wstring>,
              "MediaInfoLib must be built for wide strings (UNICODE)");

namespace mediainfolib {

namespace {

// One to four printable ASCII characters: "XVID" and "MP4" pass, while "" and "V_MPEG4/ISO/AVC"
// fail. PackFourCC pads the shorter ones.
bool IsFourCCText(const QString& text) {
    if (text.isEmpty() || text.size() > 4) return false;
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    }
    return true;
}

bool IsHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// The hexadecimal number a text begins with ("55", "FF-2", "0x00000000"); at most 32 bits.
std::optional<std::uint32_t> LeadingHex(QString text) {
    // Only one "0x" prefix is stripped. "0x00000055" gives 0x55, "FF-2" stops at the '-' and gives
    // 0xFF, and a GUID gives its first field. Nine or more digits give nullopt, because they would
    // not fit 32 bits.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) text = text.mid(2);
    qsizetype end = 0;
    while (end < text.size() && IsHexDigit(text[end]))
        ++end;
    if (end == 0 || end > 8) return std::nullopt;
    return text.left(end).toUInt(nullptr, 16);
}

// The part after " / " in ids such as "V_MS/VFW/FOURCC / XVID".
QString InnerId(const QString& id) {
    // Uses the last " / ", so only the final part is kept. Without a separator the result is
    // empty, which both IsFourCCText and LeadingHex reject.
    const qsizetype at = id.lastIndexOf(QLatin1String(" / "));
    return at < 0 ? QString() : id.mid(at + 3).trimmed();
}

// Rows are tried in table order and the first format that matches exactly wins.
struct FormatFourCC {
    const char* format;
    const char* fourcc;
};

// Formats whose container gives no Windows FourCC, with the one a Windows decoder expects.
constexpr FormatFourCC kVideoFormats[] = {
    {"AVC", "H264"},
    {"HEVC", "HEVC"},
    {"MPEG-4 Visual", "MP4V"},
    {"JPEG", "MJPG"},
    {"Theora", "THEO"},
    {"VP8", "VP80"},
    {"VP9", "VP90"},
    {"AV1", "AV01"},
    {"H.263", "H263"},
    {"H.261", "H261"},
    {"Sorenson Spark", "FLV1"},
    {"FFV1", "FFV1"},
    {"HuffYUV", "HFYU"},
    {"Lagarith", "LAGS"},
    {"Dirac", "drac"},
    {"DV", "dvsd"},
    {"Cinepak", "cvid"},
    {"RealVideo 3", "RV30"},
    {"RealVideo 4", "RV40"},
    {"WMV1", "WMV1"},
    {"WMV2", "WMV2"},
};

// Containers that store the Windows wave format tag itself.
bool StoresWaveTag(const QString& container) {
    return container == QLatin1String("AVI") || container == QLatin1String("Wave") ||
           container == QLatin1String("Windows Media");
}

} // namespace

// The low byte of each character is kept and the first character goes in the lowest byte, so
// "XVID" becomes 'X' | 'V'<<8 | 'I'<<16 | 'D'<<24. Characters past the fourth are ignored.
std::uint32_t PackFourCC(const QString& text) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const char16_t c = i < text.size() ? text[i].unicode() : u' ';
        value |= static_cast<std::uint32_t>(c & 0xFF) << (8 * i);
    }
    return value;
}

// The order matters: an AVI's stored "XVID" wins over the table's "MP4V" for its "MPEG-4 Visual"
// format. A stored hex value that fails to parse falls through to the later checks instead of
// returning.
std::optional<std::uint32_t> VideoCompression(const StreamCoding& coding) {
    const QString id = coding.codecId.trimmed();
    if (coding.container == QLatin1String("AVI") && !id.isEmpty()) {
        // The bitmap header's own value: a FourCC text, or a number for RGB and RLE.
        if (id.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            if (const auto value = LeadingHex(id)) return value;
        } else if (IsFourCCText(id)) {
            return PackFourCC(id);
        }
    }
    // Matroska keeps the Windows header of streams muxed from AVI.
    if (id.startsWith(QLatin1String("V_MS/VFW/FOURCC"))) {
        const QString inner = InnerId(id);
        if (inner.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            if (const auto value = LeadingHex(inner)) return value;
        } else if (IsFourCCText(inner)) {
            return PackFourCC(inner);
        }
    }
    // Any version containing '1' gives MPG1; every other version, the empty one included, gives
    // MPG2.
    if (coding.format == QLatin1String("MPEG Video"))
        return PackFourCC(coding.version.contains(QLatin1Char('1')) ? QStringLiteral("MPG1")
                                                                    : QStringLiteral("MPG2"));
    if (coding.format == QLatin1String("VC-1"))
        return PackFourCC(coding.profile.startsWith(QLatin1String("Advanced"))
                              ? QStringLiteral("WVC1")
                              : QStringLiteral("WMV3"));
    for (const FormatFourCC& row : kVideoFormats) {
        if (coding.format == QLatin1String(row.format))
            return PackFourCC(QLatin1String(row.fourcc));
    }
    // QuickTime and MP4 sample entries are FourCCs of their own ("SVQ3", "apch").
    if (IsFourCCText(id)) return PackFourCC(id);
    return std::nullopt;
}

// In AVI, Wave and Windows Media the codec id is the tag in hex ("55" gives 0x55); Matroska's
// "A_MS/ACM" ids carry it after " / ". A parsed value above 0xFFFF is no tag and falls through to
// the mapping by format.
int WaveFormatTag(const StreamCoding& coding) {
    const QString id = coding.codecId.trimmed();
    if (StoresWaveTag(coding.container) || id.startsWith(QLatin1String("A_MS/ACM"))) {
        const QString tagText = id.startsWith(QLatin1String("A_MS/ACM")) ? InnerId(id) : id;
        // Extensible formats come as a GUID whose first field is the tag.
        if (const auto tag = LeadingHex(tagText); tag && *tag <= 0xFFFF)
            return static_cast<int>(*tag);
    }
    const QString& f = coding.format;
    if (f == QLatin1String("PCM")) {
        // Any one of these four signs makes the PCM float; without one it is integer PCM.
        const bool isFloat = coding.profile == QLatin1String("Float") ||
                             coding.sign == QLatin1String("Float") ||
                             id.contains(QLatin1String("FLOAT"), Qt::CaseInsensitive) ||
                             id == QLatin1String("fl32") || id == QLatin1String("fl64");
        return isFloat ? 0x0003 : 0x0001;
    }
    if (f == QLatin1String("MPEG Audio"))
        return coding.profile.contains(QLatin1String("Layer 3")) ? 0x0055 : 0x0050;
    if (f == QLatin1String("AAC")) return 0x00FF;
    if (f == QLatin1String("AC-3")) return 0x2000;
    if (f == QLatin1String("DTS")) return 0x2001;
    if (f == QLatin1String("Vorbis")) return 0x674F;
    if (f == QLatin1String("FLAC")) return 0xF1AC;
    if (f == QLatin1String("Opus")) return 0x704F;
    if (f == QLatin1String("Speex")) return 0xA109;
    if (f == QLatin1String("WMA")) {
        // Lossless is checked before Pro. Only the exact version text "Version 1" selects 0x0160;
        // any other, empty included, gives 0x0161.
        if (coding.profile.contains(QLatin1String("Lossless"))) return 0x0163;
        if (coding.profile.contains(QLatin1String("Pro"))) return 0x0162;
        return coding.version == QLatin1String("Version 1") ? 0x0160 : 0x0161;
    }
    // AMR with neither "Narrow" nor "Wide" in its profile falls through to 0.
    if (f == QLatin1String("AMR")) {
        if (coding.profile.contains(QLatin1String("Narrow"))) return 0x0057;
        if (coding.profile.contains(QLatin1String("Wide"))) return 0x0058;
    }
    return 0;
}

} // namespace mediainfolib

namespace {

using MediaInfoLib::MediaInfo;
using MediaInfoLib::stream_t;

// The result is trimmed, so a value padded with blanks still parses in Number.
QString Get(MediaInfo& info, stream_t kind, std::size_t index, const wchar_t* parameter) {
    return QString::fromStdWString(info.Get(kind, index, parameter)).trimmed();
}

// The number a value begins with: several values come as "48000 / 24000".
double Number(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.')))
        ++end;
    bool ok = false;
    const double value = text.left(end).toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

int Integer(const QString& text) {
    const double value = Number(text);
    // Values of 2147483647 or more give 0, so an oversized bit rate reads as none and triggers the
    // nominal fallback. Number never returns a negative value.
    return value < 2147483647.0 ? static_cast<int>(std::lround(value)) : 0;
}

double Seconds(MediaInfo& info, stream_t kind, std::size_t index) {
    // Durations are in milliseconds. A stream without one takes the file's general duration, so
    // 90500 gives 90.5 seconds.
    double ms = Number(Get(info, kind, index, L"Duration"));
    if (ms <= 0) ms = Number(Get(info, MediaInfoLib::Stream_General, 0, L"Duration"));
    return ms / 1000;
}

mediainfolib::StreamCoding Coding(MediaInfo& info, stream_t kind, std::size_t index,
                                  const QString& container) {
    // Aggregate initialisation: the order here must match StreamCoding's field order, or codec id,
    // format, version, profile and sign would land in the wrong fields.
    return {container,
            Get(info, kind, index, L"CodecID"),
            Get(info, kind, index, L"Format"),
            Get(info, kind, index, L"Format_Version"),
            Get(info, kind, index, L"Format_Profile"),
            Get(info, kind, index, L"Format_Settings_Sign")};
}

VideoStreamFacts VideoFacts(MediaInfo& info, std::size_t i, const QString& container) {
    const stream_t kind = MediaInfoLib::Stream_Video;
    VideoStreamFacts v;
    const mediainfolib::StreamCoding coding = Coding(info, kind, i, container);
    v.width = Integer(Get(info, kind, i, L"Width"));
    v.height = Integer(Get(info, kind, i, L"Height"));
    v.compression = mediainfolib::VideoCompression(coding);
    v.codecId = coding.codecId;
    // The exact ratio where there is one: 30000/1001 is 29.97002997…, not "29.970".
    const double num = Number(Get(info, kind, i, L"FrameRate_Num"));
    const double den = Number(Get(info, kind, i, L"FrameRate_Den"));
    // With a numerator of 30000 and a denominator of 1001 the rate is exact. The rounded
    // "FrameRate" text is used only when either part is missing or zero.
    v.frameRate = num > 0 && den > 0 ? num / den : Number(Get(info, kind, i, L"FrameRate"));
    v.lengthSeconds = Seconds(info, kind, i);
    v.bitRate = Integer(Get(info, kind, i, L"BitRate"));
    if (v.bitRate == 0) v.bitRate = Integer(Get(info, kind, i, L"BitRate_Nominal"));
    v.displayAspect = Number(Get(info, kind, i, L"DisplayAspectRatio"));
    return v;
}

AudioStreamFacts AudioFacts(MediaInfo& info, std::size_t i, const QString& container) {
    const stream_t kind = MediaInfoLib::Stream_Audio;
    AudioStreamFacts a;
    const mediainfolib::StreamCoding coding = Coding(info, kind, i, container);
    a.formatTag = mediainfolib::WaveFormatTag(coding);
    a.channels = Integer(Get(info, kind, i, L"Channel(s)"));
    a.sampleRate = Integer(Get(info, kind, i, L"SamplingRate"));
    a.bitsPerSample = Integer(Get(info, kind, i, L"BitDepth"));
    a.bitRate = Integer(Get(info, kind, i, L"BitRate"));
    if (a.bitRate == 0) a.bitRate = Integer(Get(info, kind, i, L"BitRate_Nominal"));
    a.codecId = coding.codecId;
    QStringList details;
    // Empty parts are dropped, so an MPEG audio stream gives text such as "MPEG Audio, Version 1,
    // Layer 3" with no doubled commas.
    for (const QString& part : {coding.format, coding.version, coding.profile,
                                Get(info, kind, i, L"Format_AdditionalFeatures"),
                                Get(info, kind, i, L"Format_Settings_Mode")}) {
        if (!part.isEmpty()) details << part;
    }
    a.additionalInfo = details.join(QLatin1String(", "));
    a.lengthSeconds = Seconds(info, kind, i);
    return a;
}

// The library turns the wide path back into bytes with the thread's locale (wcstombs), so in
// the "C" locale it cannot open a non-ASCII name. Qt names files in UTF-8 whatever the locale;
// for the one call this thread converts the same way.
class Utf8FileNames {
public:
    // uselocale changes only the calling thread's locale, so other threads keep theirs. When
    // "C.UTF-8" cannot be made, nothing changes and the destructor does nothing.
    Utf8FileNames() : utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr))) {
        if (utf8_) previous_ = uselocale(utf8_);
    }
    ~Utf8FileNames() {
        if (!utf8_) return;
        uselocale(previous_);
        freelocale(utf8_);
    }
    Utf8FileNames(const Utf8FileNames&) = delete;
    Utf8FileNames& operator=(const Utf8FileNames&) = delete;

private:
    locale_t utf8_;
    locale_t previous_ = nullptr;
};

} // namespace

MediaInfoLibReader::MediaInfoLibReader() {
    // One thread means background analyses never overlap, which keeps parsing of slow drives from
    // competing for disk.
    worker_.setMaxThreadCount(1);
}

MediaInfoLibReader::~MediaInfoLibReader() {
    // clear drops analyses not yet started and waitForDone waits for the running one. Only then
    // may receiver_ and the pool go.
    worker_.clear();
    worker_.waitForDone();
}

void MediaInfoLibReader::AnalyzeInBackground(const QString& path, Analyzed done) {
    // The worker copies the facts into a queued call whose context is receiver_. done therefore
    // runs on receiver_'s thread, and the call is dropped if receiver_ is destroyed first.
    worker_.start([this, path, done = std::move(done)]() mutable {
        const MediaFacts facts = Analyze(path);
        QMetaObject::invokeMethod(
            &receiver_, [facts, done = std::move(done)] { done(facts); }, Qt::QueuedConnection);
    });
}

MediaFacts MediaInfoLibReader::Analyze(const QString& path) {
    try {
        // Only regular files: a folder, a pipe or a device has no streams to tell of.
        if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
        MediaInfo info;
        {
            // The inner scope limits the locale change to Open; the later Get calls run in the
            // thread's own locale.
            const Utf8FileNames utf8;
            // Open returns 0 when the library cannot open the file.
            if (info.Open(path.toStdWString()) == 0) return {};
        }
        const QString container = Get(info, MediaInfoLib::Stream_General, 0, L"Format");
        const std::size_t videoCount = info.Count_Get(MediaInfoLib::Stream_Video);
        const std::size_t audioCount = info.Count_Get(MediaInfoLib::Stream_Audio);
        // An empty or foreign file opens, but the library recognises nothing in it.
        if (container.isEmpty() && videoCount + audioCount == 0) return {};
        MediaFacts facts;
        facts.ok = true;
        for (std::size_t i = 0; i < videoCount; ++i)
            facts.video.append(VideoFacts(info, i, container));
        for (std::size_t i = 0; i < audioCount; ++i)
            facts.audio.append(AudioFacts(info, i, container));
        return facts;
    } catch (...) {
        return {};
    }
}

} // namespace ov
