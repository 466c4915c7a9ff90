/*
 * Produces a shuffled play order: ShuffleRandom supplies the numbers, and Shuffle stores each
 * position it hands out in drawn_, with drawnPos_ marking the last one returned. Later calls
 * replay stored values past that mark before drawing new ones, and a draw repeats until it finds a
 * position not yet stored.
 */
#include "core/playlist/Shuffle.h"

#include <algorithm>
#include <chrono>

namespace ov {

int ShuffleRandom::Below(int n) {
    // The generator steps before the range check, so even a call with n at most 0 advances the
    // sequence.
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0) return 0;
    // Scaling by multiplication keeps the result below n: seed 0x80000000 and n 10 give (2^31 ×
    // 10) >> 32 = 5.
    return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n)) >>
                            32);
}

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

Shuffle::Shuffle(int first, std::uint32_t seed) : random_(seed) {
    if (first > -1) drawnPos_ = Append(first);
}

int Shuffle::Next(int range) {
    if (range <= 0) return -1;
    // The range shrank: only the first range stored values are kept, and the mark falls back to
    // the last kept one, which is returned again.
    if (range < DrawnCount()) {
        drawn_.resize(static_cast<std::size_t>(range));
        drawnPos_ = std::min(drawnPos_, DrawnCount() - 1);
        // Values stored by Append alone have never been returned.
        return drawnPos_ < 0 ? -1 : drawn_[static_cast<std::size_t>(drawnPos_)];
    }
    // Replay: a stored value after the mark is returned before any new draw.
    if (DrawnCount() > 0 && drawnPos_ < DrawnCount() - 1)
        return drawn_[static_cast<std::size_t>(++drawnPos_)];
    if (DrawnCount() == range) return -1;
    // Fewer values drawn than the range holds, so a free one exists.
    int r = 0;
    do {
        // Rejection: draws again until the value is not among those stored.
        r = random_.Below(range);
    } while (std::find(drawn_.begin(), drawn_.end(), r) != drawn_.end());
    drawnPos_ = Append(r);
    return r;
}

void Shuffle::Clear() {
    if (drawn_.empty()) return;
    drawnPos_ = -1;
    drawn_.clear();
    drawn_.shrink_to_fit();
}

int Shuffle::Append(int value) {
    const int index = DrawnCount();
    Insert(index, value);
    return index;
}

void Shuffle::Insert(int index, int value) {
    index = std::clamp(index, 0, DrawnCount());
    drawn_.insert(drawn_.begin() + index, value);
}

} // namespace ov
