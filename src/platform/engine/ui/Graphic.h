#pragma once
// Graphic: the base of every widget that draws something (text, image, line). One
// graphic per object. It is drawn over its object's screen rectangle with the effective
// alpha (see AlphaGroup) and is what pointer events hit (see WidgetRenderer and
// EventSystem).

#include "platform/engine/Behavior.h"
#include "platform/engine/Color.h"
#include "platform/engine/render/Rect.h"
#include "platform/engine/render/Renderer.h"

namespace platform {

class Graphic : public Behavior {
public:
    // White when added.
    [[nodiscard]] Color GetColor() const noexcept { return m_color; }
    void SetColor(Color a_color) noexcept { m_color = a_color; }

    // Draws the graphic over the rectangle (pixels); `a_alpha` is the product of the alpha
    // groups and the widget renderer, which the graphic multiplies into its colours, and
    // `a_scale` the pixels of one unit of its canvas, by which it scales its own sizes (font
    // sizes, line widths). Called by DrawFrame.
    virtual void Draw(Renderer& a_renderer, const Rect& a_rect, float a_alpha,
                      float a_scale) const = 0;

protected:
    Graphic() = default;
    // The colour with the alpha multiplied in.
    [[nodiscard]] static Color Faded(Color a_color, float a_alpha) noexcept {
        return {a_color.r, a_color.g, a_color.b, a_color.a * a_alpha};
    }

private:
    Color m_color{1.0F, 1.0F, 1.0F, 1.0F};
};

}  // namespace platform
