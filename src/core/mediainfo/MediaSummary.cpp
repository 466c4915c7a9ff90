/*
 * Turns facts about a media file into display-ready text and numbers. Analyze reads facts for
 * FileName through the injected reader; Apply takes facts read elsewhere. Apply clears the
 * previous results, names the container by extension, and then, when the facts are usable, Fill
 * converts the first video stream and every audio stream. The free helpers format durations,
 * FourCCs, codec names, frame counts and aspect fractions, and they map negative, infinite or NaN
 * input to zero. Exceptions are caught in Analyze and Apply, so callers get a boolean and results
 * that are either filled or reset.
 */
#include "core/mediainfo/MediaSummary.h"

#include "core/system/Latin1Text.h"
#include "core/mediainfo/CodecTables.h"
#include "core/system/VideoExtensions.h"

#include <QByteArray>
#include <cmath>
#include <limits>
#include <string_view>

namespace ov {

namespace {

struct ExtensionFormat {
    std::string_view extension;
    std::string_view format;
};

// FileFormatForExtension upper-cases the extension and removes its dots before comparing, so keys
// must be upper-case without a dot. The first matching row wins.
constexpr ExtensionFormat kFileFormats[] = {
    {"AVI", "AVI"},
    {"MPG", "MPEG 1/2"},
    {"MPEG", "MPEG 1/2"},
    {"VOB", "DVD VOB"},
    {"MP4", "MPEG 4"},
    {"WMV", "Windows Media Video"},
    {"ASF", "Windows Media Video (ASF)"},
    {"MOV", "QuickTime MOV"},
    {"3GP", "QuickTime 3GP"},
    {"3G2", "QuickTime 3GP2"},
    {"OGM", "OGG Media"},
    {"MKV", "Matroska"},
    {"RM", "RealMedia"},
};


// Lengths and rates come from files: anything negative, infinite or NaN counts as nothing.
double Sane(double value) {
    // NaN fails isfinite; zero and negatives also give 0.
    return std::isfinite(value) && value > 0 ? value : 0;
}

// Far beyond any real movie, and small enough that every conversion below stays exact.
constexpr double kMaxSeconds = 1e12;

// At the cap, 1e12 s × 1000 = 1e15 ms, which stays below 2^53, so doubles still hold whole numbers
// exactly.
double SaneSeconds(double seconds) {
    return std::min(Sane(seconds), kMaxSeconds);
}

QString Number(int value) {
    return QString::number(value);
}

} // namespace

QString FileFormatForExtension(const QString& extension) {
    // ".mkv" becomes "MKV"; an empty or unknown extension matches no row and gives an empty text.
    const QString key = QString(extension).remove(QLatin1Char('.')).toUpper();
    for (const ExtensionFormat& row : kFileFormats) {
        if (key == Latin1Text(row.extension)) return Latin1Text(row.format);
    }
    return {};
}

QString DurationText(double seconds) {
    // Seconds are truncated, not rounded: 307.9 gives "05:07", and 3723 gives "01:02:03". Hours
    // are not wrapped and may exceed two digits.
    const auto whole = static_cast<long long>(SaneSeconds(seconds)); // truncated
    const long long secs = whole % 60;
    if (whole < 3600) {
        return QString::asprintf("%02lld:%02lld", whole / 60, secs);
    }
    return QString::asprintf("%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, secs);
}

QString DurationMsText(double seconds) {
    // llround rounds halves away from zero: 1.2345 s becomes 1234.5, which gives "1235".
    return QString::number(std::llround(SaneSeconds(seconds) * 1000));
}

QString FourCCText(std::uint32_t compression) {
    switch (compression) {
    case 0:
        return QStringLiteral("RGB");
    case 1:
        return QStringLiteral("RLE8");
    case 2:
        return QStringLiteral("RLE4");
    case 3:
        return QStringLiteral("BITFIELDS");
    default:
        break;
    }
    QString text;
    // The lowest byte comes first: 0x44495658 gives 'X', 'V', 'I', 'D', that is "XVID". Bytes from
    // 0x80 up become Latin-1 characters.
    for (int shift = 0; shift < 32; shift += 8) {
        const auto byte = static_cast<unsigned char>((compression >> shift) & 0xFF);
        // Short codes are padded with NULs, which have no place in a text.
        if (byte != 0) text += QChar(byte);
    }
    return text;
}

QString VideoCodecDescription(const QString& fourccText) {
    // The lookup key is lower-case with trailing spaces removed, so "XVID " and "xvid" find the
    // same row.
    QString key = fourccText.toLower();
    while (key.endsWith(QLatin1Char(' ')))
        key.chop(1);
    const QByteArray latin1 = key.toLatin1();
    // A character outside Latin-1 became "?", which no key contains.
    const FourCCCodec* row =
        key.isEmpty() ? nullptr
                      : FindFourCCCodec(std::string_view(latin1.constData(),
                                                         static_cast<std::size_t>(latin1.size())));
    // An empty FourCC also ends here as "Unknown Codec".
    return row ? Latin1Text(row->description) : QStringLiteral("Unknown Codec");
}

QString AudioCodecName(int formatTag) {
    const WaveFormatCodec* row = FindWaveFormatCodec(formatTag);
    return row ? Latin1Text(row->name) : QStringLiteral("Unknown");
}

int FrameCount(double lengthSeconds, double frameRate) {
    // For example, 10 s at 29.97 Hz gives 299.7, which rounds to 300. An insane factor makes the
    // product 0; an overflowing product is caught below, and large counts are clamped to INT_MAX.
    const double frames = std::round(Sane(lengthSeconds) * Sane(frameRate));
    if (!std::isfinite(frames)) return 0;
    return frames >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                     : static_cast<int>(frames);
}

AspectFraction AspectFractionOf(double aspect) {
    // !(… > 0) also rejects NaN; only values from 0.001 to 1000 are expanded.
    if (!(Sane(aspect) > 0) || aspect > 1000 || aspect < 0.001) return {};
    // Continued fraction convergents until one lies within 0.1 % of the value.
    long long p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    double rest = aspect;
    for (int step = 0; step < 16; ++step) {
        const double whole = std::floor(rest);
        const long long a = static_cast<long long>(whole);
        const long long p2 = a * p1 + p0, q2 = a * q1 + q0;
        // Stops before a term beyond 10000 and keeps the last convergent that was in range.
        if (q2 > 10000 || p2 > 10000) break;
        p0 = p1, q0 = q1, p1 = p2, q1 = q2;
        if (std::abs(static_cast<double>(p1) / static_cast<double>(q1) - aspect) <= aspect * 0.001)
            break;
        const double fraction = rest - whole;
        // A zero remainder means the last convergent is exact.
        if (fraction < 1e-9) break;
        rest = 1 / fraction;
    }
    if (p1 <= 0 || q1 <= 0) return {};
    return {static_cast<int>(p1), static_cast<int>(q1)};
}

const AudioStreamSummary& MediaSummary::AudioStream(int index) const {
    // A static empty record, so the returned reference stays valid for any index.
    static const AudioStreamSummary none;
    return index >= 0 && index < AudioStreams.size() ? AudioStreams[index] : none;
}

void MediaSummary::Clear() {
    FileFormat.clear();
    Video = {};
    AudioStreams.clear();
}

bool MediaSummary::Analyze() noexcept {
    try {
        // An empty FileName still goes through Apply, which clears the old results and returns
        // false.
        if (FileName.isEmpty()) return Apply({});
        return Apply(reader_.Analyze(FileName));
    } catch (...) {
        return Apply({});
    }
}

bool MediaSummary::Apply(const MediaFacts& facts) noexcept {
    try {
        Clear();
        // The format is set before the ok check, so even an unreadable file keeps its
        // extension-based format.
        FileFormat = FileFormatForExtension(ExtractFileExt(FileName));
        if (FileName.isEmpty() || !facts.ok) return false;
        Fill(facts);
        return true;
    } catch (...) {
        // Whatever went wrong, the results must not be half filled.
        Video = {};
        AudioStreams.clear();
        return false;
    }
}

void MediaSummary::Fill(const MediaFacts& facts) {
    // Only the first video stream is summarised; further ones are ignored.
    if (!facts.video.isEmpty()) {
        const VideoStreamFacts& v = facts.video.first();
        VideoStreamSummary info;
        info.Width = std::max(v.width, 0);
        info.Height = std::max(v.height, 0);
        // With no compression value the FourCC stays empty, and VideoCodecDescription then gives
        // "Unknown Codec".
        info.FourCC = v.compression ? FourCCText(*v.compression) : QString();
        info.CodecDescription = VideoCodecDescription(info.FourCC);
        info.FrameRate = Sane(v.frameRate);
        info.DurationText = DurationText(v.lengthSeconds);
        info.DurationMs = DurationMsText(v.lengthSeconds);
        info.FrameCount = FrameCount(v.lengthSeconds, v.frameRate);
        info.BitRate = std::max(v.bitRate, 0);
        info.Aspect = Sane(v.displayAspect);
        // Without a display aspect, the pixel ratio is used: 720×576 gives 1.25, which
        // AspectFractionOf turns into 5:4.
        if (info.Aspect == 0 && info.Width > 0 && info.Height > 0)
            info.Aspect = static_cast<double>(info.Width) / info.Height;
        const AspectFraction fraction = AspectFractionOf(info.Aspect);
        info.AspectNumerator = fraction.numerator;
        info.AspectDenominator = fraction.denominator;
        // A zero denominator means no fraction was found, and AspectRatio stays empty.
        if (fraction.denominator > 0)
            info.AspectRatio =
                QStringLiteral("%1:%2").arg(fraction.numerator).arg(fraction.denominator);
        Video = info;
    }
    // Clear emptied the list first, so entries follow the facts' audio streams one to one, in
    // order.
    for (const AudioStreamFacts& a : facts.audio) {
        AudioStreamSummary info;
        info.BitRate = Number(std::max(a.bitRate, 0));
        info.Channels = Number(std::max(a.channels, 0));
        info.SampleRate = Number(std::max(a.sampleRate, 0));
        info.BitsPerSample = Number(std::max(a.bitsPerSample, 0));
        info.CodecName = AudioCodecName(a.formatTag);
        info.AdditionalInfo = a.additionalInfo;
        info.DurationText = DurationText(a.lengthSeconds);
        info.DurationMs = DurationMsText(a.lengthSeconds);
        AudioStreams.append(info);
    }
}

} // namespace ov
