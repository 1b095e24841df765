#pragma once
// AssetResourceSerialized<T>: the editor record of an asset resource of kind T; only
// its id. TemplateAssetResourceSerialized is the record of an object template asset.

#include <memory>

#include "core/basic/KObject.h"
#include "data/resource/AssetResource.h"
#include "data/resource/engine/ResourceSerialized.h"
#include "platform/engine/Template.h"

namespace kel::resource::engine {

template <class T>
class AssetResourceSerialized : public ResourceSerialized<AssetResource<T>> {
public:
    // A new, unloaded asset resource of the converted id.
    [[nodiscard]] std::shared_ptr<AssetResource<T>> Convert() const override {
        return basic::KObject::Make<AssetResource<T>>(this->ResourceId.Convert());
    }
};

using TemplateAssetResourceSerialized = AssetResourceSerialized<platform::Template>;

}  // namespace kel::resource::engine
