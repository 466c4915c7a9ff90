#include "core/system/AtomicFile.h"

#include "core/app/Error.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace ov {

namespace {

QString g_writeDevice; // tests only

// Read once, before main, so a test can starve a player running in a process of its own.
AtomicFileFault FaultFromEnvironment() {
    if (qEnvironmentVariableIntValue("ORVANE_FAULT_DISKFULL") != 0) return AtomicFileFault::DiskFull;
    if (qEnvironmentVariableIntValue("ORVANE_FAULT_READONLY") != 0) return AtomicFileFault::ReadOnly;
    return AtomicFileFault::None;
}
AtomicFileFault g_fault = FaultFromEnvironment();

// The system's own words for an error number; Qt's texts lose them ("Unknown error") when a
// write stops part way, as it does on a full disk.
QString SystemErrorText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

struct AtomicFile::Impl {
    explicit Impl(const QString& path) : file(path) {}
    ~Impl() {
        if (device >= 0) ::close(device);
    }
    QSaveFile file;
    int device = -1; // the test device standing in for the temporary file
    QString error;
};

AtomicFile::AtomicFile(const QString& path) : impl_(std::make_unique<Impl>(path)) {
    // Writing in place would defeat the point; fail instead.
    impl_->file.setDirectWriteFallback(false);
}

AtomicFile::~AtomicFile() = default;

bool AtomicFile::Open() {
    if (g_fault == AtomicFileFault::ReadOnly) {
        // What a folder the user may not write gives; root writes there all the same.
        impl_->error = SystemErrorText(EACCES);
        return false;
    }
    if (!impl_->file.open(QIODevice::WriteOnly)) {
        impl_->error = impl_->file.errorString();
        return false;
    }
    if (!g_writeDevice.isEmpty()) {
        impl_->device = ::open(QFile::encodeName(g_writeDevice).constData(), O_WRONLY | O_CLOEXEC);
        if (impl_->device < 0) {
            impl_->error = SystemErrorText(errno);
            return false;
        }
    }
    return true;
}

bool AtomicFile::Write(const QByteArray& bytes) {
    if (g_fault == AtomicFileFault::DiskFull && !bytes.isEmpty()) {
        impl_->error = SystemErrorText(ENOSPC);
        return false;
    }
    // Straight to the descriptor, so the reason of a failure is the system's.
    const int fd = impl_->device >= 0 ? impl_->device : impl_->file.handle();
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            impl_->error = SystemErrorText(written < 0 ? errno : ENOSPC);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool AtomicFile::Commit() {
    QSaveFile& file = impl_->file;
    if (!file.flush()) {
        impl_->error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // The data must be on disk before the rename makes it the file; some file systems only
    // report a full disk here.
    if (file.handle() >= 0 && ::fsync(file.handle()) != 0) {
        impl_->error = SystemErrorText(errno);
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        impl_->error = file.errorString();
        return false;
    }
    // And the rename itself, so the new name survives a power cut.
    const QByteArray folder = QFile::encodeName(QFileInfo(file.fileName()).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

QString AtomicFile::ErrorText() const {
    return impl_->error;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    AtomicFile file(path);
    if (!file.Open() || !file.Write(bytes) || !file.Commit())
        throw Error(QStringLiteral("Cannot write %1: %2").arg(path, file.ErrorText()));
}

void SetAtomicFileWriteDeviceForTesting(const QString& device) {
    g_writeDevice = device;
}

void SetAtomicFileFaultForTesting(AtomicFileFault fault) {
    g_fault = fault;
}

} // namespace ov
