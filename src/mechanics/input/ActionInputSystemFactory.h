#pragma once
// ActionInputSystemFactory: makes the input system of one player when a match is set up: the
// side from the player's configuration with the map's start Rad and the unit loader, a cursor
// on the node of the configuration's start position, and the input system over level, cursor
// and side. The units react to hits once the library's start-up installed the hit action
// (StartLibrary).

#include <cstdint>

#include "battlefield/game/map/Level.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "mechanics/input/ActionInputSystem.h"

namespace kel::game::input {

class ActionInputSystemFactory {
public:
    // The input system of the player; the start Rad is the map configuration's "StartRad"
    // (the level does not carry it).
    [[nodiscard]] static ActionInputSystemPtr Create(unit::FactionConfigurationPtr a_factionConfig,
                                                     map::Level* a_level,
                                                     unit::IUnitLoaderPtr a_loader,
                                                     std::int32_t a_startRad);
};

}  // namespace kel::game::input
