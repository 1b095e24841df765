#pragma once
// The link system's key tables LinkSystem.Keys.Link (the column names of a link table) and
// LinkSystem.Keys.Type (the link type values).

#include "core/structure/Key.h"

namespace kel::linksystem {

struct Keys {
    struct LinkKeys {
        structure::Key Link{"Link"};
        structure::Key LinkType{"LinkType"};
    };
    struct TypeKeys {
        structure::Key Successor{"Successors"};
        structure::Key Predecessors{"Predecessors"};
    };

    static const LinkKeys& Link();
    static const TypeKeys& Type();
};

}  // namespace kel::linksystem
