#include "battlefield/game/unit/Actor.h"

#include <utility>

namespace kel::game::unit {

Actor::Actor(structure::Key a_id) : StatComponent(std::move(a_id)) {}

}  // namespace kel::game::unit
