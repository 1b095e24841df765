#pragma once
// ResourceId: names one resource of an entity by two keys. Id says which resource it is
// (a kind such as "Stat" or "Parameter", or a named picture or template such as
// Prefab.GameModel); Category says whose it is (the entity's key). Two ids are equal
// when both keys are equal; the text form is "<Category>.<Id>" (full paths).

#include <cstddef>
#include <memory>
#include <string>

#include "core/basic/IncrementalId.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::resource {

class ResourceId : public basic::IncrementalId {
public:
    ResourceId(structure::Key a_id, structure::Key a_category);

    // The class-wide type key "ResourceId".
    static const structure::Key& k_ResourceId() { return structure::StaticKey<"ResourceId">(); }
    // A new description with the type key "ResourceId".
    [[nodiscard]] basic::MetaType Type() const override;

    [[nodiscard]] const structure::Key& Category() const noexcept { return m_category; }

    // True when the other is a ResourceId (or derived) with equal Id and Category.
    [[nodiscard]] bool Equals(const basic::IncrementalId* a_other) const override;
    // The Id's hash shifted left by the low five bits of the Category's hash, in 32 bits.
    [[nodiscard]] std::size_t GetHashCode() const override;
    // "<Category full path>.<Id full path>".
    [[nodiscard]] std::string ToString() const;

private:
    structure::Key m_category;
};

using ResourceIdPtr = std::shared_ptr<const ResourceId>;

// A new shared id of the resource Id of the entity Category.
inline ResourceIdPtr MakeResourceId(structure::Key a_id, structure::Key a_category) {
    return std::make_shared<const ResourceId>(std::move(a_id), std::move(a_category));
}

// Hash and equality of shared resource ids for hashed containers (none is never held).
struct ResourceIdHash {
    std::size_t operator()(const ResourceIdPtr& a_id) const {
        return a_id ? a_id->GetHashCode() : 0;
    }
};
struct ResourceIdEqual {
    bool operator()(const ResourceIdPtr& a_left, const ResourceIdPtr& a_right) const {
        return basic::IncrementalId::AreEqual(a_left.get(), a_right.get());
    }
};

}  // namespace kel::resource

KEL_TYPE_NAME(kel::resource::ResourceId, "KEL.Lib.Resource.ResourceId")
