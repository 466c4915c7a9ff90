// The resume cache with 10 000 movies: how long finding one and saving one take.
//   resume                      the figures
//   resume --save-forever FILE  saves into FILE until killed (run.sh kills it with -9)
//   resume --check FILE         exit status 0 when FILE is whole
#include "core/playback/ResumeCache.h"
#include "core/system/AtomicFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <vector>

namespace {

// The number of generated movies; --check also requires the file to hold at least this many FILE
// entries.
constexpr int kEntries = 10000;
constexpr ov::RefTime kSecond = ov::RefTimePerSecond;

// Generate writes the same path with the ampersand escaped as &amp;, so after XML parsing the ids
// match: i = 7 gives "/films/Series 7/Episode & 7.mkv".
QString MoviePath(int i) {
    return QStringLiteral("/films/Series %1/Episode & %1.mkv").arg(i);
}

// The whole document is built in memory and written in one WriteFileAtomically call; PlayPos
// cycles through 1..3000, so i = 4500 gives 1501.
void Generate(const QString& fileName) {
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<MEDIACACHE>\r\n";
    for (int i = 0; i < kEntries; ++i)
        text += "  <FILE id=\"/films/Series " + QByteArray::number(i) + "/Episode &amp; " +
                QByteArray::number(i) + ".mkv\" PlayPos=\"" + QByteArray::number(i % 3000 + 1) +
                "\" Duration=\"3600\" />\r\n";
    text += "</MEDIACACHE>\r\n";
    ov::WriteFileAtomically(fileName, text);
}

// Sorts a copy and returns the element at size/2; for the 15 timings that is index 7, the eighth
// smallest.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Exits 0 only when the file parses and its root element has at least kEntries FILE children,
    // otherwise 1.
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) {
        pugi::xml_document doc;
        if (!doc.load_file(argv[2])) return 1;
        const auto count = doc.document_element().select_nodes("FILE").size();
        return count >= kEntries ? 0 : 1;
    }
    // The file is generated only when absent, so a restart keeps saving into what the killed run
    // left; i % kEntries cycles over paths 0..9999.
    if (argc == 3 && std::strcmp(argv[1], "--save-forever") == 0) {
        const QString file = QString::fromLocal8Bit(argv[2]);
        if (!QFile::exists(file)) Generate(file);
        ov::ResumeCache cache(file);
        for (int i = 1;; ++i)
            cache.Save(MoviePath(i % kEntries), (i % 3000 + 1) * kSecond, 3600 * kSecond);
    }

    QTemporaryDir dir;
    const QString file = dir.filePath("MediaCache.xml");
    Generate(file);
    ov::ResumeCache cache(file);
    std::vector<double> find, save;
    QElapsedTimer t;
    for (int run = 0; run < 15; ++run) {
        t.start();
        // Looks up movies from the end of the list, 9999 down to 9985; a miss exits with status 3.
        const auto at = cache.Find(MoviePath(kEntries - 1 - run));
        find.push_back(t.nsecsElapsed() / 1e6);
        if (!at) return 3;
        t.start();
        cache.Save(MoviePath(kEntries - 1 - run), 1234 * kSecond, 3600 * kSecond);
        save.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("resume cache of %d entries: find %.1f ms, save one %.1f ms (median of %zu; "
                "goal under 20 ms each)\n",
                kEntries, Median(find), Median(save), find.size());
    return 0;
}
