#include "core/actions/Actions.h"

#include "core/actions/MouseDispatch.h"
#include "core/actions/Adjustments.h"
#include "core/app/PlayerCore.h"
#include "core/app/Preferences.h"
#include "core/app/TrayIcon.h"
#include "core/app/Product.h"
#include "core/app/WindowActions.h"
#include "core/mediainfo/FileInformation.h"
#include "core/playback/Dvd.h"
#include "core/playback/Seeking.h"
#include "core/playback/Loader.h"
#include "core/playback/Screenshots.h"
#include "core/playback/Transport.h"
#include "core/playlist/PlaylistOps.h"
#include "ports/MediaGraph.h"

namespace ov {

namespace {

using A = ActionOp;
using Operation = void (*)(PlayerCore&);

// The DVD menu keys act only while the graph runs, one navigator call each, nothing shown.
template <bool (DvdControl::*Call)()> void DvdMenuKey(PlayerCore& w) {
    if (!w.platform.graph.Active()) return;
    if (DvdControl* dvd = w.platform.graph.QueryDvdControl()) (dvd->*Call)();
}

void ui_ExitApp(PlayerCore& w) { w.ExitProgram(); }

void ui_About(PlayerCore& w) { ShowAbout(w.platform.system, w.platform.showAboutBox); }

void ui_MinimizeApp(PlayerCore& w) {
    if (w.platform.tray)
        HideToTray(*w.platform.tray, w.platform.system, *w.movie,
                   w.config->mscPauseWhenMinimized != 0, [&w] { Pause(w); });
}

// The handlers of the lists in sys_ActionsUtils.h, in ActionOp order; null: not built yet.
#define ORVANE_NAMED_HANDLER(name, caption, handler) Operation{handler},
#define ORVANE_UNNAMED_HANDLER(op, handler) Operation{handler},
constexpr Operation kHandlers[] = {
    ORVANE_ACTIONS(ORVANE_NAMED_HANDLER) ORVANE_UNNAMED_OPERATIONS(ORVANE_UNNAMED_HANDLER)};
#undef ORVANE_NAMED_HANDLER
#undef ORVANE_UNNAMED_HANDLER
// One operation in two rows.
static_assert(kHandlers[static_cast<int>(A::ui_MaximizeApp)] ==
              kHandlers[static_cast<int>(A::dm_SetFullscreen)]);

} // namespace

Actions::Actions(PlayerCore& owner) : owner_(owner) {}

void Actions::Run(ActionHandler handler) {
    // After the close no action runs, whatever is left of the event that closed the window.
    if (handler.IsEmpty() || !owner_.Accepting()) return;
    PublishScope scope(owner_);
    const Operation run = kHandlers[static_cast<int>(handler.Op())];
    // Nothing of this object is touched afterwards: the operation may have destroyed it. The
    // scope holds the core, which outlives it.
    if (run) run(owner_);
}

} // namespace ov
