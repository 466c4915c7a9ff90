/*
 * Stages changes to the user's file-type defaults in memory and writes them out in one Commit.
 * Begin must come first: it reads mimeapps.list and the player's backup file of replaced defaults,
 * keeping the originals and working copies of both. The query and edit methods touch only those
 * copies. Commit compares them with the originals and writes the backups, then the desktop entry,
 * then mimeapps.list. It restores the backup file when a later write fails and removes the entry
 * once no types are owned.
 */
#include "adapters/desktop/XdgFileTypeAssociations.h"

#include "adapters/desktop/UserMimeApps.h"
#include "core/system/AtomicFile.h"
#include "core/system/DesktopEntry.h"
#include "core/system/MimeAppsList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace ov {

namespace {

// The file's bytes; empty when missing, nothing when it exists but cannot be read.
std::optional<QByteArray> ReadAll(const QString& path, bool* existed, QString* error) {
    QFile file(path);
    // Whether the file existed is recorded so Commit knows whether to restore the backup file or
    // delete it.
    if (existed) *existed = file.exists();
    if (!file.exists()) return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

bool Replace(const QString& path, const QByteArray& bytes, QString* error) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("Cannot create the folder of %1").arg(path);
        return false;
    }
    AtomicFile file(path);
    if (file.Open() && file.Write(bytes) && file.Commit()) return true;
    *error = path + QStringLiteral(": ") + file.ErrorText();
    return false;
}

bool Remove(const QString& path, QString* error) {
    QFile file(path);
    // A file that is already gone counts as removed.
    if (!file.exists() || file.remove()) return true;
    *error = path + QStringLiteral(": ") + file.errorString();
    return false;
}

// One "type=desktop id" per line; other lines are ignored.
QMap<QString, QString> ParseBackups(const QByteArray& bytes) {
    QMap<QString, QString> backups;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype eq = line.indexOf('=');
        // Lines are trimmed first. "video/mp4 = a.desktop" maps video/mp4 to a.desktop, and for a
        // repeated type the later line wins.
        if (line.startsWith('#') || eq <= 0) continue;
        backups[QString::fromUtf8(line.left(eq).trimmed())] =
            QString::fromUtf8(line.mid(eq + 1).trimmed());
    }
    return backups;
}

QByteArray ComposeBackups(const QMap<QString, QString>& backups) {
    // The header is a comment line, so ParseBackups skips it when reading the file back. QMap
    // writes the types in sorted order.
    QByteArray text("# Defaults Orvane Player replaced; each comes back when the player hands "
                    "its type back.\n");
    for (auto it = backups.begin(); it != backups.end(); ++it)
        text += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    return text;
}

QString DesktopEntryPath() {
    return UserApplicationsFolder() + QLatin1Char('/') + QLatin1String(desktopEntryName);
}

} // namespace

QString FileTypesBackupPath() {
    return PlayerDataFolder() + QStringLiteral("/FileTypes.backup");
}

void NotifyAssociationsChanged() {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    // Without the tool nothing happens. It runs detached and is never waited for.
    if (tool.isEmpty()) return;
    QProcess::startDetached(tool, {UserApplicationsFolder()});
}

XdgFileTypeAssociations::XdgFileTypeAssociations(QString program, QString icon)
    : program_(std::move(program)), icon_(std::move(icon)) {}

bool XdgFileTypeAssociations::Begin(QString* error) {
    const std::optional<QByteArray> mimeApps = ReadAll(UserMimeAppsPath(), nullptr, error);
    // Either read failing returns before any member changes, so a failed Begin leaves the previous
    // state intact.
    if (!mimeApps) return false;
    const std::optional<QByteArray> backups =
        ReadAll(FileTypesBackupPath(), &backupFileExisted_, error);
    if (!backups) return false;
    mimeApps_ = mimeAppsBefore_ = *mimeApps;
    backupFileBefore_ = *backups;
    backups_ = backupsBefore_ = ParseBackups(*backups);
    // The owned types start empty, so Commit removes the entry unless SetOwnTypes is called in
    // this round.
    ownTypes_.clear();
    return true;
}

std::optional<QString> XdgFileTypeAssociations::Default(const QString& mimeType) {
    // Default reads the staged copy, so it sees earlier SetDefault calls from this round.
    const std::optional<QByteArray> id = MimeAppsDefault(mimeApps_, mimeType.toUtf8());
    if (!id) return std::nullopt;
    return QString::fromUtf8(*id);
}

void XdgFileTypeAssociations::SetDefault(const QString& mimeType,
                                         const std::optional<QString>& desktopId) {
    // Nothing for desktopId removes the type's default line.
    mimeApps_ = desktopId ? MimeAppsSetDefault(mimeApps_, mimeType.toUtf8(), desktopId->toUtf8())
                          : MimeAppsRemoveDefault(mimeApps_, mimeType.toUtf8());
}

std::optional<QString> XdgFileTypeAssociations::Backup(const QString& mimeType) {
    const auto it = backups_.find(mimeType);
    if (it == backups_.end()) return std::nullopt;
    return *it;
}

void XdgFileTypeAssociations::SetBackup(const QString& mimeType, const QString& desktopId) {
    // An existing backup for the type is overwritten.
    backups_[mimeType] = desktopId;
}

void XdgFileTypeAssociations::RemoveBackup(const QString& mimeType) {
    backups_.remove(mimeType);
}

void XdgFileTypeAssociations::SetOwnTypes(const QStringList& mimeTypes) {
    ownTypes_ = mimeTypes;
}

bool XdgFileTypeAssociations::Commit(bool* associationsChanged, QString* error) {
    *associationsChanged = false;
    // The backups go first: a default is never replaced without what it replaced being kept.
    const bool backupsChanged = backups_ != backupsBefore_;
    if (backupsChanged) {
        // An empty map removes the file instead of leaving only the header.
        const bool ok = backups_.isEmpty()
                            ? Remove(FileTypesBackupPath(), error)
                            : Replace(FileTypesBackupPath(), ComposeBackups(backups_), error);
        if (!ok) return false;
    }
    // The backup file gets back its exact earlier bytes, or is deleted if it did not exist.
    // Failures here are ignored, since the first error is the one reported.
    const auto restoreBackups = [&] {
        if (!backupsChanged) return;
        QString ignored;
        if (backupFileExisted_)
            Replace(FileTypesBackupPath(), backupFileBefore_, &ignored);
        else
            Remove(FileTypesBackupPath(), &ignored);
    };

    // The entry exists before any default names it and goes only after none does.
    const QString entryPath = DesktopEntryPath();
    if (!ownTypes_.isEmpty()) {
        const QByteArray text = ComposeDesktopEntry(program_, icon_, ownTypes_);
        QFile current(entryPath);
        // An entry that is unreadable or whose text differs is rewritten.
        if (!current.open(QIODevice::ReadOnly) || current.readAll() != text) {
            current.close();
            if (!Replace(entryPath, text, error)) {
                restoreBackups();
                return false;
            }
            *associationsChanged = true;
        }
    }
    // mimeapps.list is written only when the staged text differs from what Begin read.
    if (mimeApps_ != mimeAppsBefore_) {
        if (!Replace(UserMimeAppsPath(), mimeApps_, error)) {
            restoreBackups();
            return false;
        }
        *associationsChanged = true;
    }
    // Removal is attempted only when the entry exists. associationsChanged ends up true when any
    // entry or defaults file was written or removed.
    if (ownTypes_.isEmpty() && QFileInfo::exists(entryPath)) {
        if (!Remove(entryPath, error)) return false;
        *associationsChanged = true;
    }
    return true;
}

void XdgFileTypeAssociations::AssociationsChanged() {
    // Only the user's applications folder is refreshed.
    NotifyAssociationsChanged();
}

} // namespace ov
