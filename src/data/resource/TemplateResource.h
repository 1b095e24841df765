/*
 * Pairs a shared engine template with the id it is held under. Both are set at construction and
 * have no setter. The getters return shared pointers, so a caller can keep the template alive
 * after the resource itself is gone.
 */
#pragma once
// TemplateResource: an object template set up in the engine's editor, as a resource.

#include <memory>

#include "core/basic/TypeName.h"
#include "data/resource/IResource.h"
#include "data/resource/ResourceId.h"
#include "platform/engine/Template.h"

namespace kel::resource {

class TemplateResource : public virtual IResourceOf<platform::Template> {
public:
    // Both pointers are stored as given, null included; ResourceManager does not take in a
    // resource whose id is null.
    TemplateResource(ResourceIdPtr a_resourceId, std::shared_ptr<platform::Template> a_object)
        : m_resourceId(std::move(a_resourceId)), m_object(std::move(a_object)) {}

    [[nodiscard]] ResourceIdPtr ResourceId() const override { return m_resourceId; }
    [[nodiscard]] std::shared_ptr<platform::Template> Object() const override { return m_object; }

private:
    ResourceIdPtr m_resourceId;
    std::shared_ptr<platform::Template> m_object;
};

using TemplateResourcePtr = std::shared_ptr<TemplateResource>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::TemplateResource, "KEL.Lib.Resource.TemplateResource")
