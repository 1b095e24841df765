/*
 * Recolours the living colorizers from one shared progress value, which the curve turns into a
 * blend weight; a weight outside 0 to 1 carries the colour beyond the two ends.
 */
#include "battlefield/ui/effects/ColorCurveAction.h"

namespace kel::ui::effects {

void ColorCurveAction::Play() {
    if (!(m_speed > 0.0F)) {
        Skip();
        return;
    }
    (void)StartRoutine(animate());
}

platform::Routine ColorCurveAction::animate() {
    float t = 0.0F;
    // With a step length of 0.3 the colours written are those at t = 0, 0.3, 0.6 and 0.9; the next
    // step finds 1.2 and only completes.
    while (t <= 1.0F) {
        const float w = m_curve.Evaluate(t);
        colorAll({w * m_targetColor.r + (1.0F - w) * m_startColor.r,
                  w * m_targetColor.g + (1.0F - w) * m_startColor.g,
                  w * m_targetColor.b + (1.0F - w) * m_startColor.b,
                  w * m_targetColor.a + (1.0F - w) * m_startColor.a});
        t += stepLength();
        co_yield platform::WaitForFixedStep{};
    }
    complete();
}

void ColorCurveAction::Skip() {
    colorAll(m_targetColor);
    Stop();
}

void ColorCurveAction::ResetIt() {
    colorAll(m_startColor);
}

void ColorCurveAction::colorAll(const platform::Color& a_color) const {
    for (engine::IColorizerAccess* colorizer : m_colorizer.Live()) {
        colorizer->SetColor(a_color);
    }
}

}  // namespace kel::ui::effects
