#pragma once
// Shared by the fuzz targets and the replay of their corpora under the normal build.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

// A broken property is a finding: stop loudly, so libFuzzer keeps the input and the replay fails.
#define FUZZ_CHECK(cond, what)                                                                \
    do {                                                                                     \
        if (!(cond)) {                                                                       \
            std::fprintf(stderr, "%s:%d: %s: %s\n", __FILE__, __LINE__, #cond,               \
                         QString(what).toLocal8Bit().constData());                           \
            std::abort();                                                                    \
        }                                                                                    \
    } while (0)

namespace ov::fuzz {

// One folder for the whole run, in memory when /dev/shm allows: the parsers that only read
// files get the input written there once per run of the target.
inline const QString& ScratchFolder() {
    static const std::unique_ptr<QTemporaryDir> dir = [] {
        auto shm = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/orvane-fuzz-XXXXXX"));
        return shm->isValid() ? std::move(shm) : std::make_unique<QTemporaryDir>();
    }();
    static const QString path = dir->path() + '/';
    return path;
}

// With ORVANE_FUZZ_OUTPUTS set to a folder, a copy of each file the player wrote goes there, so
// a strict XML reader outside the program can check what the writer made of every input.
inline void KeepOutput(const QString& fileName) {
    static const QString folder = qEnvironmentVariable("ORVANE_FUZZ_OUTPUTS");
    static int count = 0;
    if (folder.isEmpty()) return;
    QFile::copy(fileName, QStringLiteral("%1/%2-%3").arg(folder).arg(++count, 5, 10, QLatin1Char('0'))
                              .arg(fileName.section('/', -1)));
}

} // namespace ov::fuzz
