#pragma once
#include <QString>
#include <string_view>

namespace ov {

// The tables keep their names and texts as Latin-1 literals.
inline QString Latin1Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace ov
