#pragma once
// KeyCollectionHolder: a behaviour that offers a key collection set in the editor.

#include <memory>
#include <utility>

#include "core/basic/TypeName.h"
#include "core/structure/KeyCollection.h"
#include "platform/engine/Behavior.h"

namespace kel::structure {

class KeyCollectionHolder : public platform::Behavior {
public:
    KeyCollectionHolder() = default;

    // The collection; none when none was set.
    [[nodiscard]] virtual std::shared_ptr<KeyCollection> Keys() { return m_keys; }
    // Sets the collection.
    virtual void SetKeys(std::shared_ptr<KeyCollection> a_keys) { m_keys = std::move(a_keys); }

private:
    std::shared_ptr<KeyCollection> m_keys;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::KeyCollectionHolder, "KEL.Lib.Structure.KeyCollectionHolder")
