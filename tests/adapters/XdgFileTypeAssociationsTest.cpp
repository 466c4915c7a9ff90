/*
 * Tests syncing the player's file-type marks from its XML configuration to the desktop. Marked
 * types become the user's defaults in mimeapps.list, the defaults they replace are kept in a
 * backup file, and a desktop entry lists the taken types. Unmarking hands each type back from the
 * backup, and the entry and backup are removed once nothing is taken. Sync writes a small
 * configuration and calls SyncFileTypes, just as a configuration load does. Further tests cover
 * unchanged marks writing nothing, notice to update-desktop-database, failed writes leaving files
 * untouched and logged, and agreement with xdg-mime.
 */
#include "adapters/desktop/XdgFileTypeAssociations.h"
#include "adapters/desktop/UserMimeApps.h"
#include "core/config/ConfigFile.h"
#include "core/config/XmlPathDocument.h"
#include "core/system/AtomicFile.h"
#include "core/system/DebugLog.h"
#include "core/system/FileTypes.h"
#include "fakes/FakeDialogs.h"
#include "fakes/FakeShell.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace ov {
namespace {

// Every folder the associations touch is a temporary one: XDG_CONFIG_HOME, XDG_DATA_HOME, and
// PATH, where a stand-in update-desktop-database records its calls.
class XdgFileTypes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QString root = dir_.path();
        for (const char* sub : {"config", "data", "bin"})
            ASSERT_TRUE(QDir(root).mkdir(sub));
        Set("XDG_CONFIG_HOME", root + "/config");
        Set("XDG_DATA_HOME", root + "/data");
        // PATH holds only the temporary bin folder, so the update tool is found only after a test
        // installs it there.
        Set("PATH", root + "/bin");
        // The sink records log lines so that failure messages can be checked.
        SetLogSink(&log_);
    }
    void TearDown() override {
        SetLogSink(nullptr);
        // Also reset here, so a test that stops between setting and resetting the write device
        // cannot pass it on to the next test.
        SetAtomicFileWriteDeviceForTesting({});
        for (const Saved& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    void Set(const char* name, const QString& value) {
        saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv(name, value.toLocal8Bit());
    }
    static void Put(const QString& path, const QByteArray& bytes) {
        // Parent folders are created first, because the data and applications paths do not exist
        // in a fresh temporary folder.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray Get(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Syncs with the given filetypes/video attributes.
    void Sync(const QByteArray& marks) {
        // The marks become attributes of filetypes/video. For example, AVI="1" MKV="1" marks two
        // types, and a value of 0 unmarks one.
        const QString path = dir_.path() + "/OV.xml";
        Put(path,
            "<OV.Configuration><filetypes><video " + marks + "/></filetypes></OV.Configuration>");
        XmlPathDocument file(path, "OV.Configuration");
        SyncFileTypes(file, associations_);
    }
    QString MimeApps() const { return dir_.path() + "/config/mimeapps.list"; }
    QString Entry() const { return dir_.path() + "/data/applications/orvane-player.desktop"; }
    QString Backup() const { return dir_.path() + "/data/orvane-player/FileTypes.backup"; }
    // What the desktop's own xdg-mime answers for the type; "<no xdg-mime>" without it.
    QByteArray QueryDefault(const QByteArray& mimeType) const {
        // The real PATH is the value saved before SetUp replaced it, since the temporary PATH
        // holds only the update tool.
        QByteArray path;
        for (const Saved& s : saved_)
            if (QByteArray(s.name) == "PATH") path = s.value;
        const QString tool = QStandardPaths::findExecutable(
            QStringLiteral("xdg-mime"), QString::fromLocal8Bit(path).split(QLatin1Char(':')));
        if (tool.isEmpty()) return "<no xdg-mime>";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Desktop session variables are removed so that xdg-mime does not pick a desktop-specific
        // path and answers from the XDG files set up here.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("PATH"), QString::fromLocal8Bit(path));
        QProcess query;
        query.setProcessEnvironment(env);
        query.start(tool, {QStringLiteral("query"), QStringLiteral("default"),
                           QString::fromLatin1(mimeType)});
        // Killed after twenty seconds so a hung tool cannot stall the suite; the answer is then
        // whatever it had printed.
        if (!query.waitForFinished(20000)) query.kill();
        return query.readAllStandardOutput().trimmed();
    }
    void InstallUpdateTool() {
        const QString bin = dir_.path() + "/bin";
        const QString script = bin + "/update-desktop-database";
        // The script writes its arguments under a temporary name and then moves the file, so a
        // test polling for called never sees a half-written file.
        Put(script, "#!/bin/sh\necho \"$@\" > " + bin.toUtf8() + "/called.part && /bin/mv " +
                        bin.toUtf8() + "/called.part " + bin.toUtf8() + "/called\n");
        // Only the owner's execute bit is needed for findExecutable and the shell to run it.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir dir_;
    RecordingLogSink log_;
    // This executable path is what the Exec line of the written entry must show.
    XdgFileTypeAssociations associations_{QStringLiteral("/opt/orvane/orvane-player"),
                                          QStringLiteral("video-x-generic")};
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved_;
};

// A user's file with CRLF endings, comments, a blank line, an Added Associations section and a
// line without an equals sign. All of these must survive a take-over and a hand-back unchanged.
const QByteArray userFile = "# my defaults\r\n"
                            "[Added Associations]\r\n"
                            "video/x-msvideo=mpv.desktop;vlc.desktop;\r\n"
                            "\r\n"
                            "[Default Applications]\r\n"
                            "text/plain=gedit.desktop\r\n"
                            "video/x-msvideo=vlc.desktop\r\n"
                            "odd line without equals\r\n"
                            "x-scheme-handler/http=firefox.desktop\r\n"
                            "# trailing comment\r\n";

TEST_F(XdgFileTypes, TakingOverAndHandingBackChangesOnlyTheTypesLine) {
    Put(MimeApps(), userFile);
    Sync("AVI=\"1\" MKV=\"1\"");
    QByteArray taken = userFile;
    // AVI maps to video/x-msvideo, which already has a line, so that line is changed in place.
    taken.replace("video/x-msvideo=vlc.desktop\r\n", "video/x-msvideo=orvane-player.desktop\r\n");
    // MKV maps to video/x-matroska, which has no line, so one is added after the section's last
    // key line and before the trailing comment.
    taken.replace("firefox.desktop\r\n",
                  "firefox.desktop\r\nvideo/x-matroska=orvane-player.desktop\r\n");
    EXPECT_EQ(Get(MimeApps()), taken);
    // The backup's first line is skipped. Then comes one line per taken type in sorted order, here
    // matroska before msvideo, with none for a type that had no default.
    EXPECT_EQ(Get(Backup()).split('\n').mid(1),
              QByteArrayList({"video/x-matroska=none", "video/x-msvideo=vlc.desktop", ""}));
    EXPECT_TRUE(Get(Entry()).contains("MimeType=video/x-msvideo;video/x-matroska;\n"));
    EXPECT_TRUE(Get(Entry()).contains("Exec=/opt/orvane/orvane-player %f\n"));

    // Another program takes the type meanwhile; the next take-over keeps the first backup.
    QByteArray meanwhile = Get(MimeApps());
    meanwhile.replace("video/x-msvideo=orvane-player.desktop", "video/x-msvideo=mpv.desktop");
    Put(MimeApps(), meanwhile);
    Sync("AVI=\"1\" MKV=\"1\"");
    // The type was taken back from the other program, and the backup keeps the value from before
    // the first take-over.
    EXPECT_EQ(Get(MimeApps()), taken);
    EXPECT_TRUE(Get(Backup()).contains("video/x-msvideo=vlc.desktop\n"));

    // Handing back restores msvideo from the backup and removes the matroska line, whose backed-up
    // value was none.
    Sync("AVI=\"0\" MKV=\"0\"");
    EXPECT_EQ(Get(MimeApps()), userFile) << "restored exactly, the added line gone";
    EXPECT_FALSE(QFileInfo::exists(Backup()));
    EXPECT_FALSE(QFileInfo::exists(Entry()));
}

TEST_F(XdgFileTypes, ASecondSyncWithTheSameMarksWritesNothing) {
    Put(MimeApps(), userFile);
    Sync("AVI=\"1\" MP4=\"1\"");
    // Files are given an old modification time, so any rewrite would show, even one with the same
    // bytes.
    const QDateTime old(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    std::vector<QByteArray> before;
    for (const QString& path : {MimeApps(), Backup(), Entry()}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
        before.push_back(file.readAll());
    }
    InstallUpdateTool();
    Sync("AVI=\"1\" MP4=\"1\"");
    int i = 0;
    for (const QString& path : {MimeApps(), Backup(), Entry()}) {
        EXPECT_EQ(QFileInfo(path).lastModified(), old) << path.toStdString();
        EXPECT_EQ(Get(path), before[i++]);
    }
    // With nothing changed, the desktop database is not notified either.
    EXPECT_FALSE(QFileInfo::exists(dir_.path() + "/bin/called"));
}

TEST_F(XdgFileTypes, FirstStartWithNothingMarkedWritesNothingNew) {
    // With no marks and no earlier backup, there is nothing to take or hand back.
    Sync("");
    for (const QString& path : {MimeApps(), Backup(), Entry()})
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(XdgFileTypes, ChangesAreAnnouncedToTheDesktopDatabase) {
    Sync("AVI=\"1\""); // without the tool: nothing to announce to
    EXPECT_TRUE(QFileInfo::exists(Entry()));
    InstallUpdateTool();
    Sync("AVI=\"1\" MKV=\"1\"");
    const QString called = dir_.path() + "/bin/called";
    // Polled, because the tool's output may appear after Sync has returned.
    ASSERT_TRUE(test::WaitUntil([&] { return QFileInfo::exists(called); }, 10000));
    // The argument is the applications folder under XDG_DATA_HOME, where the entry was written.
    EXPECT_EQ(Get(called), dir_.path().toUtf8() + "/data/applications\n");
}

TEST_F(XdgFileTypes, AFailedWriteLeavesEveryFileAsItWas) {
    Put(MimeApps(), userFile);
    // Every atomic write now fails, so this checks that a failure part-way creates or changes none
    // of the three files.
    SetAtomicFileWriteDeviceForTesting(QStringLiteral("/dev/full"));
    Sync("AVI=\"1\"");
    SetAtomicFileWriteDeviceForTesting({});
    EXPECT_EQ(Get(MimeApps()), userFile);
    EXPECT_FALSE(QFileInfo::exists(Backup()));
    EXPECT_FALSE(QFileInfo::exists(Entry()));
    ASSERT_GE(log_.lines.size(), 2);
    // The failure message is expected as the second logged line.
    EXPECT_EQ(log_.lines[1], "* FAIL: Registering file types!");
}

TEST_F(XdgFileTypes, AnUnreadableFileIsNotWrittenOver) {
    ASSERT_TRUE(QDir().mkpath(MimeApps())); // a folder where the file should be
    Sync("AVI=\"1\"");
    EXPECT_TRUE(QFileInfo(MimeApps()).isDir());
    // The file could not be read, so the take-over stops before the entry is written.
    EXPECT_FALSE(QFileInfo::exists(Entry()));
    EXPECT_TRUE(log_.lines.contains("* FAIL: Registering file types!"));
}

TEST_F(XdgFileTypes, TheDesktopsOwnToolSeesTheDefaults) {
    // Needs xdg-mime on the original PATH, which QueryDefault searches.
    if (QueryDefault("video/x-matroska") == "<no xdg-mime>") GTEST_SKIP() << "no xdg-mime";
    Put(MimeApps(), "[Default Applications]\nvideo/x-matroska=vlc.desktop\n");
    // An entry for the earlier default is installed, as on a real desktop, so xdg-mime has that
    // application to report after the hand-back.
    Put(dir_.path() + "/data/applications/vlc.desktop",
        "[Desktop Entry]\nType=Application\nName=VLC\nExec=vlc %f\nMimeType=video/x-matroska;\n");
    Sync("MKV=\"1\"");
    EXPECT_EQ(QueryDefault("video/x-matroska"), "orvane-player.desktop");
    Sync("MKV=\"0\"");
    EXPECT_EQ(QueryDefault("video/x-matroska"), "vlc.desktop");
}

TEST_F(XdgFileTypes, ConfigurationLoadTakesOverTheMarkedTypes) {
    QTemporaryDir home;
    Put(home.path() + "/OV.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<OV.Configuration><filetypes><video AVI=\"1\"/></filetypes>"
                                 "</OV.Configuration>\n");
    test::FakeShell shell;
    test::FakeDialogs dialogs;
    // The callback hands the loaded configuration to SyncFileTypes, the same step Sync performs,
    // so loading alone must take over the marked AVI type.
    ConfigFileContext context{home.path() + "/", shell, dialogs, [this](XmlPathDocument& file) {
                                  SyncFileTypes(file, associations_);
                              }};
    LoadConfiguration(context);
    EXPECT_EQ(ReadUserDefault("video/x-msvideo"), QByteArray("orvane-player.desktop"));
}

} // namespace
} // namespace ov
