#pragma once
// AssetResource<T>: one engine asset of kind T, loaded asynchronously by address and
// released again. The address key Id is the Category joined with the last name part of
// the resource id (Council.Gladius + Sprite.CardSprite gives Council.Gladius.CardSprite);
// its full path is looked up in the engine's asset catalogue, never read as a file.
//
// States: new -> loading -> loaded and completed, or failed and completed (no asset;
// a failed asset stays loading, so later loads do nothing); loaded -> not loaded by
// Unload, from where Load starts a new load. Completed is a signalizing property under
// the key Completed, so it is also the resource's Completed signal, emitted the first
// time it becomes true; Unload clears neither Completed nor Object.
//
// Make asset resources with KObject::Make<AssetResource<T>>(resource id). A resource
// destroyed while loaded gives its asset back, and so does the load of a resource that
// is gone when its asset arrives.

#include <memory>
#include <string>

#include "core/basic/ICompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/Liveness.h"
#include "core/basic/MetaType.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/IResource.h"
#include "data/resource/ResourceId.h"
#include "platform/AssetReference.h"
#include "platform/engine/AssetCatalogue.h"
#include "platform/engine/AsyncOperation.h"

namespace kel::resource {

namespace detail {
// The key Completed.
const structure::Key& CompletedKey();
// The address key of a resource id: Category + the Id without its namespace.
structure::Key AssetAddressKey(const ResourceIdPtr& a_resourceId);
// Logs that the platform delivered no asset for the resource.
void LogAssetNotFound(const structure::Key& a_address, const ResourceIdPtr& a_resourceId);
}  // namespace detail

template <class T>
class AssetResource : public basic::KObject,
                      public virtual basic::ICompleteable,
                      public virtual IResourceOf<T> {
public:
    explicit AssetResource(ResourceIdPtr a_resourceId)
        : m_resourceId(std::move(a_resourceId)),
          m_id(detail::AssetAddressKey(m_resourceId)),
          m_assetLoader(m_id.FullPath()) {
        m_completed =
            std::make_shared<basic::SignalizingProperty<bool>>(detail::CompletedKey(), false, this);
        AddProperty(m_completed);
    }
    ~AssetResource() override {
        if (m_loaded) {
            m_assetLoader.ReleaseAsset();
        }
    }

    // The class-wide type key "AssetResource".
    static const structure::Key& k_AssetResource() {
        return structure::StaticKey<"AssetResource">();
    }
    // A new description with the type key "AssetResource".
    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(k_AssetResource());
    }

    [[nodiscard]] ResourceIdPtr ResourceId() const override { return m_resourceId; }
    // The address key; its full path is the asset's address.
    [[nodiscard]] const structure::Key& Id() const noexcept { return m_id; }
    // True while the asset is loaded.
    [[nodiscard]] bool Loaded() const noexcept { return m_loaded; }
    // True once a load has completed, with or without an asset.
    [[nodiscard]] bool Completed() const override { return m_completed->Value(); }
    // The loaded asset; none until the first successful load, kept after Unload.
    [[nodiscard]] std::shared_ptr<T> Object() const override { return m_object; }

    // True when the engine knows an asset under the address.
    [[nodiscard]] bool Validate() const { return m_assetLoader.Validate(); }

    // Starts loading the asset, unless it is loaded or a load is under way (or failed).
    // Completion comes in a later frame.
    void Load() {
        if (m_loaded || m_loadingInProgress) {
            return;
        }
        m_loadingInProgress = true;
        const std::shared_ptr<platform::AssetLoad<T>> operation =
            m_assetLoader.template LoadAssetAsync<T>();
        if (operation == nullptr) {
            return;  // no engine: nothing will ever complete
        }
        operation->OnCompleted([self = basic::Watched<AssetResource>(this),
                                reference = m_assetLoader](platform::AsyncOperation& a_operation) {
            std::shared_ptr<T> asset = static_cast<platform::AssetLoad<T>&>(a_operation).Result();
            if (AssetResource* resource = self.Get()) {
                resource->loadCompleted(std::move(asset));
            } else if (asset != nullptr) {
                reference.ReleaseAsset();  // nobody is left to hold it
            }
        });
    }
    // Gives the loaded asset back; nothing when not loaded.
    void Unload() {
        if (!m_loaded) {
            return;
        }
        m_assetLoader.ReleaseAsset();
        m_loaded = false;
        m_loadingInProgress = false;
    }

private:
    void loadCompleted(std::shared_ptr<T> a_asset) {
        if (a_asset != nullptr) {
            m_object = std::move(a_asset);
            m_loaded = true;
            m_loadingInProgress = false;
        } else {
            detail::LogAssetNotFound(m_id, m_resourceId);
        }
        m_completed->SetValue(true);
    }

    ResourceIdPtr m_resourceId;
    structure::Key m_id;
    bool m_loaded = false;
    std::shared_ptr<basic::SignalizingProperty<bool>> m_completed;
    std::shared_ptr<T> m_object;
    bool m_loadingInProgress = false;
    platform::AssetReference m_assetLoader;
};

template <class T>
using AssetResourcePtr = std::shared_ptr<AssetResource<T>>;

}  // namespace kel::resource
