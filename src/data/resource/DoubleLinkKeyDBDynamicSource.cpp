/*
 * Looks the entity up in the prerequisite graph and publishes its node through the parameter
 * manager, extending the entity's resource when one is held and creating it otherwise. The answer
 * waits for nothing, so Retrieve ends it itself on both paths.
 */
#include "data/resource/DoubleLinkKeyDBDynamicSource.h"

#include "core/basic/Property.h"
#include "core/basic/PropertyCollection.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceId.h"

namespace kel::resource {

DoubleLinkKeyDBDynamicSource::DoubleLinkKeyDBDynamicSource(
    structure::Key a_linkPropertyId, std::shared_ptr<linksystem::DoubleLinkKeyDB> a_links,
    PropertyResourceManagerPtr a_parameters)
    : m_linkPropertyId(std::move(a_linkPropertyId)),
      m_links(std::move(a_links)),
      m_parameters(std::move(a_parameters)) {}

ResourceCompletablePtr DoubleLinkKeyDBDynamicSource::Retrieve(const structure::Key& a_entity) {
    auto answer = basic::KObject::Make<WritableResourceCompletable>(m_linkPropertyId);
    const linksystem::DoubleLink<structure::Key>* node = m_links->Links()->Find(a_entity);
    if (node == nullptr) {
        // Failing before the manager is touched means an entity outside the graph leaves no empty
        // "Parameter" resource behind.
        answer->SignalizeFail();
        return answer;
    }
    const ResourceIdPtr id = MakeResourceId(Keys::Entry().Parameter, a_entity);
    auto property = std::make_shared<basic::Property<linksystem::DoubleLink<structure::Key>>>(
        m_linkPropertyId, *node);
    PropertyResourcePtr resource;
    if (m_parameters->HasResource(id)) {
        resource = m_parameters->Resource(id);
        // Tested first so that a property already under this key, perhaps from an earlier
        // Retrieve, stays as it is.
        if (!resource->Properties().HasProperty(m_linkPropertyId)) {
            (void)resource->Properties().AddProperty(std::move(property));
        }
    } else {
        // The property is still intact here, because only the other branch moves it away.
        resource = std::make_shared<PropertyResource>(id, basic::PropertyCollection{property});
        (void)m_parameters->InsertResource(resource);
    }
    answer->Return(resource);
    return answer;
}

}  // namespace kel::resource
