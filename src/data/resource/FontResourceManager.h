/*
 * Binds the generic resource manager to FontResource and adds no behaviour, state or type
 * description of its own.
 */
#pragma once
// FontResourceManager: a resource manager of FontResources (type key "ResourceManager").

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/FontResource.h"
#include "data/resource/ResourceManager.h"

namespace kel::resource {

class FontResourceManager : public ResourceManager<FontResource> {
public:
    // Being explicit, it keeps a bare Key from converting silently into a manager.
    explicit FontResourceManager(structure::Key a_id)
        : ResourceManager<FontResource>(std::move(a_id)) {}
};

using FontResourceManagerPtr = std::shared_ptr<FontResourceManager>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::FontResourceManager, "KEL.Lib.Resource.FontResourceManager")
