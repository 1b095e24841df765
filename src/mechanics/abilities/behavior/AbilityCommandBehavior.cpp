/*
 * Ties a command to its ability and keeps track of the effects that can be played ahead of the
 * action sequence. Settled wraps an action and remembers the wrapper, SettleEffects plays the
 * remembered ones, and clearSequence does so before it empties the sequence.
 */
#include "mechanics/abilities/behavior/AbilityCommandBehavior.h"

#include <utility>

#include "core/basic/KObject.h"
#include "core/structure/StaticKey.h"
#include "mechanics/abilities/Ability.h"

namespace kel::game::capability::behavior {

const structure::Key& AbilityCommandBehavior::k_sequenceId() {
    return structure::StaticKey<"AbilityCommandBehaviorActionSequence">();
}

AbilityCommandBehavior::AbilityCommandBehavior(const std::shared_ptr<capability::Ability>& a_parent)
    : AbstractCommand(a_parent != nullptr ? a_parent->Id() : structure::Key()),
      m_actionSequencer(basic::KObject::Make<actionsystem::ActionSequence>(k_sequenceId())),
      m_ability(a_parent) {}

void AbilityCommandBehavior::PostConstruct() {
    AbstractCommand::PostConstruct();
    if (const std::shared_ptr<capability::Ability> ability = m_ability.lock()) {
        // Done here and not in the constructor, because the ability needs a shared pointer to the
        // finished command.
        ability->SetBehavior(SelfAs<AbilityCommandBehavior>());
    }
    setCanExecute(true);
}

void AbilityCommandBehavior::Init(const unit::ActorPtr& a_actor) {
    m_owner = a_actor;
}

actionsystem::ActionRef AbilityCommandBehavior::Settled(const actionsystem::ActionRef& a_action) {
    if (a_action.Get() == nullptr) {
        return a_action;
    }
    auto settled = basic::KObject::Make<actionsystem::SettledAction>(a_action);
    // Only a weak reference is kept, so this list does not keep a wrapper alive once its other
    // holders let go.
    m_settled.push_back(settled);
    return actionsystem::ActionRef(std::move(settled));
}

bool AbilityCommandBehavior::SettleEffects() {
    // Settling may end a unit's life, and what follows may execute again: work on a copy.
    std::vector<std::weak_ptr<actionsystem::SettledAction>> settled;
    settled.swap(m_settled);
    bool any = false;
    for (const auto& entry : settled) {
        if (const auto action = entry.lock()) {
            // Settle stands before the or, so a true result so far cannot short-circuit the
            // remaining entries.
            any = action->Settle() || any;
        }
    }
    return any;
}

void AbilityCommandBehavior::clearSequence() {
    (void)SettleEffects();
    m_actionSequencer->Clear();
}

}  // namespace kel::game::capability::behavior
