#include "core/actions/ov_ProgramActions.h"

#include "core/actions/MouseDispatch.h"
#include "core/actions/sys_Misc.h"
#include "core/app/MainWindow.h"
#include "core/app/TrayLogic.h"
#include "core/app/ui_About.h"
#include "core/app/WindowActions.h"
#include "core/playback/Seeking.h"
#include "core/playback/cl_playFunctions.h"
#include "ports/MediaGraph.h"

namespace ov {

namespace {

using A = ActionOp;
using Operation = void (*)(MainWindow&);

// The DVD menu keys act only while the graph runs, one navigator call each, nothing shown.
template <HResult (DvdControl::*Call)()> void DvdMenuKey(MainWindow& w) {
    if (!w.platform.graph.Active()) return;
    if (DvdControl* dvd = w.platform.graph.QueryDvdControl()) (dvd->*Call)();
}

void ui_ExitApp(MainWindow& w) { w.ExitProgram(); }

void ui_About(MainWindow& w) { ShowAbout(w.platform.system, w.platform.showAboutBox); }

void ui_MinimizeApp(MainWindow& w) {
    if (w.platform.tray && w.MovieInfo && w.Config)
        HideToTray(*w.platform.tray, w.platform.system, *w.MovieInfo,
                   w.Config->mscPauseWhenMinimized != 0, [&w] { Pause(w); });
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

ovActions::ovActions(MainWindow& owner) : owner_(owner) {}

void ovActions::Run(ActionHandler handler) {
    if (handler.IsEmpty()) return;
    const Operation run = kHandlers[static_cast<int>(handler.Op())];
    // Nothing of this object is touched afterwards: the operation may have destroyed it.
    if (run) run(owner_);
}

} // namespace ov
