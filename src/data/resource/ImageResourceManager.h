/*
 * Binds the ResourceManager template to ImageResource and adds no state or behaviour of its own.
 * The constructor only hands the id on, and since Type() is not overridden, a manager describes
 * itself just as the base does.
 */
#pragma once
// ImageResourceManager: a resource manager of ImageResources (type key "ResourceManager").

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/ImageResource.h"
#include "data/resource/ResourceManager.h"

namespace kel::resource {

class ImageResourceManager : public ResourceManager<ImageResource> {
public:
    explicit ImageResourceManager(structure::Key a_id)
        : ResourceManager<ImageResource>(std::move(a_id)) {}
};

using ImageResourceManagerPtr = std::shared_ptr<ImageResourceManager>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::ImageResourceManager, "KEL.Lib.Resource.ImageResourceManager")
