// libFuzzer target for the hotkey tag reader: any bytes as the settings file's text.
#include "core/actions/Hotkeys.h"
#include "fuzz/FuzzSupport.h"

#include <QFile>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every tag the generic reader yields must have a name, whatever the bytes are.
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const ov::XmlTag& tag : ov::ReadXmlTags(bytes))
        FUZZ_CHECK(!tag.name.isEmpty(), "a tag without a name");

    // The profile reader only reads files.
    const QString folder = ov::fuzz::ScratchFolder();
    {
        QFile file(folder + "OV.xml");
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate), file.errorString());
        file.write(bytes);
    }
    ov::HotkeyTable keys;
    // The file is read with the profile "default". Afterwards Count must equal the number of
    // bindings, a success needs at least one binding, and each binding must be found again by its
    // key and shift.
    const bool read = ov::LoadKeysFromXML(keys, folder, "OV.xml", "default");
    FUZZ_CHECK(static_cast<std::size_t>(keys.Count) == keys.Items.size(),
               QStringLiteral("count %1, %2 bindings").arg(keys.Count).arg(keys.Items.size()));
    FUZZ_CHECK(!read || keys.Count > 0, "success without a binding");
    for (const ov::HotkeyBinding& item : keys.Items)
        FUZZ_CHECK(ov::FindHotkey(keys, item.Key, item.Shift), "a binding that cannot be found");
    return 0;
}
