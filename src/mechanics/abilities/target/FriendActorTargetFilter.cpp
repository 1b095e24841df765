#include "mechanics/abilities/target/FriendActorTargetFilter.h"

#include <memory>

#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"

namespace kel::game::target {

bool FriendActorTargetFilter::Allow(const ITarget* a_target) const {
    if (Decorated() != nullptr && !Decorated()->Allow(a_target)) {
        return false;
    }
    const auto* actor = dynamic_cast<const unit::Actor*>(a_target);
    const std::shared_ptr<unit::Actor> owner = Owner();
    const unit::FactionPtr side = owner != nullptr ? owner->Faction() : nullptr;
    if (actor == nullptr || side == nullptr) {
        return false;
    }
    return !side->IsEnemyOf(actor->Faction().get());
}

}  // namespace kel::game::target
