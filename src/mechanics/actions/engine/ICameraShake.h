#pragma once
// ICameraShake: what the weapon actions need of the UI framework's camera shaker, which sits
// above this layer. It joins the camera modes' seam (ICameraEffectCleanup): the shaker of the
// scene implements both, and the weapon actions find it among the active behaviours
// (FindCameraShake). Without one in the scene nothing shakes.

#include "battlefield/game/map/engine/ICameraEffectCleanup.h"
#include "core/basic/TypeName.h"
#include "platform/engine/Vector.h"

namespace kel::game::actionsystem::engine {

class ICameraShake : public map::engine::ICameraEffectCleanup {
public:
    // Stops the running shakes and shakes every configured camera with the power.
    virtual void Shake(platform::Vector3 a_power) = 0;
};

// The scene's camera shaker; none without one.
[[nodiscard]] ICameraShake* FindCameraShake();

// Shakes the scene's cameras with the power when it is not zero (its length exceeds the
// smallest positive float) and the scene has a shaker.
void ShakeCameras(platform::Vector3 a_power);

}  // namespace kel::game::actionsystem::engine

KEL_TYPE_NAME(kel::game::actionsystem::engine::ICameraShake,
              "KEL.Lib.Game.ActionSystem.Engine.ICameraShake")
