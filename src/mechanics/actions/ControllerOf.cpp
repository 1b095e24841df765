/*
 * Walks from a unit to its controller by way of its side's loader and the view kept there, and
 * gives null once a link is missing.
 */
#include "mechanics/actions/ControllerOf.h"

#include <memory>

#include "battlefield/game/unit/Faction.h"
#include "battlefield/game/unit/UnitLoader.h"
#include "battlefield/game/unit/engine/ActorKBehavior.h"

namespace kel::game::actionsystem {

unit::engine::ActorController* ControllerOf(const unit::Actor* a_actor) {
    if (a_actor == nullptr) {
        return nullptr;
    }
    const unit::FactionPtr side = a_actor->Faction();
    const auto* loader =
        side != nullptr ? dynamic_cast<const unit::UnitLoader*>(side->UnitLoader().get()) : nullptr;
    // The loader is asked with a shared pointer, which the raw argument cannot give, so the unit
    // supplies its own.
    const unit::ActorPtr actor = a_actor->SelfAs<unit::Actor>();
    unit::engine::ActorKBehavior* view =
        loader != nullptr && actor != nullptr ? loader->RetrieveActorBehavior(actor) : nullptr;
    return view != nullptr ? view->Controller() : nullptr;
}

}  // namespace kel::game::actionsystem
