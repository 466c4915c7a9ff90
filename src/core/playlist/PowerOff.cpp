#include "core/playlist/PowerOff.h"

#include "core/app/MainView.h"
#include "core/app/PlayerCore.h"
#include "core/system/DebugLog.h"
#include "ports/Dialogs.h"

#include <QCoreApplication>

namespace ov {

void btnOnClick(PlayerCore& w) {
    w.shutdown.ShutdownNow();
}

void btnCancelClick(PlayerCore& w) {
    w.shutdown.Cancel();
}

std::optional<ExitErrorBox> ExitErrorFor(PowerOffAnswer answer) {
    const QString text = QCoreApplication::translate("ov::PowerOff", "Exit Error");
    switch (answer) {
    case PowerOffAnswer::Requested:
        return std::nullopt;
    case PowerOffAnswer::NoSystemBus:
        return ExitErrorBox{text, QStringLiteral("OpenProcessToken() Failed")};
    case PowerOffAnswer::NotAvailable:
        return ExitErrorBox{text, QStringLiteral("LookupPrivilegeValue() Failed")};
    case PowerOffAnswer::Refused:
        return ExitErrorBox{text, QStringLiteral("AdjustTokenPrivileges() Failed")};
    }
    return std::nullopt;
}

void PowerOffComputer(PlayerCore& w) {
    // Saved before the request: a shutdown under way may end the player before its exit
    // sequence could save the playlist and the place in the movie.
    w.SaveExitState();
    const auto answered = [&w](PowerOffAnswer answer) {
        // The user may have closed the player while the system asked for authorization.
        if (!w.Accepting()) return;
        PublishScope scope(w);
        if (const auto box = ExitErrorFor(answer)) {
            DebugLog("FAIL: no power-off: " + box->title);
            w.platform.dialogs.MessageBox(box->text, box->title, MessageButtons::Ok);
        }
        // The player closes even when the computer stays on.
        if (w.Accepting()) w.platform.view.CloseWindow();
    };
    if (!w.platform.power) {
        answered(PowerOffAnswer::NoSystemBus);
        return;
    }
    DebugLog("Asking the system to power off.");
    w.platform.power->PowerOff(answered);
}

} // namespace ov
