#pragma once
// KeyCollectionEntry: a key holder whose key is set once, in the editor.

#include <utility>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"

namespace kel::structure {

class KeyCollectionEntry : public KeyHolder {
public:
    explicit KeyCollectionEntry(structure::Key a_key = {}) : m_key(std::move(a_key)) {}

    // The editor's key.
    [[nodiscard]] structure::Key Key() const override { return m_key; }

protected:
    // Ignored: the key is the editor's.
    void setKey(const structure::Key&) override {}

private:
    structure::Key m_key;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::KeyCollectionEntry, "KEL.Lib.Structure.KeyCollectionEntry")
