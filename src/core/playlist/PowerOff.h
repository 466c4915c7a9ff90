#pragma once
#include "ports/Power.h"

#include <QString>
#include <optional>

namespace ov {

class PlayerCore;

// The countdown dialog's "Shutdown Now!": the computer is turned off at once.
void btnOnClick(PlayerCore& w);
// The countdown dialog's "Cancel" (also its close box and Esc): no power-off.
void btnCancelClick(PlayerCore& w);

// The countdown ran out or "Shutdown Now!": the exit sequence's saves, the power-off request,
// then the window closes whatever the answer, after an "Exit Error" box when it failed.
void PowerOffComputer(PlayerCore& w);

// The message box shown for a failed power-off.
struct ExitErrorBox {
    QString text;
    QString title;
};
std::optional<ExitErrorBox> ExitErrorFor(PowerOffAnswer answer);

} // namespace ov
