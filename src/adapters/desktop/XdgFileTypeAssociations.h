#pragma once
#include "ports/FileTypeAssociations.h"

#include <QByteArray>
#include <QMap>

namespace ov {

// File associations of a freedesktop desktop: the [Default Applications] lines of the user's
// mimeapps.list (edited line by line), the player's desktop entry in the user's applications
// folder, and the replaced defaults in FileTypes.backup of the player's data folder.
class XdgFileTypeAssociations : public FileTypeAssociations {
public:
    // `program` and `icon` go into the desktop entry.
    XdgFileTypeAssociations(QString program, QString icon);

    bool Begin(QString* error) override;
    std::optional<QString> Default(const QString& mimeType) override;
    void SetDefault(const QString& mimeType, const std::optional<QString>& desktopId) override;
    std::optional<QString> Backup(const QString& mimeType) override;
    void SetBackup(const QString& mimeType, const QString& desktopId) override;
    void RemoveBackup(const QString& mimeType) override;
    void SetOwnTypes(const QStringList& mimeTypes) override;
    bool Commit(bool* associationsChanged, QString* error) override;
    void AssociationsChanged() override;

private:
    QString program_;
    QString icon_;
    QByteArray mimeApps_, mimeAppsBefore_;
    QMap<QString, QString> backups_, backupsBefore_;
    QByteArray backupFileBefore_;
    bool backupFileExisted_ = false;
    QStringList ownTypes_;
};

// Where the player keeps the defaults it replaced.
QString FileTypesBackupPath();

// Runs update-desktop-database on the user's applications folder when the program is there;
// detached, never waited on.
void NotifyAssociationsChanged();

} // namespace ov
