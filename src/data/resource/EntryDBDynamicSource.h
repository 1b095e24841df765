#pragma once
// EntryDBDynamicSource: contributes the entity's type, read from its row of an entry table,
// as a Key property to the entity's "Parameter" resource. An entity without a row (or whose
// type cannot be rebuilt) gets a failed answer.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/generic/EntryDB.h"
#include "data/resource/PropertyDynamicSource.h"

namespace kel::resource {

class EntryDBDynamicSource : public PropertyDynamicSource {
public:
    EntryDBDynamicSource(structure::Key a_propertyId, std::shared_ptr<db::generic::EntryDB> a_db,
                         PropertyResourceManagerPtr a_parameters);

    // The entity's "Parameter" resource holding its type; answer id: the property key.
    [[nodiscard]] ResourceCompletablePtr Retrieve(const structure::Key& a_entity) override;

private:
    std::shared_ptr<db::generic::EntryDB> m_db;
};

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::EntryDBDynamicSource, "KEL.Lib.Resource.EntryDBDynamicSource")
