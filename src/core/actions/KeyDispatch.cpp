#include "core/actions/KeyDispatch.h"

#include "core/actions/Actions.h"
#include "core/app/PlayerCore.h"

namespace ov {

bool DispatchKey(Actions& actions, std::uint16_t key, TShiftState shift) {
    const HotkeyBinding* item = FindHotkey(actions.Keys, key, shift);
    if (!item || item->Action.IsEmpty()) return false;
    // A copy: the action may clear the table or close the window.
    const ActionHandler action = item->Action;
    actions.Run(action);
    return true;
}

bool FormKeyDown(PlayerCore& w, const KeyInput& input) {
    const std::uint16_t key = VirtualKeyCode(input);
    if (key == 0) return false;
    return DispatchKey(*w.actions, key, ShiftStateOf(input.modifiers));
}

} // namespace ov
