#pragma once
// LoadId: an entity's id paired with its resource links; what factories are asked to
// build from. Equal and hashed by the id alone, like every IncrementalId.

#include <memory>

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/IResourceLinkHolder.h"
#include "data/resource/ResourceLinks.h"

namespace kel::resource {

class LoadId : public basic::IncrementalId, public IResourceLinkHolder {
public:
    LoadId(structure::Key a_id, ResourceLinksPtr a_resources)
        : IncrementalId(std::move(a_id)), m_resources(std::move(a_resources)) {}

    [[nodiscard]] ResourceLinksPtr Resources() const override { return m_resources; }

private:
    ResourceLinksPtr m_resources;
};

using LoadIdPtr = std::shared_ptr<const LoadId>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::LoadId, "KEL.Lib.Resource.LoadId")
