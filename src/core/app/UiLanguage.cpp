#include "core/app/UiLanguage.h"

#include "ports/Languages.h"

#include <QCoreApplication>

namespace ov {

QString LanguageFolder() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Langs/");
}

int LanguagePosition(const Languages& languages, int stored) {
    return stored > 0 && stored < languages.Count() ? stored : 0;
}

void ActivateStoredLanguage(Languages& languages, int stored) {
    languages.Scan(LanguageFolder(), QStringLiteral("*.lng"));
    languages.Activate(languages.Id(LanguagePosition(languages, stored)));
}

} // namespace ov
