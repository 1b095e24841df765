/*
 * Turns a normalised position into the place of a content rectangle, and drags and wheel clicks
 * back into a position. Both inputs end in moveContent, which divides units by the hidden size,
 * and every change of position passes through SetNormalizedPosition: clamp, store, place the
 * content, then call the listeners.
 */
#include "platform/engine/ui/ScrollViewWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/engine/SceneObject.h"

namespace platform {
namespace {

float Clamped(float a_value) {
    // std::clamp would let NaN through, so a value that is not finite becomes 0 before it can
    // reach the content's position.
    return std::isfinite(a_value) ? std::clamp(a_value, 0.0F, 1.0F) : 0.0F;
}

}  // namespace

void ScrollViewWidget::SetContent(RectTransform* a_content) {
    m_content = a_content;
    if (a_content != nullptr) {
        a_content->SetAnchors({0.0F, 1.0F}, {0.0F, 1.0F});
        a_content->SetPivot({0.0F, 1.0F});
    }
    UpdateContent();
}

void ScrollViewWidget::SetNormalizedPosition(Vector2 a_position) {
    const Vector2 position{Clamped(a_position.x), Clamped(a_position.y)};
    // Compared after clamping, so pushing on against an end raises no event.
    if (position == m_position) {
        return;
    }
    m_position = position;
    UpdateContent();
    m_onValueChanged.Invoke(m_position);
}

void ScrollViewWidget::SetHorizontalNormalizedPosition(float a_position) {
    SetNormalizedPosition({a_position, m_position.y});
}

void ScrollViewWidget::SetVerticalNormalizedPosition(float a_position) {
    SetNormalizedPosition({m_position.x, a_position});
}

Vector2 ScrollViewWidget::hiddenSize() const {
    const RectTransform* content = m_content.Get();
    if (content == nullptr) {
        return {};
    }
    const Rect viewport = RectTransform::UnitRectOf(Object());
    const Rect inner = content->RectIn(viewport);
    return {std::max(0.0F, inner.width - viewport.width),
            std::max(0.0F, inner.height - viewport.height)};
}

void ScrollViewWidget::UpdateContent() {
    RectTransform* content = m_content.Get();
    if (content == nullptr || !Enabled()) {
        return;
    }
    const Vector2 hidden = hiddenSize();
    // With 200 units hidden vertically, position 1 gives offset 0 (top edges meet) and position 0
    // lifts the content by 200, showing its bottom.
    content->SetAnchoredPosition({-m_position.x * hidden.x, (1.0F - m_position.y) * hidden.y});
}

void ScrollViewWidget::OnBeginDrag(const PointerEventData&) {}

void ScrollViewWidget::SetScrollSensitivity(float a_units) {
    if (!std::isfinite(a_units)) {
        LogError("A scroll view's scroll sensitivity must be a finite number of units");
        return;
    }
    m_sensitivity = a_units;
}

void ScrollViewWidget::moveContent(Vector2 a_units) {
    const Vector2 hidden = hiddenSize();
    Vector2 position = m_position;
    // Testing the hidden size also prevents a division by zero. With 200 units hidden, moving the
    // content 20 right lowers x by 0.1.
    if (m_horizontal && hidden.x > 0.0F) {
        position.x -= a_units.x / hidden.x;
    }
    if (m_vertical && hidden.y > 0.0F) {
        position.y -= a_units.y / hidden.y;
    }
    SetNormalizedPosition(position);
}

void ScrollViewWidget::OnDrag(const PointerEventData& a_event) {
    // The pointer's delta is in pixels; dividing by the scale gives canvas units.
    moveContent(a_event.delta * (1.0F / RectTransform::ScaleOf(Object())));
}

void ScrollViewWidget::OnScroll(const PointerEventData& a_event) {
    if (!Enabled()) {
        return;
    }
    Vector2 clicks = a_event.scrollDelta;
    if (m_horizontal && !m_vertical && clicks.x == 0.0F) {
        // One click up (y = 1) becomes x = -1, which moves the content right, towards showing its
        // left edge.
        clicks.x = -clicks.y;
    }
    // Wheel up shows what lies above: the content moves down.
    moveContent({-clicks.x * m_sensitivity, -clicks.y * m_sensitivity});
}

}  // namespace platform
