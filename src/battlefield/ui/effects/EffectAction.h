#pragma once
// EffectAction: the base of the UI's timed effects (canvas-group fades, colour animations,
// animation clips). They are stoppable, skippable and resettable:
// - Stop ends the action where it stands: it stops every routine of the behaviour (a second
//   Play runs a second routine beside the first; Stop ends both) and emits "Completed";
// - Skip puts the end state in place, then Stops;
// - ResetIt puts back what the last play changed.
// Timed effects run on fixed steps, the first one inside Play; each step moves them on by
// their speed times the fixed step's length, so a play lasts about 1 / speed seconds whatever
// the frame rate. A speed that is not positive would never arrive: such a play skips to the end.

#include "battlefield/game/actionsystem/IAction.h"
#include "battlefield/game/actionsystem/engine/ActionKBehavior.h"
#include "core/basic/IResetable.h"
#include "core/basic/TypeName.h"

namespace kel::ui::effects {

class EffectAction : public game::actionsystem::engine::ActionKBehavior,
                     public virtual game::actionsystem::IActionStoppable,
                     public virtual game::actionsystem::IActionSkippable,
                     public virtual basic::IResetable {
public:
    void Stop() override;

    // Scene value: how many plays a second (1 by default).
    [[nodiscard]] float Speed() const noexcept { return m_speed; }
    void SetSpeed(float a_speed) noexcept { m_speed = a_speed; }

protected:
    EffectAction() = default;

    // How far one fixed step moves the effect on: speed times the fixed step's length.
    [[nodiscard]] float stepLength() const;

    float m_speed = 1.0F;
};

}  // namespace kel::ui::effects

KEL_TYPE_NAME(kel::ui::effects::EffectAction, "KEL.Lib.UI.Effects.EffectAction")
