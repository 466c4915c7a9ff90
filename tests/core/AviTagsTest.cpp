/*
 * Tests AviTags, which walks the RIFF chunk tree of an AVI file, fills named text fields from the
 * INFO identifiers it meets and sets a status for how the walk ended. Byte strings built with the
 * RiffBytes helpers are read through MemoryByteReader. The 4 GiB layout is read through
 * SparseReader, and real files are read by path through the AviTags constructor. AviTagText is
 * tested on its own for decoding, trimming and the length cut. Damaged input still yields the tags
 * read before the damage, and in some cases those after it.
 */
#include "core/mediainfo/AviTags.h"
#include "core/mediainfo/ByteFile.h"
#include "support/RiffBytes.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sys/stat.h>

namespace ov {
namespace {

using test::Chunk;
using test::ChunkSized;
using test::Le32;
using test::List;
using test::Riff;

// The literal's bytes, NULs included, without the terminating one.
template <std::size_t N> QByteArray Bytes(const char (&text)[N]) {
    // A QByteArray built from a plain const char* would stop at the first NUL and lose embedded
    // zero bytes, such as those in the size fields written below.
    return QByteArray(text, N - 1);
}

// The file's header, the stream headers and an empty media list, as a muxer writes them.
QByteArray Headers() {
    return List("hdrl", {Chunk("avih", QByteArray(56, '\0')),
                         List("strl", {Chunk("strh", QByteArray(56, '\0'))})});
}
QByteArray Movi() {
    return List("movi", {Chunk("00dc", QByteArray(100, 'x'))});
}

struct Read {
    AviTags::Status status;
    AviTags tags;
};

// The status starts at OpenFailed and is replaced by the status ReadTags leaves, so the result
// reflects only what the walk set.
Read ReadBytes(const QByteArray& bytes) {
    MemoryByteReader reader(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    Read r{AviTags::OpenFailed, {}};
    r.tags.ReadTags(reader);
    r.status = r.tags.status;
    return r;
}

// Each case: the bytes, the status and the tags expected (Name, Artist, Comments, Subject).
struct Case {
    const char* what;
    QByteArray bytes;
    AviTags::Status status;
    QString name, artist, comments, subject;
};

TEST(AviTags, WalksTheChunkTree) {
    const QByteArray info =
        List("INFO", {Chunk("INAM", Bytes("My film") + '\0'), Chunk("IART", Bytes("  Someone\t")),
                      Chunk("ICMT", Bytes("odd"))});
    // Built from the inside out: each pass wraps the previous list in one more.
    const QByteArray deep = [] {
        // 10 000 lists, each holding the next; the innermost has a title.
        QByteArray inner = List("INFO", {Chunk("INAM", Bytes("too deep"))});
        for (int i = 0; i < 10000; ++i)
            inner = List("deep", {inner});
        return inner;
    }();
    // In the odd list, size 15 covers the 4-byte type, an 8-byte header and 3 bytes of data, so
    // the walk must step over the pad byte to reach the next list. A zero size flags the walk, but
    // the next chunk is still read. A size running past its list ends that list: ISBJ after the
    // INFO list is found, but IART inside it is not. 0xFFFFFFF8 read as signed would be -8,
    // pointing back onto its own header. chopped(2) leaves the RIFF size claiming two bytes more
    // than exist, and then no tag is read.
    const Case cases[] = {
        {"good INFO list", Riff("AVI ", {Headers(), info, Movi()}), AviTags::Ok, "My film",
         "Someone", "odd", ""},
        {"INFO after the media", Riff("AVI ", {Headers(), Movi(), info}), AviTags::Ok, "My film",
         "Someone", "odd", ""},
        {"tags wherever they are in the tree, the last one wins",
         Riff("AVI ", {List("hdrl", {Chunk("INAM", Bytes("first")),
                                     List("strl", {Chunk("ISBJ", Bytes("subject"))})}),
                       Chunk("INAM", Bytes("second"))}),
         AviTags::Ok, "second", "", "", "subject"},
        {"an odd list keeps its pad byte",
         Riff("AVI ", {Bytes("LIST") + Le32(15) + "INFO" + ChunkSized("ICMT", 3, "abc") + '\0',
                       List("INFO", {Chunk("IART", Bytes("after"))})}),
         AviTags::Ok, "", "after", "abc", ""},
        {"the media list is passed over unread",
         Riff("AVI ", {List("movi", {Chunk("INAM", Bytes("inside media"))}),
                       Chunk("IART", Bytes("outside"))}),
         AviTags::Ok, "", "outside", "", ""},
        {"JUNK is passed over",
         Riff("AVI ", {Chunk("JUNK", Bytes("INAM\x04\0\0\0junk")), Chunk("INAM", Bytes("t"))}),
         AviTags::Ok, "t", "", "", ""},
        {"a chunk over 128 KiB is skipped",
         Riff("AVI ", {Chunk("INAM", QByteArray(200000, 'n')), Chunk("IART", Bytes("a"))}),
         AviTags::Ok, "", "a", "", ""},
        {"a zero size is damage, tags elsewhere are read",
         Riff("AVI ", {Chunk("INAM", Bytes("before")), ChunkSized("ISFT", 0),
                       Chunk("IART", Bytes("after"))}),
         AviTags::WalkFailed, "before", "after", "", ""},
        {"a size past the end keeps what came before",
         Riff("AVI ", {List("INFO", {Chunk("INAM", Bytes("before")),
                                     ChunkSized("ICMT", 0x7FFFFFF0, Bytes("cut short")),
                                     Chunk("IART", Bytes("swallowed"))}),
                       Chunk("ISBJ", Bytes("next list"))}),
         AviTags::WalkFailed, "before", "", "", "next list"},
        {"a size that reads as negative never moves back",
         Riff("AVI ", {Chunk("INAM", Bytes("before")), ChunkSized("ICMT", 0xFFFFFFF8),
                       Chunk("IART", Bytes("x"))}),
         AviTags::WalkFailed, "before", "", "", ""},
        {"a list past its parent's end",
         Riff("AVI ", {ChunkSized("LIST", 0xFFFFFFF0, Bytes("INFO") + Chunk("INAM", "in"))}),
         AviTags::WalkFailed, "in", "", "", ""},
        {"a list too short for its type",
         Riff("AVI ", {ChunkSized("LIST", 2, "IN"), Chunk("INAM", Bytes("t"))}),
         AviTags::WalkFailed, "t", "", "", ""},
        {"a header cut by its list's end", Riff("AVI ", {Chunk("INAM", Bytes("t")), Bytes("ICM")}),
         AviTags::WalkFailed, "t", "", "", ""},
        {"nesting 10 000 deep is passed over", Riff("AVI ", {deep, Chunk("IART", Bytes("after"))}),
         AviTags::WalkFailed, "", "after", "", ""},
        {"identifiers are compared exactly", Riff("AVI ", {Chunk("inam", Bytes("t"))}), AviTags::Ok,
         "", "", "", ""},
        {"not AVI", Riff("WAVE", {Chunk("INAM", Bytes("t"))}), AviTags::NotAvi, "", "", "", ""},
        {"not RIFF", Bytes("RIFX\x04\0\0\0AVI "), AviTags::NotRiff, "", "", "", ""},
        {"shorter than its RIFF size", Riff("AVI ", {Chunk("INAM", Bytes("t"))}).chopped(2),
         AviTags::Truncated, "", "", "", ""},
        {"no header", Bytes("RIF"), AviTags::HeaderFailed, "", "", "", ""},
        {"no form type", Bytes("RIFF\0\0\0\0"), AviTags::HeaderFailed, "", "", "", ""},
        {"empty", QByteArray(), AviTags::HeaderFailed, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Read r = ReadBytes(c.bytes);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.tags.Name, c.name);
        EXPECT_EQ(r.tags.Artist, c.artist);
        EXPECT_EQ(r.tags.Comments, c.comments);
        EXPECT_EQ(r.tags.Subject, c.subject);
    }
}

TEST(AviTags, TextsAreUtf8OrLatin1TrimmedAndCut) {
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {Bytes("Caf\xC3\xA9"), QStringLiteral("Café")},
        {Bytes("Caf\xE9"), QStringLiteral("Café")}, // not UTF-8: Latin-1
        {Bytes("\xF0\x9F\x8E\xAC film"), QStringLiteral("🎬 film")},
        {Bytes("\0\x01 text \0\0"), QStringLiteral("text")},
        {Bytes("a\0b"), QString("a") + QChar(0) + "b"}, // only the ends are trimmed
        {Bytes(" \t\r\n"), QString()},
        {QByteArray(100000, 'a'), QString(64 * 1024, 'a')},
    };
    // Bytes that are not valid UTF-8 are read as Latin-1. NULs, control characters and whitespace
    // are trimmed from the ends, and all-blank text gives a null QString. The 100 000 bytes are
    // cut to kMaxTextChars, which the last case expects to be 64 Ki characters.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.left(20).toStdString());
        EXPECT_EQ(AviTagText(c.bytes.constData(), static_cast<std::size_t>(c.bytes.size()),
                             AviTags::kMaxTextChars),
                  c.text);
    }
    // A cut never splits a character in two.
    const QByteArray clapper("\xF0\x9F\x8E\xAC\xF0\x9F\x8E\xAC");
    // Each four-byte sequence here is one character that takes two UTF-16 units, so a limit of 1
    // returns both units of the first character and drops the second.
    EXPECT_EQ(AviTagText(clapper.constData(), 8, 1), QStringLiteral("🎬"));
}

TEST(AviTags, EveryListedIdentifierFillsItsField) {
    const char* ids[] = {"INAM", "IART", "ICOP", "IPRD", "ICRD", "IGNR", "ISGN", "ISBJ",
                         "IKEY", "ICMT", "IWRI", "IPRO", "IPDS", "IEDT", "ICDS", "IMUS",
                         "ISTD", "IDST", "ICNT", "ILNG", "IRTD", "IPRT", "IFRM", "ISTR",
                         "ISFT", "ITCH", "IDIT", "IWEB", "ISRF", "IMED", "ISRC", "IARL",
                         "ICMS", "IENG", "ICRP", "ISHP", "IDIM", "ILGT", "IDPI", "IPLT"};
    // Forty identifiers, each with the value "v-" followed by itself, so a value that lands in the
    // wrong field shows which identifier put it there.
    QList<QByteArray> chunks;
    for (const char* id : ids)
        chunks << Chunk(id, QByteArray("v-") + id);
    const Read all = ReadBytes(Riff("AVI ", {List("INFO", chunks)}));
    ASSERT_EQ(all.status, AviTags::Ok);
    AviTags tags = all.tags;
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        char key[4];
        // key holds just the four identifier characters, with no terminator.
        std::memcpy(key, id, 4);
        ASSERT_NE(tags.Field(key), nullptr);
        EXPECT_EQ(*tags.Field(key), QString("v-") + id);
    }
    EXPECT_EQ(tags.Palette, "v-IPLT");
    EXPECT_EQ(tags.Name, "v-INAM");

    // The palette alone is a tag too.
    const Read palette = ReadBytes(Riff("AVI ", {List("INFO", {Chunk("IPLT", Bytes("p"))})}));
    // IPLT alone makes HasTags true, while headers with no INFO chunk leave it false; ClearTags
    // then empties every field again.
    EXPECT_TRUE(palette.tags.HasTags());
    EXPECT_FALSE(ReadBytes(Riff("AVI ", {Headers()})).tags.HasTags());
    tags.ClearTags();
    EXPECT_FALSE(tags.HasTags());
}

// Bytes at chosen places of a file of any size; zeros elsewhere. Stands for a file larger
// than the test should write.
class SparseReader : public ByteReader {
public:
    explicit SparseReader(std::uint64_t size) : size_(size) {}
    // Regions are keyed by offset; a second Put at the same offset replaces the first.
    void Put(std::uint64_t at, const QByteArray& bytes) { regions_[at] = bytes; }

    bool IsOpen() const override { return true; }
    bool Read(void* buffer, std::size_t count) override {
        // Testing position_ > size_ first keeps size_ - position_ from wrapping, since Seek
        // accepts any position. A read that would pass the end fails and leaves the position
        // unmoved.
        if (position_ > size_ || count > size_ - position_) return false;
        auto* out = static_cast<char*>(buffer);
        // The buffer is zero-filled first, then the part of each region that overlaps the request
        // is copied in. Example: a 10-byte region at 100 and an 8-byte read at 104 give from = 104
        // and to = min(110, 112) = 110, so 6 bytes go to out[0] from the region's byte 4.
        std::memset(out, 0, count);
        for (const auto& [at, bytes] : regions_) {
            const std::uint64_t from = std::max(at, position_);
            const std::uint64_t to =
                std::min(at + static_cast<std::uint64_t>(bytes.size()), position_ + count);
            if (from < to)
                std::memcpy(out + (from - position_), bytes.constData() + (from - at), to - from);
        }
        position_ += count;
        // reads sums every byte handed out, so a test can tell skipping past data from reading it.
        reads += count;
        return true;
    }
    bool Seek(std::uint64_t position) override {
        position_ = position;
        return true;
    }
    std::uint64_t GetPosition() const override { return position_; }
    std::uint64_t GetSize() const override { return size_; }
    bool Eof() const override { return position_ >= size_; }

    std::uint64_t reads = 0;

private:
    std::uint64_t size_;
    std::uint64_t position_ = 0;
    std::map<std::uint64_t, QByteArray> regions_;
};

TEST(AviTags, OffsetsPast4GiB) {
    // A RIFF of almost 4 GiB in a file of more than 4 GiB (an extension RIFF follows): the
    // sizes are unsigned and the positions 64-bit. The media list is passed over unread and
    // the tags behind it, past 2 GiB, are found.
    constexpr std::uint64_t kFile = (std::uint64_t{1} << 32) + 1000;
    constexpr std::uint32_t kRiff = 0xFFFFFF00;
    constexpr std::uint32_t kMovi = 0xFFFFF000;
    const QByteArray info = List("INFO", {Chunk("INAM", Bytes("far away"))});
    SparseReader file(kFile);
    file.Put(0, Bytes("RIFF") + Le32(kRiff) + "AVI " + ChunkSized("LIST", kMovi, "movi"));
    // 12 bytes of RIFF header and form type, plus the 8-byte LIST header, plus kMovi bytes of list
    // body put the INFO list at 0xFFFFF014, past 2 GiB.
    const std::uint64_t infoAt = 12 + 8 + std::uint64_t{kMovi};
    ASSERT_GT(infoAt, std::uint64_t{1} << 31);
    file.Put(infoAt, info);
    // The rest of the RIFF is filler.
    const std::uint64_t junkAt = infoAt + static_cast<std::uint64_t>(info.size());
    // The JUNK size runs from its data, eight bytes after junkAt, to the first RIFF's end at kRiff
    // + 8, so the filler reaches that end exactly.
    file.Put(junkAt, ChunkSized("JUNK", static_cast<std::uint32_t>(kRiff + 8 - junkAt - 8)));
    // The extension RIFF starts where the first one ends, at 0xFFFFFF08; with its header and 900
    // bytes it still fits inside kFile.
    file.Put(std::uint64_t{kRiff} + 8, Bytes("RIFF") + Le32(900) + "AVIX");

    AviTags tags;
    EXPECT_TRUE(tags.ReadTags(file));
    EXPECT_EQ(tags.Name, "far away");
    // Fewer than 1000 bytes read out of more than 4 GiB shows that the media list was passed over
    // by position, not read.
    EXPECT_LT(file.reads, 1000u);
}

TEST(AviTags, ReadsFilesAndRefusesWhatIsNoFile) {
    QTemporaryDir dir;
    const QString good = dir.filePath("tagged.avi");
    QFile out(good);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(Riff("AVI ", {Headers(), List("INFO", {Chunk("INAM", Bytes("on disk"))}), Movi()}));
    out.close();
    // The path constructor records FileName and the status along with the tags.
    const AviTags read(good);
    EXPECT_EQ(read.status, AviTags::Ok);
    EXPECT_EQ(read.Name, "on disk");
    EXPECT_EQ(read.FileName, good);

    // A FIFO would block a plain open until a writer came: it is refused at once.
    const QString fifo = dir.filePath("fifo.avi");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // A missing file, a directory, the FIFO and an empty path must each end as OpenFailed with no
    // tags.
    for (const QString& path : {dir.filePath("missing.avi"), dir.path(), fifo, QString()}) {
        SCOPED_TRACE(path.toStdString());
        AviTags tags(path);
        EXPECT_EQ(tags.status, AviTags::OpenFailed);
        EXPECT_FALSE(tags.HasTags());
    }

    ByteFile file(good);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.GetSize(), static_cast<std::uint64_t>(QFileInfo(good).size()));
    char head[4];
    EXPECT_TRUE(file.Read(head, 4));
    // ReadCount holds the bytes of the last read only: 4 here, then 2 after the short read at the
    // end, not a running total.
    EXPECT_EQ(file.ReadCount, 4u);
    EXPECT_EQ(file.GetPosition(), 4u);
    EXPECT_TRUE(file.Seek(file.GetSize() - 2));
    EXPECT_FALSE(file.Read(head, 4)); // short: the file ends first
    EXPECT_EQ(file.ReadCount, 2u);
    EXPECT_TRUE(file.Eof());
    // After Close, reads fail and the size reads as 0, yet Eof is false.
    file.Close();
    EXPECT_FALSE(file.Read(head, 1));
    EXPECT_EQ(file.GetSize(), 0u);
    EXPECT_FALSE(file.Eof());
}

// The fuzzer's corpus (seeds and every input it ever crashed on), read as files; then the
// generated clips.
TEST(AviTags, ReplaysTheFuzzCorpusAndTheClips) {
    QStringList files;
    const QDir dir(QStringLiteral(ORVANE_SOURCE_DIR "/tests/corpus/avi-tags"));
    for (const QString& name : dir.entryList(QDir::Files))
        files << dir.filePath(name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const AviTags tags(path);
        // Every corpus file must at least open; any status its walk ends in is accepted.
        EXPECT_NE(tags.status, AviTags::OpenFailed);
    }
    EXPECT_EQ(AviTags(QStringLiteral(ORVANE_SOURCE_DIR "/tests/corpus/avi-tags/info.avi")).Name,
              "My film");

    REQUIRE_FIXTURE(tagged, "tagged-2s.avi");
    const AviTags clip(tagged);
    EXPECT_EQ(clip.status, AviTags::Ok);
    EXPECT_EQ(clip.Name, "Orvane test clip");
    EXPECT_EQ(clip.Comments, "Two seconds of colour bars and a 440 Hz tone");
    EXPECT_EQ(clip.Software, "make-clips.sh");
    REQUIRE_FIXTURE(plain, "clip-2s.avi");
    const AviTags untagged(plain);
    EXPECT_EQ(untagged.status, AviTags::Ok);
    EXPECT_FALSE(untagged.HasTags());
}

} // namespace
} // namespace ov
