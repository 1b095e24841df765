#pragma once
// OneActorTargetAbilityBehavior: the command of an ability aimed at one unit. Setting the unit
// hands it to every module that takes units; it does not evaluate the command.
// EvaluateExecute sets "CanExecute": a unit is set and its node is within the ability's range
// of the owner's node (connected node distance 0 to "Range"; the owner's own node counts).
//
// The target is watched, not held: units hold abilities that may aim at each other.

#include <memory>

#include "battlefield/game/target/ITargetReceiver.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"

namespace kel::game::capability::behavior {

class OneActorTargetAbilityBehavior : public ModularAbilityBehavior,
                                      public virtual target::IActorTargetReceiver {
public:
    explicit OneActorTargetAbilityBehavior(const std::shared_ptr<capability::Ability>& a_parent)
        : ModularAbilityBehavior(a_parent) {}

    // The type key "OneActorTargetAbilityBehavior" (the stored target type).
    static const structure::Key& k_type() {
        return structure::StaticKey<"OneActorTargetAbilityBehavior">();
    }

    // The unit set last; none before or once it is gone.
    [[nodiscard]] unit::ActorPtr TargetActor() const override { return m_targetActor.lock(); }
    // Stores the unit (none allowed) and hands it to the unit-taking modules; true.
    bool SetTarget(const unit::ActorPtr& a_targetActor) override;
    // The typed SetTarget for a unit, and true; false, the target kept, for none and any other
    // kind of target.
    bool SetTarget(target::ITarget* a_target) override;
    // "CanExecute" = a unit is set and in range of the owner (see the class comment).
    void EvaluateExecute() override;

private:
    std::weak_ptr<unit::Actor> m_targetActor;
};

}  // namespace kel::game::capability::behavior

KEL_TYPE_NAME(kel::game::capability::behavior::OneActorTargetAbilityBehavior,
              "KEL.Lib.Game.Capability.Behavior.OneActorTargetAbilityBehavior")
