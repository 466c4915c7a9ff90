#include "core/playback/Loader.h"
#include "core/playlist/PlaylistFile.h"
#include "core/playlist/PlaylistOps.h"
#include "core/system/AtomicFile.h"
#include "support/Harness.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace ov;
using ov::test::Harness;

namespace {

constexpr RefTime kSecond = RefTimePerSecond;

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Makes every save fail for the life of the scope: a folder made read-only where the user
// cannot write it anyway, else (root writes everywhere) the injected fault.
struct Starved {
    Starved(AtomicFileFault fault, const QString& folder) : folder_(folder) {
        if (fault == AtomicFileFault::ReadOnly && geteuid() != 0)
            chmodded_ = QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        if (!chmodded_) SetAtomicFileFaultForTesting(fault);
    }
    ~Starved() {
        SetAtomicFileFaultForTesting(AtomicFileFault::None);
        if (chmodded_)
            QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString folder_;
    bool chmodded_ = false;
};

// A started player with a movie open, remembering its playlist and the place in the movie,
// and an old copy of each file it saves at exit.
struct Saving : Harness {
    Saving() {
        window->FormCreate();
        window->config->ovSeekToLastStop = 1;
        window->config->RmbPlaylist = 1;
        const QString movie = movies.filePath("Movie.avi");
        WriteBytes(movie, {});
        mediaInfo.SetPicture(movie, 320, 240);
        graph.seeking.stopPosition = 7200 * kSecond;
        graph.duration = 7200 * 1000;
        AppendPlaylistEntry(*window, movie);
        InitializeMovie(*window, movie);
        graph.seeking.currentPosition = 600 * kSecond;
        // Unreadable, so the save first keeps a copy of it aside.
        WriteBytes(home.filePath("MediaCache.xml"), "old cache");
        WriteBytes(PlaylistFilePath(*window), "old list\r\n");
        for (const QString& name : Files()) old << ReadBytes(name);
    }
    QStringList Files() const {
        return {home.filePath("OV.xml"), home.filePath("MediaCache.xml"),
                PlaylistFilePath(*window)};
    }
    QTemporaryDir movies;
    QList<QByteArray> old;
};

} // namespace

TEST(StarvedSaves, EachSaveSaysSoOnceAndKeepsTheOldFile) {
    struct Case {
        const char* what;
        AtomicFileFault fault;
        int error;
    } cases[] = {
        {"read-only folder", AtomicFileFault::ReadOnly, EACCES},
        {"full disk", AtomicFileFault::DiskFull, ENOSPC},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Saving h;
        ASSERT_TRUE(h.window->movie->Opened);
        {
            Starved starved(k.fault, h.home.path());
            h.window->SaveExitState();
            h.window->ExitProgram();
        }
        for (int i = 0; i < h.Files().size(); ++i)
            EXPECT_EQ(ReadBytes(h.Files()[i]), h.old[i]) << h.Files()[i].toStdString();
        // No temporary file left; the unreadable cache may have been copied aside.
        const QStringList left = QDir(h.home.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left.size() - left.filter(QRegularExpression("\\.damaged$")).size(), 3)
            << left.join(' ').toStdString();
        // One message per file, however often it failed, each naming it and the reason.
        const QString reason = QString::fromLocal8Bit(std::strerror(k.error));
        ASSERT_EQ(h.dialogs.messages.size(), 3)
            << h.dialogs.Texts().join("\n---\n").toStdString() << "\nlog:\n"
            << h.log.lines.join("\n").toStdString();
        const QString subjects[] = {"settings", "place in the movie", "playlist"};
        for (int i = 0; i < 3; ++i) {
            const QStringList said = h.dialogs.Texts().filter(h.Files()[i]);
            ASSERT_EQ(said.size(), 1) << h.Files()[i].toStdString();
            EXPECT_TRUE(said[0].contains(subjects[i])) << said[0].toStdString();
            EXPECT_TRUE(said[0].contains(reason)) << said[0].toStdString();
        }
        EXPECT_TRUE(h.view.calls.contains("CloseWindow"));
    }
}
