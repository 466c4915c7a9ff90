#pragma once
// Shared by the fuzz targets and the replay of their corpora under the normal build.
#include <QByteArray>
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

} // namespace ov::fuzz
