/*
 * Connects the preferences dialog to the running player. ShowPreferences opens the dialog through
 * the platform hook. PrepareLanguages fills its language list and activates the stored language.
 * ApplyPreferences activates the chosen language, saves the values and swaps in the reloaded
 * record, keeping the fields the running window owns. The model is shown once, when the scope
 * opened at its entry closes.
 */
#include "core/app/Preferences.h"
#include "core/app/UiLanguage.h"

#include "core/app/PlayerCore.h"
#include "core/system/DebugLog.h"
#include "ports/Languages.h"
#include "ports/VideoWindow.h"

namespace ov {

void ShowPreferences(PlayerCore& w) {
    // Does nothing before start-up has made the records, or when the view supplied no dialog.
    if (!w.config || !w.configFile || !w.platform.showPreferences) return;
    // A copy: the dialog's loop may run handlers that change the platform's hooks.
    const ShowPreferencesBox show = w.platform.showPreferences;
    show(w);
}

QStringList PrepareLanguages(PlayerCore& w, const QString& folder, int& position) {
    Languages* languages = w.platform.languages;
    // Without a Languages port, the list holds only the built-in language, at position 0.
    if (!languages) {
        position = 0;
        return {QStringLiteral("English")};
    }
    // Dereferences w.config, so the records must already exist.
    position = ActivateStoredLanguage(*languages, w.config->ovLang, folder);
    QStringList names;
    for (int i = 0; i < languages->Count(); ++i) names << languages->Name(i);
    return names;
}

void ApplyPreferences(PlayerCore& w, const PreferencesValues& values) {
    PublishScope scope(w);
    if (w.platform.languages) w.platform.languages->Activate(w.platform.languages->Id(values.ovLang));
    // SavePreferences receives the action table's keys along with the values and returns a freshly
    // read record.
    std::unique_ptr<Config> fresh = SavePreferences(*w.configFile, w.actions->Keys, values);
    // What the record holds of the running window is the window's, not the file's.
    const Config& running = *w.config;
    fresh->playlistIsClosed = running.playlistIsClosed;
    fresh->volume = running.volume;
    fresh->asPlaylistWidth = running.asPlaylistWidth;
    fresh->latestMovie = running.latestMovie;
    fresh->wndWidth = running.wndWidth;
    fresh->wndHeight = running.wndHeight;
    fresh->wndPosX = running.wndPosX;
    fresh->wndPosY = running.wndPosY;
    fresh->hasWindowBounds = running.hasWindowBounds;
    fresh->wasClosedInFullScreen = running.wasClosedInFullScreen;
    // The old record is destroyed here, so the reference running must not be used after this line.
    w.config = std::move(fresh);
    if (w.movie && w.movie->FullScreen)
        w.platform.video.SetAutoHideCursor(w.config->msHideSecs * 1000);
    DebugLog("Preferences applied.");
    w.MarkChanged();
}

} // namespace ov
