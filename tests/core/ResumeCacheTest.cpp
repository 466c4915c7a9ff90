/*
 * Tests the media cache file MediaCache.xml in the harness home folder. On exit the player stores
 * the loaded movie's position when ovSeekToLastStop is on, and on load it seeks back to a stored
 * position. Entry and Cache build file bytes in the layout the player writes. Resume makes a
 * created window with the setting on, writes and reads the cache, makes an empty movie file with a
 * scripted length and opens it through InitializeMovie. Expand replaces "@" with the movie folder
 * because entries are keyed by full path. Further tests check that a damaged file is moved aside,
 * that a failed write leaves the old file, and that the exit always goes on.
 */
#include "core/playback/ResumeCache.h"
#include "core/playback/Loader.h"
#include "core/system/AtomicFile.h"
#include "support/Harness.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ov;
using ov::test::Harness;

namespace {

constexpr RefTime kSecond = RefTimePerSecond;
constexpr RefTime kTwoHours = 7200 * kSecond;
// 1 h 2 min 3.9 s
constexpr RefTime kLeftAt = (3723 * 10 + 9) * kSecond / 10;

QByteArray Entry(const QByteArray& id, const QByteArray& pos, const QByteArray& duration) {
    return "<FILE id=\"" + id + "\" PlayPos=\"" + pos + "\" Duration=\"" + duration + "\" />";
}

// The file as the player writes it: UTF-8, CR LF, two spaces per level.
QByteArray Cache(const QList<QByteArray>& entries, const QByteArray& root = "MEDIACACHE") {
    // The declaration line ends in CR LF, like every other line the player writes.
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    // With no entries, the root is written as a single self-closing element.
    if (entries.isEmpty()) return text + "<" + root + " />\r\n";
    text += "<" + root + ">\r\n";
    for (const QByteArray& e : entries)
        text += "  " + e + "\r\n";
    return text + "</" + root + ">\r\n";
}

// A started main window with the resume setting on and a movie file to load.
struct Resume : Harness {
    Resume() {
        window->FormCreate();
        window->config->ovSeekToLastStop = 1;
    }
    QString CacheFile() const { return home.filePath("MediaCache.xml"); }
    void WriteCache(const QByteArray& bytes) {
        QFile f(CacheFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray ReadCache() const {
        QFile f(CacheFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // An empty file standing for the movie; the fake graph plays it at the scripted length.
    QString Movie(const QString& name, RefTime length) {
        const QString path = movies.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        mediaInfo.SetPicture(path, 320, 240);
        graph.seeking.stopPosition = length;
        // The fake graph's duration is set from the same length divided by 10000 and narrowed to
        // 32 bits.
        graph.duration = static_cast<std::int32_t>(length / 10000);
        return path;
    }
    void Load(const QString& path) {
        InitializeMovie(*window, path);
        ASSERT_TRUE(window->movie->Opened);
    }
    // What the `@` in a text stands for: the folder of the movies.
    QByteArray Expand(QByteArray text) const { return text.replace("@", movies.path().toUtf8()); }
    QTemporaryDir movies;
};

} // namespace

TEST(ResumeCache, ExitStoresThePosition) {
    struct Case {
        const char* why;
        const char* movie;
        bool settingOn;
        RefTime at, length;
        QByteArray before; // empty: no file
        QByteArray after;  // "<none>": no file
    } cases[] = {
        {"1:02:03.9 of two hours",
         "Movie.avi",
         true,
         kLeftAt,
         kTwoHours,
         {},
         Cache({Entry("@/Movie.avi", "3723", "7200")})},
        {"within the first second nothing is written",
         "Movie.avi",
         true,
         kSecond - 1,
         kTwoHours,
         {},
         "<none>"},
        {"an older entry stays as it was", "Movie.avi", true, kSecond / 2, kTwoHours,
         Cache({Entry("@/Movie.avi", "100", "7200")}),
         Cache({Entry("@/Movie.avi", "100", "7200")})},
        {"the setting off touches nothing", "Movie.avi", false, kLeftAt, kTwoHours, {}, "<none>"},
        {"\"&\" is escaped",
         "Tom & Jerry.avi",
         true,
         75 * kSecond,
         kTwoHours,
         {},
         Cache({Entry("@/Tom &amp; Jerry.avi", "75", "7200")})},
        {"an existing entry takes the new position in place", "Movie.avi", true, kLeftAt, kTwoHours,
         Cache({Entry("@/Movie.avi", "10", "7200"), Entry("@/Other.avi", "20", "600")}),
         Cache({Entry("@/Movie.avi", "3723", "7200"), Entry("@/Other.avi", "20", "600")})},
        {"new entries go after the others", "Movie.avi", true, kLeftAt, kTwoHours,
         Cache({Entry("@/Other.avi", "20", "600")}),
         Cache({Entry("@/Other.avi", "20", "600"), Entry("@/Movie.avi", "3723", "7200")})},
        {"a changed length is stored with the new position", "Movie.avi", true, kLeftAt, kTwoHours,
         Cache({Entry("@/Movie.avi", "10", "5400")}),
         Cache({Entry("@/Movie.avi", "3723", "7200")})},
        {"another spelling of the path is another movie", "Movie.avi", true, kLeftAt, kTwoHours,
         Cache({Entry("@/movie.avi", "10", "7200")}),
         Cache({Entry("@/movie.avi", "10", "7200"), Entry("@/Movie.avi", "3723", "7200")})},
        {"an entry that is not numbers is written over", "Movie.avi", true, kLeftAt, kTwoHours,
         Cache({Entry("@/Movie.avi", "abc", "")}), Cache({Entry("@/Movie.avi", "3723", "7200")})},
        {"an older windows-1252 file with another root is read and rewritten as UTF-8", "Movie.avi",
         true, kLeftAt, kTwoHours,
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<CACHE>\n<FILE id=\"@/caf\xE9.avi\" "
         "PlayPos=\"5\" Duration=\"60\"/>\n</CACHE>\n",
         Cache({Entry("@/caf\xC3\xA9.avi", "5", "60"), Entry("@/Movie.avi", "3723", "7200")},
               "CACHE")},
    };
    // Each case builds its own Resume, with its own window and fake graph.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Resume r;
        r.window->config->ovSeekToLastStop = c.settingOn;
        // An empty "before" means no cache file exists when the movie loads.
        if (!c.before.isEmpty()) r.WriteCache(r.Expand(c.before));
        r.Load(r.Movie(c.movie, c.length));
        r.graph.seeking.currentPosition = c.at;
        // The exit stores the position; the OV.xml check shows the exit sequence carried on past
        // the cache step.
        r.window->ExitProgram();
        EXPECT_EQ(r.ReadCache(), r.Expand(c.after));
        EXPECT_TRUE(QFile::exists(r.home.filePath("OV.xml"))) << "the exit sequence went on";
    }
}

TEST(ResumeCache, LoadContinuesWhereTheMovieWasLeft) {
    // The cases bracket the rule: with a 7200 s length, 7195 lies within the last 5 s and is not
    // resumed, but 7194 is. A stored 3723 s against a movie that is now 600 s long is past its
    // end, while 100 s is resumed despite the stored 7200.
    struct Case {
        const char* why;
        bool settingOn;
        RefTime length;
        QByteArray cache; // empty: no file
        RefTime seek;     // -1: the graph is not moved
    } cases[] = {
        {"1:02:03", true, kTwoHours, Cache({Entry("@/Movie.avi", "3723", "7200")}), 3723 * kSecond},
        {"no file", true, kTwoHours, {}, -1},
        {"the setting off", false, kTwoHours, Cache({Entry("@/Movie.avi", "3723", "7200")}), -1},
        {"only another spelling of the path", true, kTwoHours,
         Cache({Entry("@/movie.avi", "3723", "7200")}), -1},
        {"not a number", true, kTwoHours, Cache({Entry("@/Movie.avi", "12x", "7200")}), -1},
        {"a length that is not a number", true, kTwoHours, Cache({Entry("@/Movie.avi", "12", "")}),
         -1},
        {"within the last 5 s", true, kTwoHours, Cache({Entry("@/Movie.avi", "7195", "7200")}), -1},
        {"just before the last 5 s", true, kTwoHours, Cache({Entry("@/Movie.avi", "7194", "7200")}),
         7194 * kSecond},
        {"past the end", true, kTwoHours, Cache({Entry("@/Movie.avi", "7300", "7200")}), -1},
        {"past the end of the movie as it is now", true, 600 * kSecond,
         Cache({Entry("@/Movie.avi", "3723", "7200")}), -1},
        {"the stored length is not compared otherwise", true, 600 * kSecond,
         Cache({Entry("@/Movie.avi", "100", "7200")}), 100 * kSecond},
        {"the first entry of the path, depth first", true, kTwoHours,
         "<MEDIACACHE><group><FILE id=\"@/Movie.avi\" PlayPos=\"30\" Duration=\"7200\"/></group>"
         "<FILE id=\"@/Movie.avi\" PlayPos=\"40\" Duration=\"7200\"/></MEDIACACHE>",
         30 * kSecond},
        {"a damaged file", true, kTwoHours, "<MEDIACACHE><FILE id=\"@/Movie.avi\" PlayPos=", -1},
        {"an empty file", true, kTwoHours, "\n", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Resume r;
        r.window->config->ovSeekToLastStop = c.settingOn;
        if (!c.cache.isEmpty()) r.WriteCache(r.Expand(c.cache));
        // Snapshot of the cache before the load, so the last check can prove the load left it
        // unchanged.
        const QByteArray before = r.ReadCache();
        const QString movie = r.Movie("Movie.avi", c.length);
        // Clearing the calls keeps only those made by the load.
        r.graph.ClearCalls();
        r.Load(movie);
        // Only transport calls are compared; other graph calls are ignored.
        const QStringList calls = r.graph.calls.filter(QRegularExpression("^(Play|Pause|Seek)"));
        if (c.seek < 0) {
            EXPECT_EQ(r.graph.CountCalls("Seek"), 0) << calls.join(", ").toStdString();
        } else {
            // Paused for the seek; the loader's own step then plays or pauses.
            ASSERT_GE(calls.size(), 3);
            // The seek argument is in the same units as the graph position, e.g. 3723 * kSecond
            // for a stored 3723.
            EXPECT_EQ(calls.mid(0, 3),
                      QStringList({"Pause", QStringLiteral("Seek(%1)").arg(c.seek), "Play"}));
        }
        EXPECT_EQ(r.ReadCache(), before) << "loading never writes the cache";
    }
}

TEST(ResumeCache, RoundTripThroughExitAndLoad) {
    QByteArray stored;
    QByteArray firstFolder;
    {
        Resume first;
        first.Load(first.Movie("Movie.avi", kTwoHours));
        first.graph.seeking.currentPosition = kLeftAt;
        first.window->ExitProgram();
        stored = first.ReadCache();
        firstFolder = first.movies.path().toUtf8();
    }
    Resume second;
    // The two harnesses have different movie folders, and paths are compared exactly, so the
    // stored path is rewritten to the second folder before loading.
    second.WriteCache(stored.replace(firstFolder, second.movies.path().toUtf8()));
    second.Load(second.Movie("Movie.avi", kTwoHours));
    // The tenth of a second is lost in storage, so 3723.9 s comes back as 3723 s.
    EXPECT_EQ(second.graph.seeking.currentPosition, 3723 * kSecond);
}

TEST(ResumeCache, ADamagedFileIsKeptAsideAndTheExitGoesOn) {
    Resume r;
    // An unfinished element that cannot be parsed.
    r.WriteCache("<MEDIACACHE><FILE id=\"x\" PlayPos=\"1\"");
    r.Load(r.Movie("Movie.avi", kTwoHours));
    r.graph.seeking.currentPosition = kLeftAt;
    r.window->ExitProgram();
    // The damaged content is dropped and the file is written again with only the new entry.
    EXPECT_EQ(r.ReadCache(), r.Expand(Cache({Entry("@/Movie.avi", "3723", "7200")})));
    QFile kept(r.CacheFile() + ".damaged");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "<MEDIACACHE><FILE id=\"x\" PlayPos=\"1\"");
    // The failure is logged on a line containing "*FAIL*" that names the cache file.
    EXPECT_TRUE(r.log.lines.filter("*FAIL*").join("\n").contains("MediaCache.xml"));
    EXPECT_TRUE(QFile::exists(r.home.filePath("OV.xml")));
    EXPECT_TRUE(r.view.calls.contains("CloseWindow"));
}

TEST(ResumeCache, AFullDiskLeavesTheOldFileAndTheExitGoesOn) {
    Resume r;
    const QByteArray old = r.Expand(Cache({Entry("@/Movie.avi", "10", "7200")}));
    r.WriteCache(old);
    r.Load(r.Movie("Movie.avi", kTwoHours));
    r.graph.seeking.currentPosition = kLeftAt;
    // Sends atomic file writes to /dev/full, so writing the cache fails with no space left.
    SetAtomicFileWriteDeviceForTesting(QStringLiteral("/dev/full"));
    r.window->ExitProgram();
    // Resets the write device so later writes in the process go to their real files.
    SetAtomicFileWriteDeviceForTesting(QString());
    // The failed atomic write leaves the old file as it was, byte for byte.
    EXPECT_EQ(r.ReadCache(), old);
    EXPECT_TRUE(r.view.calls.contains("CloseWindow"));
    EXPECT_FALSE(r.log.lines.filter("No space left").isEmpty());
}
