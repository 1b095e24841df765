/*
 * Answers with an entity's stat resource, using the manager as a cache in front of the stat rows.
 * Both paths hand the resource to the answer before returning it, so no later signal is needed to
 * finish it.
 */
#include "data/resource/StatDBDynamicSource.h"

#include "core/basic/PropertyCollection.h"
#include "data/resource/Keys.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceId.h"

namespace kel::resource {

StatDBDynamicSource::StatDBDynamicSource(std::shared_ptr<const db::generic::StatDB> a_stats,
                                         PropertyResourceManagerPtr a_statManager)
    : m_stats(std::move(a_stats)), m_statManager(std::move(a_statManager)) {}

ResourceCompletablePtr StatDBDynamicSource::Retrieve(const structure::Key& a_entity) {
    const structure::Key& kind = Keys::Entry().Stat;
    auto answer = basic::KObject::Make<WritableResourceCompletable>(kind);
    // The kind is the same for every entity, so the entity is what keeps their ids apart within
    // one manager.
    const ResourceIdPtr id = MakeResourceId(kind, a_entity);
    if (m_statManager->HasResource(id)) {
        answer->Return(m_statManager->Resource(id));
        return answer;
    }
    // An entity without rows is stored too, so the next call stops at HasResource and does not
    // read again.
    auto resource =
        std::make_shared<PropertyResource>(id, basic::PropertyCollection(m_stats->Read(a_entity)));
    (void)m_statManager->InsertResource(resource);
    answer->Return(resource);
    return answer;
}

}  // namespace kel::resource
