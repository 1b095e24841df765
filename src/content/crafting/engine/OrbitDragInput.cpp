/*
 * Turns pointer drags into values of one input axis. OnBeginDrag and OnDrag add to m_owed, and
 * LateUpdate pays it out in steps of at most 1. OnDisable drops the rest and zeroes the axis.
 */
#include "content/crafting/engine/OrbitDragInput.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace vandrel::crafting::engine {

namespace {

constexpr const char* kHorizontal = "Horizontal";

}  // namespace

void OrbitDragInput::ConfigureOrbit(platform::OrbitalBody& a_orbit) {
    a_orbit.HorizontalAxis().speedMode = platform::OrbitAxis::SpeedMode::InputValueGain;
    a_orbit.HorizontalAxis().speed = kDegreesPerUnit;
}

float OrbitDragInput::pixelsPerUnit() const {
    // At 800 pixels wide a unit is 200 pixels; the floor of 1 keeps the divisor above zero.
    return static_cast<float>(std::max(GetEngine().Screen().Width(), 1)) / kUnitsPerScreenWidth;
}

void OrbitDragInput::OnBeginDrag(const platform::PointerEventData& a_event) {
    // The pixels the pointer went before the move that began the drag count too; that move's
    // own delta comes with the drag event that follows.
    m_owed += (a_event.position.x - a_event.pressPosition.x - a_event.delta.x) / pixelsPerUnit();
}

void OrbitDragInput::OnDrag(const platform::PointerEventData& a_event) {
    m_owed += a_event.delta.x / pixelsPerUnit();
}

void OrbitDragInput::OnEndDrag(const platform::PointerEventData& /*a_event*/) {}

void OrbitDragInput::LateUpdate() {
    // m_fed lets one more pass through after the last step, to write the closing 0: 2.5 owed gives
    // 1, 1, 0.5, 0.
    if (m_owed == 0.0F && !m_fed) {
        return;
    }
    const float step = std::clamp(m_owed, -1.0F, 1.0F);
    m_owed -= step;
    if (std::abs(m_owed) < 1e-6F) {
        m_owed = 0.0F;
    }
    GetEngine().Input().SetAxis(kHorizontal, step);
    m_fed = step != 0.0F;
}

void OrbitDragInput::OnDisable() {
    m_owed = 0.0F;
    if (m_fed) {
        GetEngine().Input().SetAxis(kHorizontal, 0.0F);
        m_fed = false;
    }
}

}  // namespace vandrel::crafting::engine
