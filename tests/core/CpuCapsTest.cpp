/*
 * Checks CPU feature detection against a fake CPUID source. Each table row fills leaf 1, the
 * highest-extended leaf and the extended feature leaf, then runs DetectCpuCaps. The test compares
 * both the flag text and the exact list of leaves queried. The query list pins down the probe
 * order and when an extended leaf may be read. After each detection the program-wide caps must
 * report the same text as the caps just detected.
 */
#include "core/system/CpuCaps.h"
#include "fakes/FakeSystemInfo.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace ov {
namespace {

// Builds a mask with one bit set for each listed position, so Bits({0, 3}) gives 9. Positions must
// lie in 0..31, or the shift is undefined.
constexpr std::uint32_t Bits(std::initializer_list<int> bits) {
    std::uint32_t value = 0;
    for (int bit : bits)
        value |= 1u << bit;
    return value;
}

constexpr std::uint32_t ext = 0x80000000u;
constexpr std::uint32_t extFeatures = 0x80000001u;

struct CpuCase {
    const char* name;
    bool supported;
    CpuidRegs leaf1;
    std::uint32_t highestExtended;
    std::uint32_t extendedEdx;
    const char* text;
    std::vector<std::uint32_t> queries;
};

// Leaf sequences the probes must produce, MMX first and 3DNowExt last.
const std::vector<std::uint32_t> mmx2FromLeaf1 = {
    1, 1, 1, 1, 1, ext, extFeatures, ext, extFeatures, ext, extFeatures};
// Here the MMX2 probe reads leaf 1 and finds nothing. It then checks the highest extended leaf
// before reading the extended features, which adds ext and extFeatures to its part of the
// sequence.
const std::vector<std::uint32_t> mmx2FromExtended = {
    1, 1, ext, extFeatures, 1, 1, 1, ext, extFeatures, ext, extFeatures, ext, extFeatures};
// The highest extended leaf is below extFeatures, so every extended probe reads only ext and
// stops. extFeatures is never queried.
const std::vector<std::uint32_t> noExtendedLeaf = {1, 1, ext, 1, 1, 1, ext, ext, ext};

// In the 0x80000000 row every extended bit is set, yet none shows, because extFeatures is never
// read. 0x7FFFFFFF is below extFeatures as an unsigned value, so that row also shows only leaf-1
// flags. The no-CPUID row gives empty text and no queries, even though its leaves are filled.
const CpuCase cpuCases[] = {
    {"no CPUID", false, {0, 0, Bits({0}), Bits({22, 23, 25, 26})}, 0x80000008u, ~0u, "", {}},
    {"Intel x86-64, MMX2 from leaf 1",
     true,
     {0, 0, Bits({0}), Bits({22, 23, 25, 26})},
     0x80000008u,
     Bits({20, 29}),
     " MMX MMX2 SSE SSE2 SSE3 64",
     mmx2FromLeaf1},
    {"AMD x86-64, MMX2 from the extended leaf",
     true,
     {0, 0, Bits({0}), Bits({23, 25, 26})},
     0x8000001Fu,
     Bits({22, 29}),
     " MMX MMX2 SSE SSE2 SSE3 64",
     mmx2FromExtended},
    {"K6-2-like: 3DNow and MMX2 only from the extended leaf",
     true,
     {0, 0, 0, Bits({23})},
     0x80000005u,
     Bits({22, 30, 31}),
     " MMX MMX2 3DNOW 3DNOWEXT",
     mmx2FromExtended},
    {"every flag, text order differs from probe order",
     true,
     {0, 0, Bits({0}), Bits({23, 25, 26})},
     0x80000001u,
     Bits({22, 29, 30, 31}),
     " MMX MMX2 SSE SSE2 SSE3 3DNOW 3DNOWEXT 64",
     mmx2FromExtended},
    {"highest extended leaf exactly 0x80000000",
     true,
     {0, 0, Bits({0}), Bits({23, 25, 26})},
     0x80000000u,
     ~0u,
     " MMX SSE SSE2 SSE3",
     noExtendedLeaf},
    {"extended range reads as a small number (unsigned compare)",
     true,
     {0, 0, 0, Bits({23})},
     0x7FFFFFFFu,
     ~0u,
     " MMX",
     noExtendedLeaf},
};

TEST(CpuCaps, DetectsFlagsInProbeOrder) {
    for (const CpuCase& c : cpuCases) {
        SCOPED_TRACE(c.name);
        test::FakeCpuid cpu;
        cpu.supported = c.supported;
        cpu.leaves[1] = c.leaf1;
        cpu.leaves[ext] = CpuidRegs{c.highestExtended, 0, 0, 0};
        cpu.leaves[extFeatures] = CpuidRegs{0, 0, 0, c.extendedEdx};

        const CpuCaps caps = DetectCpuCaps(cpu);
        EXPECT_EQ(CpuCapsText(caps), QString::fromLatin1(c.text));
        EXPECT_EQ(cpu.queried, c.queries);
        EXPECT_EQ(CpuCapsText(ProgramCpuCaps()), QString::fromLatin1(c.text));
    }
}

} // namespace
} // namespace ov
