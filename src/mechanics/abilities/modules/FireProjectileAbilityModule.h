#pragma once
// The two projectile modules, both of the type key "FireProjectileAbilityModule" (the ability's
// target kind tells them apart). Init makes their damage action from the module's own "Damage"
// stat with the ability's owner as attacker, and their play system over the ability's
// sequence. Execute queues, after what earlier modules queued, each aimed at the target: the start
// action
// ("Action.StartWeaponAttack"), the ability weapon attack ("Ability.Action.WeaponAttack"), then
// per unit hit the damage action and the unit controller's hit action, all in play mode Wait.
//
// FireProjectileAbilityModule hits its target unit; Execute is false without one or when the
// unit has no live controller. FireProjectileToNodeAbilityModule hits every unit of its node in
// slot order, the one damage action queued once per unit; Execute is false without a node (or
// with one that is gone) and true otherwise, also for an empty node.

#include <memory>

#include "battlefield/game/map/Node.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/modules/AttackParts.h"
#include "mechanics/abilities/modules/TargetReceiverAbilityModule.h"
#include "mechanics/actions/DamageAction.h"

namespace kel::game::capability::modules {

class FireProjectileAbilityModule : public ActorTargetModule<TargetReceiverAbilityModule> {
public:
    explicit FireProjectileAbilityModule(structure::Key a_id)
        : ActorTargetModule(std::move(a_id)) {}

    // The class-wide type key "FireProjectileAbilityModule".
    static const structure::Key& k_type() {
        return structure::StaticKey<"FireProjectileAbilityModule">();
    }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }

    // Stores the command and sequence, then makes the play system and the damage action (a
    // module without an int "Damage" stat is logged; its damage counts as 0).
    void Init(const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
              const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) override;
    [[nodiscard]] bool Ready() const override;
    bool Execute() override;

    // The damage action; none before Init.
    [[nodiscard]] const std::shared_ptr<actionsystem::DamageAction>& DamageAction() const noexcept {
        return m_attack.damageAction;
    }

private:
    AttackParts m_attack;
};

class FireProjectileToNodeAbilityModule : public NodeTargetModule<TargetReceiverAbilityModule> {
public:
    explicit FireProjectileToNodeAbilityModule(structure::Key a_id)
        : NodeTargetModule(std::move(a_id)) {}

    // The class-wide type key "FireProjectileAbilityModule".
    static const structure::Key& k_type() { return FireProjectileAbilityModule::k_type(); }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }

    // As FireProjectileAbilityModule's.
    void Init(const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
              const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) override;
    [[nodiscard]] bool Ready() const override { return TargetNode() != nullptr; }
    bool Execute() override;

    // The damage action; none before Init.
    [[nodiscard]] const std::shared_ptr<actionsystem::DamageAction>& DamageAction() const noexcept {
        return m_attack.damageAction;
    }

private:
    AttackParts m_attack;
};

}  // namespace kel::game::capability::modules

KEL_TYPE_NAME(kel::game::capability::modules::FireProjectileAbilityModule,
              "KEL.Lib.Game.Capability.Modules.FireProjectileAbilityModule")
KEL_TYPE_NAME(kel::game::capability::modules::FireProjectileToNodeAbilityModule,
              "KEL.Lib.Game.Capability.Modules.FireProjectileToNodeAbilityModule")
