#include "core/app/TrayIcon.h"

#include "core/app/Product.h"
#include "core/playback/MovieState.h"
#include "core/system/SystemChecks.h"

#include <QCoreApplication>
#include <algorithm>

namespace ov {

QString TrayIdleHint(SystemInfo& system) {
    return ProductName() + QStringLiteral(" v") + GetProgramVersion(system, 2) +
           QStringLiteral(", ") + ReleaseTag();
}

void ShowTrayIcon(Tray& tray, SystemInfo& system) {
    tray.SetHint(TrayIdleHint(system));
    tray.SetVisible(true);
}

void ShowBalloon(Tray& tray, const QString& text, const QString& title, BalloonIcon icon,
                 int seconds) {
    // A negative time would read as "forever" to some notification services.
    tray.ShowBalloon(title, text, icon, std::clamp(seconds, 0, 24 * 3600) * 1000);
}

void HideToTray(Tray& tray, SystemInfo& system, MovieState& movie, bool pauseWhenMinimized,
                const std::function<void()>& pause) {
    if (tray.MainWindowHidden()) {
        tray.RestoreMainWindow();
        return;
    }
    // The transport's pause, not the graph's alone: the play button and the playing flag must
    // say paused when the window comes back, or the first Space would "pause" a paused movie.
    if (pauseWhenMinimized && movie.Opened && pause) pause();
    tray.SetHint(movie.Opened ? movie.Title : TrayIdleHint(system));
    if (movie.Title.isEmpty())
        movie.Title = QCoreApplication::translate("ov::TrayIcon", "No movie loaded!");
    ShowBalloon(tray, movie.Title,
                QCoreApplication::translate("ov::TrayIcon", "Right now you are looking:"),
                BalloonIcon::Info, kBalloonSeconds);
    tray.HideMainWindow();
}

} // namespace ov
