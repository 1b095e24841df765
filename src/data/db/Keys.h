#pragma once
// The database key tables Lib.DB.Keys.DB and Lib.DB.Keys.KeyDB (vocabulary without readers).

#include "core/structure/Key.h"

namespace kel::db {

struct Keys {
    // Single keys whose names contain the dot.
    struct DBKeys {
        structure::Key Key{"DB.Key"};
        structure::Key Stat{"DB.Stat"};
        structure::Key Parameter{"DB.Parameter"};
    };
    struct KeyDBKeys {
        structure::Key Name{"Name"};
        structure::Key Hash{"Hash"};
    };

    static const DBKeys& DB();
    static const KeyDBKeys& KeyDB();
};

}  // namespace kel::db
