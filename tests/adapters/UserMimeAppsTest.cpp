/*
 * Tests the helpers that read and write the user's default application per MIME type in
 * mimeapps.list, and the one that writes the player's desktop entry. All of them work under XDG
 * folders redirected to a temporary directory. Writes go through the atomic file writer, whose
 * target device a test can swap to force a failure. The checks centre on an edit touching only the
 * line for the given type, keeping the file's other lines and line endings byte for byte.
 */
#include "adapters/desktop/UserMimeApps.h"

#include <QFile>
#include <QTemporaryDir>
#include "core/system/AtomicFile.h"

#include <gtest/gtest.h>
#include <vector>

namespace ov {
namespace {

// Points XDG_CONFIG_HOME at a temporary folder for one test, so the real desktop is never touched.
class UserMimeApps : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Both variables point at the same folder, so mimeapps.list and the applications folder
        // sit side by side in it.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            // Whether each variable was set is recorded apart from its value, so a variable that
            // was unset is unset again rather than left empty.
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            qputenv(name, dir_.path().toLocal8Bit());
        }
        path_ = dir_.path() + QStringLiteral("/mimeapps.list");
    }
    void TearDown() override {
        for (const Saved& s : saved_) {
            if (s.set) qputenv(s.name, s.value);
            else qunsetenv(s.name);
        }
    }
    void Put(const QByteArray& bytes) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Get() {
        QFile file(path_);
        // A missing file reads as a marker string, so a comparison can tell it apart from an empty
        // file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir_;
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved_;
    QString path_;
};

TEST_F(UserMimeApps, PathsFollowXdgFolders) {
    EXPECT_EQ(UserMimeAppsPath(), path_);
    EXPECT_EQ(UserApplicationsFolder(), dir_.path() + QStringLiteral("/applications"));
}

TEST_F(UserMimeApps, DesktopEntryIsWrittenAndKeptInLine) {
    const QString entry = dir_.path() + QStringLiteral("/applications/orvane-player.desktop");
    QString error;
    ASSERT_TRUE(WriteDesktopEntry("first", &error)) << error.toStdString();
    // Writing twice shows that the entry is replaced whole rather than appended to.
    ASSERT_TRUE(WriteDesktopEntry("second", &error)) << error.toStdString();
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("second"));
}

TEST_F(UserMimeApps, SetsAndRemovesOneLineOnly) {
    const QByteArray before = "# kept\r\n[Added Associations]\r\nvideo/mp4=mpv.desktop;\r\n"
                              "[Default Applications]\r\nvideo/x-matroska=vlc.desktop\r\n"
                              "odd line\r\n";
    Put(before);
    QString error;
    // The type already has a line, so its value is replaced in place and the file keeps its CRLF
    // endings and unrelated lines.
    ASSERT_TRUE(WriteUserDefault("video/x-matroska", QByteArray("orvane-player.desktop"), &error))
        << error.toStdString();
    EXPECT_EQ(Get().toStdString(),
              "# kept\r\n[Added Associations]\r\nvideo/mp4=mpv.desktop;\r\n"
              "[Default Applications]\r\nvideo/x-matroska=orvane-player.desktop\r\nodd line\r\n");
    EXPECT_EQ(ReadUserDefault("video/x-matroska"), QByteArray("orvane-player.desktop"));
    ASSERT_TRUE(WriteUserDefault("video/x-matroska", QByteArray("vlc.desktop"), &error));
    // Setting the old value back gives exactly the original bytes.
    EXPECT_EQ(Get(), before);
    ASSERT_TRUE(WriteUserDefault("video/x-matroska", std::nullopt, &error));
    EXPECT_FALSE(ReadUserDefault("video/x-matroska"));
}

TEST_F(UserMimeApps, MissingFileIsCreatedOnlyToSetADefault) {
    EXPECT_FALSE(ReadUserDefault("video/mp4"));
    QString error;
    // Removing a default from a missing file does not create the file.
    ASSERT_TRUE(WriteUserDefault("video/mp4", std::nullopt, &error));
    EXPECT_FALSE(QFile::exists(path_));
    ASSERT_TRUE(WriteUserDefault("video/mp4", QByteArray("orvane-player.desktop"), &error));
    // A new file gets a Default Applications section and plain LF endings.
    EXPECT_EQ(Get(), QByteArray("[Default Applications]\nvideo/mp4=orvane-player.desktop\n"));
}

TEST_F(UserMimeApps, UnwritableFileFailsAndStaysAsItWas) {
    Put("[Default Applications]\nvideo/mp4=mpv.desktop\n");
    // /dev/full opens but fails every write for lack of space, so the atomic write fails while the
    // real file is left alone.
    SetAtomicFileWriteDeviceForTesting(QStringLiteral("/dev/full"));
    QString error;
    const bool written = WriteUserDefault("video/mp4", QByteArray("orvane-player.desktop"), &error);
    // Reset before any check, so later tests do not write to /dev/full.
    SetAtomicFileWriteDeviceForTesting({});
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Get(), QByteArray("[Default Applications]\nvideo/mp4=mpv.desktop\n"));
}

} // namespace
} // namespace ov
