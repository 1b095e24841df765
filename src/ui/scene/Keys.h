#pragma once
// The scene library's key table (Scene.Keys.Scene): Popped, the signal an entry emits when it
// is taken off the scene stack. A namespace-less key whose text is its field's name.

#include "core/structure/Key.h"

namespace kel::scene {

struct Keys {
    struct SceneKeys {
        structure::Key Popped{"Popped"};
    };

    static const SceneKeys& Scene();
};

}  // namespace kel::scene
