#pragma once
#include "core/config/ConfigFile.h"

#include <QString>
#include <QStringList>

namespace ov {

class PlayerCore;

// The action: the preferences dialog, modally, when the platform has one.
void ShowPreferences(PlayerCore& w);

// The language list of the dialog: scans the folder for "*.lng" files, then activates the
// stored language (the built-in one when its file is gone). Returns the names in position
// order; position selects the activated one.
QStringList PrepareLanguages(PlayerCore& w, const QString& folder, int& position);

// "Apply changes": the chosen language at once, then the save; the reloaded record and hotkey
// table take effect in the running player.
void ApplyPreferences(PlayerCore& w, const PreferencesValues& values);

} // namespace ov
