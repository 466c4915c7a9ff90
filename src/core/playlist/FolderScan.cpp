/*
 * Walks folder trees for video files on a worker thread and hands the results back in batches to
 * the thread that made the scanner. Enqueue queues a job under the mutex, counts it in
 * outstanding_, starts the worker on first use and wakes it. Run takes the jobs one at a time: it
 * passes a file straight through and walks a folder with FindVideoFiles. Post queues a call on
 * context_, so delivery and the generation_ and outstanding_ bookkeeping run on the caller's
 * thread. Cancel bumps the generation so that earlier batches are ignored.
 */
#include "core/playlist/FolderScan.h"

#include "core/system/VideoExtensions.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QSet>
#include <chrono>
#include <utility>

namespace ov {

namespace {

void Walk(const QString& folder, QSet<QString>& visited, const std::atomic<bool>& cancel,
          const std::function<void(const QString&)>& found) {
    const QDir dir(folder);
    constexpr QDir::SortFlags byName = QDir::Name | QDir::IgnoreCase;
    const QFileInfoList subfolders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, byName);
    // Subfolders are walked before this folder's own files, which sets the listing order.
    for (const QFileInfo& sub : subfolders) {
        if (cancel) return;
        const QString canonical = sub.canonicalFilePath();
        // A dangling link, or a folder seen already through another link.
        if (canonical.isEmpty() || visited.contains(canonical)) continue;
        visited.insert(canonical);
        // The walk recurses by absolute path, not canonical path, so the paths it reports keep
        // their link names.
        Walk(sub.absoluteFilePath(), visited, cancel, found);
    }
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, byName);
    for (const QString& name : files) {
        if (cancel) return;
        if (IsVideoFile(ExtractFileExt(name))) found(dir.filePath(name));
    }
}

constexpr std::size_t kBatchSize = 64;
// A batch is posted at 64 files or after 20 ms. This is checked only when a file is found, so a
// long stretch without finds posts nothing until the next find or the end of the job.
constexpr auto kBatchTime = std::chrono::milliseconds(20);

} // namespace

void FindVideoFiles(const QString& folder, const std::atomic<bool>& cancel,
                    const std::function<void(const QString&)>& found) {
    const QFileInfo root(folder);
    const QString canonical = root.canonicalFilePath();
    // An empty canonical path means the folder is missing or a dangling link.
    if (canonical.isEmpty() || !root.isDir()) return;
    // The root is seeded into visited so that a link back to it is not walked again.
    QSet<QString> visited{canonical};
    Walk(QDir::cleanPath(root.absoluteFilePath()), visited, cancel, found);
}

FolderScanner::FolderScanner(Deliver deliver)
    : deliver_(std::move(deliver)), context_(std::make_unique<QObject>()) {}

FolderScanner::~FolderScanner() {
    {
        std::lock_guard lock(mutex_);
        // quit_ is set under the mutex so that the worker's wait predicate is sure to see it.
        quit_ = true;
        jobs_.clear();
    }
    cancel_ = true;
    wake_.notify_all();
    // The worker is joined before context_ is destroyed, so it cannot post to a deleted object.
    if (worker_.joinable()) worker_.join();
    // Deleting the context drops the batches still queued on it.
    context_.reset();
}

void FolderScanner::Enqueue(const QString& path, bool folder) {
    {
        std::lock_guard lock(mutex_);
        // The job records the current generation, so a later Cancel makes its batches stale.
        jobs_.push_back({path, folder, generation_});
    }
    ++outstanding_;
    // The worker starts lazily and lives until the destructor.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    wake_.notify_all();
}

void FolderScanner::Cancel() {
    {
        std::lock_guard lock(mutex_);
        jobs_.clear();
        // The running job sees this and stops; the flag is cleared when the next one starts.
        cancel_ = true;
    }
    ++generation_;
    // Stale batches are dropped together with their jobDone decrement, which is why the count is
    // reset here.
    outstanding_ = 0;
}

void FolderScanner::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
            if (quit_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // cancel_ is reset for each job taken, so a Cancel stops only the walk running at that
            // moment.
            cancel_ = false;
        }
        std::vector<GatherItem> batch;
        if (!job.folder) {
            // A file becomes a one-item batch, so it keeps its place behind the folders queued
            // before it.
            batch.push_back({GatherItem::Kind::DroppedFile, job.path});
        } else {
            auto started = std::chrono::steady_clock::now();
            FindVideoFiles(job.path, cancel_, [&](const QString& path) {
                batch.push_back({GatherItem::Kind::ScannedFile, path});
                const auto now = std::chrono::steady_clock::now();
                if (batch.size() >= kBatchSize || now - started >= kBatchTime) {
                    Post(std::exchange(batch, {}), job.generation, false);
                    started = now;
                }
            });
        }
        // The final post is sent even when empty, because jobDone must reach the caller's thread.
        Post(std::move(batch), job.generation, true);
    }
}

void FolderScanner::Post(std::vector<GatherItem> batch, unsigned generation, bool jobDone) {
    if (batch.empty() && !jobDone) return;
    QMetaObject::invokeMethod(
        context_.get(),
        [this, batch = std::move(batch), generation, jobDone] {
            // This runs on context_'s thread; batches from an older generation are discarded.
            if (generation != generation_) return;
            // The count drops before deliver_, so Busy() is already false while the final batch is
            // added.
            if (jobDone) --outstanding_;
            if (!batch.empty()) deliver_(batch);
        },
        Qt::QueuedConnection);
}

} // namespace ov
