#include "battlefield/game/unit/Faction.h"

#include <utility>

namespace kel::game::unit {

Faction::Faction(structure::Key a_playerId) : KComponent(std::move(a_playerId)) {}

}  // namespace kel::game::unit
