#pragma once
#include <cstdint>

namespace ov {

// Positions and lengths: signed counts of 100-ns units.
using RefTime = std::int64_t;
inline constexpr RefTime RefTimePerMs = 10000;
inline constexpr RefTime RefTimePerSecond = 10000000;

} // namespace ov
