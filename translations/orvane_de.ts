<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>ov::Adjustments</name>
    <message>
        <source>Volume: %1%</source>
        <translation>Lautstärke: %1%</translation>
    </message>
    <message>
        <source>Playback rate: %1</source>
        <translation>Wiedergabegeschwindigkeit: %1</translation>
    </message>
    <message>
        <source>Brightness: %1%</source>
        <translation>Helligkeit: %1%</translation>
    </message>
    <message>
        <source>Contrast: %1%</source>
        <translation>Kontrast: %1%</translation>
    </message>
    <message>
        <source>Saturation: %1%</source>
        <translation>Sättigung: %1%</translation>
    </message>
    <message>
        <source>HUE: %1%</source>
        <translation>Farbton: %1%</translation>
    </message>
    <message>
        <source>Volume Mute!</source>
        <translation>Ton aus!</translation>
    </message>
</context>
<context>
    <name>ov::ConfigFile</name>
    <message>
        <source>Orvane Player cannot save its settings:
%1

It keeps running with the settings it has, but changes will not be kept.</source>
        <translation>Orvane Player kann seine Einstellungen nicht speichern:
%1

Der Player läuft mit den aktuellen Einstellungen weiter, Änderungen werden aber nicht gespeichert.</translation>
    </message>
    <message>
        <source>Orvane Player could not save its settings as it closed:
%1

The settings file stays as it was; the changes made in this session are not kept.</source>
        <translation>Orvane Player konnte seine Einstellungen beim Beenden nicht speichern:
%1

Die Einstellungsdatei bleibt unverändert; die Änderungen dieser Sitzung gehen verloren.</translation>
    </message>
    <message>
        <source>Settings file damaged and repaired; old copy kept as %1</source>
        <translation>Einstellungsdatei beschädigt und repariert; alte Kopie gespeichert als %1</translation>
    </message>
</context>
<context>
    <name>ov::Dvd</name>
    <message>
        <source>No DVD disk found</source>
        <translation>Keine DVD gefunden</translation>
    </message>
    <message>
        <source>No DVD information found</source>
        <translation>Keine DVD-Informationen gefunden</translation>
    </message>
    <message>
        <source> (title: %1)</source>
        <translation> (Titel: %1)</translation>
    </message>
    <message>
        <source> (chapter: %1)</source>
        <translation> (Kapitel: %1)</translation>
    </message>
</context>
<context>
    <name>ov::ErrorDialog</name>
    <message>
        <source>CRASH? :&apos;(</source>
        <translation>ABSTURZ? :&apos;(</translation>
    </message>
    <message>
        <source>&amp;Copy To Clipboard</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Terminate</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>ov::ErrorReport</name>
    <message>
        <source>This report is also kept in %1</source>
        <translation>Dieser Bericht ist auch gespeichert in %1</translation>
    </message>
    <message>
        <source>This report could not be kept in %1: %2</source>
        <translation>Dieser Bericht konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>ov::FileInformation</name>
    <message>
        <source>File information</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>File Format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Video Size </source>
        <translation>Bildgröße </translation>
    </message>
    <message>
        <source>Codec FourCC</source>
        <translation>Codec-FourCC</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Frame Count</source>
        <translation>Anzahl der Bilder</translation>
    </message>
    <message>
        <source>Stream </source>
        <translation>Stream </translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audio #</source>
        <translation>Audio Nr.</translation>
    </message>
    <message>
        <source>Add. information</source>
        <translation>Zusatzinformationen</translation>
    </message>
    <message>
        <source>Director</source>
        <translation>Regie</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Second Genre</source>
        <translation>Zweites Genre</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
</context>
<context>
    <name>ov::Loader</name>
    <message>
        <source>Error: A movie named %1 is not exist!!</source>
        <translation>Fehler: Der Film %1 existiert nicht!</translation>
    </message>
    <message>
        <source>Sorry! But Orvane Player is only VIDEO player.</source>
        <translation>Entschuldigung! Orvane Player spielt nur VIDEOS ab.</translation>
    </message>
    <message>
        <source>Sorry! This file: %1 is NOT exists!</source>
        <translation>Entschuldigung! Die Datei %1 existiert NICHT!</translation>
    </message>
    <message>
        <source>Видео файлы|*.*</source>
        <translation>Videodateien|*.*</translation>
    </message>
    <message>
        <source>Cannot play: %1</source>
        <translation>Wiedergabe nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>ov::MainWindowView</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Hide to the notification area</source>
        <translation>In den Infobereich ausblenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Open a movie</source>
        <translation>Film öffnen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>File information</source>
        <translation>Dateiinformationen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Remove the selected file</source>
        <translation>Ausgewählte Datei entfernen</translation>
    </message>
    <message>
        <source>Empty the list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Play the next file</source>
        <translation>Nächste Datei abspielen</translation>
    </message>
    <message>
        <source>Play the previous file</source>
        <translation>Vorherige Datei abspielen</translation>
    </message>
</context>
<context>
    <name>ov::PlaylistOps</name>
    <message>
        <source>Видео файлы|*.*</source>
        <translation>Videodateien|*.*</translation>
    </message>
    <message>
        <source>Does not done yet.</source>
        <translation>Noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ov::PlaylistView</name>
    <message>
        <source>del</source>
        <translation>Entf</translation>
    </message>
</context>
<context>
    <name>ov::PowerOff</name>
    <message>
        <source>Exit Error</source>
        <translation>Fehler beim Beenden</translation>
    </message>
</context>
<context>
    <name>ov::PreferencesDialog</name>
    <message>
        <source>Orvane Player Preferences</source>
        <translation>Orvane Player – Einstellungen</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Files association</source>
        <translation>Dateizuordnung</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Layout options</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Playlist events</source>
        <translation>Verhalten der Liste</translation>
    </message>
    <message>
        <source>On load file</source>
        <translation>Beim Laden einer Datei</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>On close program</source>
        <translation>Beim Beenden</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Left button, double click</source>
        <translation>Linke Taste, Doppelklick</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Right mouse</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Do not show in full screen mode</source>
        <translation>Im Vollbildmodus nicht anzeigen</translation>
    </message>
    <message>
        <source>Show in window mode</source>
        <translation>Im Fenstermodus anzeigen</translation>
    </message>
    <message>
        <source>Seek. By keys, in seconds</source>
        <translation>Suchlauf mit Tasten, Sekunden</translation>
    </message>
    <message>
        <source>Seek. Jump, in seconds</source>
        <translation>Großer Sprung, Sekunden</translation>
    </message>
    <message>
        <source>ScreenShots folder:</source>
        <translation>Ordner für Bildschirmfotos:</translation>
    </message>
    <message>
        <source>...</source>
        <translation type="vanished">...</translation>
    </message>
    <message>
        <source>On-video text color:</source>
        <translation>Textfarbe im Video:</translation>
    </message>
    <message>
        <source>On-video text size:</source>
        <translation>Textgröße im Video:</translation>
    </message>
    <message>
        <source>DVD Autorun</source>
        <translation>DVD-Autostart</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Font color:</source>
        <translation>Schriftfarbe:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Show numbers</source>
        <translation>Nummern anzeigen</translation>
    </message>
    <message>
        <source>Show duration</source>
        <translation>Dauer anzeigen</translation>
    </message>
    <message>
        <source>On playlist end:</source>
        <translation>Am Ende der Liste:</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Player schließen</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Computer ausschalten</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <source>Resize window to movie bounds</source>
        <translation>An Filmgröße anpassen</translation>
    </message>
    <message>
        <source>Switch to fullscreen</source>
        <translation>In den Vollbildmodus wechseln</translation>
    </message>
    <message>
        <source>Start playback</source>
        <translation>Wiedergabe starten</translation>
    </message>
    <message>
        <source>Seek to last playing position</source>
        <translation>Ab letzter Position</translation>
    </message>
    <message>
        <source>Disable screensaver</source>
        <translation>Bildschirmschoner abschalten</translation>
    </message>
    <message>
        <source>Allow multiple instances</source>
        <translation>Mehrere Instanzen erlauben</translation>
    </message>
    <message>
        <source>Reverse playback time</source>
        <translation>Restzeit anzeigen</translation>
    </message>
    <message>
        <source>Pause video when minimized</source>
        <translation>Beim Minimieren pausieren</translation>
    </message>
    <message>
        <source>Play/pause on in/active window</source>
        <translation>Pause beim Fensterwechsel</translation>
    </message>
    <message>
        <source>Rewind on playback finish</source>
        <translation>Am Ende zurückspulen</translation>
    </message>
    <message>
        <source>Remember last movie</source>
        <translation>Letzten Film merken</translation>
    </message>
    <message>
        <source>Remember playlist</source>
        <translation>Wiedergabeliste merken</translation>
    </message>
    <message>
        <source>Remember Window State</source>
        <translation>Fensterzustand merken</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Hide mouse after</source>
        <translation>Ausblenden nach</translation>
    </message>
    <message>
        <source>second(s) of</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>inactivity</source>
        <translation>Inaktivität</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Move window</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Mute sound</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Window / Fullscreen</source>
        <translation>Fenster / Vollbild</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Open a new movie</source>
        <translation>Neuen Film öffnen</translation>
    </message>
    <message>
        <source>Sound volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Seek</source>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Reverse wheel direction</source>
        <translation>Mausrad umkehren</translation>
    </message>
    <message>
        <source>Show/hide control panel</source>
        <translation>Bedienleiste ein/aus</translation>
    </message>
    <message>
        <source>Show/hide all panels</source>
        <translation>Alle Leisten ein/aus</translation>
    </message>
    <message>
        <source>Oops...</source>
        <translation>Hoppla...</translation>
    </message>
    <message>
        <source>This key already in use!</source>
        <translation>Diese Taste ist bereits belegt!</translation>
    </message>
    <message>
        <source>A key already in use!</source>
        <translation>Die Taste ist bereits belegt!</translation>
    </message>
    <message>
        <source>You cannot press *Change* button for non-existing action, In that case you must as first press *Add* button.</source>
        <translation>*Ändern* geht nur bei einer vorhandenen Aktion. Drücken Sie zuerst *Hinzufügen*.</translation>
    </message>
    <message>
        <source>Now settings are defaults! Press &quot;Apply changes&quot; to done.</source>
        <translation>Die Standardwerte sind gesetzt! Drücken Sie „Übernehmen“, um sie zu speichern.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>These keys are bound to more than one action: %1. Only the first binding of each will work. Apply anyway?</source>
        <translation>Diese Tasten sind mehreren Aktionen zugewiesen: %1. Nur die erste Zuweisung jeder Taste wirkt. Trotzdem übernehmen?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Geldgrün</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Mittelgrau</translation>
    </message>
</context>
<context>
    <name>ov::Screenshots</name>
    <message>
        <source>Screenshot failed: %1</source>
        <translation>Bildschirmfoto fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>ov::Seeking</name>
    <message>
        <source>Seek: %1</source>
        <translation>Suchlauf: %1</translation>
    </message>
</context>
<context>
    <name>ov::ShutdownDialog</name>
    <message>
        <source>Computer will be turned off in</source>
        <translation>Computer wird ausgeschaltet in</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Shutdown Now!</source>
        <translation>Ausschalten!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ov::SystemChecks</name>
    <message>
        <source>Orvane Player required Direct 9, not lower.</source>
        <translation>Orvane Player benötigt Direct 9 oder neuer.</translation>
    </message>
    <message>
        <source>No sound card detected!</source>
        <translation>Keine Soundkarte gefunden!</translation>
    </message>
</context>
<context>
    <name>ov::TrayIcon</name>
    <message>
        <source>No movie loaded!</source>
        <translation>Kein Film geladen!</translation>
    </message>
    <message>
        <source>Right now you are looking:</source>
        <translation>Sie sehen gerade:</translation>
    </message>
</context>
<context>
    <name>ov::WindowActions</name>
    <message>
        <source>Are you back?.</source>
        <translation>Sind Sie zurück?</translation>
    </message>
    <message>
        <source>Continue watching %1...</source>
        <translation>Weiter geht es mit %1...</translation>
    </message>
    <message>
        <source>Pausing...</source>
        <translation>Pause...</translation>
    </message>
    <message>
        <source>You are switched to other window, playback on pause.</source>
        <translation>Sie haben zu einem anderen Fenster gewechselt, die Wiedergabe ist angehalten.</translation>
    </message>
</context>
</TS>
