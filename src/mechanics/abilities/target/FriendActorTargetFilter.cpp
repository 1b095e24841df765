/*
 * Asks the decorated filter first, then accepts a target only on a definite "not an enemy"; an
 * empty answer refuses it.
 */
#include "mechanics/abilities/target/FriendActorTargetFilter.h"

#include <optional>

namespace kel::game::target {

bool FriendActorTargetFilter::Allow(const ITarget* a_target) const {
    if (!decoratedAllows(a_target)) {
        return false;
    }
    const std::optional<bool> enemy = isEnemyOfOwner(a_target);
    return enemy.has_value() && !*enemy;
}

}  // namespace kel::game::target
