#pragma once
// FlashAction: an effect shown on its target for a while (a muzzle flash, an impact, an
// explosion): the copy placed by InstantiateOnTargetAction returns to its pool after Duration
// seconds of game time, and then the action completes. Several flashes of one action may run
// at once, each with its own wait.

#include "core/basic/TypeName.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"
#include "mechanics/actions/engine/InstantiateOnTargetAction.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace kel::game::actionsystem::engine {

class FlashAction : public InstantiateOnTargetAction {
public:
    // Scene value: seconds.
    [[nodiscard]] float Duration() const noexcept { return m_duration; }
    void SetDuration(float a_duration) noexcept { m_duration = a_duration; }

protected:
    // Waits the duration, returns the copy to its pool (when it still exists) and completes.
    void instantiated(structure::engine::SceneObjectPoolEntry& a_entry) override;

    float m_duration = 0.0F;

private:
    platform::Routine flash(platform::Ref<structure::engine::SceneObjectPoolEntry> a_entry);
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::FlashAction,
              "KEL.Lib.Game.ActionSystem.Engine.FlashAction")
