#pragma once
// AssetResourceManager<T>: a resource manager of asset resources of kind T (pictures,
// object templates, sound clips). Only resources whose address the engine validates are
// added. Loads return a completable that completes when every asset of the load has
// completed; callers test Completed before connecting, since a load over assets that
// are all complete already never emits.

#include <algorithm>
#include <memory>
#include <vector>

#include "core/basic/CompleteableCompressor.h"
#include "core/basic/CompletedCompleteable.h"
#include "core/basic/Format.h"
#include "core/basic/ICompleteable.h"
#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/AssetResource.h"
#include "data/resource/ResourceId.h"
#include "data/resource/ResourceManager.h"

namespace kel::resource {

namespace detail {
// Logs that the address of the resource id in the category does not validate.
void LogNotValidated(const structure::Key& a_manager, const structure::Key& a_resourceId,
                     const structure::Key& a_category);
// Logs that a load was asked for no resource.
void LogEmptyLoad(const structure::Key& a_manager);
}  // namespace detail

template <class T>
class AssetResourceManager : public ResourceManager<AssetResource<T>> {
public:
    using ResourcePtr = std::shared_ptr<AssetResource<T>>;

    explicit AssetResourceManager(structure::Key a_id)
        : ResourceManager<AssetResource<T>>(std::move(a_id)) {}

    // The class-wide type key "AssetResourceManager".
    static const structure::Key& k_AssetResourceManager() {
        return structure::StaticKey<"AssetResourceManager">();
    }
    // A new description with the type key "AssetResourceManager" and the Id as object name.
    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(k_AssetResourceManager(), this->Id());
    }

    // For each category in order, a new asset resource of the resource id in that
    // category, unless that id is held; those whose address does not validate are
    // reported (an error) and dropped, the others added in order.
    void Create(const structure::Key& a_resourceId,
                const std::vector<structure::Key>& a_categories) {
        std::vector<ResourcePtr> created;
        for (const structure::Key& category : a_categories) {
            const ResourceIdPtr id = MakeResourceId(a_resourceId, category);
            if (this->HasResource(id)) {
                continue;
            }
            ResourcePtr resource = basic::KObject::Make<AssetResource<T>>(id);
            if (resource->Validate()) {
                created.push_back(std::move(resource));
            } else {
                detail::LogNotValidated(this->Id(), a_resourceId, category);
            }
        }
        this->InitResources(created);
    }
    // Adds the resource when its address validates; otherwise reports it (an error).
    void Insert(const ResourcePtr& a_resource) {
        if (a_resource == nullptr) {
            return;
        }
        if (!a_resource->Validate()) {
            const ResourceIdPtr id = a_resource->ResourceId();
            detail::LogNotValidated(this->Id(), id != nullptr ? id->Id() : structure::Key(),
                                    id != nullptr ? id->Category() : structure::Key());
            return;
        }
        this->InsertResource(a_resource);
    }

    // The held asset resources, in the manager's order, whose Category is one of the
    // categories and whose Id is one of the ids; with the difference flag, all the others.
    [[nodiscard]] std::vector<ResourcePtr> AssetResources(
        const std::vector<structure::Key>& a_categories, const std::vector<structure::Key>& a_ids,
        bool a_difference) const {
        auto contains = [](const std::vector<structure::Key>& a_keys, const structure::Key& a_key) {
            return std::find(a_keys.begin(), a_keys.end(), a_key) != a_keys.end();
        };
        std::vector<ResourcePtr> found;
        for (const ResourcePtr& resource : this->TypedResources()) {
            const ResourceIdPtr& id = resource->ResourceId();
            const bool selected =
                contains(a_categories, id->Category()) && contains(a_ids, id->Id());
            if (selected != a_difference) {
                found.push_back(resource);
            }
        }
        return found;
    }

    // Loads every resource of the list; the result completes when all have completed.
    // An empty list is logged and gives a completable that is complete already.
    std::shared_ptr<basic::ICompleteable> Load(const std::vector<ResourcePtr>& a_resources) {
        std::vector<std::shared_ptr<basic::ICompleteable>> parts;
        for (const ResourcePtr& resource : a_resources) {
            if (resource != nullptr) {
                parts.push_back(resource);
            }
        }
        if (parts.empty()) {
            detail::LogEmptyLoad(this->Id());
            return basic::CompletedCompleteable::Make();
        }
        std::shared_ptr<basic::ICompleteable> completion =
            basic::KObject::Make<basic::CompleteableCompressor>(parts);
        for (const ResourcePtr& resource : a_resources) {
            if (resource != nullptr) {
                resource->Load();
            }
        }
        return completion;
    }
    // Unloads every resource of the list, in order.
    void Unload(const std::vector<ResourcePtr>& a_resources) {
        for (const ResourcePtr& resource : a_resources) {
            if (resource != nullptr) {
                resource->Unload();
            }
        }
    }
    // Load of every held asset resource.
    std::shared_ptr<basic::ICompleteable> LoadAll() { return Load(this->TypedResources()); }
};

template <class T>
using AssetResourceManagerPtr = std::shared_ptr<AssetResourceManager<T>>;

}  // namespace kel::resource
