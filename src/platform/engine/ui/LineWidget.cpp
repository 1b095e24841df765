/*
 * Keeps a polyline's points by index and, on drawing, shifts and scales copies of them into the
 * given rectangle, so the stored points stay valid when the scale or the rectangle changes.
 */
#include "platform/engine/ui/LineWidget.h"

#include <string>

#include "platform/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace platform {

Vector3 LineWidget::GetPosition(std::size_t a_index) const noexcept {
    return a_index < m_points.size() ? m_points[a_index] : Vector3{};
}

void LineWidget::SetPosition(std::size_t a_index, Vector3 a_point) {
    if (a_index >= m_points.size()) {
        LogError("Line point " + std::to_string(a_index) + " is past the line's " +
                 std::to_string(m_points.size()) + " points");
        return;
    }
    m_points[a_index] = a_point;
}

void LineWidget::Draw(Renderer& a_renderer, const Rect& a_rect, float a_alpha,
                      float a_scale) const {
    if (m_points.size() < 2) {
        return;
    }
    const auto* rect = Object().GetBehavior<RectTransform>();
    // Without a RectTransform the points are measured from the rectangle's centre.
    const Vector2 pivot = rect != nullptr ? rect->Pivot() : Vector2{0.5F, 0.5F};
    const Vector2 origin{a_rect.x + pivot.x * a_rect.width, a_rect.y + pivot.y * a_rect.height};
    std::vector<Vector2> points;
    points.reserve(m_points.size());
    for (const Vector3& point : m_points) {
        // Only the point is scaled, as the origin already lies in the rectangle: origin x 50,
        // point x 10 and scale 2 give 70.
        points.push_back({origin.x + point.x * a_scale, origin.y + point.y * a_scale});
    }
    a_renderer.DrawLine(points, m_width * a_scale, Faded(GetColor(), a_alpha));
}

}  // namespace platform
