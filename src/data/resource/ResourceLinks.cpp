/*
 * Keeps one entity's links in a ResourceIdMap, where a null value marks a link declared but not
 * yet filled. The constructor declares links, InsertResource appends filled ones, and
 * AssignResource changes the value of an existing link and signals it. Lookups scan the keys in
 * insertion order, and FoundResources walks the same live map lazily by index.
 */
#include "data/resource/ResourceLinks.h"

#include "core/basic/Keys.h"

namespace kel::resource {

using structure::Key;

ResourceLinks::ResourceLinks(Key a_category, const std::vector<ResourceIdPtr>& a_ids)
    : m_category(std::move(a_category)), m_onChanged(this) {
    addSignal(basic::Keys::Signal().ChangedSignal, m_onChanged);
    for (const ResourceIdPtr& id : a_ids) {
        m_resources.Add(id, nullptr);
    }
}

basic::MetaType ResourceLinks::Type() const {
    return basic::MetaType(k_ResourceLinks());
}

ResourceIdPtr ResourceLinks::Find(const Key& a_id, const Key& a_category) const {
    // Unfilled links match too. If the first link with this Id is unfilled, FindResource without a
    // category gives none, even when a later category holds a resource under the same Id.
    for (const ResourceIdPtr& id : m_resources.Keys()) {
        if (id->Id() == a_id && (!a_category.HasValue() || id->Category() == a_category)) {
            return id;
        }
    }
    return nullptr;
}

IResourcePtr ResourceLinks::FindResource(const Key& a_id, const Key& a_category) const {
    const IResourcePtr* resource = m_resources.Find(Find(a_id, a_category));
    return resource != nullptr ? *resource : nullptr;
}

ResourceLinks::FoundResources ResourceLinks::FindResources(const Key& a_id) const {
    return FoundResources(this, a_id);
}

bool ResourceLinks::InsertResource(const IResourcePtr& a_resource) {
    if (a_resource == nullptr) {
        return false;
    }
    return m_resources.Add(a_resource->ResourceId(), a_resource);
}

bool ResourceLinks::AssignResource(const IResourcePtr& a_resource) {
    if (a_resource == nullptr) {
        return false;
    }
    // Points into the map's value vector. It is not used after Emit, because a listener that
    // inserts a resource may reallocate that vector. Listeners already see the new value.
    IResourcePtr* held = m_resources.Find(a_resource->ResourceId());
    if (held == nullptr) {
        return false;
    }
    *held = a_resource;
    m_onChanged.Emit();
    return true;
}

// FoundResources

ResourceLinks::FoundResources::FoundResources(const ResourceLinks* a_links, Key a_id)
    : m_links(a_links), m_id(std::move(a_id)) {}

std::vector<IResourcePtr> ResourceLinks::FoundResources::ToList() const {
    return std::vector<IResourcePtr>(begin(), end());
}

ResourceLinks::FoundResources::Iterator::Iterator(const FoundResources& a_range,
                                                  std::size_t a_index)
    : m_links(a_range.m_links), m_id(a_range.m_id), m_index(a_index) {
    skipToMatch();
}

const ResourceIdMap<IResourcePtr>* ResourceLinks::FoundResources::Iterator::map() const {
    const ResourceLinks* links = m_links.Get();
    return links != nullptr ? &links->m_resources : nullptr;
}

// A default-made iterator watches no links and so counts as at the end, which lets end() carry no
// position. Count is read anew each time, so links added during a walk are reached.
bool ResourceLinks::FoundResources::Iterator::atEnd() const {
    const ResourceIdMap<IResourcePtr>* held = map();
    return held == nullptr || m_index >= held->Count();
}

// Stops at the current position if it already matches, hence the increment before the call in
// operator++. With filled Icon, Stat, unfilled Icon, filled Icon, a search for Icon stops at 0 and
// 3, then ends at 4.
void ResourceLinks::FoundResources::Iterator::skipToMatch() {
    const ResourceIdMap<IResourcePtr>* held = map();
    while (held != nullptr && m_index < held->Count()) {
        if (held->Values()[m_index] != nullptr && held->Keys()[m_index]->Id() == m_id) {
            return;
        }
        ++m_index;
    }
}

// Refers to the map's own element, so inserting a resource may invalidate the reference, while the
// iterator's index stays good.
const IResourcePtr& ResourceLinks::FoundResources::Iterator::operator*() const {
    return map()->Values()[m_index];
}

ResourceLinks::FoundResources::Iterator& ResourceLinks::FoundResources::Iterator::operator++() {
    ++m_index;
    skipToMatch();
    return *this;
}

}  // namespace kel::resource
