#pragma once
// IAPSytem.Keys.Rad: the product keys of the Rad shop. Namespace-less keys.

#include "core/structure/Key.h"

namespace vandrel::iapsytem {

struct Keys {
    struct RadProductKeys {
        kel::structure::Key Rad500{"Rad500"};
        kel::structure::Key Rad1500{"Rad1500"};
        kel::structure::Key Rad3500{"Rad3500"};
    };

    static const RadProductKeys& Rad();
};

}  // namespace vandrel::iapsytem
