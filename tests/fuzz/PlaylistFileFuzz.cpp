// libFuzzer target for the playlist file: any bytes as its text.
#include "core/playlist/PlaylistFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList paths = ov::ParsePlaylistText(bytes);
    for (const QString& path : paths) FUZZ_CHECK(!path.isEmpty(), "an empty entry");
    // What the exit writes reads back as the same list.
    const QByteArray written = ov::ComposePlaylistText(paths);
    const QStringList again = ov::ParsePlaylistText(written);
    FUZZ_CHECK(again == paths, QStringLiteral("%1 entries read, %2 after a save")
                                   .arg(paths.size()).arg(again.size()));
    FUZZ_CHECK(ov::ComposePlaylistText(again) == written, "a second save differs");
    return 0;
}
