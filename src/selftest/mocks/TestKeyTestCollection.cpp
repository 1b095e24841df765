/*
 * Fills a key collection's fields and reports a shorter list than it filled.
 */
#include "selftest/mocks/TestKeyTestCollection.h"

#include "core/structure/StaticKey.h"

namespace kel::testing {

using structure::Key;

basic::MetaType TestKeyTestCollection::Type() const {
    return basic::MetaType(structure::StaticKey<"TestKeyTestCollection">(),
                           structure::StaticKey<"TestKeyTestCollection_Instance">());
}

// Being const, this can write the fields because they are mutable. The third key is set but left
// out of the returned list on purpose.
std::optional<std::vector<Key>> TestKeyTestCollection::initFields() const {
    m_testKey1 = Key("TestKey1");
    m_stenght = Key("Stenght");
    m_wrongInitializedKey = Key("WrongInitializedKey");
    return std::vector<Key>{m_testKey1, m_stenght};
}

}  // namespace kel::testing
