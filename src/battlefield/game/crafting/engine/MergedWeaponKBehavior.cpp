/*
 * Joins the attacks of several weapons into two shared parallels that other code can play through
 * this weapon's own action table. Binding a component creates the parallels empty, and Init then
 * fills them from the weapons' tables, so Init has an effect only after a binding. The table's
 * forwarders hold the same parallel objects that Init refills, which is why a later Init needs no
 * change to the table.
 */
#include "battlefield/game/crafting/engine/MergedWeaponKBehavior.h"

#include "battlefield/game/actionsystem/ActionPlayMode.h"
#include "battlefield/game/actionsystem/ActionSequenceSystem.h"
#include "battlefield/game/actionsystem/ActionTargetForwarder.h"
#include "battlefield/game/actionsystem/DelayAction.h"
#include "battlefield/game/actionsystem/Keys.h"
#include "core/basic/KObject.h"

namespace kel::game::crafting::engine {

using actionsystem::ActionParallel;
using actionsystem::ActionPlayMode;
using actionsystem::ActionRef;
using actionsystem::ActionSequenceSystem;
using basic::KObject;

bool MergedWeaponKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!WeaponKBehavior::initComponent(a_component)) {
        return false;
    }
    const auto& actions = actionsystem::Keys::Actions();
    m_weaponStartCollection = KObject::Make<ActionParallel>(actions.StartWeaponAttack);
    m_weaponAttackCollection = KObject::Make<ActionParallel>(actions.WeaponAttack);
    // The base step has just replaced the action table, so forwarders from an earlier binding are
    // gone. Without this reset the next Init would leave the new parallels out of the table.
    m_parallelsInTable = false;
    return true;
}

void MergedWeaponKBehavior::Init(const std::vector<WeaponKBehavior*>& a_weapons) {
    if (m_weaponStartCollection == nullptr || m_weaponAttackCollection == nullptr) {
        return;
    }
    const auto& actions = actionsystem::Keys::Actions();
    // Emptying first keeps a repeated Init from adding the same weapons' actions a second time.
    m_weaponStartCollection->Clear();
    m_weaponAttackCollection->Clear();
    for (WeaponKBehavior* weapon : a_weapons) {
        // This weapon's own table can already hold the forwarders to these parallels, so including
        // it could make a parallel contain itself.
        if (weapon == nullptr || weapon == this) {
            continue;
        }
        if (const ActionRef start =
                ActionSequenceSystem::FindAction(weapon, actions.StartWeaponAttack)) {
            m_weaponStartCollection->Push(start, ActionPlayMode::Wait);
        }
        if (const ActionRef attack =
                ActionSequenceSystem::FindAction(weapon, actions.WeaponAttack)) {
            // With the default of 0.75 each attack gets its own delay action over the range 0 to
            // 0.75 seconds; with 0 the attack is pushed as it is.
            m_weaponAttackCollection->Push(m_longestAttackDelay > 0.0F
                                               ? ActionRef(KObject::Make<actionsystem::DelayAction>(
                                                     attack, 0.0F, m_longestAttackDelay))
                                               : attack,
                                           ActionPlayMode::Wait);
        }
    }
    if (!m_parallelsInTable) {
        ExtendActions(
            {KObject::Make<actionsystem::ActionTargetForwarder>(m_weaponStartCollection),
             KObject::Make<actionsystem::ActionTargetForwarder>(m_weaponAttackCollection)});
        m_parallelsInTable = true;
    }
}

}  // namespace kel::game::crafting::engine
