#pragma once
// KeyHolderWriter: a key holder whose key is set by code.

#include <utility>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"

namespace kel::structure {

class KeyHolderWriter : public KeyHolder {
public:
    explicit KeyHolderWriter(structure::Key a_key = {}) : m_key(std::move(a_key)) {}

    // The stored key; none until one is set.
    [[nodiscard]] structure::Key Key() const override { return m_key; }
    // Stores the key.
    void SetKey(const structure::Key& a_key) { setKey(a_key); }

protected:
    void setKey(const structure::Key& a_key) override { m_key = a_key; }

private:
    structure::Key m_key;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::KeyHolderWriter, "KEL.Lib.Structure.KeyHolderWriter")
