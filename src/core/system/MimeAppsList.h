#pragma once
#include <QByteArray>
#include <optional>

namespace ov {

// Edits the desktop's mimeapps.list as text, line by line: only the entry asked for changes;
// other groups, comments, unknown lines, their order and line endings stay byte-identical.
// Any bytes are accepted.

// The value of `mimeType` in [Default Applications] (the last one where the key repeats);
// nothing when absent.
std::optional<QByteArray> MimeAppsDefault(const QByteArray& file, const QByteArray& mimeType);

// The file with the [Default Applications] entry of `mimeType` set to `desktopId`, the group
// added at the end when missing. Repeats of the key are dropped so the desktop sees one value.
QByteArray MimeAppsSetDefault(const QByteArray& file, const QByteArray& mimeType,
                              const QByteArray& desktopId);

// The file without any [Default Applications] entry of `mimeType`.
QByteArray MimeAppsRemoveDefault(const QByteArray& file, const QByteArray& mimeType);

} // namespace ov
