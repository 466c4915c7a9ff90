#pragma once
#include "core/actions/ActionRegistry.h"
#include "core/actions/Hotkeys.h"

namespace ov {

class PlayerCore;

// The one actions object: keys, mouse buttons, clicks and the wheel run every action and every
// unnamed operation through it, on the main window that owns it.
class Actions {
public:
    explicit Actions(PlayerCore& owner);
    Actions(const Actions&) = delete;
    Actions& operator=(const Actions&) = delete;

    // Runs the handler's operation. The empty handler, and operations whose subsystem is not
    // built yet, do nothing. The operation may close the main window and with it this object.
    void Run(ActionHandler handler);

    // The hotkey table. It binds keys to these actions and lives exactly as long as they do.
    HotkeyTable Keys;

private:
    PlayerCore& owner_;
};

} // namespace ov
