#include "mechanics/abilities/modules/MeleeCombatAbilityModule.h"

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/crafting/Keys.h"
#include "core/basic/KObject.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/actions/ControllerOf.h"

namespace kel::game::capability::modules {

void MeleeCombatAbilityModule::Init(
    const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
    const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) {
    ActorTargetModule::Init(a_parent, a_actionSequence);
    m_actionPlaySystem =
        basic::KObject::Make<actionsystem::CombatActionSequenceSystem>(a_actionSequence, nullptr);
    m_weapon.reset();
    m_damageAction = nullptr;
    const unit::ActorPtr owner = sourceActor();
    const std::shared_ptr<capability::Ability> owningAbility = ability();
    if (owner == nullptr || owningAbility == nullptr) {
        return;
    }
    for (const crafting::WeaponPtr& weapon : owner->Weapons()) {
        const auto& configuration = weapon->Configuration();
        if (configuration != nullptr && configuration->ConfigId() == owningAbility->ConfigId()) {
            m_weapon = weapon;
            break;
        }
    }
    if (m_weapon.expired()) {
        return;
    }
    m_damage = std::make_shared<basic::Property<std::int32_t>>(crafting::Keys::Stat().Damage, 0);
    m_damageAction = basic::KObject::Make<actionsystem::DamageAction>(Id(), m_damage, owner);
}

bool MeleeCombatAbilityModule::Ready() const {
    const unit::ActorPtr target = TargetActor();
    return target != nullptr && actionsystem::ControllerOf(target.get()) != nullptr;
}

bool MeleeCombatAbilityModule::Execute() {
    if (!Ready() || m_actionPlaySystem == nullptr) {
        return false;
    }
    const unit::ActorPtr target = TargetActor();
    m_actionPlaySystem->Clear();
    const actionsystem::TargetRef aim = watched(target);
    enqueueStartAndAttack(*m_actionPlaySystem, actionsystem::Keys::Actions().WeaponAttack, aim);
    const crafting::WeaponPtr weapon = m_weapon.lock();
    const unit::ActorPtr owner = sourceActor();
    if (m_damageAction != nullptr && weapon != nullptr && owner != nullptr) {
        m_damage->SetValue(weapon->Damage(owner->Level()));
        enqueueAimed(*m_actionPlaySystem, m_damageAction, aim);
    }
    enqueueHit(*m_actionPlaySystem, target);
    return true;
}

}  // namespace kel::game::capability::modules
