#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ov {

// The video files below a folder, in the order the player lists them: each folder's
// subfolders first, depth first, then its own files, each in name order ignoring letter case.
// Hidden files and folders count. A folder reached through symbolic links is walked once (by
// its canonical path), so a link loop ends. Unreadable folders are passed over. `found` gets
// each full path; the walk stops early once `cancel` is set.
void FindVideoFiles(const QString& folder, const std::atomic<bool>& cancel,
                    const std::function<void(const QString&)>& found);

// One dropped item waiting its turn: a folder to walk, or a file that keeps its place behind
// the folders dropped before it.
struct GatherItem {
    enum class Kind { ScannedFile, DroppedFile };
    Kind kind = Kind::ScannedFile;
    QString path;
};

// Walks dropped folders on a thread of its own and hands what it finds, in order and in
// batches, to `deliver` on the thread that made it, so that the window stays responsive.
// Destroying it (or Cancel) stops the walk and joins the thread; batches not yet delivered are
// dropped then, so none reaches a caller that has gone.
class FolderScanner {
public:
    using Deliver = std::function<void(const std::vector<GatherItem>&)>;
    explicit FolderScanner(Deliver deliver);
    ~FolderScanner();
    FolderScanner(const FolderScanner&) = delete;
    FolderScanner& operator=(const FolderScanner&) = delete;

    // Queues a folder to walk (true) or a file to pass through in turn (false).
    void Enqueue(const QString& path, bool folder);
    // Drops everything queued and what is not yet delivered; the scanner stays usable.
    void Cancel();
    // Queued, walking, or found and not yet delivered.
    bool Busy() const { return outstanding_ > 0; }

private:
    struct Job {
        QString path;
        bool folder = false;
        unsigned generation = 0;
    };
    void Run();
    void Post(std::vector<GatherItem> batch, unsigned generation, bool jobDone);

    Deliver deliver_;
    // Lives on the caller's thread; the batches are queued calls on it.
    std::unique_ptr<QObject> context_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool quit_ = false;
    std::atomic<bool> cancel_{false};
    // Batches of an earlier generation were cancelled; caller's thread only.
    unsigned generation_ = 0;
    // Jobs enqueued whose last batch has not been delivered; caller's thread only.
    int outstanding_ = 0;
    std::thread worker_;
};

} // namespace ov
