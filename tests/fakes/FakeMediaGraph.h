#pragma once
#include "ports/MediaGraph.h"

#include <QStringList>

namespace ov::test {

class FakeMediaGraph;

// What the fake graph answers for positions, and how it takes a seek.
struct FakeSeeking {
    RefTime currentPosition = 0;
    RefTime stopPosition = 0;
    // A seek that is accepted becomes the current position.
    bool seekResult = true;
};

// The DVD navigator of the fake graph; every call is recorded in the graph's call list.
class FakeDvd : public DvdControl, public DvdInfo {
public:
    explicit FakeDvd(FakeMediaGraph& graph) : graph_(graph) {}

    bool SetOption(DvdOption option, bool on) override;
    bool ShowMenu(DvdMenuId menu) override;
    bool PlayNextChapter() override;
    bool PlayPrevChapter() override;
    bool ActivateAtPosition(VideoPoint point) override;
    bool ButtonActivate() override;
    bool UpperButtonSelect() override;
    bool LowerButtonSelect() override;
    bool LeftButtonSelect() override;
    bool RightButtonSelect() override;
    bool MouseSelect(VideoPoint point) override;
    // Answers buttonAtPosition, or nothing when it is 0 (no button there).
    std::optional<unsigned> ButtonAtPosition(VideoPoint point) override;

    bool result = true;
    unsigned buttonAtPosition = 0;

private:
    bool Record(const QString& call);
    FakeMediaGraph& graph_;
};

// A scripted media graph. Every call is appended to `calls` as text, for example
// "SetActive(true)", "RenderFile(/a/b.mp4)", "Play", "SetVolume(5000)", "Seek(10000000)".
class FakeMediaGraph : public MediaGraph {
public:
    FakeMediaGraph();

    GraphMode Mode() const override { return mode; }
    void SetMode(GraphMode mode) override;
    bool Active() const override { return active; }
    void SetActive(bool active) override;
    void ClearGraph() override;
    bool RenderFile(const QString& path) override;
    bool RenderDvd(const QString& ifoPath, int flags) override;
    bool Play() override;
    bool Pause() override;
    bool Stop() override;
    int Volume() const override { return volume; }
    // Clamped to 0..10000 like the real graph.
    void SetVolume(int volume) override;
    int Balance() const override { return balance; }
    void SetBalance(int balance) override;
    double Rate() const override { return rate; }
    void SetRate(double rate) override;
    std::int32_t Duration() override;
    std::optional<RefTime> Position() override;
    std::optional<RefTime> StopPosition() override;
    bool Seek(RefTime position) override;
    DvdControl* QueryDvdControl() override;
    DvdInfo* QueryDvdInfo() override;

    // Raise the graph's events as the real graph would on the UI thread.
    void RaisePrerolled();
    void RaiseGraphComplete();
    void RaiseRenderFailed(const QString& message);
    void RaiseDurationChanged(RefTime duration);
    void RaiseEvent(const GraphEvent& event) { Raise(event); }

    // Calls recorded since construction or the last ClearCalls().
    QStringList calls;
    void ClearCalls() { calls.clear(); }
    // How often a call whose text starts with `prefix` was made.
    int CountCalls(const QString& prefix) const;

    // State and scripted answers.
    GraphMode mode = GraphMode::gmNormal;
    bool active = false;
    int volume = 10000;
    int balance = 0;
    double rate = 1.0;
    bool renderResult = true;
    bool renderDvdResult = true;
    bool playResult = true;
    bool pauseResult = true;
    bool stopResult = true;
    std::int32_t duration = 0;
    // Rendered media: without it positions are nothing and seeks are refused (still recorded).
    bool seekingAvailable = true;
    bool dvdAvailable = false;    // QueryDvdControl/QueryDvdInfo answer null when false
    // A render reports Prerolled at once, inside the call (the default, which keeps tests
    // simple), or, with reportOnDemand, when ReportPrerolled() says so. Clearing the graph
    // drops a render that has not reported.
    bool reportOnDemand = false;
    bool renderWaiting = false;
    // Raises Prerolled for the render that waits, if any.
    void ReportPrerolled();

    FakeSeeking seeking;
    FakeDvd dvd;
};

QString ToString(GraphMode mode);
QString ToString(DvdMenuId menu);
QString ToString(DvdOption option);

} // namespace ov::test
