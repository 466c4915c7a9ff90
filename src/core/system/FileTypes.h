#pragma once
#include <QString>
#include <QStringList>

namespace ov {

class FileTypeAssociations;
class XmlPathDocument;

// What the player stores as the replaced default when a type had none before it took it over.
inline constexpr char noPreviousDefault[] = "none";

// Takes over (remove = false) or hands back (remove = true) the MIME type of one extension,
// given in registry form ("avi"). Taking over makes the player the type's default and keeps
// the previous default, once. Handing back restores that default exactly, or removes the
// player's default when there was none, so no type is left pointing at the player.
// Works on the open state of `associations` (between Begin and Commit).
void RegisterFileType(FileTypeAssociations& associations, const QString& ext, bool remove);

// Brings the desktop's associations in line with filetypes/video of the open configuration.
// Every failure is logged and ends the sync; nothing is thrown.
void SyncFileTypes(XmlPathDocument& file, FileTypeAssociations& associations);

} // namespace ov
