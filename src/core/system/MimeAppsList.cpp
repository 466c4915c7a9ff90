#include "core/system/MimeAppsList.h"

#include <vector>

namespace ov {

namespace {

const QByteArray defaultsGroup = QByteArrayLiteral("Default Applications");

struct Line {
    QByteArray text;   // without its line ending
    QByteArray ending; // "\n", "\r\n" or "" for a last line without one
};

std::vector<Line> SplitLines(const QByteArray& file) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < file.size()) {
        const qsizetype nl = file.indexOf('\n', start);
        if (nl < 0) {
            lines.push_back({file.mid(start), {}});
            break;
        }
        const bool cr = nl > start && file[nl - 1] == '\r';
        const qsizetype end = cr ? nl - 1 : nl;
        lines.push_back({file.mid(start, end - start), cr ? QByteArray("\r\n") : QByteArray("\n")});
        start = nl + 1;
    }
    return lines;
}

QByteArray JoinLines(const std::vector<Line>& lines) {
    QByteArray out;
    for (const Line& line : lines) out += line.text + line.ending;
    return out;
}

// The group a header line opens, or nothing when the line is no header.
std::optional<QByteArray> GroupOf(const Line& line) {
    const QByteArray t = line.text.trimmed();
    if (t.size() < 2 || !t.startsWith('[') || !t.endsWith(']')) return std::nullopt;
    return t.mid(1, t.size() - 2);
}

bool IsEntryFor(const Line& line, const QByteArray& mimeType) {
    const QByteArray t = line.text.trimmed();
    if (t.startsWith('#')) return false;
    const qsizetype eq = t.indexOf('=');
    return eq > 0 && t.left(eq).trimmed() == mimeType;
}

QByteArray ValueOf(const Line& line) {
    const QByteArray t = line.text.trimmed();
    return t.mid(t.indexOf('=') + 1).trimmed();
}

// Line ending to use for added lines: the file's own, LF when it has none.
QByteArray EndingOf(const std::vector<Line>& lines) {
    for (const Line& line : lines)
        if (!line.ending.isEmpty()) return line.ending;
    return QByteArrayLiteral("\n");
}

// Indexes of the lines that are `mimeType` entries inside [Default Applications] groups.
std::vector<size_t> EntriesOf(const std::vector<Line>& lines, const QByteArray& mimeType) {
    std::vector<size_t> found;
    bool inDefaults = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto group = GroupOf(lines[i])) {
            inDefaults = *group == defaultsGroup;
        } else if (inDefaults && IsEntryFor(lines[i], mimeType)) {
            found.push_back(i);
        }
    }
    return found;
}

std::vector<Line> WithoutLines(const std::vector<Line>& lines, const std::vector<size_t>& drop) {
    std::vector<Line> kept;
    size_t next = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (next < drop.size() && drop[next] == i) {
            ++next;
            continue;
        }
        kept.push_back(lines[i]);
    }
    return kept;
}

} // namespace

std::optional<QByteArray> MimeAppsDefault(const QByteArray& file, const QByteArray& mimeType) {
    const std::vector<Line> lines = SplitLines(file);
    const std::vector<size_t> entries = EntriesOf(lines, mimeType);
    if (entries.empty()) return std::nullopt;
    return ValueOf(lines[entries.back()]);
}

QByteArray MimeAppsSetDefault(const QByteArray& file, const QByteArray& mimeType,
                              const QByteArray& desktopId) {
    std::vector<Line> lines = SplitLines(file);
    const QByteArray ending = EndingOf(lines);
    const QByteArray entry = mimeType + '=' + desktopId;
    std::vector<size_t> entries = EntriesOf(lines, mimeType);
    if (!entries.empty()) {
        lines[entries.front()].text = entry;
        entries.erase(entries.begin());
        return JoinLines(WithoutLines(lines, entries));
    }
    // Add the entry after the last entry (or the header) of the first defaults group.
    std::optional<size_t> insertAfter;
    bool inDefaults = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const auto group = GroupOf(lines[i])) {
            if (insertAfter) break;
            inDefaults = *group == defaultsGroup;
            if (inDefaults) insertAfter = i;
        } else if (inDefaults) {
            // Trailing blank lines and comments belong to what follows the group.
            const QByteArray t = lines[i].text.trimmed();
            if (!t.isEmpty() && !t.startsWith('#')) insertAfter = i;
        }
    }
    if (insertAfter) {
        Line& before = lines[*insertAfter];
        // A last line without an ending keeps none; the new line takes that place.
        Line added{entry, before.ending.isEmpty() ? QByteArray() : ending};
        if (before.ending.isEmpty()) before.ending = ending;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAfter) + 1, added);
        return JoinLines(lines);
    }
    if (!lines.empty() && lines.back().ending.isEmpty()) lines.back().ending = ending;
    lines.push_back({'[' + defaultsGroup + ']', ending});
    lines.push_back({entry, ending});
    return JoinLines(lines);
}

QByteArray MimeAppsRemoveDefault(const QByteArray& file, const QByteArray& mimeType) {
    const std::vector<Line> lines = SplitLines(file);
    const std::vector<size_t> entries = EntriesOf(lines, mimeType);
    if (entries.empty()) return file;
    return JoinLines(WithoutLines(lines, entries));
}

} // namespace ov
