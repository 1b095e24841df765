/*
 * Ties a module to its command and reaches the ability and the acting unit through it. Before
 * Init, or once the command is gone, both lookups give none, so callers have to check.
 */
#include "mechanics/abilities/modules/AbilityModule.h"

#include <utility>

#include "core/basic/Property.h"
#include "mechanics/abilities/Ability.h"
#include "mechanics/abilities/behavior/Keys.h"
#include "mechanics/abilities/behavior/ModularAbilityBehavior.h"

namespace kel::game::capability::modules {

AbilityModule::AbilityModule(structure::Key a_id) : StatSet(std::move(a_id)) {}

void AbilityModule::Init(const std::shared_ptr<behavior::ModularAbilityBehavior>& a_parent,
                         const std::shared_ptr<actionsystem::ActionSequence>& a_actionSequence) {
    // Held weakly: the command owns its modules, and a strong pointer back would form a cycle that
    // keeps both alive.
    m_parentAbilityBehavior = a_parent;
    m_actionSequence = a_actionSequence;
}

bool AbilityModule::IsMainModule() const {
    const structure::Key& main = behavior::Keys::Stat().AbilityMain;
    if (!HasProperty(main)) {
        return false;
    }
    // A property that yields no typed bool counts as false, the same as a missing one.
    const basic::PropertyPtr<bool> flag = basic::TypedProperty<bool>(Property(main));
    return flag != nullptr && flag->Value();
}

std::shared_ptr<capability::Ability> AbilityModule::ability() const {
    // The local shared pointer keeps the command alive until the call through it has returned.
    const auto parent = parentAbilityBehavior();
    return parent != nullptr ? parent->Ability() : nullptr;
}

unit::ActorPtr AbilityModule::sourceActor() const {
    const auto parent = parentAbilityBehavior();
    return parent != nullptr ? parent->Actor() : nullptr;
}

}  // namespace kel::game::capability::modules
