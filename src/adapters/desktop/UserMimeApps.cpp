#include "adapters/desktop/UserMimeApps.h"

#include "core/system/AtomicFile.h"
#include "core/system/MimeAppsList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ov {

namespace {

// The file's bytes; an empty file when missing, nothing when it exists but cannot be read.
std::optional<QByteArray> ReadAll(const QString& path, QString* error) {
    QFile file(path);
    if (!file.exists()) return QByteArray();
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

QString UserMimeAppsPath() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The desktop ignores a relative XDG_CONFIG_HOME.
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/mimeapps.list");
}

std::optional<QByteArray> ReadUserDefault(const QByteArray& mimeType) {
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
    if (after == *before) return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error) *error = QStringLiteral("Cannot create the folder of %1").arg(path);
        return false;
    }
    AtomicFile file(path);
    if (file.Open() && file.Write(after) && file.Commit()) return true;
    if (error) *error = file.ErrorText();
    return false;
}

} // namespace ov
