/*
 * Groups the resources of several managers by category and inserts one links entry per category of
 * the master. The work runs in three passes over a local list: the master fixes the categories and
 * their order, the managers fill them, and only then are the entries built. The insert counter
 * outlives the call, so a repeated call adds further entries instead of merging into earlier ones.
 */
#include "data/resource/ResourceLinksListResourceManagerModel.h"

#include <utility>

#include "core/basic/KObject.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"

namespace kel::resource {

using structure::Key;

void ResourceLinksListResourceManagerModel::AddResources(
    const IResourceManagerPtr& a_master, const std::vector<IResourceManagerPtr>& a_managers) {
    if (a_master == nullptr) {
        return;
    }
    // The master's categories in first-seen order, each with the resources gathered.
    std::vector<std::pair<Key, std::vector<IResourcePtr>>> categories;
    // The pointer leads into the vector and holds only until the next emplace_back, so the first
    // pass uses it just as a null test.
    auto listOf = [&categories](const Key& a_category) -> std::vector<IResourcePtr>* {
        for (auto& [category, resources] : categories) {
            if (category == a_category) {
                return &resources;
            }
        }
        return nullptr;
    };
    for (const IResourcePtr& resource : a_master->Resources()) {
        const ResourceIdPtr id = resource != nullptr ? resource->ResourceId() : nullptr;
        if (id != nullptr && listOf(id->Category()) == nullptr) {
            categories.emplace_back(id->Category(), std::vector<IResourcePtr>());
        }
    }
    for (const IResourceManagerPtr& manager : a_managers) {
        if (manager == nullptr) {
            continue;
        }
        for (const IResourcePtr& resource : manager->Resources()) {
            const ResourceIdPtr id = resource != nullptr ? resource->ResourceId() : nullptr;
            if (id == nullptr) {
                continue;
            }
            if (std::vector<IResourcePtr>* list = listOf(id->Category())) {
                list->push_back(resource);
            }
        }
    }
    // A category that no listed manager holds still gets its entry, with empty links.
    for (auto& [category, resources] : categories) {
        const ResourceLinksPtr links = basic::KObject::Make<ResourceLinks>(category);
        for (const IResourcePtr& resource : resources) {
            links->InsertResource(resource);
        }
        // Master categories A, B, A take counts 0 and 1; the next call starts at 2.
        const mvc::TableIdPtr id = mvc::MakeTableId(m_insertCnt);
        ++m_insertCnt;
        Insert(id, links);
    }
}

}  // namespace kel::resource
