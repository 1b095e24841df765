/*
 * Narrows what the decorated filter lets through to units of the listed types.
 */
#include "mechanics/abilities/target/UnitTypeActorTargetFilter.h"

#include <algorithm>

#include "battlefield/game/unit/Actor.h"

namespace kel::game::target {

bool UnitTypeActorTargetFilter::Allow(const ITarget* a_target) const {
    if (!decoratedAllows(a_target)) {
        return false;
    }
    // The cast also gives null for a null target, so no target is refused here too.
    const auto* actor = dynamic_cast<const unit::Actor*>(a_target);
    if (actor == nullptr) {
        return false;
    }
    const structure::Key unitType = actor->UnitType();
    // An empty list matches nothing, so it refuses every unit.
    return std::any_of(
        m_allowedUnitTypes.begin(), m_allowedUnitTypes.end(),
        [&unitType](const structure::Key& a_allowed) { return a_allowed == unitType; });
}

}  // namespace kel::game::target
