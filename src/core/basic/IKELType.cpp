/*
 * Names an object by its run-time type, found through typeid.
 */
#include "core/basic/IKELType.h"

#include <typeinfo>

namespace kel::basic {

std::string IKELType::ToString() const {
    return TypeFullName(typeid(*this));
}

}  // namespace kel::basic
