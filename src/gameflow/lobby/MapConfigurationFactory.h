#pragma once
// MapConfigurationFactory: the maps a lobby offers. CreateTwoPlayerMap(m3x3, ...) is the map of
// three lanes of seven nodes of three slots (its extent (3, 7, 3), the lane map "Level1" lays
// out for it) with its start positions (1, 0, 0) and (1, 6, 0), in that order. A size without a map
// (m3x6) logs "MapConfigurationFactory cant find map size for " and its name, and gives none.

#include <cstdint>
#include <memory>

#include "battlefield/game/map/MapConfiguration.h"

namespace vandrel::lobby {

class MapConfigurationFactory {
public:
    enum class MapSize : int { m3x3 = 0, m3x6 = 1 };

    // The two-player map of the size; none for a size without a map (logged).
    [[nodiscard]] static std::shared_ptr<kel::game::map::MapConfiguration> CreateTwoPlayerMap(
        MapSize a_size, std::int32_t a_startRad, float a_roundTime);
};

}  // namespace vandrel::lobby
