#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace ov {

// The user's own mimeapps.list: $XDG_CONFIG_HOME/mimeapps.list, ~/.config when unset.
QString UserMimeAppsPath();

// The user's default program for a MIME type; nothing when none is set or the file is missing.
std::optional<QByteArray> ReadUserDefault(const QByteArray& mimeType);

// Sets the user's default for a type, or removes it when `desktopId` is nothing. Only that line
// changes and the file is replaced atomically; an unchanged file is not rewritten. False with
// `error` filled when the file cannot be read or written.
bool WriteUserDefault(const QByteArray& mimeType, const std::optional<QByteArray>& desktopId,
                      QString* error);

// The user's applications folder: $XDG_DATA_HOME/applications, ~/.local/share when unset.
QString UserApplicationsFolder();

// The player's own folder for per-user data: $XDG_DATA_HOME/orvane-player.
QString PlayerDataFolder();

// Writes the player's desktop entry there when its text differs from `text`; false with `error`
// filled when it cannot be written. Nothing else in the folder changes.
bool WriteDesktopEntry(const QByteArray& text, QString* error);

} // namespace ov
