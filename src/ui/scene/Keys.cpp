/*
 * Hands out one shared key table through the singleton holder.
 */
#include "ui/scene/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::scene {

const Keys::SceneKeys& Keys::Scene() {
    return structure::Singleton<SceneKeys>::Instance();
}

}  // namespace kel::scene
