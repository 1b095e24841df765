/*
 * Prints a present slot as its type's name, without its target.
 */
#include "core/basic/SlotDelegate.h"

namespace kel::basic {

std::string SlotDelegate::ToString() const {
    return HasValue() ? TypeFullName<SlotDelegate>() : std::string();
}

}  // namespace kel::basic
