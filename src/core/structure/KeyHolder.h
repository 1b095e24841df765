#pragma once
// KeyHolder: a small behaviour that gives its scene object a key (component views, command
// and action behaviours take their id from it). The kinds differ in where the key comes
// from: set by code, the object's name, two editor texts, or an entry of a key collection.
// It carries its own DefaultKObject, so its type description has the type key
// "KObjectBehavior".

#include <memory>

#include "core/basic/IKELObject.h"
#include "core/basic/KObjectBehavior.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::structure {

class KeyHolder : public basic::KObjectBehavior {
public:
    // The carried DefaultKObject; never none.
    [[nodiscard]] std::shared_ptr<basic::IKELObject> KObject() const override { return m_kObject; }

    // The held key; none when the holder has none.
    [[nodiscard]] virtual structure::Key Key() const = 0;

protected:
    KeyHolder();

    // Sets the held key (kinds that derive their key ignore it).
    virtual void setKey(const structure::Key& a_key) = 0;

private:
    const std::shared_ptr<basic::KObjectBehavior::DefaultKObject> m_kObject;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::KeyHolder, "KEL.Lib.Structure.KeyHolder")
