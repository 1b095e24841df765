#pragma once
// TargetAccessAction: a timeline action whose outputs are bound to the tracks of a target
// access (a weapon view's or an actor controller's tracks): every track's target is bound to
// the output named by the track key. The tracks are kept from SetTargetAccess; they are
// bound then when the action is initialised, else as soon as Init has listed the
// timeline's outputs (the action table gives the access before it initialises the action).

#include "battlefield/game/actionsystem/IActionTargetAccess.h"
#include "battlefield/game/actionsystem/engine/TimelineAction.h"
#include "core/basic/TypeName.h"

namespace kel::game::actionsystem::engine {

class TargetAccessAction : public TimelineAction, public IActionTargetAccessTaker {
public:
    TargetAccessAction() = default;

    // Keeps the access's tracks and binds them (at once when initialised, else at Init).
    void SetTargetAccess(const IActionTargetAccess& a_target) override;
    // TimelineAction's Init, then the kept tracks bound.
    void Init() override;

    // The tracks kept from the last SetTargetAccess.
    [[nodiscard]] const ActionTracks& TargetTracks() const noexcept { return m_target; }

private:
    ActionTracks m_target;
    bool m_bindOnInit = false;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::TargetAccessAction,
              "KEL.Lib.Game.ActionSystem.Engine.TargetAccessAction")
