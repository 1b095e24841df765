/*
 * Repairs units by queueing two steps for each, an effect action and then the repair action, both
 * with the same aim. Init prepares the repair action and the system that plays the queue, and
 * narrows the ability's target filter to damaged units. One module repairs a single target unit,
 * the other the units in the slots of a target node.
 */
#include "mechanics/abilities/modules/AbstractRepairAbilityModule.h"

#include <algorithm>

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/map/Node.h"
#include "battlefield/game/map/NodeSlot.h"
#include "core/basic/KObject.h"
#include "mechanics/abilities/Ability.h"

namespace kel::game::capability::modules {

bool AbstractRepairAbilityModule::RepairFilter::Allow(const target::ITarget* a_target) const {
    // The wrapped filter is asked first, so this one can only narrow what it allows; a target that
    // is no Actor is refused.
    if (!decoratedAllows(a_target)) {
        return false;
    }
    const auto* actor = dynamic_cast<const unit::Actor*>(a_target);
    return actor != nullptr && actor->HasDamage();
}

void AbstractRepairAbilityModule::Init(
    const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
    const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) {
    // Has to precede the rest, since ability() below depends on the command stored here.
    TargetReceiverAbilityModule::Init(a_parent, a_actionSequence);
    m_repairArmor = requiredIntStat(crafting::Keys::Stat().Armor);
    m_actionPlaySystem = basic::KObject::Make<actionsystem::ActionSequenceSystem>(a_actionSequence);
    m_repairAction = basic::KObject::Make<actionsystem::RepairAction>(Id(), m_repairArmor);
    const std::shared_ptr<capability::Ability> owningAbility = ability();
    // Without an ability only the filter step is skipped; the repair action and play system are
    // already made.
    if (owningAbility == nullptr) {
        return;
    }
    auto filter = std::make_shared<RepairFilter>();
    // The current filter is wrapped before it is replaced, so its conditions stay in force. Each
    // Init adds one more layer: two repair modules on an ability check for damage twice, with the
    // same result.
    filter->Decorate(owningAbility->TargetFilter());
    owningAbility->SetTargetFilter(std::move(filter));
}

void AbstractRepairAbilityModule::enqueueRepair(const actionsystem::ActionRef& a_effect,
                                                const unit::ActorPtr& a_unit) {
    const actionsystem::TargetRef aim = watched(a_unit);
    // The effect is queued ahead of the repair, and the one m_repairAction serves every unit
    // because the aim is passed with each entry.
    enqueueAimed(*m_actionPlaySystem, a_effect, aim);
    enqueueEffect(*m_actionPlaySystem, m_repairAction, aim);
}

bool RepairActorAbilityModule::Execute() {
    const unit::ActorPtr target = TargetActor();
    if (target == nullptr || playSystem() == nullptr) {
        return false;
    }
    enqueueRepair(findAction(actionsystem::Keys::AbilityActions().ApplyEffect), target);
    return true;
}

bool RepairNodeAbilityModule::Ready() const {
    const map::Node* node = TargetNode();
    if (node == nullptr) {
        return false;
    }
    const auto slots = node->NodeSlots();
    // Occupancy alone decides, not damage; a node without slots gives false.
    return std::any_of(slots.begin(), slots.end(),
                       [](const map::NodeSlot* a_slot) { return a_slot->Occupied(); });
}

bool RepairNodeAbilityModule::Execute() {
    const map::Node* node = TargetNode();
    if (node == nullptr || playSystem() == nullptr) {
        return false;
    }
    const actionsystem::ActionRef effect =
        findAction(actionsystem::Keys::AbilityActions().ApplyEffect);
    // With slots occupied, empty, occupied the queue gets effect, repair, effect, repair and the
    // result is true; with all slots empty nothing is queued and it is false.
    bool repaired = false;
    for (const map::NodeSlot* slot : node->NodeSlots()) {
        if (slot->Occupied()) {
            enqueueRepair(effect, slot->Actor());
            repaired = true;
        }
    }
    return repaired;
}

}  // namespace kel::game::capability::modules
