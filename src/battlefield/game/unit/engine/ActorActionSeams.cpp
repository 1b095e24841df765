#include "battlefield/game/unit/engine/ActorActionSeams.h"

#include <utility>

namespace kel::game::unit::engine {
namespace {

// Allocated once and never destroyed, like the other process-wide tables.
HitActionMaker& InstalledMaker() {
    static auto* maker = new HitActionMaker();
    return *maker;
}

}  // namespace

void SetHitActionMaker(HitActionMaker a_maker) {
    InstalledMaker() = std::move(a_maker);
}

std::shared_ptr<actionsystem::IAction> MakeHitAction(const structure::Key& a_id) {
    const HitActionMaker& maker = InstalledMaker();
    return maker ? maker(a_id) : nullptr;
}

}  // namespace kel::game::unit::engine
