/*
 * Keeps only a weak reference to the unit, whichever overload delivers it.
 */
#include "mechanics/actions/WatchedActorTargetReceiver.h"

#include "battlefield/game/unit/Actor.h"

namespace kel::game::actionsystem {

bool WatchedActorTargetReceiver::SetTarget(const std::shared_ptr<unit::Actor>& a_actor) {
    m_target = a_actor;
    return true;
}

bool WatchedActorTargetReceiver::SetTarget(target::ITarget* a_target) {
    auto* actor = dynamic_cast<unit::Actor*>(a_target);
    // A refused target leaves the one stored earlier in place.
    if (actor == nullptr) {
        return false;
    }
    // A weak reference needs a shared owner, so the unit is asked for its own.
    m_target = actor->SelfAs<unit::Actor>();
    return true;
}

}  // namespace kel::game::actionsystem
