#pragma once
// KComponentKBehaviorPoolEntry: the pool entry of a component view's scene object. Returned,
// it goes back to its pool like any entry, then the view on the same scene object drops
// its component.

#include "core/basic/TypeName.h"
#include "core/structure/engine/SceneObjectPoolEntry.h"

namespace kel::structure::engine {

class KComponentKBehaviorPoolEntry : public SceneObjectPoolEntry {
public:
    KComponentKBehaviorPoolEntry() = default;

    // Returns to the pool, then the first IComponentViewRemover on the object drops its
    // component (nothing when there is none).
    void ReturnToPool() override;
};

}  // namespace kel::structure::engine

KEL_TYPE_NAME(kel::structure::engine::KComponentKBehaviorPoolEntry,
              "KEL.Lib.Structure.Engine.KComponentKBehaviorPoolEntry")
