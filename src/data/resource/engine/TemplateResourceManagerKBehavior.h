#pragma once
// TemplateResourceManagerKBehavior: the view of a TemplateResourceManager filled from template
// records (templates of UI elements and target views set in the editor).

#include "core/basic/TypeName.h"
#include "data/resource/TemplateResource.h"
#include "data/resource/engine/ResourceManagerKBehavior.h"
#include "data/resource/engine/TemplateResourceSerialized.h"

namespace kel::resource::engine {

class TemplateResourceManagerKBehavior
    : public ResourceManagerKBehavior<TemplateResource, TemplateResourceSerialized> {
public:
    using ResourceManagerKBehavior::ResourceManagerKBehavior;
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::TemplateResourceManagerKBehavior,
              "KEL.Lib.Resource.Engine.TemplateResourceManagerKBehavior")
