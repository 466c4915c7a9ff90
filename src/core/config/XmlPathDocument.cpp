/*
 * Loads an XML settings file into a pugixml tree, lets callers read and write attributes by
 * slash-separated element paths, and writes the tree back as well-formed UTF-8 with CR LF line
 * ends. The constructor first decodes the bytes (byte-order mark or declared 8-bit encoding) and
 * re-encodes them as UTF-8 for parsing. It then checks the parse result, the root name and the
 * depth. A file that fails a check either throws or becomes an empty document that is flagged to
 * copy the original aside on the next Save. Writes set modified_, Release saves only then, and
 * Save writes what Serialize returns after MakeWellFormed has stripped what XML 1.0 forbids.
 */
#include "core/config/XmlPathDocument.h"

#include "core/app/Error.h"
#include "core/system/AtomicFile.h"
#include "core/system/DebugLog.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <sstream>
#include <string_view>
#include <unordered_set>

namespace ov {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes stay C1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each byte becomes exactly one QChar. Bytes 0x80..0x9F go through the table, and every other byte
// becomes the code point of the same value.
QString FromCp1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

// Only a declaration at the very first byte counts (no byte-order mark, no leading space), and
// only up to the first "?>". The name is lowercased so that "Windows-1252" matches
// DecodeXmlDocument's list.
QString DeclaredEncoding(const QByteArray& bytes) {
    if (!bytes.startsWith("<?xml")) return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0) return {};
    static const QRegularExpression encoding(
        QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const auto match = encoding.match(QString::fromLatin1(bytes.left(end)));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

QByteArray Utf8(const QString& text) {
    return text.toUtf8();
}

// A unique name beside the file for the copy of a document that is about to be replaced.
QString CopyAsideName(const QString& fileName) {
    // Tries "name.damaged", then "name.damaged-2", "-3" and so on up to "-9999". If all of them
    // exist, the last name tried is returned even though it exists.
    QString name = fileName + ".damaged";
    for (int n = 2; QFileInfo::exists(name) && n < 10000; ++n)
        name = fileName + ".damaged-" + QString::number(n);
    return name;
}

// ---- What XML 1.0 allows ----

// The code point that starts at p, moving p past it; -1 for bytes that are not UTF-8
// (surrogates and overlong forms included), moving p past one byte.
long DecodeUtf8(const unsigned char*& p, const unsigned char* end) {
    const unsigned char lead = *p++;
    if (lead < 0x80) return lead;
    int extra = 0;
    long code = 0;
    long least = 0;
    // Lead bytes C0, C1, F5..FF and bare continuation bytes 80..BF fall through to the else branch
    // and are rejected at once.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3, code = lead & 0x07, least = 0x10000;
    } else {
        return -1;
    }
    // On any failure p has moved past the lead byte only, so the caller resumes at the next byte.
    if (end - p < extra) return -1;
    for (int i = 0; i < extra; ++i)
        if ((p[i] & 0xC0) != 0x80) return -1;
    for (int i = 0; i < extra; ++i)
        code = (code << 6) | (p[i] & 0x3F);
    // least rejects overlong forms. For example, E0 80 80 decodes to 0, which is below 0x800, so
    // it gives -1.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
    p += extra;
    return code;
}

// The -1 of an invalid sequence fails every test here, so bad bytes count as characters XML cannot
// hold.
bool IsXmlChar(long c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsNameStartChar(long c) {
    return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(long c) {
    return IsNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// An empty name, or one holding invalid UTF-8, is not a name.
bool IsXmlName(std::string_view name) {
    auto p = reinterpret_cast<const unsigned char*>(name.data());
    const auto end = p + name.size();
    if (p == end) return false;
    if (!IsNameStartChar(DecodeUtf8(p, end))) return false;
    while (p != end)
        if (!IsNameChar(DecodeUtf8(p, end))) return false;
    return true;
}

// The text without what XML 1.0 cannot hold (pugixml would write a control character as
// "&#1;", which strict readers reject); false when nothing had to go.
bool CleanXmlText(std::string_view text, std::string& clean) {
    auto p = reinterpret_cast<const unsigned char*>(text.data());
    const auto end = p + text.size();
    clean.clear();
    bool changed = false;
    // Each valid character is copied as its original bytes, and each invalid byte is dropped on
    // its own. For example, "a\x01b" becomes "ab" and the function returns true.
    while (p != end) {
        const unsigned char* start = p;
        if (IsXmlChar(DecodeUtf8(p, end)))
            clean.append(reinterpret_cast<const char*>(start), static_cast<std::size_t>(p - start));
        else
            changed = true;
    }
    return changed;
}

// The node after this one in document order, below top; null after the last. The depth
// (top's children are at 1) follows the step. Without recursion: documents can be deep.
pugi::xml_node NextNode(pugi::xml_node node, const pugi::xml_node& top, int& depth,
                        bool descend = true) {
    // Passing descend as false skips the node's children; MakeWellFormed uses this to step past a
    // subtree before removing it.
    if (descend && node.first_child()) {
        ++depth;
        return node.first_child();
    }
    // Each step up lowers depth. Reaching top ends the walk, so top's own siblings are never
    // visited.
    while (node != top) {
        if (pugi::xml_node sibling = node.next_sibling()) return sibling;
        node = node.parent();
        --depth;
    }
    return {};
}

// How many levels of elements the document has; the root alone is 1.
int ElementDepth(const pugi::xml_node& top) {
    int deepest = 0;
    // The root element is a child of the document and sits at depth 1. A document with no elements
    // gives 0.
    int depth = 1;
    for (pugi::xml_node node = top.first_child(); node; node = NextNode(node, top, depth))
        if (node.type() == pugi::node_element) deepest = std::max(deepest, depth);
    return deepest;
}

void CleanValue(pugi::xml_attribute attribute, std::string& buffer) {
    // The value is reset only when something was dropped, so untouched values are left alone.
    if (CleanXmlText(attribute.value(), buffer)) attribute.set_value(buffer.c_str());
}

// What pugixml reads without complaint but XML 1.0 does not allow is not written back: the
// first of duplicate attributes wins, as when reading; elements after the root, elements and
// attributes with names XML does not allow, and characters it cannot hold are dropped.
void MakeWellFormed(pugi::xml_document& doc) {
    pugi::xml_node root;
    for (pugi::xml_node node = doc.first_child(); node;) {
        // next is taken before a possible removal, because the removed node can no longer lead to
        // its sibling.
        const pugi::xml_node next = node.next_sibling();
        // The first validly named element becomes the root. Every other document-level node is
        // removed, including comments and any earlier declaration, so only the declaration added
        // below remains.
        if (node.type() == pugi::node_element && !root && IsXmlName(node.name()))
            root = node;
        else
            doc.remove_child(node);
        node = next;
    }
    // One declaration, first, stating what is written.
    pugi::xml_node declaration = doc.prepend_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    // A document without a usable root is written as the bare declaration.
    if (!root) return;

    std::string buffer;
    std::unordered_set<std::string_view> seen;
    int depth = 0;
    for (pugi::xml_node node = root; node;) {
        if (node.type() != pugi::node_element) {
            // Text, CDATA, comment and processing-instruction values are cleaned in place.
            if (CleanXmlText(node.value(), buffer)) node.set_value(buffer.c_str());
            node = NextNode(node, root, depth);
            continue;
        }
        if (!IsXmlName(node.name())) {
            // next is computed without descending before the removal, so the walk skips the whole
            // removed subtree.
            const pugi::xml_node next = NextNode(node, root, depth, false);
            node.parent().remove_child(node);
            node = next;
            continue;
        }
        // Cleared for each element, so duplicates are checked only within one element.
        seen.clear();
        for (pugi::xml_attribute attribute = node.first_attribute(); attribute;) {
            const pugi::xml_attribute next = attribute.next_attribute();
            // The first attribute of a name inserts and is kept; a later one fails the insert and
            // is removed.
            if (!IsXmlName(attribute.name()) || !seen.insert(attribute.name()).second)
                node.remove_attribute(attribute);
            else
                CleanValue(attribute, buffer);
            attribute = next;
        }
        node = NextNode(node, root, depth);
    }
}

} // namespace

QString DecodeXmlDocument(const QByteArray& bytes) {
    // The UTF-8 byte-order mark is dropped before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    // FF FE marks little-endian and FE FF big-endian UTF-16; the two mark bytes are dropped before
    // decoding.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                            : QStringConverter::Utf16BE);
        return decoder.decode(bytes.mid(2));
    }
    static const QStringList eightBit = {"windows-1252", "cp1252",  "iso-8859-1", "iso8859-1",
                                         "latin1",       "latin-1", "us-ascii",   "ascii"};
    // Declared Latin-1 and ASCII files are decoded as windows-1252 too. Anything else, including
    // no declaration or "utf-8", is read as UTF-8.
    if (eightBit.contains(DeclaredEncoding(bytes))) return FromCp1252(bytes);
    return QString::fromUtf8(bytes);
}

XmlPathDocument::XmlPathDocument(const QString& fileName, const QString& rootName, IfUnreadable ifUnreadable)
    : fileName_(fileName), rootName_(rootName) {
    const QFileInfo info(fileName);
    if (!info.exists()) {
        StartEmpty();
        return;
    }
    QString problem;
    QFile file(fileName);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot be read");
    } else {
        // Re-encoding lets the parser be told encoding_utf8 whatever the file used. The old
        // declaration is parsed but replaced when the document is serialized.
        const QByteArray text = Utf8(DecodeXmlDocument(file.readAll()));
        const pugi::xml_parse_result result =
            doc_.load_buffer(text.constData(), static_cast<std::size_t>(text.size()),
                             pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
        // The checks run in order (parse error, root name, depth), and only the first problem
        // found is reported.
        if (!result)
            problem = QStringLiteral("is not XML (%1 at byte %2)")
                          .arg(QString::fromUtf8(result.description()))
                          .arg(result.offset);
        else if (!Root())
            problem = QStringLiteral("has no root element %1").arg(rootName);
        else if (ElementDepth(doc_) > kMaxXmlDepth)
            problem = QStringLiteral("is nested deeper than %1 levels").arg(kMaxXmlDepth);
    }
    if (problem.isEmpty()) return;
    if (ifUnreadable == IfUnreadable::Fail) throw Error(fileName + " " + problem);
    DebugLog("*FAIL* " + fileName + " " + problem + "; starting an empty document.");
    StartEmpty();
    // Set after StartEmpty, so only a file that exists but is unusable is copied aside, never a
    // missing one.
    keepCopyOfOriginal_ = true;
}

XmlPathDocument::~XmlPathDocument() = default;

void XmlPathDocument::StartEmpty() {
    // Drops whatever the failed parse left before adding the lone root.
    doc_.reset();
    doc_.append_child(Utf8(rootName_).constData());
    startedEmpty_ = true;
}

pugi::xml_node XmlPathDocument::Root() const {
    const pugi::xml_node root = doc_.document_element();
    // A document element with another name gives null; reads then return their defaults and
    // WriteString throws.
    return root && QString::fromUtf8(root.name()) == rootName_ ? root : pugi::xml_node();
}

pugi::xml_node XmlPathDocument::FindNodePath(const QString& path, bool create) {
    pugi::xml_node node = Root();
    if (!node) return {};
    // Empty parts are skipped, so "/general//pFontSize/" walks the same as "general/pFontSize",
    // and an empty path names the root itself.
    for (const QString& part : path.split('/', Qt::SkipEmptyParts)) {
        const QByteArray name = Utf8(part);
        // Only the first child of each name is reachable; later siblings of the same name are
        // never read or written.
        pugi::xml_node child = node.child(name.constData());
        if (!child) {
            if (!create) return {};
            child = node.append_child(name.constData());
        }
        node = child;
    }
    return node;
}

QString XmlPathDocument::ReadString(const QString& path, const QString& attribute,
                             const QString& defaultValue) {
    const pugi::xml_node node = FindNodePath(path, false);
    if (!node) return defaultValue;
    const pugi::xml_attribute attr = node.attribute(Utf8(attribute).constData());
    // An empty value counts as missing.
    if (!attr || *attr.value() == '\0') return defaultValue;
    return QString::fromUtf8(attr.value());
}

int XmlPathDocument::ReadInteger(const QString& path, const QString& attribute, int defaultValue) {
    bool ok = false;
    // The default goes through ReadString as text. "abc", or "3000000000" (too large for int),
    // fails toInt and yields defaultValue.
    const int value = ReadString(path, attribute, QString::number(defaultValue)).toInt(&ok);
    return ok ? value : defaultValue;
}

int XmlPathDocument::ReadBool(const QString& path, const QString& attribute, bool defaultValue) {
    // Returns any stored integer unchanged: "2" reads as 2, not 1.
    return ReadInteger(path, attribute, defaultValue ? 1 : 0);
}

void XmlPathDocument::WriteString(const QString& path, const QString& attribute, const QString& value) {
    pugi::xml_node node = FindNodePath(path, true);
    // With create set, this is null only when Root() is null.
    if (!node) throw Error(fileName_ + ": no element " + path);
    const QByteArray name = Utf8(attribute);
    pugi::xml_attribute attr = node.attribute(name.constData());
    // An existing attribute is overwritten in place, keeping attribute order. modified_ is set
    // even when the value does not change.
    if (!attr) attr = node.append_attribute(name.constData());
    attr.set_value(Utf8(value).constData());
    modified_ = true;
}

void XmlPathDocument::WriteInteger(const QString& path, const QString& attribute, std::int64_t value) {
    WriteString(path, attribute, QString::number(value));
}

void XmlPathDocument::WriteBool(const QString& path, const QString& attribute, bool value) {
    WriteInteger(path, attribute, value ? 1 : 0);
}

void XmlPathDocument::ClearChildren(const QString& path) {
    pugi::xml_node node = FindNodePath(path, false);
    if (!node) return;
    // modified_ is set only when the element exists.
    node.remove_children();
    modified_ = true;
}

QByteArray XmlPathDocument::Serialize() {
    // Cleans doc_ itself, so the stripped tree is also what remains in memory after a save.
    MakeWellFormed(doc_);
    // Indentation grows with the square of the depth; a tree deeper than any file read can be
    // is written without it, so no save outgrows its content.
    const unsigned format =
        ElementDepth(doc_) <= kMaxXmlDepth ? pugi::format_indent : pugi::format_raw;
    std::ostringstream out;
    doc_.save(out, "  ", format, pugi::encoding_utf8);
    // Values never hold a raw line feed (the writer escapes them), so every one ends a line.
    // One pass: QByteArray::replace on a large document costs more than the rest of the save.
    const std::string text = out.str();
    QByteArray bytes;
    // The extra sixteenth leaves room for the CR bytes added to each line.
    bytes.reserve(static_cast<qsizetype>(text.size() + text.size() / 16));
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::size_t line = end;
        // A CR already present before the LF is dropped, so CR LF never doubles. For example,
        // "a\nb\r\n" becomes "a\r\nb\r\n".
        if (line > from && text[line - 1] == '\r') --line;
        bytes.append(text.data() + from, static_cast<qsizetype>(line - from));
        // A last line without a line feed gets no line end.
        if (end < text.size()) bytes.append("\r\n", 2);
        from = end + 1;
    }
    return bytes;
}

void XmlPathDocument::Save() {
    const QByteArray bytes = Serialize();
    copyKept_.clear();
    // If the file is no longer a regular file, nothing is copied aside.
    if (keepCopyOfOriginal_ && QFileInfo(fileName_).isFile()) {
        const QString copy = CopyAsideName(fileName_);
        QFile original(fileName_);
        if (!original.open(QIODevice::ReadOnly))
            throw Error("Cannot keep a copy of " + fileName_ + ": " + original.errorString());
        // The copy is written before the original is replaced. If copying throws, the original
        // stays untouched and keepCopyOfOriginal_ stays set for the next Save.
        WriteFileAtomically(copy, original.readAll());
        copyKept_ = copy;
        DebugLog("The unreadable " + fileName_ + " is kept as " + copy + ".");
    }
    WriteFileAtomically(fileName_, bytes);
    // Cleared only after both writes succeed.
    keepCopyOfOriginal_ = false;
    modified_ = false;
}

void XmlPathDocument::Release() {
    // A document with an empty file name is never saved by Release.
    if (modified_ && !fileName_.isEmpty()) Save();
}

} // namespace ov
