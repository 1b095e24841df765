#pragma once
// PropertyResourceManager: a resource manager of PropertyResources.

#include <memory>

#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/PropertyResource.h"
#include "data/resource/ResourceManager.h"

namespace kel::resource {

class PropertyResourceManager : public ResourceManager<PropertyResource> {
public:
    explicit PropertyResourceManager(structure::Key a_id)
        : ResourceManager<PropertyResource>(std::move(a_id)) {}

    // The class-wide type key "PropertyResourceManager".
    static const structure::Key& k_PropertyResourceManager() {
        return structure::StaticKey<"PropertyResourceManager">();
    }
    // A new description with the type key "PropertyResourceManager" and the Id as object name.
    [[nodiscard]] basic::MetaType Type() const override;
};

using PropertyResourceManagerPtr = std::shared_ptr<PropertyResourceManager>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::PropertyResourceManager, "KEL.Lib.Resource.PropertyResourceManager")
