#pragma once
// ObjectNameKeyHolder: a key holder whose key is its scene object's name (a namespace-less
// key, made on the first read and kept).

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyHolder.h"

namespace kel::structure {

class ObjectNameKeyHolder : public KeyHolder {
public:
    // The kept key; when there is none (or it is empty), a new key from the object's name.
    [[nodiscard]] structure::Key Key() const override;

protected:
    // Ignored: the key comes from the name.
    void setKey(const structure::Key&) override {}

private:
    mutable structure::Key m_key;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::ObjectNameKeyHolder, "KEL.Lib.Structure.ObjectNameKeyHolder")
