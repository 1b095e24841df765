#pragma once
// SceneObjectActiveAction: switches a scene object on or off (TargetState, true by default)
// and completes in the same call. Without a target it only completes.

#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace kel::ui::effects {

class SceneObjectActiveAction : public game::actionsystem::engine::ActionKBehavior {
public:
    void Play() override;

    // Scene values.
    void SetTarget(platform::SceneObject* a_target) { m_target = a_target; }
    void SetTargetState(bool a_state) noexcept { m_targetState = a_state; }

private:
    platform::Ref<platform::SceneObject> m_target;
    bool m_targetState = true;
};

}  // namespace kel::ui::effects

KEL_TYPE_NAME(kel::ui::effects::SceneObjectActiveAction, "KEL.Lib.UI.Effects.SceneObjectActiveAction")
