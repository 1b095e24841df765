#pragma once
// OrbitDragInput: feeds the engine's input axis "Horizontal" from drags on its object (the
// crafting window's drag area over the 3D view of the unit), so the orbit camera follows the
// finger: a drag across the whole screen width turns the orbit once around.
//
// The horizontal pixels dragged are summed as they come; each LateUpdate the axis is set to
// what is owed, in units of a quarter of the screen's width, clamped to -1..1, and what the clamp
// leaves is owed to the next frames, so every pixel of a drag counts however fast it was. With
// nothing owed the axis is set to 0. The engine shows the axis from the next frame on, so the
// orbit turns one frame after the drag. The orbit reads the axis with ConfigureOrbit's gain.

#include "core/basic/TypeName.h"
#include "platform/engine/Behavior.h"
#include "platform/engine/OrbitalBody.h"
#include "platform/engine/ui/PointerEvents.h"

namespace vandrel::crafting::engine {

class OrbitDragInput final : public platform::Behavior,
                             public platform::IBeginDragHandler,
                             public platform::IDragHandler,
                             public platform::IEndDragHandler {
public:
    // Axis units in one screen width, and the orbit's degrees per unit: one turn a width.
    static constexpr float kUnitsPerScreenWidth = 4.0F;
    static constexpr float kDegreesPerUnit = 360.0F / kUnitsPerScreenWidth;

    // Makes the orbit's horizontal axis turn by kDegreesPerUnit per unit of "Horizontal".
    static void ConfigureOrbit(platform::OrbitalBody& a_orbit);

    void OnBeginDrag(const platform::PointerEventData& a_event) override;
    void OnDrag(const platform::PointerEventData& a_event) override;
    void OnEndDrag(const platform::PointerEventData& a_event) override;

    // Axis units dragged and not yet handed to the axis.
    [[nodiscard]] float Owed() const noexcept { return m_owed; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    [[nodiscard]] float pixelsPerUnit() const;

    float m_owed = 0.0F;
    bool m_fed = false;
};

}  // namespace vandrel::crafting::engine

KEL_TYPE_NAME(vandrel::crafting::engine::OrbitDragInput,
              "KEL.Game.Vandrel.Crafting.Engine.OrbitDragInput")
