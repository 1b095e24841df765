/*
 * Builds the pieces of an attack in one step, so that the damage action and its owner share one
 * damage property.
 */
#include "mechanics/abilities/modules/AttackParts.h"

#include <utility>

#include "core/basic/KObject.h"

namespace kel::game::capability::modules {

AttackParts AttackParts::Make(const std::shared_ptr<actionsystem::ActionSequence>& a_sequence,
                              std::shared_ptr<basic::Property<std::int32_t>> a_damage,
                              const structure::Key& a_id, const unit::ActorPtr& a_owner) {
    AttackParts parts;
    parts.playSystem =
        basic::KObject::Make<actionsystem::CombatActionSequenceSystem>(a_sequence, nullptr);
    parts.damage = std::move(a_damage);
    // Uses parts.damage because the move above has emptied a_damage. The melee module later sets
    // its value through this same property.
    parts.damageAction =
        basic::KObject::Make<actionsystem::DamageAction>(a_id, parts.damage, a_owner);
    return parts;
}

}  // namespace kel::game::capability::modules
