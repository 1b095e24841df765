#pragma once
// CameraCraftingControl: which virtual camera of the unit crafting screen to look through. The
// signalizing Key property "CurrentCamera" (in the property table, so also a signal) holds the
// id of the current camera, "kDefaultCamera" at first; LastCameraId (absent at first) is the
// camera before the last blend. Camera ids are the overview ("kDefaultCamera"), the orbit
// ("kOrbitCamera"), the frozen orbit ("kOrbitStopCamera") and the slot ids of the unit.
//
// The view keeps the registered cameras and, on every change of "CurrentCamera", does what
// Switch(LastCameraId, new id) says.

#include <memory>

#include "core/basic/SignalizingProperty.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace vandrel::ui::control {

// What the view does when the current camera changes from `last` (LastCameraId) to a new id.
struct CameraSwitch {
    // The orbit's horizontal axis loses its input (empty axis name, input 0): the orbit camera
    // stays active and stops where it is. When set, nothing else happens.
    bool freezeOrbit = false;
    // The orbit's horizontal axis value becomes the signed angle about the world up axis from
    // (0, 0, -1) to the horizontal projection of the position of the camera registered under
    // `last` (kept as it is when none is registered there), so the orbit starts where that
    // camera stood.
    bool orbitFromLast = false;
    // The horizontal axis takes its input from the input axis "Horizontal".
    bool orbitInput = false;
    // The camera registered under the new id is activated and every other one deactivated
    // (all of them when none is registered under it).
    bool activateCurrent = false;
};

class CameraCraftingControl : public kel::mvc::KComponent {
public:
    explicit CameraCraftingControl(kel::structure::Key a_id);

    // The property key "CurrentCamera".
    static const kel::structure::Key& k_CurrentCamera() {
        return kel::structure::StaticKey<"CurrentCamera">();
    }
    static const kel::structure::Key& k_DefaultCamera() {
        return kel::structure::StaticKey<"kDefaultCamera">();
    }
    static const kel::structure::Key& k_OrbitCamera() {
        return kel::structure::StaticKey<"kOrbitCamera">();
    }
    static const kel::structure::Key& k_OrbitStopCamera() {
        return kel::structure::StaticKey<"kOrbitStopCamera">();
    }

    [[nodiscard]] kel::structure::Key CurrentCameraId() const;
    [[nodiscard]] const kel::structure::Key& LastCameraId() const noexcept {
        return m_lastCameraId;
    }
    void SetLastCameraId(kel::structure::Key a_id) { m_lastCameraId = std::move(a_id); }

    // Looks through the overview camera (LookAt("kDefaultCamera")).
    void LookAtDefault();
    // Sets the current id; LastCameraId is not touched.
    void LookAt(const kel::structure::Key& a_id);
    // When the id is not the current one: LastCameraId becomes the current id, then the
    // current id becomes a_id (so listeners of the change see the new LastCameraId).
    void BlendCamera(const kel::structure::Key& a_id);
    // When LastCameraId is set: the current id becomes it, then LastCameraId is cleared.
    void UnblendCamera();
    // BlendCamera("kOrbitCamera").
    void OrbitCamera();
    // BlendCamera("kOrbitStopCamera").
    void FreezeOrbitCamera();

    // What a change from `last` to `current` asks of the view (see CameraSwitch).
    [[nodiscard]] static CameraSwitch Switch(const kel::structure::Key& a_last,
                                             const kel::structure::Key& a_current);

private:
    kel::basic::SignalizingPropertyPtr<kel::structure::Key> m_currentCameraId;
    kel::structure::Key m_lastCameraId;
};

using CameraCraftingControlPtr = std::shared_ptr<CameraCraftingControl>;

}  // namespace vandrel::ui::control

KEL_TYPE_NAME(vandrel::ui::control::CameraCraftingControl,
              "KEL.Game.Vandrel.UI.Control.CameraCraftingControl")
