#pragma once
// SelfTargetAbilityBehavior: the command of an ability that acts on its owner. Init gives every
// module that takes units the owner as its target, so the ability executes without a target
// call; "CanExecute" stays as made (true).

#include <memory>

#include "battlefield/game/unit/Actor.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"

namespace kel::game::capability::behavior {

class SelfTargetAbilityBehavior : public ModularAbilityBehavior {
public:
    explicit SelfTargetAbilityBehavior(const std::shared_ptr<capability::Ability>& a_parent)
        : ModularAbilityBehavior(a_parent) {}

    // The type key "SelfTargetAbilityBehavior".
    static const structure::Key& k_type() {
        return structure::StaticKey<"SelfTargetAbilityBehavior">();
    }

    // The ability's owner; none before it is owned.
    [[nodiscard]] unit::ActorPtr TargetActor() const;
    // The base Init, then every unit-taking module gets the owner as its target.
    void Init(const unit::ActorPtr& a_owner) override;
};

}  // namespace kel::game::capability::behavior

KEL_TYPE_NAME(kel::game::capability::behavior::SelfTargetAbilityBehavior,
              "KEL.Lib.Game.Capability.Behavior.SelfTargetAbilityBehavior")
