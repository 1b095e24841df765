/*
 * Hands out one shared table of animation keys through the singleton helper.
 */
#include "battlefield/ui/effects/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::ui::effects {

const Keys::AnimationKeys& Keys::Animation() {
    return structure::Singleton<AnimationKeys>::Instance();
}

}  // namespace kel::ui::effects
