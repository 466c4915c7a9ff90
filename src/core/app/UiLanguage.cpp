/*
 * Finds the language files beside the program and maps a stored language number to a list
 * position, falling back to the built-in language. It then scans the folder and activates that
 * position.
 */
#include "core/app/UiLanguage.h"

#include "ports/Languages.h"

#include <QCoreApplication>

namespace ov {

QString LanguageFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Langs/");
}

int LanguagePosition(const Languages& languages, int stored) {
    // With three languages, stored 2 gives 2, while stored 3, 0 or -1 gives 0.
    return stored > 0 && stored < languages.Count() ? stored : 0;
}

int ActivateStoredLanguage(Languages& languages, int stored, const QString& folder) {
    // The scan must come first, because Count reflects the files it found.
    languages.Scan(folder.isEmpty() ? LanguageFolder() : folder, QStringLiteral("*.lng"));
    const int position = LanguagePosition(languages, stored);
    languages.Activate(languages.Id(position));
    return position;
}

} // namespace ov
