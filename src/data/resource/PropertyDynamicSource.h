#pragma once
// PropertyDynamicSource: a source that contributes one property (under its property id) to a
// resource of the entity held in a property resource manager, in use the entity's
// "Parameter" resource. A resource that already holds a property under that id keeps its
// old value.

#include <memory>
#include <utility>

#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "core/structure/Key.h"
#include "data/resource/DynamicResourceSource.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/PropertyResourceManager.h"
#include "data/resource/ResourceId.h"

namespace kel::resource {

class PropertyDynamicSource : public DynamicResourceSource {
protected:
    PropertyDynamicSource(structure::Key a_propertyId,
                          PropertyResourceManagerPtr a_propertyResourceManager)
        : m_propertyId(std::move(a_propertyId)),
          m_propertyResourceManager(std::move(a_propertyResourceManager)) {}

    // Puts a Property<V> of the value under the property id into the manager's resource of
    // (resource id, category), made with just that property when the manager lacks it, and
    // returns that resource through the answer (success).
    template <class V>
    void insertOrCreate(const structure::Key& a_resourceId, const structure::Key& a_category,
                        V a_value, WritableResourceCompletable& a_completable) {
        const ResourceIdPtr id = MakeResourceId(a_resourceId, a_category);
        auto property = std::make_shared<basic::Property<V>>(m_propertyId, std::move(a_value));
        PropertyResourcePtr resource;
        if (m_propertyResourceManager->HasResource(id)) {
            resource = m_propertyResourceManager->Resource(id);
            if (!resource->Properties().HasProperty(m_propertyId)) {
                (void)resource->Properties().AddProperty(std::move(property));
            }
        } else {
            resource = std::make_shared<PropertyResource>(id, basic::PropertyCollection{property});
            (void)m_propertyResourceManager->InsertResource(resource);
        }
        a_completable.Return(resource);
    }

    structure::Key m_propertyId;
    PropertyResourceManagerPtr m_propertyResourceManager;
};

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::PropertyDynamicSource, "KEL.Lib.Resource.PropertyDynamicSource")
