#include "battlefield/game/unit/Faction.h"

#include <utility>

#include "battlefield/game/unit/Actor.h"

namespace kel::game::unit {

Faction::Faction(structure::Key a_playerId) : KComponent(std::move(a_playerId)) {}

bool Faction::OwnsUnit(const Actor* a_actor) const {
    return a_actor != nullptr && m_buildUnits.Contains(a_actor->Id());
}

bool Faction::addBuildUnit(const std::shared_ptr<Actor>& a_actor) {
    return a_actor != nullptr && m_buildUnits.TryAdd(a_actor->Id(), a_actor);
}

bool Faction::removeBuildUnit(const structure::Key& a_actorId) {
    return m_buildUnits.Remove(a_actorId);
}

}  // namespace kel::game::unit
