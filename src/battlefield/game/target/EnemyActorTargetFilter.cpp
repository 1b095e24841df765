/*
 * Passes a target that the decorated filter allows and that is known to be an enemy; an undecided
 * answer counts as no.
 */
#include "battlefield/game/target/EnemyActorTargetFilter.h"

#include <optional>

namespace kel::game::target {

bool EnemyActorTargetFilter::Allow(const ITarget* a_target) const {
    if (!decoratedAllows(a_target)) {
        return false;
    }
    const std::optional<bool> enemy = isEnemyOfOwner(a_target);
    return enemy.value_or(false);
}

}  // namespace kel::game::target
