#pragma once
// MeleeCombatAbilityModule: strikes its target unit with the owner's weapon of the ability's
// equipment configuration (the first weapon of the owner whose equipment configuration id is
// the ability's ConfigId, found at Init). Execute queues, after what earlier modules queued,
// each aimed at the target in play mode Wait: the start action ("Action.StartWeaponAttack"),
// the ordinary weapon attack ("Action.WeaponAttack"), the damage action and the target
// controller's hit action. False without a target or when the target has no live controller.
//
// The damage is the weapon's, as in a weapon attack: Weapon::Damage at the owner's level, read
// when the module executes. Without such a weapon the module has no damage action and the
// damage step queues nothing.

#include <cstdint>
#include <memory>

#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/modules/AttackParts.h"
#include "mechanics/abilities/modules/TargetReceiverAbilityModule.h"
#include "mechanics/actions/DamageAction.h"

namespace kel::game::capability::modules {

class MeleeCombatAbilityModule : public ActorTargetModule<TargetReceiverAbilityModule> {
public:
    explicit MeleeCombatAbilityModule(structure::Key a_id) : ActorTargetModule(std::move(a_id)) {}

    // The class-wide type key "MeleeCombatAbilityModule".
    static const structure::Key& k_type() {
        return structure::StaticKey<"MeleeCombatAbilityModule">();
    }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }

    // Stores the command and sequence, makes the play system, finds the weapon and, when there
    // is one, makes the damage action with the owner as attacker.
    void Init(const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
              const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) override;
    [[nodiscard]] bool Ready() const override;
    bool Execute() override;

    // The weapon struck with; none before Init, without one, or once it is gone.
    [[nodiscard]] crafting::WeaponPtr Weapon() const { return m_weapon.lock(); }
    // The damage action; none before Init or without a weapon.
    [[nodiscard]] const std::shared_ptr<actionsystem::DamageAction>& DamageAction() const noexcept {
        return m_attack.damageAction;
    }

private:
    // The damage property holds the weapon's damage at the owner's level, set at each execution.
    AttackParts m_attack;
    // The unit holds its weapons.
    std::weak_ptr<crafting::Weapon> m_weapon;
};

}  // namespace kel::game::capability::modules

KEL_TYPE_NAME(kel::game::capability::modules::MeleeCombatAbilityModule,
              "KEL.Lib.Game.Capability.Modules.MeleeCombatAbilityModule")
