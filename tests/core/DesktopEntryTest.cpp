/*
 * Checks the desktop entry text composed for the player: a fixed key layout holding the program's
 * Exec argument and its MIME types, and how the program path is quoted for the Exec key.
 */
#include "core/system/DesktopEntry.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(DesktopEntry, ComposesTheEntry) {
    const QByteArray text = ComposeDesktopEntry(
        QStringLiteral("/usr/bin/orvane-player"), QStringLiteral("orvane-player"),
        {QStringLiteral("video/x-msvideo"), QStringLiteral("video/x-matroska"),
         QStringLiteral("video/x-msvideo")});
    // The repeated video/x-msvideo appears once, at its first place, and each type is followed by
    // a semicolon.
    EXPECT_EQ(text.toStdString(), "[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Name=Orvane Player\n"
                                  "Exec=/usr/bin/orvane-player %f\n"
                                  "Icon=orvane-player\n"
                                  "Terminal=false\n"
                                  "MimeType=video/x-msvideo;video/x-matroska;\n"
                                  "Categories=AudioVideo;Video;Player;\n");
}

TEST(DesktopEntry, NoMarkedTypesLeaveMimeTypeEmpty) {
    const QByteArray text = ComposeDesktopEntry(QStringLiteral("/p"), QStringLiteral("i"), {});
    EXPECT_TRUE(text.contains("\nMimeType=\n"));
    EXPECT_TRUE(text.contains("\nExec=/p %f\n"));
}

TEST(DesktopEntry, ProgramPathIsQuotedWhereNeeded) {
    const struct {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/opt/orvane/orvane-player", "/opt/orvane/orvane-player"},
        {"/home/me/My Apps/orvane", "\"/home/me/My Apps/orvane\""},
        {"/a\"b", "\"/a\\\\\"b\""},
        {"/a$b`c", "\"/a\\\\$b\\\\`c\""},
        {"/a\\b", "\"/a\\\\\\\\b\""},
        {"/100%/p", "\"/100%%/p\""},
        {"/a\nb", "\"/a\\nb\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DesktopExecArgument(QString::fromUtf8(c.path)).toStdString(), std::string(c.exec));
    }
}

} // namespace
} // namespace ov
