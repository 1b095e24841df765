/*
 * Applies a repair to the watched target within a single Play call and reports completion in the
 * same call.
 */
#include "mechanics/actions/RepairAction.h"

#include <utility>

#include "battlefield/game/unit/Actor.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::actionsystem {

RepairAction::RepairAction(structure::Key a_id,
                           std::shared_ptr<basic::Property<std::int32_t>> a_repairArmor)
    : Action(std::move(a_id)), m_repairArmor(std::move(a_repairArmor)) {}

void RepairAction::Play() {
    const auto self = Self();
    if (const unit::ActorPtr target = TargetActor()) {
        target->RepairDamage(m_repairArmor != nullptr ? m_repairArmor->Value() : 0);
    } else {
        debug::Logger::Error(Id(), Format("No target set in action {0}", Id()));
    }
    // Outside the branches on purpose: a target that is gone is logged, yet whoever waits for this
    // action still gets its completion.
    complete();
}

}  // namespace kel::game::actionsystem
