#pragma once
// CommandActionKBehavior: the engine side of a CommandAction. Init, once, makes a
// CommandAction whose id is the command behaviour's id and whose command is that behaviour's
// command, and initialises it; Play plays it. It never completes.

#include <memory>

#include "battlefield/game/actionsystem/CommandAction.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/TypeName.h"
#include "core/basic/engine/AbstractCommandKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem::engine {

class CommandActionKBehavior : public ActionKBehavior {
public:
    CommandActionKBehavior() = default;

    void Init() override;
    // Plays the command action; nothing before Init.
    void Play() override;

    // Scene value: the command behaviour.
    void SetCommandKBehavior(platform::Ref<basic::engine::AbstractCommandKBehavior> a_command) {
        m_commandKBehavior = a_command;
    }
    // The command action; none before Init.
    [[nodiscard]] const std::shared_ptr<actionsystem::CommandAction>& Action() const noexcept {
        return m_action;
    }

private:
    platform::Ref<basic::engine::AbstractCommandKBehavior> m_commandKBehavior;
    std::shared_ptr<actionsystem::CommandAction> m_action;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::CommandActionKBehavior,
              "KEL.Lib.Game.ActionSystem.Engine.CommandActionKBehavior")
