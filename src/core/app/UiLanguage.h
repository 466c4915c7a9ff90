#pragma once
#include <QString>

namespace ov {

class Languages;

// The language files' folder: "Langs" beside the program (not the settings folder), ending
// with "/".
QString LanguageFolder();

// The list position a stored language selects; a position the list does not have selects the
// built-in language (0) rather than nothing.
int LanguagePosition(const Languages& languages, int stored);

// Scans the folder (the language folder when empty) and activates the stored language, so the
// user's choice holds from the first window on. Returns the position activated.
int ActivateStoredLanguage(Languages& languages, int stored, const QString& folder = {});

} // namespace ov
