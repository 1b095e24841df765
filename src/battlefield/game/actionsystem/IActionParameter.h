#pragma once
// IActionParameter: something a parametrizer hands to its action just before it plays
// (a target, a signal to follow, a weapon view).

#include <memory>

#include "battlefield/game/actionsystem/IAction.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem {

class IActionParameter {
public:
    virtual ~IActionParameter() = default;
    // Hands the parameter to the action; a refusal is logged, never thrown.
    virtual void Parametrize(IAction& a_action) = 0;

protected:
    IActionParameter() = default;
    IActionParameter(const IActionParameter&) = default;
    IActionParameter& operator=(const IActionParameter&) = default;
};

using IActionParameterPtr = std::shared_ptr<IActionParameter>;

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::IActionParameter,
              "KEL.Lib.Game.ActionSystem.IActionParameter")
