/*
 * Overrides the base description, so the type key names this class instead of ResourceManager.
 */
#include "data/resource/PropertyResourceManager.h"

namespace kel::resource {

basic::MetaType PropertyResourceManager::Type() const {
    return basic::MetaType(k_PropertyResourceManager(), Id());
}

}  // namespace kel::resource
