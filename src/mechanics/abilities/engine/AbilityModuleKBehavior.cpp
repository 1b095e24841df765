/*
 * Keeps a module's own actions apart from the table the module searches. Binding fills both and
 * hands the searched table to the module; ExtendActions later refills it with the own lists and
 * those of another access.
 */
#include "mechanics/abilities/engine/AbilityModuleKBehavior.h"

#include "battlefield/game/BehaviorLink.h"
#include "mechanics/abilities/engine/ModularAbilityKBehavior.h"

namespace kel::game::capability::engine {

using actionsystem::ActionAccess;
using actionsystem::ActionRef;
using actionsystem::engine::ActionKBehavior;

void AbilityModuleKBehavior::Own(ModularAbilityKBehavior* a_parent) {
    m_parent = a_parent;
}

ModularAbilityKBehavior* AbilityModuleKBehavior::Parent() const {
    // The reference is held as the base type because the header only forward-declares the derived
    // class. The downcast holds since Own, the one place that sets it, accepts nothing else.
    return static_cast<ModularAbilityKBehavior*>(m_parent.Get());
}

// Assigns into the existing table object instead of making a new one: the module holds the same
// shared pointer and so sees the added lists.
void AbilityModuleKBehavior::ExtendActions(const actionsystem::IActionAccess& a_access) {
    *m_actionAccess = ActionAccess();
    m_actionAccess->ShareActions(m_ownActions.Actions());
    m_actionAccess->ShareActions(a_access.Actions());
}

void AbilityModuleKBehavior::SetActions(const std::vector<ActionKBehavior*>& a_actions) {
    m_actionsSerialized.assign(a_actions.begin(), a_actions.end());
}

bool AbilityModuleKBehavior::initComponent(const mvc::KComponentPtr& a_component) {
    if (!KComponentKBehavior::initComponent(a_component)) {
        return false;
    }
    const auto live = LiveBehaviors(m_actionsSerialized);
    const std::vector<ActionRef> actions(live.begin(), live.end());
    m_ownActions = ActionAccess(actions);
    *m_actionAccess = ActionAccess();
    m_actionAccess->ShareActions(m_ownActions.Actions());
    if (const modules::AbilityModulePtr module = Module()) {
        module->SetActionAccess(m_actionAccess);
    }
    return true;
}

}  // namespace kel::game::capability::engine
