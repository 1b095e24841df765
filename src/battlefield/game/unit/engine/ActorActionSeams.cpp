/*
 * Looks the maker up on each call, so a maker installed later serves the next call.
 */
#include "battlefield/game/unit/engine/ActorActionSeams.h"

#include "core/structure/Installed.h"

namespace kel::game::unit::engine {

std::shared_ptr<actionsystem::IAction> MakeHitAction(const structure::Key& a_id) {
    const HitActionMaker& maker = structure::Installed<HitActionMaker>::Get();
    // Calling an empty std::function throws, hence the test.
    return maker ? maker(a_id) : nullptr;
}

}  // namespace kel::game::unit::engine
