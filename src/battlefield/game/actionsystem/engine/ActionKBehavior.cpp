/*
 * Gives engine-side actions a completion signal, registered at construction so that it can be
 * connected to before Init or Start has run.
 */
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"

#include "core/basic/Keys.h"

namespace kel::game::actionsystem::engine {

ActionKBehavior::ActionKBehavior() : m_completed(std::make_shared<basic::Signal>(this)) {
    m_kObject->AddSignal(basic::Keys::Signal().Completed, m_completed);
}

void ActionKBehavior::Start() {
    if (m_initSelfOnStart) {
        Init();
    }
}

void ActionKBehavior::complete() {
    m_completed->Emit();
}

}  // namespace kel::game::actionsystem::engine
