#include "platform/engine/ui/ScrollViewWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"

namespace platform {
namespace {

float Clamped(float a_value) {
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
    const Rect viewport = RectTransform::ScreenRectOf(Object());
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
    content->SetAnchoredPosition({-m_position.x * hidden.x, (1.0F - m_position.y) * hidden.y});
}

void ScrollViewWidget::OnBeginDrag(const PointerEventData&) {}

void ScrollViewWidget::OnDrag(const PointerEventData& a_event) {
    const Vector2 hidden = hiddenSize();
    Vector2 position = m_position;
    if (m_horizontal && hidden.x > 0.0F) {
        position.x -= a_event.delta.x / hidden.x;
    }
    if (m_vertical && hidden.y > 0.0F) {
        position.y -= a_event.delta.y / hidden.y;
    }
    SetNormalizedPosition(position);
}

}  // namespace platform
