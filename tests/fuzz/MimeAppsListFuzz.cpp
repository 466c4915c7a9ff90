// libFuzzer target for the mimeapps.list line editor: any bytes as the file.
#include "core/system/MimeAppsList.h"
#include "fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The file's lines, each with its own ending.
std::vector<QByteArray> Lines(const QByteArray& file) {
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype nl = file.indexOf('\n', start);
        if (nl < 0) nl = file.size() - 1;
        lines.push_back(file.mid(start, nl + 1 - start));
        start = nl + 1;
    }
    return lines;
}

QByteArray Text(QByteArray line) {
    if (line.endsWith('\n')) line.chop(1);
    if (line.endsWith('\r')) line.chop(1);
    return line;
}

// `edited` is `file` without some lines, each an entry of `mimeType`; the others are untouched.
bool OnlyEntriesDropped(const QByteArray& file, const QByteArray& edited, const QByteArray& mimeType) {
    const std::vector<QByteArray> before = Lines(file);
    const std::vector<QByteArray> after = Lines(edited);
    std::size_t j = 0;
    for (const QByteArray& line : before) {
        if (j < after.size() && after[j] == line) {
            ++j;
            continue;
        }
        const QByteArray t = Text(line).trimmed();
        const qsizetype eq = t.indexOf('=');
        if (eq <= 0 || t.left(eq).trimmed() != mimeType) return false;
    }
    return j == after.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray mimeType = "video/x-msvideo";
    const QByteArray desktopId = "orvane-player.desktop";

    const QByteArray removed = ov::MimeAppsRemoveDefault(file, mimeType);
    FUZZ_CHECK(!ov::MimeAppsDefault(removed, mimeType), "an entry is left after removing it");
    FUZZ_CHECK(OnlyEntriesDropped(file, removed, mimeType), "removing touched other lines");
    FUZZ_CHECK(ov::MimeAppsRemoveDefault(removed, mimeType) == removed, "a second removal differs");

    const QByteArray set = ov::MimeAppsSetDefault(file, mimeType, desktopId);
    FUZZ_CHECK(ov::MimeAppsDefault(set, mimeType) == desktopId, "the entry set is not read back");
    FUZZ_CHECK(ov::MimeAppsSetDefault(set, mimeType, desktopId) == set, "a second setting differs");
    // Without the entry, the file set is the file as it was: at most a line ending where the
    // last line had none, and the group header when the file had none.
    const QByteArray setRemoved = ov::MimeAppsRemoveDefault(set, mimeType);
    FUZZ_CHECK(setRemoved.startsWith(removed), "setting touched other lines");
    QByteArray rest = setRemoved.mid(removed.size());
    if (rest.startsWith("\r\n")) rest = rest.mid(2);
    else if (rest.startsWith('\n')) rest = rest.mid(1);
    FUZZ_CHECK(rest.isEmpty() || Text(rest) == "[Default Applications]",
               "setting added more than the entry and its group: " + QString::fromLatin1(rest));
    return 0;
}
