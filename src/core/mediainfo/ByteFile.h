#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>

namespace ov {

// Random read access to bytes, positions and sizes in 64 bits (AVI files pass 4 GiB).
class ByteReader {
public:
    virtual ~ByteReader() = default;
    virtual bool IsOpen() const = 0;
    // Reads exactly count bytes at the current position; false when not open or short.
    virtual bool Read(void* buffer, std::size_t count) = 0;
    // Moves to an absolute position; false when not open or on error.
    virtual bool Seek(std::uint64_t position) = 0;
    // 0 when not open.
    virtual std::uint64_t GetPosition() const = 0;
    virtual std::uint64_t GetSize() const = 0;
    // False when not open.
    virtual bool Eof() const = 0;
};

// An open-once, read-only byte file; it never writes. Only regular files are opened, so a
// FIFO or a device named by a playlist cannot block the reader.
class ByteFile : public ByteReader {
public:
    explicit ByteFile(QString fileName, std::uint8_t userByte = 0);
    ~ByteFile() override;
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;

    // Opens FileName for reading when it names an existing regular file.
    virtual bool Open();
    virtual void Close();

    bool IsOpen() const override { return fd_ >= 0; }
    bool Read(void* buffer, std::size_t count) override;
    bool Seek(std::uint64_t position) override;
    std::uint64_t GetPosition() const override;
    std::uint64_t GetSize() const override;
    bool Eof() const override;

    const QString FileName;
    const std::uint8_t UserByte;
    // errno of the last operation; 0 = success.
    int LastError = 0;
    // Bytes transferred by the last read.
    std::size_t ReadCount = 0;

private:
    int fd_ = -1;
    std::uint64_t position_ = 0;
    std::uint64_t size_ = 0;
};

// The same over bytes in memory, for tests and the fuzzer. The bytes are not copied.
class MemoryByteReader : public ByteReader {
public:
    MemoryByteReader(const void* data, std::size_t size)
        : data_(static_cast<const std::uint8_t*>(data)), size_(size) {}

    bool IsOpen() const override { return true; }
    bool Read(void* buffer, std::size_t count) override;
    bool Seek(std::uint64_t position) override;
    std::uint64_t GetPosition() const override { return position_; }
    std::uint64_t GetSize() const override { return size_; }
    bool Eof() const override { return position_ >= size_; }

private:
    const std::uint8_t* data_;
    std::uint64_t size_;
    std::uint64_t position_ = 0;
};

} // namespace ov
