/*
 * Keeps the current camera id and one step of history. Blending stores the current id before
 * changing it and unblending goes back to it, while Switch keeps no state and turns two ids into
 * instructions for the view.
 */
#include "content/ui/control/CameraCraftingControl.h"

#include "core/mvc/ComponentProperties.h"

namespace vandrel::ui::control {

using kel::structure::Key;

CameraCraftingControl::CameraCraftingControl(Key a_id) : KComponent(std::move(a_id)) {
    m_currentCameraId =
        kel::mvc::AddSignalizingProperty(*this, k_CurrentCamera(), k_DefaultCamera());
}

Key CameraCraftingControl::CurrentCameraId() const {
    return m_currentCameraId->Value();
}

void CameraCraftingControl::LookAtDefault() {
    LookAt(k_DefaultCamera());
}

void CameraCraftingControl::LookAt(const Key& a_id) {
    m_currentCameraId->SetValue(a_id);
}

void CameraCraftingControl::BlendCamera(const Key& a_id) {
    if (CurrentCameraId() == a_id) {
        return;
    }
    m_lastCameraId = CurrentCameraId();
    m_currentCameraId->SetValue(a_id);
}

void CameraCraftingControl::UnblendCamera() {
    if (!m_lastCameraId.HasValue()) {
        return;
    }
    // Only one step back exists: after overview, orbit and frozen orbit, unblending returns to the
    // orbit, and a second unblend does nothing.
    m_currentCameraId->SetValue(m_lastCameraId);
    m_lastCameraId = Key();
}

void CameraCraftingControl::OrbitCamera() {
    BlendCamera(k_OrbitCamera());
}

void CameraCraftingControl::FreezeOrbitCamera() {
    BlendCamera(k_OrbitStopCamera());
}

CameraSwitch CameraCraftingControl::Switch(const Key& a_last, const Key& a_current) {
    CameraSwitch change;
    if (a_last == k_OrbitCamera() && a_current == k_OrbitStopCamera()) {
        change.freezeOrbit = true;
        return change;
    }
    const bool toOrbit = a_current == k_OrbitCamera();
    // Coming from the frozen orbit the axis value is left alone, so the orbit goes on where it
    // stopped; from another camera it is first aligned with that camera.
    change.orbitFromLast = toOrbit && !(a_last == k_OrbitStopCamera());
    change.orbitInput = toOrbit;
    change.activateCurrent = true;
    return change;
}

}  // namespace vandrel::ui::control
