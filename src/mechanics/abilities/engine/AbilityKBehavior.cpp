/*
 * Keeps two action tables for an ability view: the own actions, and the table handed out to
 * whoever looks an action up. Binding builds both from the scene actions, so SetActions has to
 * come before it. SetEquipmentKBehavior comes after it, since the weapon hand-over walks the own
 * table, and then rebuilds only the handed-out table.
 */
#include "mechanics/abilities/engine/AbilityKBehavior.h"

#include "battlefield/game/BehaviorLink.h"
#include "battlefield/game/crafting/engine/IWeaponReceiver.h"
#include "battlefield/game/crafting/engine/WeaponKBehavior.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"

namespace kel::game::capability::engine {

using actionsystem::ActionAccess;
using actionsystem::ActionRef;
using actionsystem::engine::ActionKBehavior;
using crafting::engine::CraftingKBehavior;
using structure::Key;

void AbilityKBehavior::SetActions(const std::vector<ActionKBehavior*>& a_actions) {
    m_actionsSerialized.assign(a_actions.begin(), a_actions.end());
}

bool AbilityKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!AbstractAbilityKBehavior::initComponent(a_component)) {
        return false;
    }
    const auto live = LiveBehaviors(m_actionsSerialized);
    const std::vector<ActionRef> actions(live.begin(), live.end());
    m_ownActions = ActionAccess(actions);
    // The lists are shared from m_ownActions, so both tables refer to the same actions, and the
    // fresh table drops equipment lists left from an earlier binding.
    m_actionAccess = ActionAccess();
    m_actionAccess.ShareActions(m_ownActions.Actions());
    return true;
}

void AbilityKBehavior::SetEquipmentKBehavior(CraftingKBehavior* a_equipment) {
    // Has to run first: initAction takes the equipment from EquipmentKBehavior(), not from a
    // parameter.
    AbstractAbilityKBehavior::SetEquipmentKBehavior(a_equipment);
    ForEachAction(m_ownActions.Actions(),
                  [this](actionsystem::IAction& a_action) { initAction(a_action); });
    // Starting from an empty table keeps repeated calls from piling up: after equipment A and then
    // B it holds the own lists and B's, not A's as well.
    m_actionAccess = ActionAccess();
    m_actionAccess.ShareActions(m_ownActions.Actions());
    // The cast gives null for a null equipment as well as for one without actions, and the table
    // then ends with the own lists.
    if (const auto* equipmentActions =
            dynamic_cast<const actionsystem::IActionAccess*>(a_equipment)) {
        m_actionAccess.ShareActions(equipmentActions->Actions());
    }
}

void AbilityKBehavior::initAction(actionsystem::IAction& a_action) const {
    auto* receiver = dynamic_cast<crafting::engine::IWeaponReceiver*>(&a_action);
    if (receiver == nullptr) {
        return;
    }
    CraftingKBehavior* equipment = EquipmentKBehavior();
    if (auto* weapon = dynamic_cast<crafting::engine::WeaponKBehavior*>(equipment)) {
        receiver->SetWeapon(weapon);
        return;
    }
    // Either id falls back to the null key, so the error can be logged for an unbound ability or a
    // missing equipment.
    const mvc::KComponentPtr& ability = KComponent();
    const Key abilityId = ability != nullptr ? ability->Id() : Key::Null();
    const Key equipmentId = equipment != nullptr && equipment->KComponent() != nullptr
                                ? equipment->KComponent()->Id()
                                : Key::Null();
    debug::Logger::Error(abilityId, Format("Weapon of Ability {0} WeaponAction cant be set, as "
                                           "Equipment {1} is no weapon",
                                           abilityId, equipmentId));
}

}  // namespace kel::game::capability::engine
