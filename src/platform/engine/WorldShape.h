#pragma once
// WorldShape: how an object of the world shows without 3D art: a flat, labelled shape at
// the object's world position, seen from the main camera (see DrawFrame). A slot is an
// outlined square, a unit a filled square, an effect a cross; the size is the shape's
// width in world units.

#include <string>
#include <utility>

#include "platform/engine/Behavior.h"
#include "platform/engine/Color.h"

namespace platform {

enum class WorldShapeKind { Slot, Unit, Effect };

class WorldShape final : public Behavior {
public:
    // A unit when added.
    [[nodiscard]] WorldShapeKind Kind() const noexcept { return m_kind; }
    void SetKind(WorldShapeKind a_kind) noexcept { m_kind = a_kind; }
    // 1 world unit when added.
    [[nodiscard]] float Size() const noexcept { return m_size; }
    void SetSize(float a_size) noexcept { m_size = a_size; }
    // White when added.
    [[nodiscard]] Color GetColor() const noexcept { return m_color; }
    void SetColor(Color a_color) noexcept { m_color = a_color; }
    // Shown on the shape; empty (nothing shown) when added.
    [[nodiscard]] const std::string& Label() const noexcept { return m_label; }
    void SetLabel(std::string a_label) { m_label = std::move(a_label); }

private:
    WorldShapeKind m_kind = WorldShapeKind::Unit;
    float m_size = 1.0F;
    Color m_color{1.0F, 1.0F, 1.0F, 1.0F};
    std::string m_label;
};

}  // namespace platform
