#pragma once
// PropertyResource: the resource form of an entity's parameters and stats: a ResourceId
// whose Id is the kind key ("Parameter", "Stat") and whose Category is the entity's key,
// with the entity's properties. Both are fixed at construction.

#include <memory>

#include "core/basic/PropertyCollection.h"
#include "core/basic/TypeName.h"
#include "data/resource/IResource.h"
#include "data/resource/ResourceId.h"

namespace kel::resource {

class PropertyResource : public virtual IResource {
public:
    PropertyResource(ResourceIdPtr a_resourceId, basic::PropertyCollection a_properties)
        : m_resourceId(std::move(a_resourceId)), m_properties(std::move(a_properties)) {}

    [[nodiscard]] ResourceIdPtr ResourceId() const override { return m_resourceId; }
    // The properties (shared with whoever made the collection).
    [[nodiscard]] const basic::PropertyCollection& Properties() const noexcept {
        return m_properties;
    }

private:
    ResourceIdPtr m_resourceId;
    basic::PropertyCollection m_properties;
};

using PropertyResourcePtr = std::shared_ptr<PropertyResource>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::PropertyResource, "KEL.Lib.Resource.PropertyResource")
