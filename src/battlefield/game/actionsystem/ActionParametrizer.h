#pragma once
// ActionParametrizer: wraps an action so that parameters reach it just before every play.
// Its id is the action's id; it follows the action's "Completed" from construction on and
// completes each time the action does. Parameters accumulate and are applied in the order
// they were added, at every play; a parameter that fails logs and the action plays anyway.

#include <vector>

#include "battlefield/game/actionsystem/Action.h"
#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/IActionParameter.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem {

class ActionParametrizer : public Action {
public:
    explicit ActionParametrizer(ActionRef a_decorated);

    // Appends the parameter; none is ignored.
    void AddParam(IActionParameterPtr a_parameter);
    // Initialises the action.
    void Init() override;
    // Applies every parameter to the action, then plays it.
    void Play() override;

    // True when the action is a T.
    template <class T>
    [[nodiscard]] bool Is() const {
        return m_decorated.As<T>() != nullptr;
    }
    [[nodiscard]] const ActionRef& Decorated() const noexcept { return m_decorated; }
    [[nodiscard]] const std::vector<IActionParameterPtr>& Parameters() const noexcept {
        return m_parameters;
    }

private:
    void onDecoratedCompleted(const basic::BasicSignalParameterPtr& a_parameter);

    ActionRef m_decorated;
    std::vector<IActionParameterPtr> m_parameters;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::ActionParametrizer,
              "KEL.Lib.Game.ActionSystem.ActionParametrizer")
