// libFuzzer target for the AVI tag reader: any bytes, read as a file would be.
#include "core/mediainfo/AviTags.h"
#include "core/mediainfo/ByteFile.h"
#include "core/system/DebugLog.h"

#include <QString>
#include <cstddef>
#include <cstdint>

// The reader is linked alone: its log lines go nowhere.
void ov::DebugLog(const QString&, int) {}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ov::MemoryByteReader reader(data, size);
    ov::AviTags tags;
    tags.ReadTags(reader);
    // Looks at every field once more.
    (void)tags.HasTags();
    return 0;
}
