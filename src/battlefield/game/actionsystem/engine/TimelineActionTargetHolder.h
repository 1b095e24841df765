#pragma once
// TimelineActionTargetHolder: scene data naming the object a timeline binds to one track:
// the track key (its key holder's key), the target object and whether the track's root
// motion starts where the unit stands (RootOverride).

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/EngineObject.h"
#include "platform/engine/Ref.h"

namespace kel::game::actionsystem::engine {

class TimelineActionTargetHolder : public platform::Behavior {
public:
    TimelineActionTargetHolder() = default;

    // The track key: the key holder's key; none without a holder.
    [[nodiscard]] structure::Key Track() const {
        const structure::KeyHolder* holder = m_keyHolder.Get();
        return holder != nullptr ? holder->Key() : structure::Key();
    }
    [[nodiscard]] const platform::Ref<platform::EngineObject>& Target() const noexcept {
        return m_target;
    }
    [[nodiscard]] bool RootOverride() const noexcept { return m_rootOverride; }

    // Scene values.
    void SetKeyHolder(platform::Ref<structure::KeyHolder> a_holder) { m_keyHolder = a_holder; }
    void SetTarget(platform::Ref<platform::EngineObject> a_target) { m_target = a_target; }
    void SetRootOverride(bool a_rootOverride) noexcept { m_rootOverride = a_rootOverride; }

private:
    platform::Ref<structure::KeyHolder> m_keyHolder;
    platform::Ref<platform::EngineObject> m_target;
    bool m_rootOverride = false;
};

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::TimelineActionTargetHolder,
              "KEL.Lib.Game.ActionSystem.Engine.TimelineActionTargetHolder")
