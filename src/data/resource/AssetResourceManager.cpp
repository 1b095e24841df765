/*
 * Shared, non-template logging for the asset manager template: a refused address goes out as an
 * error, an empty load as a plain log entry, both under the manager's id.
 */
#include "data/resource/AssetResourceManager.h"

namespace kel::resource::detail {

using structure::Key;

void LogNotValidated(const Key& a_manager, const Key& a_resourceId, const Key& a_category) {
    debug::Logger::Error(a_manager, Format("Resource {0} cannot be validated for category {1} ",
                                           a_resourceId, a_category));
}

void LogEmptyLoad(const Key& a_manager) {
    debug::Logger::Log(
        a_manager, Format("AssetResourceManager {0} cannot load empty resource list", a_manager));
}

}  // namespace kel::resource::detail
