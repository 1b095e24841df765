#pragma once
// The stack layouts: HorizontalStackLayout places the active children that have a
// RectTransform from left to right, VerticalStackLayout from top to bottom, in sibling
// order, each at its own size (size delta), spacing pixels apart, starting at the
// layout's top-left corner (each child is anchored there). A layout rebuilds after the
// others' LateUpdate of every frame while it is enabled, and at once on RebuildNow, which
// also rebuilds the enabled layouts inside its children (outer ones first), so every
// rectangle below it is right when it returns.

#include "platform/engine/Behavior.h"

namespace platform {

class StackLayout : public Behavior {
public:
    // 0 when added.
    [[nodiscard]] float Spacing() const noexcept { return m_spacing; }
    void SetSpacing(float a_spacing) noexcept { m_spacing = a_spacing; }
    // Places the children now, and those of the layouts inside them; a disabled layout
    // places nothing of its own.
    void RebuildNow();
    [[nodiscard]] virtual bool IsHorizontal() const noexcept = 0;

protected:
    StackLayout() = default;
    void LateUpdate() override { place(); }

private:
    // Places this layout's own children.
    void place();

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
