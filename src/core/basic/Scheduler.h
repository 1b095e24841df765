#pragma once
// Scheduler: update intervals by priority.

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

class Scheduler {
public:
    // The key "NoUpdate".
    static const structure::Key& k_NoUpdate() { return structure::StaticKey<"NoUpdate">(); }

    struct Priority {
        // The keys "Low", "Medium" and "High".
        static const structure::Key& k_Low() { return structure::StaticKey<"Low">(); }
        static const structure::Key& k_Medium() { return structure::StaticKey<"Medium">(); }
        static const structure::Key& k_High() { return structure::StaticKey<"High">(); }
    };

    // Seconds until the next update: 0.5 for Low, 0.2 for Medium, 0.1 for any other key.
    [[nodiscard]] static float NextUpdate(const structure::Key& a_priority);
};

}  // namespace kel::basic

KEL_TYPE_NAME(kel::basic::Scheduler, "KEL.Lib.Basic.Scheduler")
