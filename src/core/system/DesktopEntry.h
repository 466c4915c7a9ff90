#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ov {

// The player's own desktop entry file name in the user's applications folder.
inline constexpr char desktopEntryName[] = "orvane-player.desktop";

// The text of the player's desktop entry: the program at `program` opens one file (%f) and
// lists `mimeTypes` (in order, repeats once) as the types it opens. UTF-8, LF line endings.
QByteArray ComposeDesktopEntry(const QString& program, const QString& icon,
                               const QStringList& mimeTypes);

// An Exec argument quoted so the desktop passes it on unchanged, with the string escapes
// desktop files need on top.
QString DesktopExecArgument(const QString& argument);

} // namespace ov
