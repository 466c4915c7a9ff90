#pragma once
#include <cstdint>
#include <vector>

namespace ov {

// The 32-bit linear congruential generator the shuffle draws from.
class ShuffleRandom {
public:
    explicit ShuffleRandom(std::uint32_t seed) : seed_(seed) {}
    // A value below n (0 when n is 0): the high 32 bits of seed × n after the step.
    int Below(int n);
    std::uint32_t Seed() const { return seed_; }

private:
    std::uint32_t seed_;
};

// The low 32 bits of the steady clock: the seed of every new shuffle order.
std::uint32_t ClockSeed();

// A draw-without-replacement order over positions 0..n-1, replayed where it was drawn before.
class Shuffle {
public:
    // first < 0: nothing drawn yet; otherwise first is the first value, already returned.
    Shuffle(int first, std::uint32_t seed);

    // The next position below range, or -1: range empty, or every position drawn.
    int Next(int range);
    void Clear();
    // Stores the value at the end; returns the index it took.
    int Append(int value);
    void Insert(int index, int value);

    const std::vector<int>& Drawn() const { return drawn_; }
    int DrawnCount() const { return static_cast<int>(drawn_.size()); }
    int DrawnPos() const { return drawnPos_; }

private:
    std::vector<int> drawn_;
    int drawnPos_ = -1;
    ShuffleRandom random_;
};

} // namespace ov
