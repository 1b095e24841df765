#pragma once
// TargetActionParameter: hands a target to an action that takes targets (ITargetReceiver).
// The target is kept as a TargetRef: a unit by its shared reference, an engine-side target
// (a lane, a node, an actor controller) watched.

#include <utility>

#include "battlefield/game/actionsystem/IActionParameter.h"
#include "battlefield/game/target/ITarget.h"
#include "core/basic/SharedOrWatched.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem {

using TargetRef = basic::SharedOrWatched<target::ITarget>;

class TargetActionParameter : public IActionParameter {
public:
    explicit TargetActionParameter(TargetRef a_target) : m_target(std::move(a_target)) {}

    // SetTarget on the action. Logs under "TargetActionParameter" "TargetActionParameter
    // cannot set target of action {0} for target {1}" when it refuses and "TargetActionParameter
    // cannot cast action {0} for actor target {1}" when it takes no targets ({0} the action's
    // id, {1} the target's id).
    void Parametrize(IAction& a_action) override;

    [[nodiscard]] const TargetRef& Target() const noexcept { return m_target; }

private:
    TargetRef m_target;
};

}  // namespace kel::game::actionsystem

KEL_TYPE_NAME(kel::game::actionsystem::TargetActionParameter,
              "KEL.Lib.Game.ActionSystem.TargetActionParameter")
