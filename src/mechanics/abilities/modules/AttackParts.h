#pragma once
// AttackParts: what the attacking modules (projectile, melee) make at Init: their play system
// over the ability's sequence, and the damage action of the module's id that plays their damage
// property with the ability's owner as attacker.

#include <cstdint>
#include <memory>

#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/actionsystem/combat/CombatActionSequenceSystem.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/Property.h"
#include "core/structure/Key.h"
#include "mechanics/actions/DamageAction.h"

namespace kel::game::capability::modules {

struct AttackParts {
    std::shared_ptr<actionsystem::CombatActionSequenceSystem> playSystem;
    std::shared_ptr<basic::Property<std::int32_t>> damage;
    std::shared_ptr<actionsystem::DamageAction> damageAction;

    // The play system over the sequence (without unit loader: the modules queue their own
    // entries and never ask it for an attack sequence) and the damage action of the id over the
    // damage property (none counts as 0), the owner attacking.
    [[nodiscard]] static AttackParts Make(
        const std::shared_ptr<actionsystem::ActionSequence>& a_sequence,
        std::shared_ptr<basic::Property<std::int32_t>> a_damage, const structure::Key& a_id,
        const unit::ActorPtr& a_owner);
};

}  // namespace kel::game::capability::modules
