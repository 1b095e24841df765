/*
 * Gives callers one shared set of Rad product keys through a singleton.
 */
#include "headquarters/iapsytem/Keys.h"

#include "core/structure/Singleton.h"

namespace vandrel::iapsytem {

const Keys::RadProductKeys& Keys::Rad() {
    return kel::structure::Singleton<RadProductKeys>::Instance();
}

}  // namespace vandrel::iapsytem
