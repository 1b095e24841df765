#pragma once
// AssetResourceCreatorDynamicSource<T>: gives the asset resource of its resource id in the
// entity's category from an asset resource manager, made (and offered to the manager) when
// the manager lacks it, and loads it. The answer succeeds at once and completes when the
// asset's load has completed, whether the asset was found or not.

#include <memory>
#include <utility>

#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "data/resource/AssetResource.h"
#include "data/resource/AssetResourceManager.h"
#include "data/resource/DynamicResourceSource.h"
#include "data/resource/ResourceId.h"

namespace kel::resource {

template <class T>
class AssetResourceCreatorDynamicSource : public DynamicResourceSource {
public:
    AssetResourceCreatorDynamicSource(structure::Key a_resourceId,
                                      AssetResourceManagerPtr<T> a_assetManager)
        : m_resourceId(std::move(a_resourceId)), m_assetManager(std::move(a_assetManager)) {}

    // The asset resource (resource id, entity), loading; answer id: the resource id.
    [[nodiscard]] ResourceCompletablePtr Retrieve(const structure::Key& a_entity) override {
        auto answer = basic::KObject::Make<WritableResourceCompletable>(m_resourceId);
        const ResourceIdPtr id = MakeResourceId(m_resourceId, a_entity);
        AssetResourcePtr<T> asset;
        if (m_assetManager->HasResource(id)) {
            asset = m_assetManager->Resource(id);
        } else {
            asset = basic::KObject::Make<AssetResource<T>>(id);
            m_assetManager->Insert(asset);  // refused, with an error, when the address is unknown
        }
        if (!asset->Loaded()) {
            answer->WaitFor(asset);
            asset->Load();
        }
        answer->Return(asset);
        return answer;
    }

    [[nodiscard]] const structure::Key& ResourceIdKey() const noexcept { return m_resourceId; }

private:
    structure::Key m_resourceId;
    AssetResourceManagerPtr<T> m_assetManager;
};

}  // namespace kel::resource
