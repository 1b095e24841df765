/*
 * Strikes with a weapon that is chosen at Init but measured at Execute. Init starts the damage
 * property at 0 and drops the damage action when no weapon matches the ability. Execute writes the
 * weapon's current damage into that property and then queues the action that was built over it.
 */
#include "mechanics/abilities/modules/MeleeCombatAbilityModule.h"

#include "battlefield/game/actionsystem/Keys.h"
#include "battlefield/game/crafting/EquipmentConfiguration.h"
#include "battlefield/game/crafting/Keys.h"
#include "mechanics/abilities/Ability.h"

namespace kel::game::capability::modules {

void MeleeCombatAbilityModule::Init(
    const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
    const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) {
    ActorTargetModule::Init(a_parent, a_actionSequence);
    const unit::ActorPtr owner = sourceActor();
    m_attack = AttackParts::Make(
        a_actionSequence,
        std::make_shared<basic::Property<std::int32_t>>(crafting::Keys::Stat().Damage, 0), Id(),
        owner);
    // Clears the result of an earlier Init, so a search without a match cannot leave the old
    // weapon in place.
    m_weapon.reset();
    const std::shared_ptr<capability::Ability> owningAbility = ability();
    if (owner != nullptr && owningAbility != nullptr) {
        for (const crafting::WeaponPtr& weapon : owner->Weapons()) {
            const auto& configuration = weapon->Configuration();
            if (configuration != nullptr &&
                configuration->ConfigId() == owningAbility->ConfigId()) {
                m_weapon = weapon;
                break;
            }
        }
    }
    // A weak pointer that was never assigned counts as expired, so this one test covers no owner,
    // no ability and no matching weapon.
    if (m_weapon.expired()) {
        m_attack.damageAction = nullptr;
    }
}

bool MeleeCombatAbilityModule::Ready() const {
    return hasController(TargetActor());
}

bool MeleeCombatAbilityModule::Execute() {
    if (!Ready() || m_attack.playSystem == nullptr) {
        return false;
    }
    const unit::ActorPtr target = TargetActor();
    const actionsystem::TargetRef aim = watched(target);
    enqueueStartAndAttack(*m_attack.playSystem, actionsystem::Keys::Actions().WeaponAttack, aim);
    const crafting::WeaponPtr weapon = m_weapon.lock();
    const unit::ActorPtr owner = sourceActor();
    // The weapon is only watched and may have gone since Init; the attack and hit actions are then
    // still queued, without damage between them.
    if (m_attack.damageAction != nullptr && weapon != nullptr && owner != nullptr) {
        // Replaces the 0 from Init or the value of the previous execution, so a changed owner
        // level counts from the next strike.
        m_attack.damage->SetValue(weapon->Damage(owner->Level()));
        enqueueEffect(*m_attack.playSystem, m_attack.damageAction, aim);
    }
    enqueueHit(*m_attack.playSystem, target);
    return true;
}

}  // namespace kel::game::capability::modules
