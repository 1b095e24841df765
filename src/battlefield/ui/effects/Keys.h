#pragma once
// The UI effects' key table (Effects.Keys): the animation keys, namespace-less. The animation
// action's clip name is plain scene data; the table names what a scene author would key it by.

#include "core/structure/Key.h"

namespace kel::ui::effects {

struct Keys {
    struct AnimationKeys {
        structure::Key Name{"AnimationName"};
        structure::Key AnimationEnd{"AnimationEnd"};
    };

    static const AnimationKeys& Animation();
};

}  // namespace kel::ui::effects
