#pragma once
// CameraEffectController: the battle scene's camera shaker (one per scene). The weapon actions
// shake it when a projectile starts and when it hits (ICameraShake), the camera modes clean it
// up before a camera change (ICameraEffectCleanup).
//
// Shake(power) stops the running shakes and starts, for every configured camera, a routine
// with the force -power. Each camera has one rest position while it shakes: the world position
// it had when a shake found it at rest; a shake started while another runs on that camera
// keeps the rest the first one recorded. While the force is longer than 0.1, the force moves
// towards zero by the factor fixed step x 5 (clamped to 1), the camera is put at
// rest + force x cos(t x 80) (t the scaled game time in seconds, radians) and the routine
// waits for the next fixed step; at the end the camera goes back to its rest position, which
// is then forgotten. Cleanup stops every running shake and puts every shaken camera back at
// its rest position, so overlapping shakes and camera changes never leave a camera displaced.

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
    // Stops every running shake and puts each shaken camera back at its rest position.
    void Cleanup() override;

    // Scene value: the cameras to shake.
    void SetCameras(const std::vector<platform::SceneObject*>& a_cameras);

private:
    struct Rest {
        platform::Ref<platform::SceneObject> camera;
        platform::Vector3 position;
    };

    platform::Routine shake(platform::Ref<platform::SceneObject> a_camera,
                            platform::Vector3 a_force);
    // The camera's rest position: the one recorded while it shakes, else its position now,
    // which is recorded.
    [[nodiscard]] platform::Vector3 restOf(platform::SceneObject& a_camera);
    // Forgets the camera's rest position.
    void forgetRest(const platform::Ref<platform::SceneObject>& a_camera);

    std::vector<platform::Ref<platform::SceneObject>> m_cameras;
    std::vector<Rest> m_rests;  // one per camera that shakes
};

}  // namespace kel::ui::engine

KEL_TYPE_NAME(kel::ui::engine::CameraEffectController, "KEL.Lib.UI.Engine.CameraEffectController")
