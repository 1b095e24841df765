#pragma once
// ColorCurveAction: moves its colorizers from StartColor to TargetColor by a curve, on fixed
// steps (EffectAction.h): at each step t (0 at Play, then speed x the step's length further),
// while t is at most 1, every colorizer gets w x target + (1 - w) x start, per component, with
// w = the curve at t; the step that finds t past 1 completes without writing. Skip gives
// every colorizer the target colour, ResetIt the start colour. SetColor sets the target
// colour only, so a colorizer passing named colours on makes them the animation's target.

#include <utility>
#include <vector>

#include "battlefield/ui/effects/Colorizers.h"
#include "battlefield/ui/effects/EffectAction.h"
#include "core/basic/TypeName.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Routine.h"
#include "ui/ui/engine/ColorReceivers.h"

namespace kel::ui::effects {

class ColorCurveAction : public EffectAction, public virtual engine::IColorReceiver {
public:
    void Play() override;
    void Skip() override;
    void SetColor(const platform::Color& a_color) override { m_targetColor = a_color; }
    void ResetIt() override;

    // Scene values.
    void SetCurve(platform::AnimationCurve a_curve) { m_curve = std::move(a_curve); }
    void SetColorizers(const std::vector<engine::IColorizerAccess*>& a_colorizers) {
        m_colorizer.Set(a_colorizers);
    }
    void SetStartColor(const platform::Color& a_color) noexcept { m_startColor = a_color; }
    [[nodiscard]] const platform::Color& TargetColor() const noexcept { return m_targetColor; }

private:
    platform::Routine animate();
    void colorAll(const platform::Color& a_color) const;

    platform::AnimationCurve m_curve;
    Colorizers m_colorizer;
    platform::Color m_startColor;
    platform::Color m_targetColor;
};

}  // namespace kel::ui::effects

KEL_TYPE_NAME(kel::ui::effects::ColorCurveAction, "KEL.Lib.UI.Effects.ColorCurveAction")
