#include "core/system/FileTypes.h"

#include "core/app/Error.h"
#include "core/config/XmlPathDocument.h"
#include "core/system/DebugLog.h"
#include "core/system/DesktopEntry.h"
#include "core/system/Latin1Text.h"
#include "core/system/VideoExtensions.h"
#include "ports/FileTypeAssociations.h"

#include <exception>

namespace ov {

namespace {

const QString ownDesktopId = QLatin1String(desktopEntryName);

int Mark(XmlPathDocument& file, const VideoExtension& entry) {
    return file.ReadBool(QStringLiteral("filetypes/video"), Latin1Text(entry.display.substr(1)),
                         false);
}

// The MIME types of which some extension's mark passes `test`, in table order, each once.
template <class Test> QStringList TypesMarked(XmlPathDocument& file, Test test) {
    QStringList types;
    for (const VideoExtension& entry : videoExtensions) {
        const QString mime = Latin1Text(entry.mime);
        if (test(Mark(file, entry)) && !types.contains(mime)) types << mime;
    }
    return types;
}

} // namespace

void RegisterFileType(FileTypeAssociations& associations, const QString& ext, bool remove) {
    const QString mime = videoExtMimeType(ext);
    if (mime.isEmpty()) return;
    const std::optional<QString> current = associations.Default(mime);
    if (!remove) {
        if (current == ownDesktopId) return;
        // Only the first take-over knows what the user had; later ones would store the player.
        if (!associations.Backup(mime)) {
            const bool hadDefault = current && !current->isEmpty();
            associations.SetBackup(mime,
                                   hadDefault ? *current : QString::fromLatin1(noPreviousDefault));
        }
        associations.SetDefault(mime, ownDesktopId);
        return;
    }
    // A type another program holds now is not the player's to give back.
    if (current != ownDesktopId) return;
    const std::optional<QString> backup = associations.Backup(mime);
    if (backup && *backup != QLatin1String(noPreviousDefault) && !backup->isEmpty())
        associations.SetDefault(mime, *backup);
    else
        associations.SetDefault(mime, std::nullopt); // the desktop falls back to its own choice
    associations.RemoveBackup(mime);
}

void SyncFileTypes(XmlPathDocument& file, FileTypeAssociations& associations) {
    DebugLog(QStringLiteral("Checking file types..."));
    try {
        QString error;
        if (!associations.Begin(&error)) throw Error(error);
        // Several extensions share a type (mpg, mpeg, vob...): it is handed back only when
        // every one of them is unmarked.
        const QStringList marked = TypesMarked(file, [](int mark) { return mark == 1; });
        const QStringList kept = TypesMarked(file, [](int mark) { return mark != 0; });
        for (const VideoExtension& entry : videoExtensions) {
            const QString ext = Latin1Text(entry.registry);
            if (Mark(file, entry) == 1) RegisterFileType(associations, ext, false);
            if (Mark(file, entry) == 0 && !kept.contains(Latin1Text(entry.mime)))
                RegisterFileType(associations, ext, true);
        }
        // The entry also keeps a type the player still holds (a mark neither 0 nor 1), so no
        // default is left naming an entry that is gone.
        QStringList own;
        for (const VideoExtension& entry : videoExtensions) {
            const QString mime = Latin1Text(entry.mime);
            if (!own.contains(mime) &&
                (marked.contains(mime) || associations.Default(mime) == ownDesktopId))
                own << mime;
        }
        associations.SetOwnTypes(own);
        bool changed = false;
        if (!associations.Commit(&changed, &error)) throw Error(error);
        if (changed) associations.AssociationsChanged();
    } catch (const std::exception& e) {
        DebugLog(QStringLiteral("* FAIL: Registering file types!"));
        DebugLog(QString::fromUtf8(e.what()));
    }
}

} // namespace ov
