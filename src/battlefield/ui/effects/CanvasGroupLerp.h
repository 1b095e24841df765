#pragma once
// CanvasGroupLerp: fades a widget subtree's group alpha in (from 0 up to 1) or out (from 1
// down to 0) on fixed steps (EffectAction.h). Play records the group's alpha for ResetIt
// (InitAlpha), writes the start value at once and the first step's value, and completes on
// the first step that finds the alpha past its end; the group shows at most 1 and at least
// 0. When the action's or the group's object is not active in the hierarchy (or there is no
// group, or the speed is not positive), Play skips: the end alpha at once and "Completed".
// ResetIt gives the group the recorded alpha (nothing before the first play).

#include "battlefield/ui/effects/EffectAction.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/AlphaGroup.h"

namespace kel::ui::effects {

class CanvasGroupLerp : public EffectAction {
public:
    void Play() override;
    void Skip() override;
    void ResetIt() override;

    // Scene values.
    void SetGroup(platform::AlphaGroup* a_group) { m_group = a_group; }
    void SetFadeIn(bool a_fadeIn) noexcept { m_fadeIn = a_fadeIn; }
    // The alpha recorded at the last play; -1 before.
    [[nodiscard]] float InitAlpha() const noexcept { return m_initAlpha; }

private:
    platform::Routine fade();

    platform::Ref<platform::AlphaGroup> m_group;
    bool m_fadeIn = true;
    float m_initAlpha = -1.0F;
};

}  // namespace kel::ui::effects

KEL_TYPE_NAME(kel::ui::effects::CanvasGroupLerp, "KEL.Lib.UI.Effects.CanvasGroupLerp")
