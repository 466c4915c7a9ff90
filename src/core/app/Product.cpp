/*
 * Returns fixed product strings and builds the about box title from the name,
 * GetProgramVersion(system, 1) and the release tag. ShowAbout passes that title to the view's
 * hook.
 */
#include "core/app/Product.h"

#include "core/system/SystemChecks.h"

namespace ov {

QString ProductName() {
    return QStringLiteral("Orvane Player");
}

QString ReleaseTag() {
    return QStringLiteral("RC 1");
}

QString ReleaseName() {
    return QStringLiteral("Release Candidate");
}

QString AboutCaption(SystemInfo& system) {
    return ProductName() + QStringLiteral(" v") + GetProgramVersion(system, 1) +
           QStringLiteral(", ") + ReleaseTag();
}

void ShowAbout(SystemInfo& system, const ShowAboutBox& show) {
    // An empty hook shows nothing.
    if (show) show(AboutCaption(system));
}

} // namespace ov
