#include "mechanics/abilities/modules/FireProjectileAbilityModule.h"

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/map/NodeSlot.h"
#include "core/basic/KObject.h"
#include "mechanics/actions/ControllerOf.h"

namespace kel::game::capability::modules {

namespace {

// The play system of a projectile module: over the ability's sequence. The modules queue their
// own entries and never ask it for an attack sequence, so it needs no unit loader.
std::shared_ptr<actionsystem::CombatActionSequenceSystem> PlaySystemOver(
    const std::shared_ptr<actionsystem::ActionSequence>& a_sequence) {
    return basic::KObject::Make<actionsystem::CombatActionSequenceSystem>(a_sequence, nullptr);
}

}  // namespace

void FireProjectileAbilityModule::Init(
    const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
    const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) {
    ActorTargetModule::Init(a_parent, a_actionSequence);
    m_actionPlaySystem = PlaySystemOver(a_actionSequence);
    m_damage = requiredIntStat(crafting::Keys::Stat().Damage);
    m_damageAction =
        basic::KObject::Make<actionsystem::DamageAction>(Id(), m_damage, sourceActor());
}

bool FireProjectileAbilityModule::Ready() const {
    const unit::ActorPtr target = TargetActor();
    return target != nullptr && actionsystem::ControllerOf(target.get()) != nullptr;
}

bool FireProjectileAbilityModule::Execute() {
    if (!Ready() || m_actionPlaySystem == nullptr) {
        return false;
    }
    const unit::ActorPtr target = TargetActor();
    m_actionPlaySystem->Clear();
    const actionsystem::TargetRef aim = watched(target);
    enqueueStartAndAttack(*m_actionPlaySystem, actionsystem::Keys::AbilityActions().WeaponAttack,
                          aim);
    enqueueAimed(*m_actionPlaySystem, m_damageAction, aim);
    enqueueHit(*m_actionPlaySystem, target);
    return true;
}

void FireProjectileToNodeAbilityModule::Init(
    const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
    const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) {
    NodeTargetModule::Init(a_parent, a_actionSequence);
    m_actionPlaySystem = PlaySystemOver(a_actionSequence);
    m_damage = requiredIntStat(crafting::Keys::Stat().Damage);
    m_damageAction =
        basic::KObject::Make<actionsystem::DamageAction>(Id(), m_damage, sourceActor());
}

bool FireProjectileToNodeAbilityModule::Execute() {
    map::Node* node = TargetNode();
    if (node == nullptr || m_actionPlaySystem == nullptr) {
        return false;
    }
    m_actionPlaySystem->Clear();
    enqueueStartAndAttack(*m_actionPlaySystem, actionsystem::Keys::AbilityActions().WeaponAttack,
                          actionsystem::TargetRef(node));
    for (const map::NodeSlot* slot : node->NodeSlots()) {
        if (!slot->Occupied()) {
            continue;
        }
        const unit::ActorPtr& unit = slot->Actor();
        enqueueAimed(*m_actionPlaySystem, m_damageAction, watched(unit));
        enqueueHit(*m_actionPlaySystem, unit);
    }
    return true;
}

}  // namespace kel::game::capability::modules
