/*
 * Gives access to the one shared ResourceKeys table through structure::Singleton.
 */
#include "data/db/resource/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::db::resource {

const Keys::ResourceKeys& Keys::Resource() {
    return structure::Singleton<ResourceKeys>::Instance();
}

}  // namespace kel::db::resource
