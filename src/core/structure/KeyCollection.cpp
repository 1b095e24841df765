/*
 * Holds keys that callers pick by position, with Init settling the id and the keys.
 */
#include "core/structure/KeyCollection.h"

#include <utility>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::structure {

KeyCollection::KeyCollection(std::string a_name, structure::Key a_id,
                             std::vector<structure::Key> a_keys)
    : platform::Asset(std::move(a_name)), m_id(std::move(a_id)), m_keys(std::move(a_keys)) {}

void KeyCollection::Init(std::optional<std::vector<structure::Key>> a_keys) {
    if (!m_id.HasValue()) {
        m_id = k_KeyCollection();
    }
    // Only a missing list asks initFields(); a given but empty list stays empty.
    if (!a_keys) {
        a_keys = initFields();
    }
    // This also replaces the constructor's keys, so without a list and with the default
    // initFields() the collection ends up empty.
    m_keys = a_keys ? std::move(*a_keys) : std::vector<structure::Key>();
}

structure::Key KeyCollection::ReturnKey(int a_index) const {
    // KeyCollectionKeyHolder's initial index of -1 fails here and gets the absent key.
    if (a_index >= 0 && static_cast<std::size_t>(a_index) < m_keys.size()) {
        return m_keys[static_cast<std::size_t>(a_index)];
    }
    debug::Logger::Error(m_id, Format("key index {0} does not exist", a_index));
    return {};
}

basic::MetaType KeyCollection::Type() const {
    return basic::MetaType(m_id.HasValue() ? m_id : k_KeyCollection());
}

}  // namespace kel::structure
