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
    Object().SetLocalPosition({a_position.x, a_position.y, local.z});
}

Rect RectTransform::RectIn(const Rect& a_parent) const noexcept {
    const float left = a_parent.x + m_anchorMin.x * a_parent.width;
    const float right = a_parent.x + m_anchorMax.x * a_parent.width;
    const float bottom = a_parent.y + m_anchorMin.y * a_parent.height;
    const float top = a_parent.y + m_anchorMax.y * a_parent.height;
    const Vector3 scale = Object().LocalScale();
    const Vector2 size{(right - left + m_sizeDelta.x) * scale.x,
                       (top - bottom + m_sizeDelta.y) * scale.y};
    const Vector2 position = AnchoredPosition();
    const float pivotX = left + (right - left) * m_pivot.x + position.x;
    const float pivotY = bottom + (top - bottom) * m_pivot.y + position.y;
    return {pivotX - m_pivot.x * size.x, pivotY - m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::ScreenPosition() const {
    const Rect rect = ScreenRect();
    return {rect.x + m_pivot.x * rect.width, rect.y + m_pivot.y * rect.height};
}

void RectTransform::SetScreenPosition(Vector2 a_point) {
    const SceneObject& object = Object();
    const Rect parent =
        object.Parent() != nullptr ? ScreenRectOf(*object.Parent()) : ScreenOf(object);
    // The inverse of RectIn: the pivot's point in the anchored region, before the anchored
    // position moves it.
    const float left = parent.x + m_anchorMin.x * parent.width;
    const float right = parent.x + m_anchorMax.x * parent.width;
    const float bottom = parent.y + m_anchorMin.y * parent.height;
    const float top = parent.y + m_anchorMax.y * parent.height;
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
    if (a_object.GetBehavior<Canvas>() != nullptr) {
        return ScreenOf(a_object);
    }
    const Rect parent =
        a_object.Parent() != nullptr ? ScreenRectOf(*a_object.Parent()) : ScreenOf(a_object);
    const auto* rect = a_object.GetBehavior<RectTransform>();
    return rect != nullptr ? rect->RectIn(parent) : parent;
}

}  // namespace platform
