#pragma once
// DoubleLinkKeyDBDynamicSource: contributes the entity's node of a prerequisite graph, as a
// DoubleLink property under the link property key, to the entity's "Parameter" resource
// (a resource already holding that key keeps its old value). An entity that the graph does
// not hold gets a failed answer.

#include <memory>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/linksystem/DoubleLinkKeyDB.h"
#include "data/resource/DynamicResourceSource.h"
#include "data/resource/PropertyResourceManager.h"

namespace kel::resource {

class DoubleLinkKeyDBDynamicSource : public DynamicResourceSource {
public:
    DoubleLinkKeyDBDynamicSource(structure::Key a_linkPropertyId,
                                 std::shared_ptr<linksystem::DoubleLinkKeyDB> a_links,
                                 PropertyResourceManagerPtr a_parameters);

    // The entity's "Parameter" resource holding its node; answer id: the link property key.
    [[nodiscard]] ResourceCompletablePtr Retrieve(const structure::Key& a_entity) override;

private:
    structure::Key m_linkPropertyId;
    std::shared_ptr<linksystem::DoubleLinkKeyDB> m_links;
    PropertyResourceManagerPtr m_parameters;
};

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::DoubleLinkKeyDBDynamicSource,
              "KEL.Lib.Resource.DoubleLinkKeyDBDynamicSource")
