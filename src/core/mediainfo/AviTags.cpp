/*
 * Reads the INFO text tags of an AVI file through a ByteReader. ReadTags checks the 12-byte RIFF
 * and AVI header, then walks the chunks using a stack of OpenList entries instead of recursion. A
 * LIST chunk pushes an entry and the walk steps inside it, while other chunks are skipped unless
 * Field maps their identifier to a tag. TakeTag then decodes those bytes with AviTagText. The tag
 * macro list generates the clearing, the emptiness test and the identifier lookup, so all three
 * follow the same list.
 */
#include "core/mediainfo/AviTags.h"

#include "core/mediainfo/ByteFile.h"
#include "core/system/DebugLog.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <vector>

namespace ov {

namespace {

// Compares exactly four bytes, so neither argument needs a terminator.
bool Is(const char (&id)[4], const char* text) {
    return std::memcmp(id, text, 4) == 0;
}

// Example: bytes 01 02 00 00 give 513. The top byte is widened first, because shifting a promoted
// int by 24 could reach its sign bit.
std::uint32_t LittleEndian32(const unsigned char* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// One open list: where its data ends, and where the walk goes on once it is closed (after
// the pad byte of an odd size, never past the enclosing list).
struct OpenList {
    std::uint64_t end;
    std::uint64_t next;
};

} // namespace

// The stateless decoder flags any invalid UTF-8, and then the whole buffer is read again as
// Latin-1, where every byte maps to one character. Every code unit up to 32 counts as blank when
// trimming. Example: maxChars 1 over an emoji followed by 'a' advances cut by two units and
// returns the emoji whole.
QString AviTagText(const char* data, std::size_t size, qsizetype maxChars) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    // Cut by characters: a surrogate pair is never split.
    qsizetype cut = first;
    for (qsizetype chars = 0; cut < last && chars < maxChars; ++chars)
        cut += text.at(cut).isHighSurrogate() && cut + 1 < last ? 2 : 1;
    return text.mid(first, cut - first);
}

AviTags::AviTags(QString fileName) : FileName(std::move(fileName)) {
    ReadTags();
}

void AviTags::ClearTags() {
// Expands to one clear() per tag in the list.
#define ORVANE_AVI_TAG_CLEAR(field, id) field.clear();
    ORVANE_AVI_TAGS(ORVANE_AVI_TAG_CLEAR)
#undef ORVANE_AVI_TAG_CLEAR
}

bool AviTags::HasTags() const {
// Expands to a chain of non-empty tests ending in false, so an object with every tag empty returns
// false.
#define ORVANE_AVI_TAG_FILLED(field, id) !field.isEmpty() ||
    return ORVANE_AVI_TAGS(ORVANE_AVI_TAG_FILLED) false;
#undef ORVANE_AVI_TAG_FILLED
}

QString* AviTags::Field(const char (&id)[4]) {
// Expands to one comparison per tag in list order and returns the first matching field.
#define ORVANE_AVI_TAG_FIND(field, tagId)                                                          \
    if (Is(id, tagId)) return &field;
    ORVANE_AVI_TAGS(ORVANE_AVI_TAG_FIND)
#undef ORVANE_AVI_TAG_FIND
    return nullptr;
}

void AviTags::TakeTag(const char (&id)[4], const char* data, std::uint32_t size) {
    // A later chunk of the same identifier replaces an earlier one, wherever it is in the tree.
    if (QString* field = Field(id)) *field = AviTagText(data, size, kMaxTextChars);
}

// A failed open sets OpenFailed here. Everything else is decided by the ByteReader overload, which
// clears the tags again.
bool AviTags::ReadTags() {
    ClearTags();
    ByteFile file(FileName, 0);
    if (!file.IsOpen()) {
        status = OpenFailed;
        return false;
    }
    return ReadTags(file);
}

bool AviTags::ReadTags(ByteReader& file) {
    ClearTags();
    try {
        unsigned char header[8];
        char form[4];
        if (!file.IsOpen()) {
            status = OpenFailed;
            return false;
        }
        // The header is "RIFF", then the little-endian size of everything after these 8 bytes,
        // then the form type.
        if (!file.Seek(0) || !file.Read(header, 8)) {
            status = HeaderFailed;
            return false;
        }
        if (std::memcmp(header, "RIFF", 4) != 0) {
            status = NotRiff;
            return false;
        }
        // Sizes are unsigned: a RIFF over 2 GiB is no negative size.
        const std::uint64_t endPos = std::uint64_t{LittleEndian32(header + 4)} + 8;
        // Example: a size field of 1000 gives endPos 1008. A 1007-byte file is Truncated, and a
        // longer one is walked only up to byte 1008.
        if (file.GetSize() < endPos) {
            status = Truncated;
            return false;
        }
        if (!file.Read(form, 4)) {
            status = HeaderFailed;
            return false;
        }
        if (!Is(form, "AVI ")) {
            status = NotAvi;
            return false;
        }

        std::vector<char> buffer;
        // The root entry spans bytes 12 to endPos and its next is endPos, so popping it ends the
        // loop.
        std::vector<OpenList> lists{{endPos, endPos}};
        std::uint64_t pos = 12;
        int chunks = 0;
        bool error = false;
        // Only logs the damage and marks the walk; each caller then decides whether to skip the
        // chunk, close the list or break.
        const auto damaged = [&](const char* what) {
            error = true;
            DebugLog(QStringLiteral("AVI tags: %1 at byte %2 of %3")
                         .arg(QLatin1String(what))
                         .arg(pos)
                         .arg(FileName));
        };

        while (!lists.empty()) {
            const OpenList list = lists.back();
            // A list closes once the walk reaches its end, and the walk resumes at its next, which
            // already includes any pad byte.
            if (pos >= list.end) {
                pos = list.next;
                lists.pop_back();
                continue;
            }
            if (list.end - pos < 8) {
                damaged("a chunk header runs past its list");
                pos = list.next;
                lists.pop_back();
                continue;
            }
            // Counting every header read bounds the work, even for a file made of millions of tiny
            // chunks.
            if (++chunks > kMaxChunks) {
                damaged("too many chunks");
                break;
            }
            unsigned char chunk[8];
            if (!file.Seek(pos) || !file.Read(chunk, 8)) {
                damaged("unreadable chunk header");
                break;
            }
            char id[4];
            std::memcpy(id, chunk, 4);
            // Example: list end 100 and a chunk at 80 declaring 15 bytes. Data starts at 88 and
            // room is 12, so size is clamped to 12, fits is false and next is 100. Declaring 5
            // with room 20 gives next 94, after the pad byte.
            const std::uint64_t declared = LittleEndian32(chunk + 4);
            const std::uint64_t dataStart = pos + 8;
            const std::uint64_t room = list.end - dataStart;
            const bool fits = declared <= room;
            const std::uint64_t size = std::min(declared, room);
            // The pad byte of an odd size, unless the list ends first.
            const std::uint64_t next = dataStart + std::min(size + (size & 1), room);

            if (Is(id, "LIST")) {
                if (!fits) damaged("a list runs past its end");
                char type[4];
                // A list too short for its type, a movi list or a list nested too deep falls
                // through to pos = next and is skipped whole.
                if (size < 4) {
                    damaged("a list too short for its type");
                } else if (!file.Read(type, 4)) {
                    damaged("unreadable list type");
                    break;
                } else if (Is(type, "movi")) {
                    // The media data: passed over with one move, however long.
                } else if (static_cast<int>(lists.size()) >= kMaxDepth) {
                    damaged("lists nested too deep");
                } else {
                    // The child ends at its clamped data end and hands back next to its parent.
                    // The walk continues after the 4-byte type.
                    lists.push_back({dataStart + size, next});
                    pos = dataStart + 4;
                    continue;
                }
            } else if (Is(id, "JUNK")) {
                if (!fits) damaged("filler runs past its list");
            } else if (declared == 0) {
                // Chunks of declared size zero, other than LIST and JUNK, are reported as damage
                // and skipped.
                damaged("an empty chunk");
            } else if (!fits) {
                damaged("a chunk runs past its list");
            } else if (size <= kMaxChunk && Field(id)) {
                // Only the tags are read; every other chunk is passed over.
                buffer.resize(static_cast<std::size_t>(size));
                // Tag chunks over kMaxChunk bytes are skipped unread. The read continues directly
                // from the 8-byte header, and the buffer is reused for every tag.
                if (!file.Read(buffer.data(), buffer.size())) {
                    damaged("unreadable chunk data");
                    break;
                }
                TakeTag(id, buffer.data(), static_cast<std::uint32_t>(size));
            }
            // next is at least 8 bytes past pos, so every step moves forward.
            pos = next;
        }
        // Damage that did not break the walk still yields WalkFailed, and every tag found is kept.
        status = error ? WalkFailed : Ok;
    } catch (const std::exception& e) {
        // Out of memory is the only thing that can throw here; keep what was read.
        DebugLog(
            QStringLiteral("AVI tags: %1 in %2").arg(QString::fromLocal8Bit(e.what()), FileName));
        status = WalkFailed;
    }
    return status == Ok;
}

} // namespace ov
