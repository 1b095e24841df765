/*
 * Derives the pixels per canvas unit from the screen and a reference resolution that the setter
 * keeps finite and positive, so ScaleFactor never divides by zero.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace platform {

void Canvas::SetReferenceResolution(Vector2 a_resolution) {
    // The negated comparisons also catch NaN.
    if (!(a_resolution.x > 0.0F) || !(a_resolution.y > 0.0F) || !std::isfinite(a_resolution.x) ||
        !std::isfinite(a_resolution.y)) {
        LogError("A canvas's reference resolution must be finite and above 0; got " +
                 std::to_string(a_resolution.x) + " x " + std::to_string(a_resolution.y));
        return;
    }
    m_reference = a_resolution;
}

float Canvas::ScaleFactor() const {
    if (m_scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return 1.0F;
    }
    const ScreenInfo& screen = Object().GetEngine().Screen();
    // A 1280 x 1080 screen against 1920 x 1080 gives min(0.667, 1), so the width decides.
    return std::min(static_cast<float>(screen.Width()) / m_reference.x,
                    static_cast<float>(screen.Height()) / m_reference.y);
}

}  // namespace platform
