#pragma once
// The two stat-modifying modules: StatModifyingAbilityModule lays the modifier on its target
// unit, StatModifyingToNodeAbilityModule on every unit of its target node, in slot order. Both
// have the type key "StatModifyingAbilityModule" (the ability's target kind tells them apart).
// Execute is false without a target (or with a node that is gone) and when another module of
// the ability is not ready (then nothing is laid); otherwise true, also when the unit carries
// the modifier already or the node is empty.

#include "battlefield/game/map/Node.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/modules/AbstractStatModifyingAbilityModule.h"
#include "mechanics/abilities/modules/TargetReceiverAbilityModule.h"

namespace kel::game::capability::modules {

class StatModifyingAbilityModule : public ActorTargetModule<AbstractStatModifyingAbilityModule> {
public:
    explicit StatModifyingAbilityModule(structure::Key a_id) : ActorTargetModule(std::move(a_id)) {}

    // The class-wide type key "StatModifyingAbilityModule".
    static const structure::Key& k_type() {
        return structure::StaticKey<"StatModifyingAbilityModule">();
    }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }

    [[nodiscard]] bool Ready() const override { return TargetActor() != nullptr; }
    bool Execute() override;
};

class StatModifyingToNodeAbilityModule
    : public NodeTargetModule<AbstractStatModifyingAbilityModule> {
public:
    explicit StatModifyingToNodeAbilityModule(structure::Key a_id)
        : NodeTargetModule(std::move(a_id)) {}

    // The class-wide type key "StatModifyingAbilityModule".
    static const structure::Key& k_type() { return StatModifyingAbilityModule::k_type(); }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }

    [[nodiscard]] bool Ready() const override { return TargetNode() != nullptr; }
    bool Execute() override;
};

}  // namespace kel::game::capability::modules

KEL_TYPE_NAME(kel::game::capability::modules::StatModifyingAbilityModule,
              "KEL.Lib.Game.Capability.Modules.StatModifyingAbilityModule")
KEL_TYPE_NAME(kel::game::capability::modules::StatModifyingToNodeAbilityModule,
              "KEL.Lib.Game.Capability.Modules.StatModifyingToNodeAbilityModule")
