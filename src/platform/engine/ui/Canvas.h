#pragma once
// Canvas: the root of a tree of widgets, spanning the screen. A frame draws the canvases
// of the scenes by ascending sort order, canvases of equal order in search order (the
// kept scene first, then the loaded scenes in load order, objects in pre-order), and the
// widgets of one canvas in pre-order, so a later sibling is drawn over an earlier one.
// Pointer hit-testing goes the other way: the topmost widget first. A Canvas below another
// canvas is drawn as part of that canvas.

#include "platform/engine/Behavior.h"

namespace platform {

class Canvas final : public Behavior {
public:
    // 0 when added; higher orders are drawn later, over lower ones.
    [[nodiscard]] int SortOrder() const noexcept { return m_sortOrder; }
    void SetSortOrder(int a_order) noexcept { m_sortOrder = a_order; }

private:
    int m_sortOrder = 0;
};

}  // namespace platform
