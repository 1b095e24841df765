#pragma once
// AbstractRepairAbilityModule: repairs units by the module's "Armor" value (RepairAction, never
// above undamaged). Init makes the play system over the ability's sequence and the repair
// action, and puts a RepairFilter in front of the ability's filter chain, so only damaged units
// are offered. Each repaired unit gets the effect action ("Ability.Action.ApplyEffect") and the
// repair action, both aimed at it in play mode Wait, after what earlier modules queued.

#include <cstdint>
#include <memory>

#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/target/ActorTargetFilter.h"
#include "battlefield/game/target/ITarget.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/Property.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/modules/TargetReceiverAbilityModule.h"
#include "mechanics/actions/RepairAction.h"

namespace kel::game::capability::modules {

class AbstractRepairAbilityModule : public TargetReceiverAbilityModule {
public:
    // Allows a damaged unit that the decorated filter allows.
    class RepairFilter : public target::ActorTargetFilter {
    public:
        RepairFilter() = default;
        // False when the decorated filter refuses, for none and for a target that is no unit;
        // else whether the unit is damaged (Actor::HasDamage).
        [[nodiscard]] bool Allow(const target::ITarget* a_target) const override;
    };

    // The class-wide type key "RepairAbilityModule".
    static const structure::Key& k_type() { return structure::StaticKey<"RepairAbilityModule">(); }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }

    // Stores the command and sequence, reads "Armor" (logged when the module has no int
    // "Armor"; the repair counts as 0), makes the play system and the repair action and puts a
    // RepairFilter in front of the ability's filter chain.
    void Init(const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
              const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) override;

    // The repair action; none before Init.
    [[nodiscard]] const std::shared_ptr<actionsystem::RepairAction>& RepairAction() const noexcept {
        return m_repairAction;
    }

protected:
    using TargetReceiverAbilityModule::TargetReceiverAbilityModule;

    // The play system; none before Init.
    [[nodiscard]] actionsystem::ActionSequenceSystem* playSystem() const noexcept {
        return m_actionPlaySystem.get();
    }
    // Enqueues the effect action (none: nothing) and the repair action, aimed at the unit.
    void enqueueRepair(const actionsystem::ActionRef& a_effect, const unit::ActorPtr& a_unit);

private:
    std::shared_ptr<basic::Property<std::int32_t>> m_repairArmor;
    std::shared_ptr<actionsystem::ActionSequenceSystem> m_actionPlaySystem;
    std::shared_ptr<actionsystem::RepairAction> m_repairAction;
};

// Repairs its target unit. Execute: false without a target, else true.
class RepairActorAbilityModule : public ActorTargetModule<AbstractRepairAbilityModule> {
public:
    explicit RepairActorAbilityModule(structure::Key a_id) : ActorTargetModule(std::move(a_id)) {}

    [[nodiscard]] bool Ready() const override { return TargetActor() != nullptr; }
    bool Execute() override;
};

// Repairs every unit of its target node, in slot order, damaged or not. Execute: false without
// a node (or with one that is gone), for a node without slots and for a node without units;
// else true.
class RepairNodeAbilityModule : public NodeTargetModule<AbstractRepairAbilityModule> {
public:
    explicit RepairNodeAbilityModule(structure::Key a_id) : NodeTargetModule(std::move(a_id)) {}

    [[nodiscard]] bool Ready() const override;
    bool Execute() override;
};

}  // namespace kel::game::capability::modules

KEL_TYPE_NAME(kel::game::capability::modules::AbstractRepairAbilityModule,
              "KEL.Lib.Game.Capability.Modules.AbstractRepairAbilityModule")
KEL_TYPE_NAME(kel::game::capability::modules::AbstractRepairAbilityModule::RepairFilter,
              "KEL.Lib.Game.Capability.Modules.AbstractRepairAbilityModule.RepairFilter")
KEL_TYPE_NAME(kel::game::capability::modules::RepairActorAbilityModule,
              "KEL.Lib.Game.Capability.Modules.RepairActorAbilityModule")
KEL_TYPE_NAME(kel::game::capability::modules::RepairNodeAbilityModule,
              "KEL.Lib.Game.Capability.Modules.RepairNodeAbilityModule")
