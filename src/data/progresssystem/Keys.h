#pragma once
// The progress system's key tables: ProgressSystem.Keys.Types, .ProgressDB and .AquiredDB
// (plain keys without namespace). The column keys are the stored column names, spelt as the
// tables spell them.

#include "core/structure/Key.h"

namespace kel::progresssystem {

struct Keys {
    struct ProgressSystemTypesKeys {
        structure::Key Progress{"Progress"};
        structure::Key Stock{"Stock"};
        structure::Key Acquired{"Acquired"};
    };
    struct ProgressDBDBKeys {
        structure::Key ProgressID{"ProgressID"};
        structure::Key ProgressTypeKey{"ProgressTypeKey"};
        structure::Key StartTime{"StartTime"};
        structure::Key EndTime{"EndTime"};
    };
    struct AquiredDBKeys {
        structure::Key AquiredID{"AquiredID"};
        structure::Key AquiredAmount{"AquiredAmount"};
    };

    static const ProgressSystemTypesKeys& Types();
    static const ProgressDBDBKeys& ProgressDB();
    static const AquiredDBKeys& AquiredDB();
};

}  // namespace kel::progresssystem
