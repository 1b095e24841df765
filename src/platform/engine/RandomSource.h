#pragma once
// RandomSource: the engine's seedable random numbers (xorshift128). The same seed
// gives the same sequence. A fresh engine is seeded with 0.

#include <cstdint>

namespace platform {

class RandomSource {
public:
    RandomSource() { Seed(0); }

    // Restarts the sequence from a seed.
    void Seed(std::uint32_t a_seed) noexcept;
    // A float in [min, max], both ends included (min when max is not above min).
    [[nodiscard]] float Range(float a_min, float a_max) noexcept;
    // An integer in [min, max), the maximum excluded (min when max is not above min).
    [[nodiscard]] int Range(int a_min, int a_max) noexcept;
    // A float in [0, 1], both ends included.
    [[nodiscard]] float Value() noexcept;

private:
    std::uint32_t Next() noexcept;

    std::uint32_t m_state[4] = {};
};

}  // namespace platform
