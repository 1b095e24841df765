#include "ui/ui/engine/CameraEffectController.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace kel::ui::engine {

void CameraEffectController::Shake(platform::Vector3 a_power) {
    StopAllRoutines();
    for (const platform::Ref<platform::SceneObject>& camera : m_cameras) {
        if (camera.Get() != nullptr) {
            (void)StartRoutine(shake(camera, -a_power));
        }
    }
}

void CameraEffectController::Cleanup() {
    StopAllRoutines();
}

void CameraEffectController::SetCameras(const std::vector<platform::SceneObject*>& a_cameras) {
    m_cameras.assign(a_cameras.begin(), a_cameras.end());
}

platform::Routine CameraEffectController::shake(platform::Ref<platform::SceneObject> a_camera,
                                                platform::Vector3 a_force) {
    const platform::FrameTime& time = platform::Engine::Current().Time();
    platform::SceneObject* camera = a_camera.Get();
    const platform::Vector3 rest = camera->Position();
    platform::Vector3 force = a_force;
    while (platform::Magnitude(force) > m_minmalForce) {
        force = platform::Lerp(force, platform::Vector3::Zero(), time.FixedDeltaTime() * 5.0F);
        const double t = time.InFixedStep() ? time.FixedTime() : time.Time();
        const auto swing = static_cast<float>(std::cos(t * 80.0));
        camera->SetPosition(rest + force * swing);
        co_yield platform::WaitForFixedStep{};
        camera = a_camera.Get();
        if (camera == nullptr) {
            co_return;
        }
    }
    camera->SetPosition(rest);
}

}  // namespace kel::ui::engine
