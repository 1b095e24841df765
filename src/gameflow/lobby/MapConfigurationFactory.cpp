#include "gameflow/lobby/MapConfigurationFactory.h"

#include <string>
#include <vector>

#include "core/debug/Logger.h"

namespace vandrel::lobby {

using kel::game::map::MapConfiguration;
using kel::game::map::Position;

namespace {

const char* SizeName(MapConfigurationFactory::MapSize a_size) {
    return a_size == MapConfigurationFactory::MapSize::m3x3 ? "m3x3" : "m3x6";
}

}  // namespace

std::shared_ptr<MapConfiguration> MapConfigurationFactory::CreateTwoPlayerMap(
    MapSize a_size, std::int32_t a_startRad, float a_roundTime) {
    if (a_size != MapSize::m3x3) {
        kel::debug::Logger::Log(
            "MapConfigurationFactory",
            std::string("MapConfigurationFactory cant find map size for ") + SizeName(a_size));
        return nullptr;
    }
    // The lane map "Level1" lays out for these start positions: three lanes of seven nodes
    // (a start at node 6 needs the seventh) of three slots.
    return std::make_shared<MapConfiguration>(
        2, a_startRad, Position(3, 7, 3),
        std::vector<Position>{Position(1, 0, 0), Position(1, 6, 0)}, a_roundTime);
}

}  // namespace vandrel::lobby
