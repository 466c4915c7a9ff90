/*
 * Turns the ORVANE_ACTIONS list into a constant table at compile time and answers lookups between
 * handlers, names, captions and indexes. Every lookup is a linear search over the table. Row i
 * holds the operation whose enum value is i, because the enum lists the named actions first, in
 * the same order. That is why ActionFromIndex can index the table directly.
 */
#include "core/actions/ActionRegistry.h"

#include "core/system/Latin1Text.h"
#include "core/system/DebugLog.h"

namespace ov {

// Each X line becomes one row. The handler column is dropped here, and #name turns the enum name
// into its stored name.
#define ORVANE_ACTION_ROW(name, caption, handler) ActionRow{ActionOp::name, #name, caption},
constexpr std::array<ActionRow, kActionCount> kActions{{ORVANE_ACTIONS(ORVANE_ACTION_ROW)}};
#undef ORVANE_ACTION_ROW

namespace {


// The unnamed operations such as Play have no row, so they give nullptr here, as the empty handler
// does.
const ActionRow* RowOf(ActionHandler handler) {
    if (handler.IsEmpty()) return nullptr;
    for (const ActionRow& row : kActions)
        if (ActionHandler(row.op) == handler) return &row;
    return nullptr;
}

// Captions are unique, as names are (the enum's own): the lookups rely on it.
constexpr bool CaptionsAreUnique() {
    for (std::size_t i = 0; i < kActions.size(); ++i)
        for (std::size_t j = i + 1; j < kActions.size(); ++j)
            if (kActions[i].caption == kActions[j].caption) return false;
    return true;
}
static_assert(CaptionsAreUnique());

} // namespace

QString ActionToString(ActionHandler handler) {
    const ActionRow* row = RowOf(handler);
    return row ? Latin1Text(row->caption) : QStringLiteral("Unknown");
}

QString ActionToStringEx(ActionHandler handler) {
    if (handler.IsEmpty()) {
        DebugLog("*FAIL* ActionToStringEx: Action is NOT exist...");
        return {};
    }
    const ActionRow* row = RowOf(handler);
    return row ? Latin1Text(row->name) : QString();
}

ActionHandler ActionFromString(const QString& name) {
    // The match ignores letter case: "UI_EXITAPP" and "ui_exitapp" both give ui_ExitApp.
    const QString wanted = name.toLower();
    for (const ActionRow& row : kActions)
        if (Latin1Text(row.name).toLower() == wanted) return ActionHandler(row.op);
    return {};
}

ActionHandler ActionFromIndex(int index) {
    DebugLog(QStringLiteral("ActionFromIndex: X is \"%1\"").arg(index));
    if (index < 0 || index >= kActionCount) return {};
    return ActionHandler(kActions[static_cast<std::size_t>(index)].op);
}

int ActionIndex(const QString& caption) {
    if (caption.isEmpty()) {
        DebugLog("FAIL: ActionIndex get empty *Text*!");
        return -1;
    }
    for (int i = 0; i < kActionCount; ++i)
        if (Latin1Text(kActions[static_cast<std::size_t>(i)].caption) == caption) return i;
    return -1;
}

QString ActionCaption(int index) {
    // at() throws std::out_of_range for an index outside 0 to kActionCount - 1.
    return Latin1Text(kActions.at(static_cast<std::size_t>(index)).caption);
}

QString ActionName(int index) {
    return Latin1Text(kActions.at(static_cast<std::size_t>(index)).name);
}

} // namespace ov
