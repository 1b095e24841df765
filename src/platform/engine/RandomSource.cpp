/*
 * Steps a four-word xorshift state and maps its 32-bit results onto floats and integers. All draws
 * share one sequence, so an extra draw shifts every later result; a range without width returns
 * its minimum and draws nothing.
 */
#include "platform/engine/RandomSource.h"

namespace platform {
namespace {

constexpr std::uint32_t kFloatBits = 0x7FFFFFU;  // 23 bits: 0 and the maximum both reachable

}  // namespace

void RandomSource::Seed(std::uint32_t a_seed) noexcept {
    // Spread the seed over the state (a linear congruential step per word); the state is
    // never all zero.
    std::uint32_t value = a_seed;
    for (std::uint32_t& word : m_state) {
        value = 1812433253U * (value ^ (value >> 30U)) + 1U;
        word = value;
    }
}

std::uint32_t RandomSource::Next() noexcept {
    std::uint32_t t = m_state[0] ^ (m_state[0] << 11U);
    m_state[0] = m_state[1];
    m_state[1] = m_state[2];
    m_state[2] = m_state[3];
    m_state[3] = m_state[3] ^ (m_state[3] >> 19U) ^ t ^ (t >> 8U);
    return m_state[3];
}

float RandomSource::Value() noexcept {
    return static_cast<float>(Next() & kFloatBits) / static_cast<float>(kFloatBits);
}

float RandomSource::Range(float a_min, float a_max) noexcept {
    if (!(a_max > a_min)) {
        return a_min;
    }
    // Rounding in the sum can land just above the maximum, so the result is capped.
    const float value = a_min + (a_max - a_min) * Value();
    return value > a_max ? a_max : value;
}

int RandomSource::Range(int a_min, int a_max) noexcept {
    if (a_max <= a_min) {
        return a_min;
    }
    // Taken in 64 bits, as the full int range does not fit an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(a_max) - a_min);
    // The high half of the product scales the draw to the span: 0x80000000 with span 6 gives 3.
    const std::uint64_t offset = (static_cast<std::uint64_t>(Next()) * span) >> 32U;
    return static_cast<int>(a_min + static_cast<std::int64_t>(offset));
}

}  // namespace platform
