/*
 * Reads the entity's row and passes its value on to the inherited insertOrCreate, which works on
 * the shared "Parameter" resource.
 */
#include "data/resource/EntryDBDynamicSource.h"

#include "data/resource/Keys.h"

namespace kel::resource {

EntryDBDynamicSource::EntryDBDynamicSource(structure::Key a_propertyId,
                                           std::shared_ptr<db::generic::EntryDB> a_db,
                                           PropertyResourceManagerPtr a_parameters)
    : PropertyDynamicSource(std::move(a_propertyId), std::move(a_parameters)),
      m_db(std::move(a_db)) {}

ResourceCompletablePtr EntryDBDynamicSource::Retrieve(const structure::Key& a_entity) {
    auto answer = basic::KObject::Make<WritableResourceCompletable>(m_propertyId);
    const auto row = m_db->ReadSingle(a_entity);
    // Only the value part of the row decides; without one the parameter manager is not touched.
    if (row.second.HasValue()) {
        // The answer goes along by reference, as this branch does not end it itself.
        insertOrCreate(Keys::Entry().Parameter, a_entity, row.second, *answer);
    } else {
        answer->SignalizeFail();
    }
    return answer;
}

}  // namespace kel::resource
