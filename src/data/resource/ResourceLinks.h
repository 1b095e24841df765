#pragma once
// ResourceLinks: all resources of one entity (Category), keyed by ResourceId in
// insertion order. A link may be declared before its resource exists (an unfilled link,
// holding none); AssignResource fills or replaces it and emits "ChangedSignal". The
// links refer to resources that managers or the links' builders own; nothing is copied.
// Make links with KObject::Make.

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/Liveness.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "data/resource/IResource.h"
#include "data/resource/ResourceId.h"
#include "data/resource/ResourceIdMap.h"

namespace kel::resource {

class ResourceLinks : public basic::KObject {
public:
    // The resources held under one Id, in every category, in insertion order; unfilled
    // links are passed over. Evaluated while iterating, over the live links (a resource
    // inserted meanwhile is seen); empty once the links are gone.
    class FoundResources {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = IResourcePtr;
            using difference_type = std::ptrdiff_t;
            using pointer = const IResourcePtr*;
            using reference = const IResourcePtr&;

            Iterator() = default;
            // The resource at the position; only valid while not at the end.
            reference operator*() const;
            pointer operator->() const { return &**this; }
            Iterator& operator++();
            Iterator operator++(int) {
                Iterator before = *this;
                ++*this;
                return before;
            }
            // Iterators compare by position; every exhausted iterator equals the end.
            friend bool operator==(const Iterator& a_left, const Iterator& a_right) {
                const bool leftAtEnd = a_left.atEnd();
                return leftAtEnd == a_right.atEnd() &&
                       (leftAtEnd || a_left.m_index == a_right.m_index);
            }

        private:
            friend class FoundResources;
            Iterator(const FoundResources& a_range, std::size_t a_index);
            void skipToMatch();
            [[nodiscard]] const ResourceIdMap<IResourcePtr>* map() const;
            [[nodiscard]] bool atEnd() const;

            basic::Watched<const ResourceLinks> m_links;
            structure::Key m_id;
            std::size_t m_index = 0;
        };

        [[nodiscard]] Iterator begin() const { return Iterator(*this, 0); }
        [[nodiscard]] Iterator end() const { return Iterator(); }
        // The matches as a list, evaluated now.
        [[nodiscard]] std::vector<IResourcePtr> ToList() const;

    private:
        friend class ResourceLinks;
        FoundResources(const ResourceLinks* a_links, structure::Key a_id);

        basic::Watched<const ResourceLinks> m_links;
        structure::Key m_id;
    };

    // Links of the category with one unfilled link per id, in order (none and repeated
    // ids are passed over).
    explicit ResourceLinks(structure::Key a_category, const std::vector<ResourceIdPtr>& a_ids = {});

    // The class-wide type key "ResourceLinks".
    static const structure::Key& k_ResourceLinks() {
        return structure::StaticKey<"ResourceLinks">();
    }
    // A new description with the type key "ResourceLinks".
    [[nodiscard]] basic::MetaType Type() const override;

    // The entity the links belong to.
    [[nodiscard]] const structure::Key& Category() const noexcept { return m_category; }
    // The linked ids, in insertion order (a live view).
    [[nodiscard]] const std::vector<ResourceIdPtr>& Links() const noexcept {
        return m_resources.Keys();
    }
    // The whole table, read-only (a live view); unfilled links hold none.
    [[nodiscard]] const ResourceIdMap<IResourcePtr>& Resources() const noexcept {
        return m_resources;
    }

    // The first linked id, in insertion order, with the Id and, unless the category is
    // absent, the Category; none when there is none.
    [[nodiscard]] ResourceIdPtr Find(const structure::Key& a_id,
                                     const structure::Key& a_category = structure::Key()) const;
    // The resource under the id Find gives; none when Find finds nothing or the link is
    // unfilled.
    [[nodiscard]] IResourcePtr FindResource(
        const structure::Key& a_id, const structure::Key& a_category = structure::Key()) const;
    // The object of the resource FindResource gives when it carries a T; none otherwise.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> FindResourceObject(
        const structure::Key& a_id, const structure::Key& a_category = structure::Key()) const {
        const IResourcePtr resource = FindResource(a_id, a_category);
        const auto* carrier = dynamic_cast<const IResourceOf<T>*>(resource.get());
        return carrier != nullptr ? carrier->Object() : nullptr;
    }
    // The resources held under the Id in every category (see FoundResources).
    [[nodiscard]] FoundResources FindResources(const structure::Key& a_id) const;

    // Adds the resource at the end; false (nothing changed) when its id is linked already
    // (filled or not), or for no resource or no id. Emits nothing.
    bool InsertResource(const IResourcePtr& a_resource);
    // Puts the resource in the link of its id and emits "ChangedSignal"; false (nothing
    // changed) when its id is not linked, or for no resource.
    bool AssignResource(const IResourcePtr& a_resource);

private:
    structure::Key m_category;
    ResourceIdMap<IResourcePtr> m_resources;
    basic::Signal m_onChanged;
};

using ResourceLinksPtr = std::shared_ptr<ResourceLinks>;

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::ResourceLinks, "KEL.Lib.Resource.ResourceLinks")
