// libFuzzer target for the AVI tag reader: any bytes, read as a file would be.
#include "core/mediainfo/AviTags.h"
#include "core/mediainfo/ByteFile.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ov::MemoryByteReader reader(data, size);
    ov::AviTags tags;
    tags.ReadTags(reader);
    // Looks at every field once more.
    (void)tags.HasTags();
    return 0;
}
