/*
 * Turns a shot into queue entries: the start and attack actions once for the aim, then damage and
 * hit for each unit struck. Init has to come first, because Execute refuses while there is no play
 * system. The two modules share the queueing helpers of their base and differ in what they aim at
 * and how many units they strike.
 */
#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/map/NodeSlot.h"

namespace kel::game::capability::modules {

void FireProjectileAbilityModule::Init(
    const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
    const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) {
    ActorTargetModule::Init(a_parent, a_actionSequence);
    m_attack = AttackParts::Make(a_actionSequence, requiredIntStat(crafting::Keys::Stat().Damage),
                                 Id(), sourceActor());
}

bool FireProjectileAbilityModule::Ready() const {
    return hasController(TargetActor());
}

bool FireProjectileAbilityModule::Execute() {
    // Both tests come before the first enqueue, so a refused execution leaves the sequence as it
    // was.
    if (!Ready() || m_attack.playSystem == nullptr) {
        return false;
    }
    const unit::ActorPtr target = TargetActor();
    const actionsystem::TargetRef aim = watched(target);
    enqueueStartAndAttack(*m_attack.playSystem, actionsystem::Keys::AbilityActions().WeaponAttack,
                          aim);
    enqueueEffect(*m_attack.playSystem, m_attack.damageAction, aim);
    enqueueHit(*m_attack.playSystem, target);
    return true;
}

void FireProjectileToNodeAbilityModule::Init(
    const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
    const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) {
    NodeTargetModule::Init(a_parent, a_actionSequence);
    m_attack = AttackParts::Make(a_actionSequence, requiredIntStat(crafting::Keys::Stat().Damage),
                                 Id(), sourceActor());
}

bool FireProjectileToNodeAbilityModule::Execute() {
    map::Node* node = TargetNode();
    if (node == nullptr || m_attack.playSystem == nullptr) {
        return false;
    }
    // The shot is aimed at the node itself, so it is queued once however many units stand there.
    enqueueStartAndAttack(*m_attack.playSystem, actionsystem::Keys::AbilityActions().WeaponAttack,
                          actionsystem::TargetRef(node));
    // With units in the first and third of three slots, up to six entries result: start, attack,
    // damage and hit for the first unit, then damage and hit for the third.
    for (const map::NodeSlot* slot : node->NodeSlots()) {
        if (!slot->Occupied()) {
            continue;
        }
        const unit::ActorPtr& unit = slot->Actor();
        enqueueEffect(*m_attack.playSystem, m_attack.damageAction, watched(unit));
        // A unit without a controller does not stop the loop: its damage is queued and only its
        // hit action is left out.
        enqueueHit(*m_attack.playSystem, unit);
    }
    return true;
}

}  // namespace kel::game::capability::modules
