/*
 * Hands one acting unit to a whole chain of filters and judges targets by that unit's faction.
 */
#include "battlefield/game/target/ActorTargetFilter.h"

#include <utility>

#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Faction.h"

namespace kel::game::target {

void ActorTargetFilter::Init(const std::shared_ptr<unit::Actor>& a_owner) {
    // Reaches only the filters chained at this moment; one added later by Decorate has no owner
    // from this call.
    for (ActorTargetFilter* filter = this; filter != nullptr; filter = filter->m_decorated.get()) {
        filter->m_owner = a_owner;
    }
}

void ActorTargetFilter::Decorate(std::shared_ptr<ActorTargetFilter> a_filter) {
    m_decorated = std::move(a_filter);
}

std::optional<bool> ActorTargetFilter::isEnemyOfOwner(const ITarget* a_target) const {
    const auto* actor = dynamic_cast<const unit::Actor*>(a_target);
    const std::shared_ptr<unit::Actor> owner = Owner();
    const unit::FactionPtr side = owner != nullptr ? owner->Faction() : nullptr;
    // An empty result keeps "cannot be compared" distinct from "not an enemy".
    if (actor == nullptr || side == nullptr) {
        return std::nullopt;
    }
    return side->IsEnemyOf(actor->Faction().get());
}

}  // namespace kel::game::target
