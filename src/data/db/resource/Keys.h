/*
 * Declares the column keys that spell a resource id as hash and name, with a second pair for its
 * category, reached as one shared constant table.
 */
#pragma once
// The key table DB.Resource.Keys.Resource (vocabulary without readers).

#include "core/structure/Key.h"

namespace kel::db::resource {

struct Keys {
    struct ResourceKeys {
        structure::Key ResourceIdHash{"ResourceIdHash"};
        structure::Key ResourceIdName{"ResourceIdName"};
        structure::Key ResourceIdCategoryHash{"ResourceIdCategoryHash"};
        structure::Key ResourceIdCategoryName{"ResourceIdCategoryName"};
    };

    static const ResourceKeys& Resource();
};

}  // namespace kel::db::resource
