// libFuzzer target for MediaCache.xml: any bytes as the file, then a look-up and a save.
#include "core/playback/ResumeCache.h"
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString folder = ov::fuzz::ScratchFolder();
    const QString fileName = folder + "MediaCache.xml";
    {
        QFile file(fileName);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), file.errorString());
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const ov::ResumeCache cache(fileName);
    constexpr ov::RefTime second = ov::RefTimePerSecond;
    for (const char* path : {"/movies/a.avi", "C:\\a.avi", ""}) {
        const std::optional<ov::RefTime> at = cache.Find(QString::fromUtf8(path), 0);
        FUZZ_CHECK(!at || *at >= second, "a resume point under one second");
    }
    // Whatever the file held, a save is found again, and the file stays readable.
    const QString movie = QStringLiteral("/movies/a.avi");
    try {
        cache.Save(movie, 42 * second + 7, 600 * second);
    } catch (const std::exception& e) {
        FUZZ_CHECK(false, QString::fromUtf8(e.what()));
    }
    const std::optional<ov::RefTime> at = cache.Find(movie, 0);
    FUZZ_CHECK(at && *at == 42 * second, "the saved position is not found");
    ov::fuzz::KeepOutput(fileName);
    // Damaged files are kept aside: clear them so the next input starts alike.
    for (const QString& name : QDir(folder).entryList({"MediaCache.xml*"}, QDir::Files))
        QFile::remove(folder + name);
    return 0;
}
