/*
 * Describes a manager by its class-wide key and its own Id.
 */
#include "data/resource/TemplateResourceManager.h"

namespace kel::resource {

basic::MetaType TemplateResourceManager::Type() const {
    return basic::MetaType(k_TemplateResourceManager(), Id());
}

}  // namespace kel::resource
