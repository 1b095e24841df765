#pragma once
// Rect: an axis-aligned rectangle in screen pixels, origin at the bottom-left corner
// (x, y is its bottom-left corner). Equality is exact.

#include <algorithm>

#include "platform/engine/Vector.h"

namespace platform {

struct Rect {
    float x = 0.0F;
    float y = 0.0F;
    float width = 0.0F;
    float height = 0.0F;

    [[nodiscard]] float Right() const noexcept { return x + width; }
    [[nodiscard]] float Top() const noexcept { return y + height; }
    [[nodiscard]] Vector2 Center() const noexcept { return {x + width * 0.5F, y + height * 0.5F}; }
    // True when the point lies inside; the left and bottom edges belong to the rectangle,
    // the right and top edges do not, so neighbouring rectangles never share a point.
    [[nodiscard]] bool Contains(Vector2 a_point) const noexcept {
        return a_point.x >= x && a_point.x < Right() && a_point.y >= y && a_point.y < Top();
    }
    // The overlap of two rectangles (empty, at the corner of the overlap, when they miss).
    [[nodiscard]] Rect Intersect(const Rect& a_other) const noexcept {
        const float left = std::max(x, a_other.x);
        const float bottom = std::max(y, a_other.y);
        const float right = std::min(Right(), a_other.Right());
        const float top = std::min(Top(), a_other.Top());
        return {left, bottom, std::max(0.0F, right - left), std::max(0.0F, top - bottom)};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
