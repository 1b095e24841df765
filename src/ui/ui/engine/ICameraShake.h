#pragma once
// ICameraShake: what the weapon actions need of the scene's camera shaker (CameraEffectController
// implements it). It joins the camera modes' cleanup (ICameraEffectCleanup); the weapon actions
// find it among the active behaviours (FindCameraShake). Without one in the scene nothing
// shakes.

#include "core/basic/TypeName.h"
#include "platform/engine/Vector.h"
#include "ui/ui/engine/ICameraEffectCleanup.h"

namespace kel::ui::engine {

class ICameraShake : public ICameraEffectCleanup {
public:
    // Stops the running shakes and shakes every configured camera with the power.
    virtual void Shake(platform::Vector3 a_power) = 0;
};

// The scene's camera shaker; none without one.
[[nodiscard]] ICameraShake* FindCameraShake();

// Shakes the scene's cameras with the power when it is not zero (its length exceeds the
// smallest positive float) and the scene has a shaker.
void ShakeCameras(platform::Vector3 a_power);

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::ICameraShake, "KEL.Lib.UI.Engine.ICameraShake")
