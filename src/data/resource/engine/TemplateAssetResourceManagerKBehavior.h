#pragma once
// TemplateAssetResourceManagerKBehavior: the view of a manager of object template assets
// loaded by address. It only keeps its records: binding a manager runs none of the view
// steps (no state transfer, no subscriptions) and converts nothing, so the manager stays
// as it is and ResourceManager gives it typed.

#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "data/resource/AssetResource.h"
#include "data/resource/engine/AssetResourceSerialized.h"
#include "data/resource/engine/ResourceManagerKBehavior.h"
#include "platform/engine/Template.h"

namespace kel::resource::engine {

class TemplateAssetResourceManagerKBehavior
    : public ResourceManagerKBehavior<AssetResource<platform::Template>,
                                      TemplateAssetResourceSerialized> {
public:
    using ResourceManagerKBehavior::ResourceManagerKBehavior;

protected:
    // Does nothing; the binding stands.
    [[nodiscard]] bool initComponent(const mvc::KComponentPtr& /*a_component*/) override {
        return true;
    }
};

}  // namespace kel::resource::engine

KEL_TYPE_NAME(kel::resource::engine::TemplateAssetResourceManagerKBehavior,
              "KEL.Lib.Resource.Engine.TemplateAssetResourceManagerKBehavior")
