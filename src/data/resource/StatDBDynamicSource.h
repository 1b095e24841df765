#pragma once
// StatDBDynamicSource: gives the entity's "Stat" resource: the one its stat manager holds,
// else one made from the entity's stat rows (read once per manager, in row order; empty for
// an entity without rows) and inserted into the manager. It always succeeds.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/db/generic/StatDB.h"
#include "data/resource/DynamicResourceSource.h"
#include "data/resource/PropertyResourceManager.h"

namespace kel::resource {

class StatDBDynamicSource : public DynamicResourceSource {
public:
    StatDBDynamicSource(std::shared_ptr<const db::generic::StatDB> a_stats,
                        PropertyResourceManagerPtr a_statManager);

    // The entity's "Stat" resource; answer id: the "Stat" kind.
    [[nodiscard]] ResourceCompletablePtr Retrieve(const structure::Key& a_entity) override;

private:
    std::shared_ptr<const db::generic::StatDB> m_stats;
    PropertyResourceManagerPtr m_statManager;
};

using StatDBDynamicSourcePtr = std::shared_ptr<StatDBDynamicSource>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::StatDBDynamicSource, "KEL.Lib.Resource.StatDBDynamicSource")
