#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

namespace ov {

// Replaces a file so that a crash or a full disk never leaves it half written: the bytes go
// to a temporary file beside it, which is flushed to disk and then renamed over the old one.
// Until Commit succeeds the old file stays as it was; dropping the object without committing
// removes the temporary file.
class AtomicFile {
public:
    explicit AtomicFile(const QString& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Opens the temporary file; false with ErrorText() when the folder cannot take it.
    bool Open();
    bool Write(const QByteArray& bytes);
    // Flush, sync, rename. False with ErrorText() when any step fails.
    bool Commit();
    // What the system said about the step that failed ("No space left on device").
    QString ErrorText() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The whole replacement in one call; throws ov::Error naming the file and the system's reason.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Tests only: the bytes every AtomicFile writes go to this device instead (/dev/full stands
// for a disk that fills up). An empty name restores normal writing.
void SetAtomicFileWriteDeviceForTesting(const QString& device);

// Tests only: every AtomicFile fails as it would in a folder the user may not write (at Open,
// "Permission denied") or on a full disk (at Write, "No space left on device"). A player in a
// process of its own takes it from its environment: ORVANE_FAULT_READONLY=1 or
// ORVANE_FAULT_DISKFULL=1.
enum class AtomicFileFault { None, ReadOnly, DiskFull };
void SetAtomicFileFaultForTesting(AtomicFileFault fault);

} // namespace ov
