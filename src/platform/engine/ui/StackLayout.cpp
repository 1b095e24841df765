/*
 * Places children one after another along one axis by advancing an offset past each; IsHorizontal
 * chooses the axis, and sizes are read but not changed.
 */
#include "platform/engine/ui/StackLayout.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace platform {

void StackLayout::RebuildNow() {
    for (StackLayout* layout : Object().GetBehaviorsInChildren<StackLayout>(true)) {
        layout->place();
    }
}

void StackLayout::place() {
    if (!Enabled()) {
        return;
    }
    const bool horizontal = IsHorizontal();
    float offset = 0.0F;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = *Object().Child(i);
        auto* rect = child.GetBehavior<RectTransform>();
        // A skipped child adds neither size nor spacing, so it leaves no gap.
        if (!child.ActiveSelf() || child.IsBeingDestroyed() || rect == nullptr) {
            continue;
        }
        const Vector2 size = rect->SizeDelta();
        const Vector2 pivot = rect->Pivot();
        rect->SetAnchors({0.0F, 1.0F}, {0.0F, 1.0F});
        if (horizontal) {
            // The position is that of the pivot, with y negative below the top edge. A 100 by 20
            // child with a centred pivot at offset 0 lands at (50, -10); with spacing 10 the next
            // starts at 110.
            rect->SetAnchoredPosition({offset + pivot.x * size.x, -(1.0F - pivot.y) * size.y});
            offset += size.x + m_spacing;
        } else {
            rect->SetAnchoredPosition({pivot.x * size.x, -(offset + (1.0F - pivot.y) * size.y)});
            offset += size.y + m_spacing;
        }
    }
}

}  // namespace platform
