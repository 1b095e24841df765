#pragma once
// LineWidget: a polyline of n points in its widget's own space: units of its canvas from
// the pivot of its rectangle (x right, y up; z is kept but not drawn), its width in units.

#include <cstddef>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/engine/ui/Graphic.h"

namespace platform {

class LineWidget final : public Graphic {
public:
    [[nodiscard]] std::size_t PositionCount() const noexcept { return m_points.size(); }
    // New points are at the origin.
    void SetPositionCount(std::size_t a_count) { m_points.resize(a_count); }
    // The point at the index; past the end: the origin.
    [[nodiscard]] Vector3 GetPosition(std::size_t a_index) const noexcept;
    // Sets the point at the index; past the end it is refused with an engine error.
    void SetPosition(std::size_t a_index, Vector3 a_point);
    // 2 units when added.
    [[nodiscard]] float Width() const noexcept { return m_width; }
    void SetWidth(float a_width) noexcept { m_width = a_width; }

    void Draw(Renderer& a_renderer, const Rect& a_rect, float a_alpha,
              float a_scale) const override;

private:
    std::vector<Vector3> m_points;
    float m_width = 2.0F;
};

}  // namespace platform
