#pragma once
// IComponentViewRemover: what a pooled component view offers its pool entry: dropping the
// component it shows when its scene object goes back to the pool. The component views
// implement it.

#include "core/basic/TypeName.h"

namespace kel::structure::engine {

class IComponentViewRemover {
public:
    virtual ~IComponentViewRemover() = default;

    // Drops the bound component (nothing when none is bound).
    virtual void RemoveComponent() = 0;

protected:
    IComponentViewRemover() = default;
    IComponentViewRemover(const IComponentViewRemover&) = default;
    IComponentViewRemover& operator=(const IComponentViewRemover&) = default;
};

}  // namespace kel::structure::engine

KEL_TYPE_NAME(kel::structure::engine::IComponentViewRemover,
              "KEL.Lib.Structure.Engine.IComponentViewRemover")
