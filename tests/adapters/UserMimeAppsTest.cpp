#include "adapters/desktop/UserMimeApps.h"

#include <QFile>
#include <QTemporaryDir>
#include "core/system/AtomicFile.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

// Points XDG_CONFIG_HOME at a temporary folder for one test, so the real desktop is never touched.
class UserMimeApps : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        saved_ = qgetenv("XDG_CONFIG_HOME");
        hadSaved_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
        path_ = dir_.path() + QStringLiteral("/mimeapps.list");
    }
    void TearDown() override {
        if (hadSaved_) qputenv("XDG_CONFIG_HOME", saved_);
        else qunsetenv("XDG_CONFIG_HOME");
    }
    void Put(const QByteArray& bytes) {
        QFile file(path_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Get() {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir_;
    QByteArray saved_;
    bool hadSaved_ = false;
    QString path_;
};

TEST_F(UserMimeApps, PathFollowsXdgConfigHome) {
    EXPECT_EQ(UserMimeAppsPath(), path_);
}

TEST_F(UserMimeApps, SetsAndRemovesOneLineOnly) {
    const QByteArray before = "# kept\r\n[Added Associations]\r\nvideo/mp4=mpv.desktop;\r\n"
                              "[Default Applications]\r\nvideo/x-matroska=vlc.desktop\r\n"
                              "odd line\r\n";
    Put(before);
    QString error;
    ASSERT_TRUE(WriteUserDefault("video/x-matroska", QByteArray("orvane-player.desktop"), &error))
        << error.toStdString();
    EXPECT_EQ(Get().toStdString(),
              "# kept\r\n[Added Associations]\r\nvideo/mp4=mpv.desktop;\r\n"
              "[Default Applications]\r\nvideo/x-matroska=orvane-player.desktop\r\nodd line\r\n");
    EXPECT_EQ(ReadUserDefault("video/x-matroska"), QByteArray("orvane-player.desktop"));
    ASSERT_TRUE(WriteUserDefault("video/x-matroska", QByteArray("vlc.desktop"), &error));
    EXPECT_EQ(Get(), before);
    ASSERT_TRUE(WriteUserDefault("video/x-matroska", std::nullopt, &error));
    EXPECT_FALSE(ReadUserDefault("video/x-matroska"));
}

TEST_F(UserMimeApps, MissingFileIsCreatedOnlyToSetADefault) {
    EXPECT_FALSE(ReadUserDefault("video/mp4"));
    QString error;
    ASSERT_TRUE(WriteUserDefault("video/mp4", std::nullopt, &error));
    EXPECT_FALSE(QFile::exists(path_));
    ASSERT_TRUE(WriteUserDefault("video/mp4", QByteArray("orvane-player.desktop"), &error));
    EXPECT_EQ(Get(), QByteArray("[Default Applications]\nvideo/mp4=orvane-player.desktop\n"));
}

TEST_F(UserMimeApps, UnwritableFileFailsAndStaysAsItWas) {
    Put("[Default Applications]\nvideo/mp4=mpv.desktop\n");
    SetAtomicFileWriteDeviceForTesting(QStringLiteral("/dev/full"));
    QString error;
    const bool written = WriteUserDefault("video/mp4", QByteArray("orvane-player.desktop"), &error);
    SetAtomicFileWriteDeviceForTesting({});
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Get(), QByteArray("[Default Applications]\nvideo/mp4=mpv.desktop\n"));
}

} // namespace
} // namespace ov
