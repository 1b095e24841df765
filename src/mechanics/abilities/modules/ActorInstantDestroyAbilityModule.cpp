/*
 * Turns the target's current armour into one direct damage call: a unit with armour 7 takes 7
 * damage.
 */
#include "mechanics/abilities/modules/ActorInstantDestroyAbilityModule.h"

namespace kel::game::capability::modules {

bool ActorInstantDestroyAbilityModule::Execute() {
    const unit::ActorPtr target = TargetActor();
    if (target == nullptr || !allModulesReady()) {
        return false;
    }
    target->AddDamage(target->Armor());
    return true;
}

}  // namespace kel::game::capability::modules
