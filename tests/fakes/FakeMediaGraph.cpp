/*
 * Implements the scripted media graph and its DVD navigator for tests. Each call is appended as
 * readable text to the graph's calls list, and setters store their value, with volume and balance
 * clamped. Boolean answers come from public fields the test sets. FakeDvd writes into the same
 * list through the graph it was built with, so one list shows the order of graph and DVD calls. A
 * render marks a preroll as waiting and, unless reportOnDemand is set, raises Prerolled before it
 * returns; ReportPrerolled consumes that waiting render and ClearGraph drops it.
 */
#include "fakes/FakeMediaGraph.h"

#include <algorithm>
#include <utility>

namespace ov::test {

namespace {
// These give the text forms used inside recorded calls, for example "SetActive(true)" or a point
// written as "10,20".
QString Bool(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}
QString Point(VideoPoint p) {
    return QStringLiteral("%1,%2").arg(p.x).arg(p.y);
}
} // namespace

QString ToString(GraphMode mode) {
    switch (mode) {
    case GraphMode::gmNormal:
        return QStringLiteral("gmNormal");
    case GraphMode::gmCapture:
        return QStringLiteral("gmCapture");
    case GraphMode::gmDVD:
        return QStringLiteral("gmDVD");
    }
    // This is reached only for a value outside the listed enumerators, such as a cast integer; the
    // recorded text then shows "?".
    return QStringLiteral("?");
}

QString ToString(DvdMenuId menu) {
    switch (menu) {
    case DvdMenuId::Title:
        return QStringLiteral("Title");
    case DvdMenuId::Root:
        return QStringLiteral("Root");
    case DvdMenuId::Subpicture:
        return QStringLiteral("Subpicture");
    case DvdMenuId::Audio:
        return QStringLiteral("Audio");
    case DvdMenuId::Angle:
        return QStringLiteral("Angle");
    case DvdMenuId::Chapter:
        return QStringLiteral("Chapter");
    }
    return QStringLiteral("?");
}

QString ToString(DvdOption option) {
    switch (option) {
    case DvdOption::ResetOnStop:
        return QStringLiteral("ResetOnStop");
    case DvdOption::NotifyParentalLevelChange:
        return QStringLiteral("NotifyParentalLevelChange");
    case DvdOption::HMSFTimeCodeEvents:
        return QStringLiteral("HMSFTimeCodeEvents");
    }
    return QStringLiteral("?");
}

// --- FakeDvd ---

bool FakeDvd::Record(const QString& call) {
    // Every DVD call shares the single result field, so setting result to false makes all of them
    // fail at once; the call is recorded either way.
    graph_.calls << call;
    return result;
}

bool FakeDvd::SetOption(DvdOption option, bool on) {
    return Record(QStringLiteral("Dvd.SetOption(%1,%2)").arg(ToString(option), Bool(on)));
}
bool FakeDvd::ShowMenu(DvdMenuId menu) {
    return Record(QStringLiteral("Dvd.ShowMenu(%1)").arg(ToString(menu)));
}
bool FakeDvd::PlayNextChapter() {
    return Record(QStringLiteral("Dvd.PlayNextChapter"));
}
bool FakeDvd::PlayPrevChapter() {
    return Record(QStringLiteral("Dvd.PlayPrevChapter"));
}
bool FakeDvd::ActivateAtPosition(VideoPoint point) {
    return Record(QStringLiteral("Dvd.ActivateAtPosition(%1)").arg(Point(point)));
}
bool FakeDvd::ButtonActivate() {
    return Record(QStringLiteral("Dvd.ButtonActivate"));
}
bool FakeDvd::UpperButtonSelect() {
    return Record(QStringLiteral("Dvd.UpperButtonSelect"));
}
bool FakeDvd::LowerButtonSelect() {
    return Record(QStringLiteral("Dvd.LowerButtonSelect"));
}
bool FakeDvd::LeftButtonSelect() {
    return Record(QStringLiteral("Dvd.LeftButtonSelect"));
}
bool FakeDvd::RightButtonSelect() {
    return Record(QStringLiteral("Dvd.RightButtonSelect"));
}
bool FakeDvd::MouseSelect(VideoPoint point) {
    return Record(QStringLiteral("Dvd.MouseSelect(%1)").arg(Point(point)));
}
std::optional<unsigned> FakeDvd::ButtonAtPosition(VideoPoint point) {
    graph_.calls << QStringLiteral("Dvd.GetButtonAtPosition(%1)").arg(Point(point));
    // A navigator set to fail (result false) and a zero button both answer nothing, but the query
    // has already been recorded.
    if (buttonAtPosition == 0 || !result) return std::nullopt;
    return buttonAtPosition;
}

// --- FakeMediaGraph ---

FakeMediaGraph::FakeMediaGraph() : dvd(*this) {}

void FakeMediaGraph::SetMode(GraphMode m) {
    calls << QStringLiteral("SetMode(%1)").arg(ToString(m));
    mode = m;
}

void FakeMediaGraph::SetActive(bool a) {
    calls << QStringLiteral("SetActive(%1)").arg(Bool(a));
    active = a;
}

void FakeMediaGraph::ClearGraph() {
    calls << QStringLiteral("ClearGraph");
    // This drops a render that has not reported yet, so a later ReportPrerolled raises nothing for
    // it.
    renderWaiting = false;
}

bool FakeMediaGraph::RenderFile(const QString& path) {
    calls << QStringLiteral("RenderFile(%1)").arg(path);
    renderWaiting = true;
    // By default Prerolled is raised inside this call, before the result is returned, so listeners
    // run even when renderResult is false.
    if (!reportOnDemand) ReportPrerolled();
    return renderResult;
}

bool FakeMediaGraph::RenderDvd(const QString& ifoPath, int flags) {
    calls << QStringLiteral("RenderDvd(%1,%2)").arg(ifoPath).arg(flags);
    renderWaiting = true;
    if (!reportOnDemand) ReportPrerolled();
    return renderDvdResult;
}

void FakeMediaGraph::ReportPrerolled() {
    // std::exchange reads and clears the flag in one step, so a second call, or a call with no
    // render waiting, returns without raising.
    if (!std::exchange(renderWaiting, false)) return;
    RaisePrerolled();
}

bool FakeMediaGraph::Play() {
    calls << QStringLiteral("Play");
    return playResult;
}

bool FakeMediaGraph::Pause() {
    calls << QStringLiteral("Pause");
    return pauseResult;
}

bool FakeMediaGraph::Stop() {
    calls << QStringLiteral("Stop");
    return stopResult;
}

void FakeMediaGraph::SetVolume(int v) {
    calls << QStringLiteral("SetVolume(%1)").arg(v);
    // The requested value is recorded and the clamped one is stored: SetVolume(12000) records
    // "SetVolume(12000)" but stores 10000, and SetVolume(-5) stores 0.
    volume = std::clamp(v, 0, 10000);
}

void FakeMediaGraph::SetBalance(int b) {
    calls << QStringLiteral("SetBalance(%1)").arg(b);
    // Balance is clamped to -10000..10000 the same way; SetBalance(20000) stores 10000.
    balance = std::clamp(b, -10000, 10000);
}

void FakeMediaGraph::SetRate(double r) {
    calls << QStringLiteral("SetRate(%1)").arg(r);
    rate = r;
}

std::int32_t FakeMediaGraph::Duration() {
    return duration;
}

std::optional<RefTime> FakeMediaGraph::Position() {
    // Without seekingAvailable both position queries answer nothing; otherwise they read the
    // FakeSeeking fields the test scripted.
    if (!seekingAvailable) return std::nullopt;
    return seeking.currentPosition;
}

std::optional<RefTime> FakeMediaGraph::StopPosition() {
    if (!seekingAvailable) return std::nullopt;
    return seeking.stopPosition;
}

bool FakeMediaGraph::Seek(RefTime position) {
    // The seek is recorded before the checks, so refused seeks still show in calls; only an
    // accepted seek moves currentPosition.
    calls << QStringLiteral("Seek(%1)").arg(position);
    if (!seekingAvailable || !seeking.seekResult) return false;
    seeking.currentPosition = position;
    return true;
}
DvdControl* FakeMediaGraph::QueryDvdControl() {
    // Both queries hand out the same FakeDvd, which implements both interfaces.
    return dvdAvailable ? &dvd : nullptr;
}
DvdInfo* FakeMediaGraph::QueryDvdInfo() {
    return dvdAvailable ? &dvd : nullptr;
}

void FakeMediaGraph::RaisePrerolled() { Raise(graph_event::Prerolled{}); }

void FakeMediaGraph::RaiseGraphComplete() { Raise(graph_event::Completed{}); }

void FakeMediaGraph::RaiseRenderFailed(const QString& message) {
    Raise(graph_event::RenderFailed{message});
}

void FakeMediaGraph::RaiseDurationChanged(RefTime duration) {
    Raise(graph_event::DurationChanged{duration});
}

// Counting is by prefix, so "Seek" counts every Seek(...) whatever its argument, and "Dvd." counts
// every DVD call.
int FakeMediaGraph::CountCalls(const QString& prefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const QString& c) { return c.startsWith(prefix); }));
}

} // namespace ov::test
