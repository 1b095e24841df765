/*
 * Describes an answer by its type key alone; the asked-for Id is not passed on.
 */
#include "data/resource/ResourceCompletable.h"

#include "core/structure/StaticKey.h"

namespace kel::resource {

basic::MetaType ResourceCompletable::Type() const {
    return basic::MetaType(structure::StaticKey<"ResourceCompletable">());
}

}  // namespace kel::resource
