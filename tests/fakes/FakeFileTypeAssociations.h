/*
 * Holds the desktop's MIME defaults, backups and own-type list in two copies: committed public
 * maps and private pending ones. Begin resets pending to committed and can be scripted to fail.
 * Every read and write between Begin and Commit touches only the pending copy. Commit copies
 * pending to committed and reports a change, or on a scripted error rolls back and fails. Put and
 * PutBackup seed both copies as if the data were already on disk.
 */
#pragma once
#include "ports/FileTypeAssociations.h"

#include <QMap>

namespace ov::test {

// The desktop's defaults, the player's store and its desktop entry, in memory.
class FakeFileTypeAssociations : public FileTypeAssociations {
public:
    // The rollback runs even when Begin fails, so edits left from an earlier unfinished
    // transaction are always dropped.
    bool Begin(QString* error) override {
        ++begins;
        Rollback();
        // error is written only on failure, and the function returns false exactly when it is
        // written.
        if (!beginError.isEmpty()) *error = beginError;
        return beginError.isEmpty();
    }
    std::optional<QString> Default(const QString& mimeType) override {
        const auto it = pendingDefaults.find(mimeType);
        if (it == pendingDefaults.end()) return std::nullopt;
        return *it;
    }
    void SetDefault(const QString& mimeType, const std::optional<QString>& desktopId) override {
        if (desktopId)
            pendingDefaults[mimeType] = *desktopId;
        else
            pendingDefaults.remove(mimeType);
    }
    std::optional<QString> Backup(const QString& mimeType) override {
        const auto it = pendingBackups.find(mimeType);
        if (it == pendingBackups.end()) return std::nullopt;
        return *it;
    }
    void SetBackup(const QString& mimeType, const QString& desktopId) override {
        pendingBackups[mimeType] = desktopId;
    }
    void RemoveBackup(const QString& mimeType) override { pendingBackups.remove(mimeType); }
    void SetOwnTypes(const QStringList& mimeTypes) override { pendingOwnTypes = mimeTypes; }
    bool Commit(bool* associationsChanged, QString* error) override {
        // A scripted commit error also discards the pending edits, leaving the committed state as
        // it was.
        if (!commitError.isEmpty()) {
            *error = commitError;
            Rollback();
            return false;
        }
        *associationsChanged = pendingDefaults != defaults || pendingOwnTypes != ownTypes;
        defaults = pendingDefaults;
        backups = pendingBackups;
        ownTypes = pendingOwnTypes;
        return true;
    }
    void AssociationsChanged() override { ++notices; }

    // Edits made before Begin stand for what is on disk.
    void Put(const QString& mimeType, const QString& desktopId) {
        // Both copies are written so the seeded value survives the rollback done by the next
        // Begin.
        defaults[mimeType] = pendingDefaults[mimeType] = desktopId;
    }
    void PutBackup(const QString& mimeType, const QString& desktopId) {
        backups[mimeType] = pendingBackups[mimeType] = desktopId;
    }
    void Rollback() {
        pendingDefaults = defaults;
        pendingBackups = backups;
        pendingOwnTypes = ownTypes;
    }

    QMap<QString, QString> defaults, backups;
    QStringList ownTypes;
    QString beginError, commitError;
    int begins = 0;
    int notices = 0;

private:
    // Pending edits are private; tests see them only through Default and Backup, or in the public
    // maps after a Commit.
    QMap<QString, QString> pendingDefaults, pendingBackups;
    QStringList pendingOwnTypes;
};

} // namespace ov::test
