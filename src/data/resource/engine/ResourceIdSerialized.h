#pragma once
// ResourceIdSerialized: the editor record of a resource id (the values an editor set).

#include "core/structure/Key.h"
#include "data/resource/ResourceId.h"

namespace kel::resource::engine {

struct ResourceIdSerialized {
    structure::Key Id;
    structure::Key Category;

    // A new resource id of the two keys.
    [[nodiscard]] ResourceIdPtr Convert() const { return MakeResourceId(Id, Category); }
};

}  // namespace kel::resource::engine
