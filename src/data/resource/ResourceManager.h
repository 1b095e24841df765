#pragma once
// ResourceManager<RT>: a named store of resources of one kind (RT derives from
// IResource), in insertion order, at most one per ResourceId (the first one stays). A
// model component: its Id is its name. Make managers with KObject::Make<M>(id).

#include <memory>
#include <vector>

#include "core/basic/MetaType.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/IResource.h"
#include "data/resource/IResourceManager.h"
#include "data/resource/ResourceId.h"
#include "data/resource/ResourceIdMap.h"

namespace kel::resource {

namespace detail {
// Logs that no resource is held under the id ("NULL" for both keys of no id).
void LogResourceNotFound(const structure::Key& a_managerType, const ResourceIdPtr& a_id);
}  // namespace detail

template <class RT>
class ResourceManager : public mvc::KComponent, public virtual IResourceManagerOf<RT> {
public:
    using ResourcePtr = std::shared_ptr<RT>;

    // An empty manager named by the id.
    explicit ResourceManager(structure::Key a_id) : mvc::KComponent(std::move(a_id)) {}

    // The class-wide type key "ResourceManager".
    static const structure::Key& k_ResourceManager() {
        return structure::StaticKey<"ResourceManager">();
    }
    // A new description with the type key "ResourceManager" and the Id as object name.
    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(k_ResourceManager(), Id());
    }

    // True when a resource is held under the id.
    [[nodiscard]] bool HasResource(const ResourceIdPtr& a_id) const {
        return m_resources.Contains(a_id);
    }
    // Adds the resource under its own id; false (nothing changed) for no resource, no id
    // or an id already held.
    bool InsertResource(const ResourcePtr& a_resource) {
        return a_resource != nullptr && m_resources.Add(a_resource->ResourceId(), a_resource);
    }
    // Adds each resource under its own id, in order (as InsertResource).
    void InitResources(const std::vector<ResourcePtr>& a_resources) {
        for (const ResourcePtr& resource : a_resources) {
            InsertResource(resource);
        }
    }

    [[nodiscard]] ResourcePtr Resource(const ResourceIdPtr& a_id) const override {
        if (const ResourcePtr* held = m_resources.Find(a_id)) {
            return *held;
        }
        detail::LogResourceNotFound(Type().Type(), a_id);
        return nullptr;
    }
    [[nodiscard]] IResourcePtr UntypedResource(const ResourceIdPtr& a_id) const override {
        return Resource(a_id);
    }
    [[nodiscard]] std::vector<IResourcePtr> Resources() const override {
        return std::vector<IResourcePtr>(m_resources.Values().begin(), m_resources.Values().end());
    }
    [[nodiscard]] std::vector<ResourceIdPtr> Keys() const override { return m_resources.Keys(); }

    // The held resources with their own type, in insertion order (a live view).
    [[nodiscard]] const std::vector<ResourcePtr>& TypedResources() const noexcept {
        return m_resources.Values();
    }

private:
    ResourceIdMap<ResourcePtr> m_resources;
};

}  // namespace kel::resource
