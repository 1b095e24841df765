#pragma once
// CombatActionSequenceSystem: the sequence system of a weapon attack. EnqueueAttackSequence
// queues, in this order and with these play modes: the attacker controller's start action aimed
// at the target (Wait); the first "Action.WeaponAttack" of the attacker's view of the weapon,
// aimed at the target (Wait); the attacker controller's damage action with the weapon view and
// aimed at the target (Wait); the target controller's hit action (NonWaiting); the attacker
// controller's end action (Optional). Actions that are none are passed over; the caller plays
// the sequence.
//
// The controllers are those of the units' actor views, found through the unit loader, which
// the system is given when it is made.

#include <memory>

#include "battlefield/game/actionsystem/ActionParametrizer.h"
#include "battlefield/game/actionsystem/ActionSequence.h"
#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/TypeName.h"

namespace kel::game::unit {
class UnitLoader;
}

namespace kel::game::actionsystem {

class CombatActionSequenceSystem : public ActionSequenceSystem {
public:
    // A new sequence with the id "ActionSequence".
    explicit CombatActionSequenceSystem(std::shared_ptr<const unit::UnitLoader> a_unitLoader);
    // The given sequence (none: a new one as above).
    CombatActionSequenceSystem(std::shared_ptr<ActionSequence> a_sequence,
                               std::shared_ptr<const unit::UnitLoader> a_unitLoader);

    // The action's parametrizer with a weapon parameter of the view added; none for none.
    static std::shared_ptr<ActionParametrizer> SetWeapon(
        const ActionRef& a_action, crafting::engine::WeaponKBehavior* a_weapon);
    // Queues the attack of the attacker's weapon on the target (see the class comment); true.
    bool EnqueueAttackSequence(const unit::ActorPtr& a_attacker,
                               const crafting::WeaponPtr& a_weapon, const unit::ActorPtr& a_target);

private:
    std::shared_ptr<const unit::UnitLoader> m_unitLoader;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::CombatActionSequenceSystem,
              "KEL.Lib.Game.ActionSystem.CombatActionSequenceSystem")
