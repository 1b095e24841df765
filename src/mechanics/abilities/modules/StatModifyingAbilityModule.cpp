/*
 * Both Execute methods ask allModulesReady before touching a unit, because applyModifierAndAction
 * changes units immediately and nothing here takes a modifier back.
 */
#include "mechanics/abilities/modules/StatModifyingAbilityModule.h"

#include "battlefield/game/map/NodeSlot.h"

namespace kel::game::capability::modules {

bool StatModifyingAbilityModule::Execute() {
    const unit::ActorPtr target = TargetActor();
    if (target == nullptr || !allModulesReady()) {
        return false;
    }
    applyModifierAndAction(target);
    return true;
}

bool StatModifyingToNodeAbilityModule::Execute() {
    const map::Node* node = TargetNode();
    if (node == nullptr || !allModulesReady()) {
        return false;
    }
    // A unit that already carries the modifier is passed over inside applyModifierAndAction, and
    // the loop goes on to the next slot.
    for (const map::NodeSlot* slot : node->NodeSlots()) {
        if (slot->Occupied()) {
            applyModifierAndAction(slot->Actor());
        }
    }
    return true;
}

}  // namespace kel::game::capability::modules
