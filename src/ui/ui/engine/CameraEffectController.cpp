/*
 * Runs one coroutine per camera that swings it around a recorded rest position with a fading
 * force. The routines, Shake and Cleanup work together through m_rests: an entry outlives a
 * stopped routine, which is how the next shake or Cleanup still knows where the camera belongs.
 */
#include "ui/ui/engine/CameraEffectController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace kel::ui::engine {

void CameraEffectController::Shake(platform::Vector3 a_power) {
    // The rest positions stay: a shake that follows another rests where the first began.
    StopAllRoutines();
    for (const platform::Ref<platform::SceneObject>& camera : m_cameras) {
        if (camera.Get() != nullptr) {
            (void)StartRoutine(shake(camera, -a_power));
        }
    }
}

void CameraEffectController::Cleanup() {
    // Routines stop first, otherwise one could move its camera again after it was put back.
    StopAllRoutines();
    const std::vector<Rest> rests = std::move(m_rests);
    m_rests.clear();
    for (const Rest& rest : rests) {
        if (platform::SceneObject* camera = rest.camera.Get()) {
            camera->SetPosition(rest.position);
        }
    }
}

void CameraEffectController::SetCameras(const std::vector<platform::SceneObject*>& a_cameras) {
    // Running shakes hold their own reference and go on; Cleanup still restores cameras no longer
    // listed here, since it works from m_rests.
    m_cameras.assign(a_cameras.begin(), a_cameras.end());
}

platform::Vector3 CameraEffectController::restOf(platform::SceneObject& a_camera) {
    const platform::Ref<platform::SceneObject> camera(&a_camera);
    for (const Rest& rest : m_rests) {
        if (rest.camera == camera) {
            return rest.position;
        }
    }
    m_rests.push_back({camera, a_camera.Position()});
    return m_rests.back().position;
}

void CameraEffectController::forgetRest(const platform::Ref<platform::SceneObject>& a_camera) {
    std::erase_if(m_rests, [&a_camera](const Rest& a_rest) {
        return a_rest.camera == a_camera || a_rest.camera.Get() == nullptr;
    });
}

// The reference is taken by value because the coroutine outlives the caller's loop variable.
platform::Routine CameraEffectController::shake(platform::Ref<platform::SceneObject> a_camera,
                                                platform::Vector3 a_force) {
    const platform::FrameTime& time = platform::Engine::Current().Time();
    platform::SceneObject* camera = a_camera.Get();
    const platform::Vector3 rest = restOf(*camera);
    platform::Vector3 force = a_force;
    while (platform::Magnitude(force) > m_minmalForce) {
        // With a fixed step of 0.02 the factor is 0.1: a force of length 1 becomes 0.9, then 0.81,
        // and falls below 0.1 after 22 steps.
        force = platform::Lerp(force, platform::Vector3::Zero(), time.FixedDeltaTime() * 5.0F);
        const double t = time.InFixedStep() ? time.FixedTime() : time.Time();
        const auto swing = static_cast<float>(std::cos(t * 80.0));
        camera->SetPosition(rest + force * swing);
        co_yield platform::WaitForFixedStep{};
        // Read again after each wait, as the camera may have been destroyed meanwhile.
        camera = a_camera.Get();
        if (camera == nullptr) {
            forgetRest(a_camera);
            co_return;
        }
    }
    camera->SetPosition(rest);
    forgetRest(a_camera);
}

}  // namespace kel::ui::engine
