/*
 * Aims the modules at the ability's own owner during Init, and looks the owner up through the
 * ability whenever the target is asked for, so no target is stored here.
 */
#include "mechanics/abilities/behavior/SelfTargetAbilityBehavior.h"

#include "battlefield/game/target/ITargetReceiver.h"
#include "mechanics/abilities/Ability.h"

namespace kel::game::capability::behavior {

unit::ActorPtr SelfTargetAbilityBehavior::TargetActor() const {
    const std::shared_ptr<capability::Ability> ability = Ability();
    return ability != nullptr ? ability->Owner() : nullptr;
}

void SelfTargetAbilityBehavior::Init(const unit::ActorPtr& a_owner) {
    // The base call comes first, so every module has been initialised by the time it receives its
    // target.
    ModularAbilityBehavior::Init(a_owner);
    setModulesTarget<target::IActorTargetReceiver>(a_owner);
}

}  // namespace kel::game::capability::behavior
