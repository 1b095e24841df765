#pragma once
// ActorInstantDestroyAbilityModule: destroys its target unit outright, while it executes: the
// unit takes damage equal to its current armour, which brings the armour to 0 and makes it
// die. It plays no action. Execute is false without a target and when another module of the
// ability is not ready (then the unit is left alone); otherwise true.

#include "battlefield/game/unit/Actor.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/modules/TargetReceiverAbilityModule.h"

namespace kel::game::capability::modules {

class ActorInstantDestroyAbilityModule : public ActorTargetModule<TargetReceiverAbilityModule> {
public:
    explicit ActorInstantDestroyAbilityModule(structure::Key a_id)
        : ActorTargetModule(std::move(a_id)) {}

    // The class-wide type key "ActorInstantDestroyAbilityModule".
    static const structure::Key& k_type() {
        return structure::StaticKey<"ActorInstantDestroyAbilityModule">();
    }
    [[nodiscard]] basic::MetaType Type() const override { return basic::MetaType(k_type()); }

    [[nodiscard]] bool Ready() const override { return TargetActor() != nullptr; }
    bool Execute() override;
};

}  // namespace kel::game::capability::modules

KEL_TYPE_NAME(kel::game::capability::modules::ActorInstantDestroyAbilityModule,
              "KEL.Lib.Game.Capability.Modules.ActorInstantDestroyAbilityModule")
