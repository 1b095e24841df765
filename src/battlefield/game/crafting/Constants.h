#pragma once
// Game.Crafting.Constants: the two global limits of crafting, 0 until the game sets them
// when a match is set up: the highest unit level and the number of abilities a unit may
// carry at most.

#include <cstdint>

namespace kel::game::crafting {

class Constants {
public:
    Constants() = delete;

    [[nodiscard]] static std::int32_t MaxLevel() noexcept { return s_maxLevel; }
    [[nodiscard]] static std::int32_t MaxAbilityAmount() noexcept { return s_maxAbilityAmount; }
    // Sets both limits.
    static void Init(std::int32_t a_maxLevel, std::int32_t a_maxAbilityCount) noexcept {
        s_maxLevel = a_maxLevel;
        s_maxAbilityAmount = a_maxAbilityCount;
    }

private:
    static inline std::int32_t s_maxLevel = 0;
    static inline std::int32_t s_maxAbilityAmount = 0;
};

}  // namespace kel::game::crafting
