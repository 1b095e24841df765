/*
 * Works out where a widget lies by climbing its ancestors to a canvas or the root, then fitting
 * each RectTransform into its parent's rectangle on the way back down. The whole walk is done in
 * canvas units with one scale, taken from the outermost canvas; pixels appear only when the result
 * is multiplied by that scale. Nothing is cached, so a changed anchor, parent or scale shows in
 * the next query.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

namespace platform {

Vector2 RectTransform::AnchoredPosition() const noexcept {
    const Vector3 local = Object().LocalPosition();
    return {local.x, local.y};
}

void RectTransform::SetAnchoredPosition(Vector2 a_position) noexcept {
    const Vector3 local = Object().LocalPosition();
    // The z is written back unchanged, since the anchored position covers only x and y.
    Object().SetLocalPosition({a_position.x, a_position.y, local.z});
}

Rect RectTransform::RectIn(const Rect& a_parent) const noexcept {
    const float left = a_parent.x + m_anchorMin.x * a_parent.width;
    const float right = a_parent.x + m_anchorMax.x * a_parent.width;
    const float bottom = a_parent.y + m_anchorMin.y * a_parent.height;
    const float top = a_parent.y + m_anchorMax.y * a_parent.height;
    const Vector3 scale = Object().LocalScale();
    // Anchors 0 and 1 in a parent 800 wide with size delta -20 give 780: a stretched widget uses a
    // negative delta as its margin.
    const Vector2 size{(right - left + m_sizeDelta.x) * scale.x,
                       (top - bottom + m_sizeDelta.y) * scale.y};
    const Vector2 position = AnchoredPosition();
    // The pivot is placed from the unscaled region, so scaling leaves it where it is. With parent
    // 0 to 800, both anchors and the pivot 0.5, size delta 100, scale 2 and position 10, the pivot
    // is at 410 and the widget spans 310 to 510.
    const float pivotX = left + (right - left) * m_pivot.x + position.x;
    const float pivotY = bottom + (top - bottom) * m_pivot.y + position.y;
    return {pivotX - m_pivot.x * size.x, pivotY - m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::ScreenPosition() const {
    const Rect rect = ScreenRect();
    return {rect.x + m_pivot.x * rect.width, rect.y + m_pivot.y * rect.height};
}

namespace {

Rect Scaled(const Rect& a_rect, float a_scale) noexcept {
    return {a_rect.x * a_scale, a_rect.y * a_scale, a_rect.width * a_scale,
            a_rect.height * a_scale};
}

// The screen in units of the scale.
Rect ScreenInUnits(const SceneObject& a_object, float a_scale) {
    const Rect screen = RectTransform::ScreenOf(a_object);
    return {0.0F, 0.0F, screen.width / a_scale, screen.height / a_scale};
}

Rect UnitRect(const SceneObject& a_object, float a_scale) {
    // A canvas ends the climb before its own RectTransform is read, so a nested canvas also spans
    // the whole screen.
    if (a_object.GetBehavior<Canvas>() != nullptr) {
        return ScreenInUnits(a_object, a_scale);
    }
    const Rect parent = a_object.Parent() != nullptr ? UnitRect(*a_object.Parent(), a_scale)
                                                     : ScreenInUnits(a_object, a_scale);
    const auto* rect = a_object.GetBehavior<RectTransform>();
    return rect != nullptr ? rect->RectIn(parent) : parent;
}

}  // namespace

float RectTransform::ScaleOf(const SceneObject& a_object) {
    const Canvas* outermost = nullptr;
    for (const SceneObject* object = &a_object; object != nullptr; object = object->Parent()) {
        if (const Canvas* canvas = object->GetBehavior<Canvas>()) {
            // Overwritten at each canvas on the way up, so the outermost one is left at the end.
            outermost = canvas;
        }
    }
    const float scale = outermost != nullptr ? outermost->ScaleFactor() : 1.0F;
    // A factor of zero or below counts as 1, because callers divide by the result.
    return scale > 0.0F ? scale : 1.0F;
}

Rect RectTransform::UnitRectOf(const SceneObject& a_object) {
    return UnitRect(a_object, ScaleOf(a_object));
}

void RectTransform::SetScreenPosition(Vector2 a_point) {
    const SceneObject& object = Object();
    const float scale = ScaleOf(object);
    // The parent's rectangle is in units, so the pixel point has to be converted before the two
    // are subtracted.
    a_point = a_point * (1.0F / scale);
    const Rect parent = object.Parent() != nullptr ? UnitRect(*object.Parent(), scale)
                                                   : ScreenInUnits(object, scale);
    // The inverse of RectIn: the pivot's point in the anchored region, before the anchored
    // position moves it.
    const float left = parent.x + m_anchorMin.x * parent.width;
    const float right = parent.x + m_anchorMax.x * parent.width;
    const float bottom = parent.y + m_anchorMin.y * parent.height;
    const float top = parent.y + m_anchorMax.y * parent.height;
    // The object's own scale plays no part, as RectIn scales about the pivot. In a parent 0 to 800
    // with both anchors 0.5, the point 410 gives position 10.
    SetAnchoredPosition({a_point.x - (left + (right - left) * m_pivot.x),
                         a_point.y - (bottom + (top - bottom) * m_pivot.y)});
}

Rect RectTransform::ScreenRect() const {
    return ScreenRectOf(Object());
}

Rect RectTransform::ScreenOf(const SceneObject& a_object) {
    const ScreenInfo& screen = a_object.GetEngine().Screen();
    return {0.0F, 0.0F, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

Rect RectTransform::ScreenRectOf(const SceneObject& a_object) {
    const float scale = ScaleOf(a_object);
    return Scaled(UnitRect(a_object, scale), scale);
}

}  // namespace platform
