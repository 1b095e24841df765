#pragma once
// ColorLerpAction: moves each of its colorizers in a straight line from the colour it shows
// at Play (its start colour, kept for ResetIt) to TargetColor, on fixed steps (EffectAction.h):
// at each step t (0 at Play, then speed x the step's length further), while t is at most 1,
// colorizer i gets the colour t of the way from start i to the target; the step that finds t
// past 1 gives every colorizer the target and completes. With LockAlpha the alpha is never
// changed: each colour keeps its start alpha, and the end its current alpha. Skip puts the
// end in place; ResetIt gives each colorizer its start colour (nothing before the first
// play). SetColor sets the target colour only.

#include <vector>

#include "battlefield/ui/effects/Colorizers.h"
#include "battlefield/ui/effects/EffectAction.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Color.h"
#include "platform/engine/Routine.h"
#include "ui/ui/engine/ColorReceivers.h"

namespace kel::ui::effects {

class ColorLerpAction : public EffectAction, public virtual engine::IColorReceiver {
public:
    void Play() override;
    void Skip() override;
    void SetColor(const platform::Color& a_color) override { m_targetColor = a_color; }
    void ResetIt() override;

    // Scene values.
    void SetLockAlpha(bool a_lock) noexcept { m_lockAlpha = a_lock; }
    void SetColorizers(const std::vector<engine::IColorizerAccess*>& a_colorizers) {
        m_colorizer.Set(a_colorizers);
    }
    [[nodiscard]] const platform::Color& TargetColor() const noexcept { return m_targetColor; }

private:
    platform::Routine animate();
    void colorEnd() const;

    bool m_lockAlpha = false;
    Colorizers m_colorizer;
    platform::Color m_targetColor;
    std::vector<platform::Color> m_startColors;  // by colorizer, captured at the last play
};

}  // namespace kel::ui::effects

KEL_TYPE_NAME(kel::ui::effects::ColorLerpAction, "KEL.Lib.UI.Effects.ColorLerpAction")
