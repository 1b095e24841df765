/*
 * Projects a world point through the main camera, looked up anew at each call; a missing camera
 * gives an empty result, not a zero vector.
 */
#include "core/extension/math/KMath.h"

#include "platform/engine/Engine.h"

namespace kel::extension::math {

std::optional<platform::Vector3> KMath::WorldToScreenPosition(platform::Vector3 a_point) {
    const platform::Camera* camera = platform::Engine::Current().MainCamera();
    if (camera == nullptr) {
        return std::nullopt;
    }
    return camera->WorldToScreenPoint(a_point);
}

}  // namespace kel::extension::math
