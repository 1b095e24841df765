/*
 * Builds the wrapped command action on the first Init and forwards Play to it.
 */
#include "battlefield/game/actionsystem/engine/CommandActionKBehavior.h"

#include "core/basic/KObject.h"

namespace kel::game::actionsystem::engine {

void CommandActionKBehavior::Init() {
    if (m_action != nullptr) {
        return;
    }
    basic::engine::AbstractCommandKBehavior* command = m_commandKBehavior.Get();
    // Without a command behaviour the action is still made, with a default key and no command; a
    // behaviour set later is not picked up.
    m_action = basic::KObject::Make<actionsystem::CommandAction>(
        command != nullptr ? command->Id() : structure::Key(),
        command != nullptr ? command->Command() : nullptr);
    m_action->Init();
}

void CommandActionKBehavior::Play() {
    if (const std::shared_ptr<actionsystem::CommandAction> action = m_action) {
        action->Play();
    }
}

}  // namespace kel::game::actionsystem::engine
