#pragma once
// TestKeyTestCollection: a key collection whose fields hold three keys and whose key array
// holds only the first two, "TestKey1" and "Stenght": "WrongInitializedKey" is a field
// that the collection does not list. No suite uses it.

#include <optional>
#include <vector>

#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyCollection.h"

namespace kel::testing {

class TestKeyTestCollection : public structure::KeyCollection {
public:
    TestKeyTestCollection() : KeyCollection("TestKeyTestCollection") {}

    // Type key "TestKeyTestCollection", object name "TestKeyTestCollection_Instance".
    [[nodiscard]] basic::MetaType Type() const override;

    // The fields initFields fills (none before).
    [[nodiscard]] const structure::Key& TestKey1() const noexcept { return m_testKey1; }
    [[nodiscard]] const structure::Key& Stenght() const noexcept { return m_stenght; }
    [[nodiscard]] const structure::Key& WrongInitializedKey() const noexcept {
        return m_wrongInitializedKey;
    }

protected:
    // Makes the three keys into their fields and gives the first two.
    [[nodiscard]] std::optional<std::vector<structure::Key>> initFields() const override;

private:
    // Filled while the collection is initialised, which initFields does.
    mutable structure::Key m_testKey1;
    mutable structure::Key m_stenght;
    mutable structure::Key m_wrongInitializedKey;
};

}  // namespace kel::testing

KEL_TYPE_NAME(kel::testing::TestKeyTestCollection, "KEL.Lib.Testing.TestKeyTestCollection")
