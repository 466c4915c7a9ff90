/*
 * Holds the fixed table of 26 video extensions and case-insensitive lookups over it. Each entry
 * carries a dotted upper-case display form, a lower-case registry form, a description and a MIME
 * type. IsVideoFile matches the display form, with or without a leading dot. The description and
 * MIME lookups match only the registry form and return the entry's text. Several extensions share
 * one MIME type, such as video/mpeg. ExtractFileExt cuts the dotted extension from a path.
 */
#include "core/system/VideoExtensions.h"

#include "core/system/Latin1Text.h"

namespace ov {

// The MIME types follow shared-mime-info where it knows the extension.
// The descriptions are shown to users as they have always been, spellings included.
const std::array<VideoExtension, 26> videoExtensions = {{
    {".IVF", "ivf", "Indeo Video File", "video/x-ivf"},
    {".DRC", "drc", "DIrav Video File", "video/x-dirac"},
    {".AVI", "avi", "Audio-Video Interleaved", "video/x-msvideo"},
    {".OGM", "ogm", "Ogg Media", "video/x-ogm+ogg"},
    {".MPG", "mpg", "Motion Picture Exteprs Group", "video/mpeg"},
    {".DAT", "dat", "MPEG movie on VCD or SVCD", "video/mpeg"},
    {".M1V", "m1v", "MPEG1 only video", "video/mpeg"},
    {".M2V", "m2v", "MPEG2 only video", "video/mpeg"},
    {".MPE", "mpe", "Motion Picture Experts Group", "video/mpeg"},
    {".MPEG", "mpeg", "Motion Picture Exteprs Group", "video/mpeg"},
    {".MPV", "mpv", "Motion Picture Experts Group", "video/mpeg"},
    {".MPV2", "mpv2", "Motion Picture Experts Group", "video/mpeg"},
    {".MP2V", "mp2v", "Motion Picture Experts Group", "video/mpeg"},
    {".MKV", "mkv", "Matroska Video", "video/x-matroska"},
    {".ASF", "asf", "Advanced Streaming Format", "application/vnd.ms-asf"},
    {".WM", "wm", "Windows Media", "video/x-ms-wm"},
    {".WMV", "wmv", "Windows Media Video", "video/x-ms-wmv"},
    {".RM", "rm", "Real Media", "application/vnd.rn-realmedia"},
    {".RAM", "ram", "Real Media", "application/ram"},
    {".RV", "rv", "Real Video", "video/vnd.rn-realvideo"},
    {".DIVX", "divx", "AVI file compressed with DivX", "video/x-msvideo"},
    {".QT", "qt", "Quick Time Movie", "video/quicktime"},
    {".MOV", "mov", "Quick Time Movie", "video/quicktime"},
    {".MP4", "mp4", "MPEG-4", "video/mp4"},
    {".VOB", "vob", "DVD Video Object", "video/mpeg"},
    {".IFO", "ifo", "DVD Information File", "application/x-dvd-ifo"},
}};

namespace {


// The Latin-1 table text is compared ignoring case, so "avi" equals "AVI".
bool SameText(const QString& a, std::string_view b) {
    return a.compare(Latin1Text(b), Qt::CaseInsensitive) == 0;
}

} // namespace

bool IsVideoFile(const QString& extension) {
    if (extension.isEmpty()) return false;
    // Trying both forms lets "avi", ".avi" and ".AVI" all match the entry ".AVI". "..avi" still
    // matches nothing.
    const QString dotted = QLatin1Char('.') + extension;
    for (const VideoExtension& entry : videoExtensions) {
        if (SameText(extension, entry.display) || SameText(dotted, entry.display)) return true;
    }
    return false;
}

QString videoExtDescription(const QString& extension) {
    for (const VideoExtension& entry : videoExtensions) {
        // No two entries share a registry form, so at most one entry matches. A dotted input such
        // as ".avi" matches none and gives an empty result.
        if (SameText(extension, entry.registry)) return Latin1Text(entry.description);
    }
    return {};
}

QString videoExtMimeType(const QString& extension) {
    for (const VideoExtension& entry : videoExtensions) {
        // Shared types show here: "mpg", "dat" and "vob" all give "video/mpeg". An empty result
        // makes RegisterFileType return without touching anything.
        if (SameText(extension, entry.registry)) return Latin1Text(entry.mime);
    }
    return {};
}

QString ExtractFileExt(const QString& fileName) {
    // For "/v/clip.final.MKV" the last dot gives ".MKV".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name ("/a.b/file") is not the file's extension.
    if (dot < 0 || dot < fileName.lastIndexOf(QLatin1Char('/'))) return {};
    // A dot file keeps its whole name: "/dir/.bashrc" gives ".bashrc". A name ending in a dot
    // gives ".".
    return fileName.mid(dot);
}

} // namespace ov
