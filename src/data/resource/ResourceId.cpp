/*
 * Both keys take part in equality and hashing, so one kind key can serve many entities in the same
 * map.
 */
#include "data/resource/ResourceId.h"

#include <cstdint>

namespace kel::resource {

using structure::Key;

ResourceId::ResourceId(Key a_id, Key a_category)
    : IncrementalId(std::move(a_id)), m_category(std::move(a_category)) {}

basic::MetaType ResourceId::Type() const {
    return basic::MetaType(k_ResourceId());
}

// The cast gives null for no id and for an IncrementalId of another kind, so both compare unequal.
bool ResourceId::Equals(const basic::IncrementalId* a_other) const {
    const auto* other = dynamic_cast<const ResourceId*>(a_other);
    return other != nullptr && other->Id() == Id() && other->m_category == m_category;
}

std::size_t ResourceId::GetHashCode() const {
    // The mask keeps the shift within 0 to 31, since shifting 32 bits further is undefined. Hashes
    // 5 and 35 give 5 << 3 = 40.
    std::uint32_t hash = Id().Hash();
    hash <<= m_category.Hash() & 31U;
    return hash;
}

std::string ResourceId::ToString() const {
    return m_category.FullPath() + "." + Id().FullPath();
}

}  // namespace kel::resource
