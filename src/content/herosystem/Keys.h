#pragma once
// HeroSystem.Keys: the property under which a hero's "Parameter" resource holds its type
// ("HeroTypeKey", the hero's faction). Namespace-less.

#include "core/structure/Key.h"

namespace vandrel::herosystem {

struct Keys {
    struct HeroTypes {
        kel::structure::Key HeroTypeKey{"HeroTypeKey"};
    };

    static const HeroTypes& Type();
};

}  // namespace vandrel::herosystem
