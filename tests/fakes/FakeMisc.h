#pragma once
// Fakes of the small ports: power, clipboard, tray, removable media, frame grab, media facts.
#include "ports/Clipboard.h"
#include "ports/FrameGrabber.h"
#include "ports/MediaInfoReader.h"
#include "ports/Power.h"
#include "ports/Tray.h"
#include "ports/VolumeMonitor.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace ov::test {

// Never powers anything off: it records the requests and answers as scripted, at once or,
// with answerOnDemand, when Answer() says so.
class FakePower : public Power {
public:
    void PowerOff(Answered answered) override {
        ++powerOffRequests;
        if (onPowerOff) onPowerOff();
        if (answerOnDemand) {
            pending = std::move(answered);
            return;
        }
        answered(answer);
    }
    void Answer() {
        if (auto done = std::exchange(pending, {})) done(answer);
    }
    int powerOffRequests = 0;
    PowerOffAnswer answer = PowerOffAnswer::Requested;
    bool answerOnDemand = false;
    Answered pending;
    // Runs when the request is made, before any answer.
    std::function<void()> onPowerOff;
};

class FakeClipboard : public Clipboard {
public:
    void SetText(const QString& t) override { text = t; }
    void SetImage(const Frame& f) override { image = f; }
    QString text;
    Frame image;
};

class FakeTray : public Tray {
public:
    void SetVisible(bool v) override { visible = v; }
    bool Visible() const override { return visible; }
    void SetHint(const QString& h) override { hint = h; }
    void ShowBalloon(const QString& title, const QString& text, BalloonIcon icon,
                     int timeoutMs) override {
        balloons << title + "|" + text;
        lastBalloonIcon = icon;
        lastBalloonTimeoutMs = timeoutMs;
    }
    bool MainWindowHidden() const override { return windowHidden; }
    void HideMainWindow() override {
        windowHidden = true;
        windowCalls << "Hide";
    }
    void RestoreMainWindow() override {
        windowHidden = false;
        windowCalls << "Restore";
    }
    bool visible = false;
    QString hint;
    QStringList balloons; // "title|text"
    BalloonIcon lastBalloonIcon = BalloonIcon::None;
    int lastBalloonTimeoutMs = -1;
    bool windowHidden = false;
    QStringList windowCalls;
};

class FakeVolumeMonitor : public VolumeMonitor {
public:
    void Start() override { started = true; }
    bool Watching() const override { return watching; }
    QStringList MountedVolumes() const override { return mounted; }
    void Arrive(const QString& root) {
        if (OnArrival) OnArrival(root);
    }
    void Remove(const QString& root) {
        if (OnRemoval) OnRemoval(root);
    }
    bool started = false;
    bool watching = true;
    QStringList mounted;
};

// Records each request as "path@seconds WxH" and, when a file is asked for, "WriteJpeg(file,
// quality)"; that file gets the text "JPEG" and the frame's size, or fails with writeError. The
// result comes when Deliver() says so, with the frame scripted then.
class FakeFrameGrabber : public FrameGrabber {
public:
    void Grab(FrameRequest request, Grabbed done) override {
        calls << QStringLiteral("%1@%2 %3x%4")
                     .arg(request.path)
                     .arg(request.seconds)
                     .arg(request.width)
                     .arg(request.height);
        if (!request.jpegFile.isEmpty())
            calls << QStringLiteral("WriteJpeg(%1, %2)").arg(request.jpegFile).arg(request.quality);
        waiting.push_back({std::move(request), std::move(done)});
    }
    // Delivers every waiting result, oldest first.
    void Deliver() {
        auto due = std::exchange(waiting, {});
        for (auto& [request, done] : due) {
            FrameResult result{frame};
            if (!frame.IsEmpty() && !request.jpegFile.isEmpty()) result.writeError = Write(request);
            done(result);
        }
    }
    Frame frame;
    QString writeError;
    QStringList calls;
    std::vector<std::pair<FrameRequest, Grabbed>> waiting;

private:
    QString Write(const FrameRequest& request) const {
        if (!writeError.isEmpty()) return writeError;
        QFile file(request.jpegFile);
        if (!file.open(QIODevice::WriteOnly)) return file.errorString();
        file.write(QStringLiteral("JPEG %1x%2").arg(frame.width).arg(frame.height).toUtf8());
        return {};
    }
};

// Answers scripted facts. A background analysis reports at once, inside the call (the
// default, which keeps tests simple), or, with reportOnDemand, when ReportAnalyses() says so.
class FakeMediaInfoReader : public MediaInfoReader {
public:
    MediaFacts Analyze(const QString& path) override {
        analyzed << path;
        return facts.value(path);
    }
    void AnalyzeInBackground(const QString& path, Analyzed done) override {
        if (!reportOnDemand) {
            done(Analyze(path));
            return;
        }
        waiting.push_back({path, std::move(done)});
    }
    // Delivers every waiting analysis, oldest first, with the facts scripted now.
    void ReportAnalyses() {
        auto due = std::exchange(waiting, {});
        for (auto& [path, done] : due) done(Analyze(path));
    }
    // The file's analysis finds one picture of that size.
    void SetPicture(const QString& path, int width, int height, double lengthSeconds = 0) {
        MediaFacts found;
        found.ok = true;
        VideoStreamFacts video;
        video.width = width;
        video.height = height;
        video.lengthSeconds = lengthSeconds;
        found.video << video;
        facts[path] = found;
    }
    QMap<QString, MediaFacts> facts;
    QStringList analyzed;
    bool reportOnDemand = false;
    std::vector<std::pair<QString, Analyzed>> waiting;
};

} // namespace ov::test
