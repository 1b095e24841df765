#pragma once
// ActionCommandKBehavior: the engine-side way to expose an action behaviour as a command:
// its command is an ActionCommand of that action.

#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/ICommand.h"
#include "core/basic/TypeName.h"
#include "core/basic/engine/AbstractCommandKBehavior.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem::engine {

class ActionCommandKBehavior : public basic::engine::AbstractCommandKBehavior {
public:
    ActionCommandKBehavior() = default;

    // Scene values: the action and whether executing initialises it first.
    void SetActionKBehavior(platform::Ref<ActionKBehavior> a_action) {
        m_actionKBehavior = a_action;
    }
    void SetInitOnExecute(bool a_init) noexcept { m_initOnExecute = a_init; }

protected:
    // A new ActionCommand of the action behaviour (of none when it is unset: it then plays
    // nothing and its Execute gives false).
    [[nodiscard]] basic::ICommandPtr createCommand() override;

private:
    platform::Ref<ActionKBehavior> m_actionKBehavior;
    bool m_initOnExecute = false;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::ActionCommandKBehavior,
              "KEL.Lib.Game.ActionSystem.Engine.ActionCommandKBehavior")
