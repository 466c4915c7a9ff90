#include "core/mediainfo/ByteFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ov {

ByteFile::ByteFile(QString fileName, std::uint8_t userByte)
    : FileName(std::move(fileName)), UserByte(userByte) {
    Open();
}

ByteFile::~ByteFile() {
    Close();
}

bool ByteFile::Open() {
    Close();
    if (FileName.isEmpty()) {
        LastError = ENOENT;
        return false;
    }
    // Non-blocking, so opening a FIFO returns at once; it is refused below.
    const QByteArray path = FileName.toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        LastError = errno;
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        LastError = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    fd_ = fd;
    position_ = 0;
    size_ = static_cast<std::uint64_t>(info.st_size);
    LastError = 0;
    return true;
}

void ByteFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    position_ = 0;
    size_ = 0;
}

bool ByteFile::Read(void* buffer, std::size_t count) {
    ReadCount = 0;
    if (!IsOpen()) {
        LastError = EBADF;
        return false;
    }
    auto* out = static_cast<char*>(buffer);
    while (ReadCount < count) {
        const ssize_t got = ::pread(fd_, out + ReadCount, count - ReadCount,
                                    static_cast<off_t>(position_ + ReadCount));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            LastError = errno;
            position_ += ReadCount;
            return false;
        }
        if (got == 0) break;
        ReadCount += static_cast<std::size_t>(got);
    }
    position_ += ReadCount;
    // A short read is an error of the file: it ended before the bytes asked for.
    LastError = ReadCount == count ? 0 : EIO;
    return LastError == 0;
}

bool ByteFile::Seek(std::uint64_t position) {
    if (!IsOpen()) {
        LastError = EBADF;
        return false;
    }
    // Reads are positioned, so a seek only moves our own position; past the end is allowed,
    // as it is for the system's seek, and the next read fails.
    if (position > static_cast<std::uint64_t>(INT64_MAX)) {
        LastError = EINVAL;
        return false;
    }
    position_ = position;
    LastError = 0;
    return true;
}

std::uint64_t ByteFile::GetPosition() const {
    return IsOpen() ? position_ : 0;
}

std::uint64_t ByteFile::GetSize() const {
    return IsOpen() ? size_ : 0;
}

bool ByteFile::Eof() const {
    return IsOpen() && position_ >= size_;
}

bool MemoryByteReader::Read(void* buffer, std::size_t count) {
    if (position_ > size_ || count > size_ - position_) {
        position_ = size_;
        return false;
    }
    if (count) std::memcpy(buffer, data_ + position_, count);
    position_ += count;
    return true;
}

bool MemoryByteReader::Seek(std::uint64_t position) {
    position_ = position;
    return true;
}

} // namespace ov
