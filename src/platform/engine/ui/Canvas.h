#pragma once
// Canvas: the root of a tree of widgets, spanning the screen. A frame draws the canvases
// of the scenes by ascending sort order, canvases of equal order in search order (the
// kept scene first, then the loaded scenes in load order, objects in pre-order), and the
// widgets of one canvas in pre-order, so a later sibling is drawn over an earlier one.
// Pointer hit-testing goes the other way: the topmost widget first. A Canvas below another
// canvas is drawn as part of that canvas, at that canvas's scale.
//
// Scale. Widgets are placed and sized in the canvas's units; the canvas's scale factor is
// the pixels of one unit. Scaled with the screen size (as a canvas is when added), the
// factor is the larger one at which the whole reference resolution fits on the screen
// (the smaller of width / reference width and height / reference height), so a screen laid
// out for the reference resolution shows whole on any window or phone, with room to spare
// on one axis; the canvas then spans the screen's size divided by the factor, in units.
// At a constant pixel size a unit is a pixel.

#include "platform/engine/Behavior.h"
#include "platform/engine/Vector.h"

namespace platform {

enum class CanvasScaleMode { ScaleWithScreenSize, ConstantPixelSize };

class Canvas final : public Behavior {
public:
    // The reference resolution a canvas has when added (a landscape phone screen).
    static constexpr Vector2 kReferenceResolution{1920.0F, 1080.0F};

    // 0 when added; higher orders are drawn later, over lower ones.
    [[nodiscard]] int SortOrder() const noexcept { return m_sortOrder; }
    void SetSortOrder(int a_order) noexcept { m_sortOrder = a_order; }

    // ScaleWithScreenSize when added.
    [[nodiscard]] CanvasScaleMode ScaleMode() const noexcept { return m_scaleMode; }
    void SetScaleMode(CanvasScaleMode a_mode) noexcept { m_scaleMode = a_mode; }
    [[nodiscard]] Vector2 ReferenceResolution() const noexcept { return m_reference; }
    // Refused with an engine error unless both sides are finite and above 0.
    void SetReferenceResolution(Vector2 a_resolution);
    // The pixels of one unit on the engine's screen now.
    [[nodiscard]] float ScaleFactor() const;

private:
    int m_sortOrder = 0;
    CanvasScaleMode m_scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 m_reference = kReferenceResolution;
};

}  // namespace platform
