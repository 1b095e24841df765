#pragma once
// WidgetRenderer: the per-widget state of drawing and hit-testing that sits beside a
// widget's graphic: its own alpha (which multiplies into the graphic's colour, not into
// its children's) and whether the graphic is a pointer target. A graphic on an object
// without a WidgetRenderer draws with alpha 1 and is a pointer target.

#include "platform/engine/Behavior.h"

namespace platform {

class WidgetRenderer final : public Behavior {
public:
    // 1 when added.
    [[nodiscard]] float Alpha() const noexcept { return m_alpha; }
    void SetAlpha(float a_alpha) noexcept { m_alpha = a_alpha; }
    // True when added: pointer events may hit the graphic of this object.
    [[nodiscard]] bool PointerTarget() const noexcept { return m_pointerTarget; }
    void SetPointerTarget(bool a_target) noexcept { m_pointerTarget = a_target; }

private:
    float m_alpha = 1.0F;
    bool m_pointerTarget = true;
};

}  // namespace platform
