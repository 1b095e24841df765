#pragma once
// MockResourceLinkHolderKBehavior: a resource-link-holder view that adds nothing, for
// templates whose entity needs no view of its own kind.

#include "core/basic/TypeName.h"
#include "data/resource/engine/AbstractResourceLinkHolderKBehavior.h"

namespace kel::resource::engine {

class MockResourceLinkHolderKBehavior : public AbstractResourceLinkHolderKBehavior {
public:
    MockResourceLinkHolderKBehavior() = default;
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::MockResourceLinkHolderKBehavior,
              "KEL.Lib.Resource.Engine.MockResourceLinkHolderKBehavior")
