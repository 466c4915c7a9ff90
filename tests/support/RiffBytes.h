#pragma once
#include <QByteArray>
#include <QList>
#include <cstdint>

namespace ov::test {

// Little-endian 32-bit value.
inline QByteArray Le32(std::uint32_t v) {
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>(v >> (8 * i) & 0xFF);
    return out;
}

// A chunk with the size of its data, padded to an even length as RIFF requires.
inline QByteArray Chunk(const char* id, const QByteArray& data) {
    QByteArray out = QByteArray(id, 4) + Le32(static_cast<std::uint32_t>(data.size())) + data;
    if (data.size() % 2) out += '\0';
    return out;
}

// A chunk whose size field says what the test wants, whatever data follows.
inline QByteArray ChunkSized(const char* id, std::uint32_t size, const QByteArray& data = {}) {
    return QByteArray(id, 4) + Le32(size) + data;
}

inline QByteArray List(const char* type, const QList<QByteArray>& chunks) {
    QByteArray body(type, 4);
    for (const QByteArray& c : chunks)
        body += c;
    return Chunk("LIST", body);
}

inline QByteArray Riff(const char* form, const QList<QByteArray>& chunks) {
    QByteArray body(form, 4);
    for (const QByteArray& c : chunks)
        body += c;
    return Chunk("RIFF", body);
}

} // namespace ov::test
