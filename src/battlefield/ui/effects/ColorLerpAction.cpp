/*
 * Blends each colorizer from its own captured colour to one common target, matching start colours
 * to colorizers by index. The routine and Skip share one end step, so a finished and a skipped
 * play leave the same colours.
 */
#include "battlefield/ui/effects/ColorLerpAction.h"

namespace kel::ui::effects {
namespace {

platform::Color Lerp(const platform::Color& a_from, const platform::Color& a_to, float a_t) {
    return {a_from.r + (a_to.r - a_from.r) * a_t, a_from.g + (a_to.g - a_from.g) * a_t,
            a_from.b + (a_to.b - a_from.b) * a_t, a_from.a + (a_to.a - a_from.a) * a_t};
}

}  // namespace

void ColorLerpAction::Play() {
    // Captured before the speed test, so that ResetIt also has colours to put back after a play
    // that skips. A colorizer already gone keeps a default colour as a placeholder, which holds
    // the later indices in line.
    m_startColors.assign(m_colorizer.Size(), platform::Color{});
    for (std::size_t i = 0; i < m_colorizer.Size(); ++i) {
        if (engine::IColorizerAccess* colorizer = m_colorizer.At(i)) {
            m_startColors[i] = colorizer->CurrentColor();
        }
    }
    if (!(m_speed > 0.0F)) {
        Skip();
        return;
    }
    (void)StartRoutine(animate());
}

platform::Routine ColorLerpAction::animate() {
    float t = 0.0F;
    while (t <= 1.0F) {
        for (std::size_t i = 0; i < m_startColors.size(); ++i) {
            // Looked up anew at each step, since a colorizer can go between two steps; its slot is
            // then passed over.
            if (engine::IColorizerAccess* colorizer = m_colorizer.At(i)) {
                platform::Color color = Lerp(m_startColors[i], m_targetColor, t);
                if (m_lockAlpha) {
                    color.a = m_startColors[i].a;
                }
                colorizer->SetColor(color);
            }
        }
        t += stepLength();
        co_yield platform::WaitForFixedStep{};
    }
    colorEnd();
    complete();
}

void ColorLerpAction::colorEnd() const {
    for (engine::IColorizerAccess* colorizer : m_colorizer.Live()) {
        platform::Color color = m_targetColor;
        if (m_lockAlpha) {
            // Live drops the gone colorizers and with them the indices into the start colours, so
            // the alpha is read from the colorizer itself. This also works for a Skip before any
            // play, when no start colours exist.
            color.a = colorizer->CurrentColor().a;
        }
        colorizer->SetColor(color);
    }
}

void ColorLerpAction::Skip() {
    colorEnd();
    Stop();
}

void ColorLerpAction::ResetIt() {
    for (std::size_t i = 0; i < m_startColors.size(); ++i) {
        if (engine::IColorizerAccess* colorizer = m_colorizer.At(i)) {
            colorizer->SetColor(m_startColors[i]);
        }
    }
}

}  // namespace kel::ui::effects
