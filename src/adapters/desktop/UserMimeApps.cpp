/*
 * Locates the user's XDG files: mimeapps.list, the applications folder and the player's data
 * folder. It reads or rewrites a default-application entry and the player's desktop entry. Parsing
 * and editing mimeapps.list is left to MimeAppsDefault, MimeAppsSetDefault and
 * MimeAppsRemoveDefault. This code only reads whole files, compares them and replaces them through
 * AtomicFile, leaving a file alone when its bytes would not change.
 */
#include "adapters/desktop/UserMimeApps.h"

#include "core/system/AtomicFile.h"
#include "core/system/DesktopEntry.h"
#include "core/system/MimeAppsList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ov {

namespace {

// The file's bytes; an empty file when missing, nothing when it exists but cannot be read.
std::optional<QByteArray> ReadAll(const QString& path, QString* error) {
    QFile file(path);
    // A missing file counts as empty, so the first default set on an account creates the file.
    if (!file.exists()) return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

// An XDG base folder; the desktop ignores a relative or empty setting.
QString XdgFolder(const char* variable, const QString& fallback) {
    const QString folder = qEnvironmentVariable(variable);
    // For example, XDG_CONFIG_HOME=relative/dir falls back to ~/.config.
    if (folder.isEmpty() || QDir::isRelativePath(folder)) return QDir::homePath() + fallback;
    return folder;
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, QString* error) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error) *error = QStringLiteral("Cannot create the folder of %1").arg(path);
        return false;
    }
    AtomicFile file(path);
    // The steps stop at the first failure, and its text comes from AtomicFile.
    if (file.Open() && file.Write(bytes) && file.Commit()) return true;
    if (error) *error = file.ErrorText();
    return false;
}

} // namespace

QString UserMimeAppsPath() {
    return XdgFolder("XDG_CONFIG_HOME", QStringLiteral("/.config")) +
           QStringLiteral("/mimeapps.list");
}

QString UserApplicationsFolder() {
    return XdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share")) +
           QStringLiteral("/applications");
}

QString PlayerDataFolder() {
    return XdgFolder("XDG_DATA_HOME", QStringLiteral("/.local/share")) +
           QStringLiteral("/orvane-player");
}

bool WriteDesktopEntry(const QByteArray& text, QString* error) {
    const QString path = UserApplicationsFolder() + QLatin1Char('/') +
                         QLatin1String(desktopEntryName);
    QFile current(path);
    // Identical bytes mean no write. A missing or unreadable entry falls through to being written.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text) return true;
    current.close();
    return ReplaceFile(path, text, error);
}

std::optional<QByteArray> ReadUserDefault(const QByteArray& mimeType) {
    // An unreadable file gives nothing, the same as no default, and its error is discarded.
    const std::optional<QByteArray> text = ReadAll(UserMimeAppsPath(), nullptr);
    if (!text) return std::nullopt;
    return MimeAppsDefault(*text, mimeType);
}

bool WriteUserDefault(const QByteArray& mimeType, const std::optional<QByteArray>& desktopId,
                      QString* error) {
    const QString path = UserMimeAppsPath();
    const std::optional<QByteArray> before = ReadAll(path, error);
    if (!before) return false;
    const QByteArray after = desktopId ? MimeAppsSetDefault(*before, mimeType, *desktopId)
                                       : MimeAppsRemoveDefault(*before, mimeType);
    // A set that names the current default, or a removal of a default that is absent, leaves the
    // file untouched.
    if (after == *before) return true;
    return ReplaceFile(path, after, error);
}

} // namespace ov
