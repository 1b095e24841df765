#pragma once
// RectTransform: the rectangle of a widget, placed in the rectangle of its parent.
//
// The anchors (fractions of the parent's rectangle, (0, 0) its bottom-left corner, (1, 1)
// its top-right) mark a region of the parent; the widget's size is that region's size
// plus the size delta (with both anchors equal, the size delta is the widget's width and
// height). The pivot (a fraction of the widget's own rectangle) sits at the point of the
// region the pivot names, moved by the anchored position, which is the x and y of the
// object's local position. The object's local x and y scale scale the rectangle about
// its pivot; rotation is not applied. A widget's parent rectangle is that of its nearest
// ancestor; an object with a Canvas, and an object with no ancestor, span the screen; an
// object without a RectTransform spans its parent's rectangle.
//
// Sizes, anchored positions and the rectangles here are in the units of the canvas the
// widget is on (see Canvas: the pixels of a unit are the canvas's scale factor); screen
// rectangles and points are pixels. Objects on no canvas have units of one pixel.

#include "platform/engine/Behavior.h"
#include "platform/engine/Vector.h"
#include "platform/engine/render/Rect.h"

namespace platform {

class RectTransform final : public Behavior {
public:
    [[nodiscard]] Vector2 AnchorMin() const noexcept { return m_anchorMin; }
    void SetAnchorMin(Vector2 a_anchor) noexcept { m_anchorMin = a_anchor; }
    [[nodiscard]] Vector2 AnchorMax() const noexcept { return m_anchorMax; }
    void SetAnchorMax(Vector2 a_anchor) noexcept { m_anchorMax = a_anchor; }
    // Both anchors at once.
    void SetAnchors(Vector2 a_min, Vector2 a_max) noexcept {
        m_anchorMin = a_min;
        m_anchorMax = a_max;
    }
    // (0.5, 0.5) when added.
    [[nodiscard]] Vector2 Pivot() const noexcept { return m_pivot; }
    void SetPivot(Vector2 a_pivot) noexcept { m_pivot = a_pivot; }
    // (100, 100) when added.
    [[nodiscard]] Vector2 SizeDelta() const noexcept { return m_sizeDelta; }
    void SetSizeDelta(Vector2 a_size) noexcept { m_sizeDelta = a_size; }
    // The x and y of the object's local position.
    [[nodiscard]] Vector2 AnchoredPosition() const noexcept;
    void SetAnchoredPosition(Vector2 a_position) noexcept;

    // The rectangle this widget takes inside the given parent rectangle (both in units).
    [[nodiscard]] Rect RectIn(const Rect& a_parent) const noexcept;
    // The rectangle on the screen, in pixels.
    [[nodiscard]] Rect ScreenRect() const;
    [[nodiscard]] bool ContainsScreenPoint(Vector2 a_point) const {
        return ScreenRect().Contains(a_point);
    }
    // The screen point of the pivot (a canvas's: the pivot's point of the screen).
    [[nodiscard]] Vector2 ScreenPosition() const;
    // Sets the anchored position so that the pivot lies on the screen point (views that follow
    // a world position place themselves so each frame). An object with a Canvas spans the
    // screen whatever its anchored position.
    void SetScreenPosition(Vector2 a_point);

    // The screen rectangle of any object by the rules above, in pixels.
    [[nodiscard]] static Rect ScreenRectOf(const SceneObject& a_object);
    // The same in the units of the object's canvas (the screen's bottom-left corner at 0, 0).
    [[nodiscard]] static Rect UnitRectOf(const SceneObject& a_object);
    // The pixels of one unit of the object's canvas: the scale factor of the outermost
    // canvas on it or above it; 1 on no canvas.
    [[nodiscard]] static float ScaleOf(const SceneObject& a_object);
    // The whole screen of the object's engine, in pixels.
    [[nodiscard]] static Rect ScreenOf(const SceneObject& a_object);

private:
    Vector2 m_anchorMin{0.5F, 0.5F};
    Vector2 m_anchorMax{0.5F, 0.5F};
    Vector2 m_pivot{0.5F, 0.5F};
    Vector2 m_sizeDelta{100.0F, 100.0F};
};

}  // namespace platform
