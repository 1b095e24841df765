#pragma once
// CameraEffectController: the battle scene's camera shaker (one per scene). The weapon actions
// shake it when a projectile starts and when it hits (ICameraShake), the camera modes clean it
// up before a camera change (ICameraEffectCleanup).
//
// Shake(power) stops the running shakes (the cameras stay where they were left) and starts,
// for every configured camera, a routine with the force -power. The routine records the
// camera's world position as its rest position; then, while the force is longer than 0.1,
// the force moves towards zero by the factor fixed step x 5 (clamped to 1), the camera is put
// at rest + force x cos(t x 80) (t the scaled game time in seconds, radians) and the routine
// waits for the next fixed step; at the end the camera goes back to its rest position. A shake
// started while another runs therefore rests where the first one left the camera. Cleanup
// stops every running shake where it is.

#include <vector>

#include "core/basic/TypeName.h"
#include "core/structure/SingletonBehavior.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "ui/ui/engine/ICameraShake.h"

namespace kel::ui::engine {

class CameraEffectController final : public structure::SingletonBehavior<CameraEffectController>,
                                     public ICameraShake {
public:
    // The force magnitude at which a shake ends.
    static constexpr float m_minmalForce = 0.1F;

    // Shakes every configured camera (see the class comment).
    void Shake(platform::Vector3 a_power) override;
    // Stops every running shake; the cameras stay where they are.
    void Cleanup() override;

    // Scene value: the cameras to shake.
    void SetCameras(const std::vector<platform::SceneObject*>& a_cameras);

private:
    platform::Routine shake(platform::Ref<platform::SceneObject> a_camera,
                            platform::Vector3 a_force);

    std::vector<platform::Ref<platform::SceneObject>> m_cameras;
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::CameraEffectController, "KEL.Lib.UI.Engine.CameraEffectController")
