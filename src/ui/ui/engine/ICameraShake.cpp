/*
 * Finds the running engine's camera shaker and passes shakes to it, doing nothing without an
 * engine or a shaker.
 */
#include "ui/ui/engine/ICameraShake.h"

#include <limits>

#include "platform/engine/Engine.h"

namespace kel::ui::engine {

ICameraShake* FindCameraShake() {
    platform::Engine* engine = platform::Engine::TryCurrent();
    return engine != nullptr ? engine->FindObjectOfType<ICameraShake>() : nullptr;
}

void ShakeCameras(platform::Vector3 a_power) {
    // Written as a negated comparison so that a NaN length is rejected too.
    if (!(platform::Magnitude(a_power) > std::numeric_limits<float>::denorm_min())) {
        return;
    }
    if (ICameraShake* shake = FindCameraShake()) {
        shake->Shake(a_power);
    }
}

}  // namespace kel::ui::engine
