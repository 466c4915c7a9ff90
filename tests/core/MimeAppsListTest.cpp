/*
 * Checks three functions that edit the byte text of a MIME-associations file: setting, removing
 * and reading the default application for one type inside the [Default Applications] group. Each
 * set or remove result is read back with MimeAppsDefault, so writer and reader are checked against
 * each other. The expected text shows that every other byte, line ending, comment and group is
 * kept.
 */
#include "core/system/MimeAppsList.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

const QByteArray mkv = "video/x-matroska";
const QByteArray ours = "orvane-player.desktop";

// An existing entry is rewritten in place as key=value without its old spacing, and later
// duplicates are deleted. A missing entry goes after the group's last non-blank line, and a
// missing group is appended at the end. The file's own line ending is reused, and a last line that
// had none still ends without one.
TEST(MimeAppsList, SetDefaultKeepsEverythingElse) {
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"missing file", "", "[Default Applications]\nvideo/x-matroska=orvane-player.desktop\n"},
        {"replaces the value in place",
         "# mine\n[Added Associations]\nvideo/x-matroska=vlc.desktop;\n\n"
         "[Default Applications]\nvideo/mp4=mpv.desktop\nvideo/x-matroska=vlc.desktop\n"
         "text/plain=gedit.desktop\n",
         "# mine\n[Added Associations]\nvideo/x-matroska=vlc.desktop;\n\n"
         "[Default Applications]\nvideo/mp4=mpv.desktop\nvideo/x-matroska=orvane-player.desktop\n"
         "text/plain=gedit.desktop\n"},
        {"missing group added at the end, CR LF kept",
         "[Added Associations]\r\nvideo/mp4=mpv.desktop;\r\n",
         "[Added Associations]\r\nvideo/mp4=mpv.desktop;\r\n"
         "[Default Applications]\r\nvideo/x-matroska=orvane-player.desktop\r\n"},
        {"last line without an ending",
         "[Default Applications]\nvideo/mp4=mpv.desktop",
         "[Default Applications]\nvideo/mp4=mpv.desktop\nvideo/x-matroska=orvane-player.desktop"},
        {"added before the blank lines that end the group",
         "[Default Applications]\nvideo/mp4=mpv.desktop\n\n# next\n[Other]\nx=y\n",
         "[Default Applications]\nvideo/mp4=mpv.desktop\nvideo/x-matroska=orvane-player.desktop\n"
         "\n# next\n[Other]\nx=y\n"},
        {"duplicate keys become one",
         "[Default Applications]\nvideo/x-matroska=a.desktop\nb=c\nvideo/x-matroska=d.desktop\n",
         "[Default Applications]\nvideo/x-matroska=orvane-player.desktop\nb=c\n"},
        {"odd whitespace around key and header",
         "  [Default Applications]  \n\t video/x-matroska = vlc.desktop \n",
         "  [Default Applications]  \nvideo/x-matroska=orvane-player.desktop\n"},
        {"other groups and comments with the key are left alone",
         "[Removed Associations]\nvideo/x-matroska=x.desktop\n[Default Applications]\n"
         "#video/x-matroska=y.desktop\n",
         "[Removed Associations]\nvideo/x-matroska=x.desktop\n[Default Applications]\n"
         "video/x-matroska=orvane-player.desktop\n#video/x-matroska=y.desktop\n"},
        {"prefix of another type is not the type",
         "[Default Applications]\nvideo/x-matroska3d=a.desktop\n",
         "[Default Applications]\nvideo/x-matroska3d=a.desktop\n"
         "video/x-matroska=orvane-player.desktop\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray after = MimeAppsSetDefault(c.before, mkv, ours);
        EXPECT_EQ(after.toStdString(), std::string(c.after));
        EXPECT_EQ(MimeAppsDefault(after, mkv), ours);
    }
}

// Every line for the type in the group is removed, including a last one without an ending. An
// empty input stays empty and gains no group.
TEST(MimeAppsList, RemoveDefaultKeepsEverythingElse) {
    const struct {
        const char* name;
        const char* before;
        const char* after;
    } cases[] = {
        {"missing file", "", ""},
        {"only the entry goes",
         "# mine\r\n[Default Applications]\r\nvideo/x-matroska=orvane-player.desktop\r\n"
         "video/mp4=mpv.desktop\r\n[Added Associations]\r\nvideo/x-matroska=vlc.desktop;\r\n",
         "# mine\r\n[Default Applications]\r\nvideo/mp4=mpv.desktop\r\n"
         "[Added Associations]\r\nvideo/x-matroska=vlc.desktop;\r\n"},
        {"every repeat goes",
         "[Default Applications]\nvideo/x-matroska=a\nvideo/x-matroska=b",
         "[Default Applications]\n"},
        {"absent type leaves the file as it was", "[Default Applications]\nvideo/mp4=m\n",
         "[Default Applications]\nvideo/mp4=m\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray after = MimeAppsRemoveDefault(c.before, mkv);
        EXPECT_EQ(after.toStdString(), std::string(c.after));
        EXPECT_FALSE(MimeAppsDefault(after, mkv));
    }
}

// Reading trims spaces around key and value and lets the last of repeated entries win. An empty
// value counts as present rather than absent, and entries outside the group or before any header
// are ignored.
TEST(MimeAppsList, ReadsTheDefault) {
    const struct {
        const char* file;
        std::optional<QByteArray> value;
    } cases[] = {
        {"", std::nullopt},
        {"[Default Applications]\nvideo/x-matroska = vlc.desktop \n", QByteArray("vlc.desktop")},
        {"[Default Applications]\nvideo/x-matroska=a\nvideo/x-matroska=b\n", QByteArray("b")},
        {"[Added Associations]\nvideo/x-matroska=a\n", std::nullopt},
        {"[Default Applications]\nvideo/x-matroska=\n", QByteArray("")},
        {"video/x-matroska=a\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(MimeAppsDefault(c.file, mkv), c.value);
    }
}

// Any bytes come back as a file, and an edit undone leaves the rest alone.
TEST(MimeAppsList, OddBytesAreHandled) {
    QByteArray junk;
    // Arbitrary bytes from a fixed formula, followed by malformed headers, a bare '=', stray CRs
    // and a final header with no line ending.
    for (int i = 0; i < 2048; ++i) junk += char((i * 131 + 7) % 256);
    junk += "\n[Default Applications\n[]\n=\n\r\r\n[Default Applications]";
    const QByteArray set = MimeAppsSetDefault(junk, mkv, ours);
    EXPECT_EQ(MimeAppsDefault(set, mkv), ours);
    // The junk ahead of the edit survives byte for byte.
    EXPECT_TRUE(set.startsWith(junk.left(2048)));
    EXPECT_FALSE(MimeAppsDefault(MimeAppsRemoveDefault(set, mkv), mkv));
}

} // namespace
} // namespace ov
