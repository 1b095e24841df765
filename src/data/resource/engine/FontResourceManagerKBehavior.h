/*
 * Ties the generic manager view to font resources and their records; all behaviour comes from the
 * base template.
 */
#pragma once
// FontResourceManagerKBehavior: the view of a FontResourceManager filled from font records.

#include "core/basic/TypeName.h"
#include "data/resource/FontResource.h"
#include "data/resource/engine/FontResourceSerialized.h"
#include "data/resource/engine/ResourceManagerKBehavior.h"

namespace kel::resource::engine {

// A class of its own rather than an alias, so that it can be registered under its own type name.
class FontResourceManagerKBehavior
    : public ResourceManagerKBehavior<FontResource, FontResourceSerialized> {
public:
    using ResourceManagerKBehavior::ResourceManagerKBehavior;
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::FontResourceManagerKBehavior,
              "KEL.Lib.Resource.Engine.FontResourceManagerKBehavior")
