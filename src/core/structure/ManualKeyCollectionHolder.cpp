/*
 * Turns the editor texts into one shared key collection that all callers of Keys() receive.
 */
#include "core/structure/ManualKeyCollectionHolder.h"

namespace kel::structure {

std::shared_ptr<KeyCollection> ManualKeyCollectionHolder::Keys() {
    if (m_keyCollection == nullptr) {
        auto made = std::make_shared<KeyCollection>();
        std::vector<structure::Key> keys;
        keys.reserve(m_keys.size());
        for (const std::string& text : m_keys) {
            keys.emplace_back(text);
        }
        made->Init(std::move(keys));
        // Stored only after Init, so an exception while making keys leaves the member null and the
        // next call starts over.
        m_keyCollection = std::move(made);
    }
    return m_keyCollection;
}

}  // namespace kel::structure
