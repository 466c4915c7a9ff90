/*
 * Tests the video-extension helpers. IsVideoFile takes an extension with or without one leading
 * dot, in any case. ExtractFileExt takes the last dot's suffix of the final path segment, keeping
 * the dot and the case. The description and MIME lookups are keyed by the registry form. The table
 * is checked for its size, order and the relation between its forms. MIME types are also checked
 * against the machine's QMimeDatabase wherever that database knows the extension.
 */
#include "core/system/VideoExtensions.h"

#include <QMimeDatabase>
#include <gtest/gtest.h>

namespace ov {
namespace {

// Matching is exact, not by prefix. One leading dot and any letter case pass, but a doubled dot, a
// trailing dot, a trailing space or an extra character (".mpv22") all fail.
TEST(VideoExtensions, IsVideoFileByExtension) {
    const struct {
        const char* extension;
        bool video;
    } cases[] = {
        {".avi", true},   {"avi", true},   {".Mp4", true},   {"MPV2", true},    {".IFO", true},
        {"ivf", true},    {".mp3", false}, {"", false},      {".av", false},    {".", false},
        {"..avi", false}, {"avi.", false}, {".AVI ", false}, {".mpv22", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        EXPECT_EQ(IsVideoFile(QString::fromLatin1(c.extension)), c.video);
    }
}

// Only the last path segment is searched. A dot in a directory name ("/a.b/file") gives an empty
// result, "name." gives a bare "." that is not video, and a dot-leading name such as "/x/.vob"
// still counts as having an extension.
TEST(VideoExtensions, ExtensionOfFileName) {
    const struct {
        const char* fileName;
        const char* extension;
        bool video;
    } cases[] = {
        {"movie.avi.txt", ".txt", false},
        {"MOVIE.AVI", ".AVI", true},
        {"/home/me/clips/Holiday.Mkv", ".Mkv", true},
        {"/a.b/file", "", false},
        {"/films.avi/readme", "", false},
        {"noext", "", false},
        {"", "", false},
        {"name.", ".", false},
        {"/x/.vob", ".vob", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        const QString extension = ExtractFileExt(QString::fromLatin1(c.fileName));
        EXPECT_EQ(extension, QString::fromLatin1(c.extension));
        // Passing the extracted, dotted extension straight to IsVideoFile checks that the two
        // functions agree on the form with the dot.
        EXPECT_EQ(IsVideoFile(extension), c.video);
    }
}

// Lookup is by the registry form in any case. A dotted form, an unknown extension or an empty
// string gives an empty QString rather than failing.
TEST(VideoExtensions, DescriptionByRegistryForm) {
    const struct {
        const char* extension;
        const char* description;
    } cases[] = {
        {"MOV", "Quick Time Movie"},
        {"mov", "Quick Time Movie"},
        {"drc", "DIrav Video File"},
        {"Mpeg", "Motion Picture Exteprs Group"},
        {"mp3", ""},
        {".mov", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        EXPECT_EQ(videoExtDescription(QString::fromLatin1(c.extension)),
                  QString::fromLatin1(c.description));
    }
}

TEST(VideoExtensions, TableOrderAndForms) {
    // The pinned size and the entries at indices 0, 2, 13 and the last one fix the table's order,
    // so adding or reordering rows must update these checks.
    ASSERT_EQ(videoExtensions.size(), 26u);
    EXPECT_EQ(videoExtensions.front().display, ".IVF");
    EXPECT_EQ(videoExtensions[2].display, ".AVI");
    EXPECT_EQ(videoExtensions[13].display, ".MKV");
    EXPECT_EQ(videoExtensions.back().display, ".IFO");
    for (const VideoExtension& entry : videoExtensions) {
        // The fields are read through data() and size(), so they are converted by explicit length
        // rather than as terminated strings.
        const QString display = QString::fromLatin1(entry.display.data(), entry.display.size());
        const QString registry = QString::fromLatin1(entry.registry.data(), entry.registry.size());
        SCOPED_TRACE(display.toStdString());
        // The registry form is the display form without its dot, in lower case.
        EXPECT_EQ(QLatin1Char('.') + registry.toUpper(), display);
        EXPECT_EQ(registry, registry.toLower());
        EXPECT_FALSE(entry.description.empty());
    }
}

// Keyed like the description lookup: no dot, any case, and empty for unknown or dotted input.
TEST(VideoExtensions, MimeTypeByRegistryForm) {
    const struct {
        const char* extension;
        const char* mime;
    } cases[] = {
        {"avi", "video/x-msvideo"}, {"MKV", "video/x-matroska"}, {"mp4", "video/mp4"},
        {"Mov", "video/quicktime"}, {"mp3", ""},                 {".avi", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        EXPECT_EQ(videoExtMimeType(QString::fromLatin1(c.extension)),
                  QString::fromLatin1(c.mime));
    }
}

// Where the machine's MIME database knows an extension, the table agrees with it.
TEST(VideoExtensions, MimeTypesAgreeWithMimeDatabase) {
    const QMimeDatabase db;
    for (const VideoExtension& entry : videoExtensions) {
        const QString registry = QString::fromLatin1(entry.registry.data(), entry.registry.size());
        SCOPED_TRACE(registry.toStdString());
        const QString ours = QString::fromLatin1(entry.mime.data(), entry.mime.size());
        // Every entry must at least look like "type/subtype", even where the database below is
        // skipped.
        ASSERT_TRUE(ours.contains(QLatin1Char('/')));
        // The database matches by file-name glob, so a dummy name with the extension is used.
        // Extensions it does not know are skipped at the next line, so this check's coverage
        // depends on the machine.
        const QList<QMimeType> known = db.mimeTypesForFileName(QStringLiteral("clip.") + registry);
        if (known.isEmpty()) continue;
        // mimeTypeForName resolves aliases, so an entry naming an alias still agrees when the
        // database lists the type under its canonical name.
        const QString canonical = db.mimeTypeForName(ours).name();
        bool agrees = false;
        QStringList names;
        for (const QMimeType& type : known) {
            names << type.name();
            if (type.name() == ours || type.name() == canonical) agrees = true;
        }
        EXPECT_TRUE(agrees) << ours.toStdString() << " vs " << names.join(u' ').toStdString();
    }
}

} // namespace
} // namespace ov
