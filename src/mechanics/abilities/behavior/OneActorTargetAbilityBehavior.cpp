/*
 * Aims a command at one unit, passes that unit to the modules, and checks on request whether it is
 * in range. A moved unit or a new target changes the answer only at the next EvaluateExecute.
 */
#include "mechanics/abilities/behavior/OneActorTargetAbilityBehavior.h"

#include "battlefield/game/map/MapHelper.h"
#include "mechanics/abilities/Ability.h"

namespace kel::game::capability::behavior {

bool OneActorTargetAbilityBehavior::SetTarget(const unit::ActorPtr& a_targetActor) {
    m_targetActor = a_targetActor;
    setModulesTarget<target::IActorTargetReceiver>(a_targetActor);
    return true;
}

bool OneActorTargetAbilityBehavior::SetTarget(target::ITarget* a_target) {
    auto* actor = dynamic_cast<unit::Actor*>(a_target);
    if (actor == nullptr) {
        return false;
    }
    // The typed overload takes a shared pointer and stores a weak one, so the raw pointer from the
    // cast is first turned back into the actor's shared pointer.
    return SetTarget(actor->SelfAs<unit::Actor>());
}

void OneActorTargetAbilityBehavior::EvaluateExecute() {
    // The local shared pointers keep target, owner and ability alive for the whole check. The null
    // tests stand before InRange because its arguments dereference all three.
    const unit::ActorPtr targetActor = TargetActor();
    const unit::ActorPtr owner = Actor();
    const std::shared_ptr<capability::Ability> ability = Ability();
    setCanExecute(targetActor != nullptr && owner != nullptr && ability != nullptr &&
                  map::MapHelper::InRange(*owner, ability->Range(), *targetActor));
}

}  // namespace kel::game::capability::behavior
