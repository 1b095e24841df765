/*
 * Ties the generic manager view to picture resources and their records, and leaves loading and
 * binding to the base template.
 */
#pragma once
// ImageResourceManagerKBehavior: the view of an ImageResourceManager filled from picture records.

#include "core/basic/TypeName.h"
#include "data/resource/ImageResource.h"
#include "data/resource/engine/ImageResourceSerialized.h"
#include "data/resource/engine/ResourceManagerKBehavior.h"

namespace kel::resource::engine {

// Adds no state; deriving gives this instantiation a distinct type to which a name can be
// attached.
class ImageResourceManagerKBehavior
    : public ResourceManagerKBehavior<ImageResource, ImageResourceSerialized> {
public:
    using ResourceManagerKBehavior::ResourceManagerKBehavior;
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::ImageResourceManagerKBehavior,
              "KEL.Lib.Resource.Engine.ImageResourceManagerKBehavior")
