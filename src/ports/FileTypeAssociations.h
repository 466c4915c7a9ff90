#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace ov {

// The desktop's file associations as the player sees them: the user's default program per
// MIME type, the player's own desktop entry (the types it opens), and the player's store of
// the defaults it replaced. One sync reads everything once in Begin, edits in memory and
// writes what changed in Commit, so a load never rewrites a file that stays the same.
class FileTypeAssociations {
public:
    virtual ~FileTypeAssociations() = default;

    // Reads the current state; false with `error` when a file exists but cannot be read
    // (nothing may then be written over it).
    virtual bool Begin(QString* error) = 0;

    // The desktop id that opens the type by default; nothing when no default is set.
    virtual std::optional<QString> Default(const QString& mimeType) = 0;
    // Sets the default, or removes it when `desktopId` is nothing.
    virtual void SetDefault(const QString& mimeType, const std::optional<QString>& desktopId) = 0;

    // The default the player replaced, as stored; nothing when none is stored.
    virtual std::optional<QString> Backup(const QString& mimeType) = 0;
    virtual void SetBackup(const QString& mimeType, const QString& desktopId) = 0;
    virtual void RemoveBackup(const QString& mimeType) = 0;

    // The types the player's desktop entry lists; none: the player leaves no entry.
    virtual void SetOwnTypes(const QStringList& mimeTypes) = 0;

    // Writes what changed since Begin. `associationsChanged` tells whether a default or the
    // desktop entry was written. False with `error` when a write failed; what the desktop
    // sees is then left as it was.
    virtual bool Commit(bool* associationsChanged, QString* error) = 0;

    // Tells the desktop that file associations changed. Never waits.
    virtual void AssociationsChanged() = 0;
};

} // namespace ov
