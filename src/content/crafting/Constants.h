#pragma once
// Vandrel.Crafting.Constants: the game's crafting limits. The highest unit level and the number
// of abilities a unit may carry are copied into the library's limits
// (kel::game::crafting::Constants::Init) when a match is set up; MaxUnitTypeCount is the number
// of unit type slots a hero and a deck have besides the hero's own.

#include <cstdint>

namespace vandrel::crafting {

struct Constants {
    static constexpr std::int32_t MaxLevel = 3;
    static constexpr std::int32_t MaxAbilityCount = 4;
    static constexpr std::int32_t MaxUnitTypeCount = 3;
};

}  // namespace vandrel::crafting
