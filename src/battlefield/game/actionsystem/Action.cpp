/*
 * Ties an action's end to a signal found under the "Completed" key, through which collections and
 * wrappers learn that the action they started has finished.
 */
#include "battlefield/game/actionsystem/Action.h"

#include "battlefield/game/actionsystem/Keys.h"

namespace kel::game::actionsystem {

Action::Action(structure::Key a_id) : m_id(std::move(a_id)), m_onCompletedSignal(this) {
    addSignal(Keys::ActionStates().Completed, m_onCompletedSignal);
}

basic::MetaType Action::Type() const {
    return basic::MetaType(k_Action());
}

void Action::complete() {
    const std::shared_ptr<basic::KObject> keep = Self();
    m_onCompletedSignal.Emit();
}

}  // namespace kel::game::actionsystem
