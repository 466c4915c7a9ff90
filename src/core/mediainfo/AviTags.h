#pragma once
#include <QString>
#include <cstdint>

namespace ov {

class ByteReader;

// The 40 INFO tags an AVI file may carry: field name, chunk identifier (exact case).
// clang-format off
#define ORVANE_AVI_TAGS(X) \
    X(Name, "INAM") \
    X(Artist, "IART") \
    X(Copyright, "ICOP") \
    X(Product, "IPRD") \
    X(CreationDate, "ICRD") \
    X(Genre, "IGNR") \
    X(SecondaryGenre, "ISGN") \
    X(Subject, "ISBJ") \
    X(Keywords, "IKEY") \
    X(Comments, "ICMT") \
    X(WrittenBy, "IWRI") \
    X(ProducedBy, "IPRO") \
    X(ProductionDesigner, "IPDS") \
    X(EditedBy, "IEDT") \
    X(CostumeDesigner, "ICDS") \
    X(MusicBy, "IMUS") \
    X(ProductionStudio, "ISTD") \
    X(DistributedBy, "IDST") \
    X(Country, "ICNT") \
    X(Language, "ILNG") \
    X(Rating, "IRTD") \
    X(Part, "IPRT") \
    X(Frames, "IFRM") \
    X(Starring, "ISTR") \
    X(Software, "ISFT") \
    X(Technician, "ITCH") \
    X(DigitizationDate, "IDIT") \
    X(WebPage, "IWEB") \
    X(SourceForm, "ISRF") \
    X(Medium, "IMED") \
    X(Source, "ISRC") \
    X(ArchivalLocation, "IARL") \
    X(Commissioned, "ICMS") \
    X(Engineer, "IENG") \
    X(Cropped, "ICRP") \
    X(Sharpness, "ISHP") \
    X(Dimensions, "IDIM") \
    X(Lightness, "ILGT") \
    X(DotsPerInch, "IDPI") \
    X(Palette, "IPLT")
// clang-format on

// Reads the INFO tags of an AVI file by walking its RIFF chunks. The file chose every size in
// it, so the walk trusts none: sizes are clamped to their list and the file, positions only
// move forward, nesting and the work done are bounded. Never throws, never writes.
class AviTags {
public:
    enum Status : std::uint8_t {
        Ok = 0,           // tags read without error
        OpenFailed = 1,   // missing or unreadable
        HeaderFailed = 2, // the first 8 bytes or the form type could not be read
        NotRiff = 3,      // does not begin with "RIFF"
        Truncated = 4,    // shorter than the RIFF size + 8
        NotAvi = 5,       // the form type is not "AVI "
        WalkFailed = 6,   // damage in the chunk walk; the tags found stay filled
    };

    AviTags() = default;
    // Stores the name and reads the tags.
    explicit AviTags(QString fileName);

    QString FileName;
    Status status = OpenFailed;

#define ORVANE_AVI_TAG_FIELD(field, id) QString field;
    ORVANE_AVI_TAGS(ORVANE_AVI_TAG_FIELD)
#undef ORVANE_AVI_TAG_FIELD

    void ClearTags();
    // Clears the tags and reads FileName; true only when the whole walk went without error.
    bool ReadTags();
    // The same over any bytes (the fuzzer and tests read from memory).
    bool ReadTags(ByteReader& file);
    // At least one tag is filled, whatever the status says.
    bool HasTags() const;
    // The field a chunk identifier fills; nullptr when it is not one of the 40.
    QString* Field(const char (&id)[4]);

    // Bounds of the walk.
    static constexpr std::uint32_t kMaxChunk = 0x20000;   // larger chunks are skipped
    static constexpr qsizetype kMaxTextChars = 64 * 1024; // longer texts are cut
    static constexpr int kMaxDepth = 64;                  // deeper lists are passed over
    static constexpr int kMaxChunks = 100000;             // the walk ends after this many

private:
    void TakeTag(const char (&id)[4], const char* data, std::uint32_t size);
};

// A tag's bytes as text: UTF-8 when they are valid UTF-8, else Latin-1; blanks, control
// characters and NUL fill trimmed from both ends; cut to at most maxChars characters.
QString AviTagText(const char* data, std::size_t size, qsizetype maxChars);

} // namespace ov
