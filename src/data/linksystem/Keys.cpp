/*
 * Hands out the link system's two key tables, each as one shared instance read by const reference.
 */
#include "data/linksystem/Keys.h"

#include "core/structure/Singleton.h"

namespace kel::linksystem {

const Keys::LinkKeys& Keys::Link() {
    return structure::Singleton<LinkKeys>::Instance();
}
const Keys::TypeKeys& Keys::Type() {
    return structure::Singleton<TypeKeys>::Instance();
}

}  // namespace kel::linksystem
