/*
 * Formats and logs the error for a lookup that found nothing; ResourceManager's Resource calls it
 * just before returning null. A null id is accepted and printed as NULL, so reporting a failed
 * lookup never dereferences it.
 */
#include "data/resource/ResourceManager.h"

#include <string>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::resource::detail {

void LogResourceNotFound(const structure::Key& a_managerType, const ResourceIdPtr& a_id) {
    const std::string id = a_id != nullptr ? a_id->Id().FullPath() : std::string("NULL");
    const std::string category =
        a_id != nullptr ? a_id->Category().FullPath() : std::string("NULL");
    debug::Logger::Error(
        a_managerType,
        Format("cant return resource with Id {0} and category {1} wrong a_resourceId or not found",
               id, category));
}

}  // namespace kel::resource::detail
