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
        ability->SetBehavior(SelfAs<AbilityCommandBehavior>());
    }
    setCanExecute(true);
}

void AbilityCommandBehavior::Init(const unit::ActorPtr& a_actor) {
    m_owner = a_actor;
}

}  // namespace kel::game::capability::behavior
