#pragma once
// The stack layouts: HorizontalStackLayout places the active children that have a
// RectTransform from left to right, VerticalStackLayout from top to bottom, in sibling
// order, each at its own size (size delta), spacing pixels apart, starting at the
// layout's top-left corner (each child is anchored there). A layout rebuilds after the
// others' LateUpdate of every frame while it is enabled, and at once on RebuildNow.

#include "platform/engine/Behavior.h"

namespace platform {

class StackLayout : public Behavior {
public:
    // 0 when added.
    [[nodiscard]] float Spacing() const noexcept { return m_spacing; }
    void SetSpacing(float a_spacing) noexcept { m_spacing = a_spacing; }
    // Places the children now; a disabled layout places nothing.
    void RebuildNow();
    [[nodiscard]] virtual bool IsHorizontal() const noexcept = 0;

protected:
    StackLayout() = default;
    void LateUpdate() override { RebuildNow(); }

private:
    float m_spacing = 0.0F;
};

class HorizontalStackLayout final : public StackLayout {
public:
    [[nodiscard]] bool IsHorizontal() const noexcept override { return true; }
};

class VerticalStackLayout final : public StackLayout {
public:
    [[nodiscard]] bool IsHorizontal() const noexcept override { return false; }
};

}  // namespace platform
