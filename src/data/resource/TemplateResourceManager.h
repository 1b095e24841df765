#pragma once
// TemplateResourceManager: a resource manager of TemplateResources.

#include <memory>

#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/ResourceManager.h"
#include "data/resource/TemplateResource.h"

namespace kel::resource {

class TemplateResourceManager : public ResourceManager<TemplateResource> {
public:
    explicit TemplateResourceManager(structure::Key a_id)
        : ResourceManager<TemplateResource>(std::move(a_id)) {}

    // The class-wide type key "TemplateResourceManager".
    static const structure::Key& k_TemplateResourceManager() {
        return structure::StaticKey<"TemplateResourceManager">();
    }
    // A new description with the type key "TemplateResourceManager" and the Id as object name.
    [[nodiscard]] basic::MetaType Type() const override;
};

using TemplateResourceManagerPtr = std::shared_ptr<TemplateResourceManager>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::TemplateResourceManager, "KEL.Lib.Resource.TemplateResourceManager")
