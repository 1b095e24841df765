/*
 * Fetches each key table from a Singleton instantiated on that table's own type, so callers share
 * it instead of building keys.
 */
#include "core/mvc/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::mvc {

const Keys::ComponentKeys& Keys::Component() {
    return structure::Singleton<ComponentKeys>::Instance();
}
const Keys::TransformKeys& Keys::Transform() {
    return structure::Singleton<TransformKeys>::Instance();
}
const Keys::ModelKeys& Keys::Model() {
    return structure::Singleton<ModelKeys>::Instance();
}

}  // namespace kel::mvc
