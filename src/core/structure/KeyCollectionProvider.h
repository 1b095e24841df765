#pragma once
// KeyCollectionProvider: a behaviour that loads the public keys of a key collection asset.

#include <memory>
#include <utility>

#include "core/basic/TypeName.h"
#include "core/structure/KeyCollection.h"
#include "platform/engine/Behavior.h"

namespace kel::structure {

class KeyCollectionProvider : public platform::Behavior {
public:
    // The collection asset set in the editor.
    [[nodiscard]] const std::shared_ptr<KeyCollection>& CollectionAsset() const noexcept {
        return m_collectionAsset;
    }
    void SetCollectionAsset(std::shared_ptr<KeyCollection> a_asset) {
        m_collectionAsset = std::move(a_asset);
    }

    // Loads the public keys into the asset; false when it could not.
    [[nodiscard]] virtual bool LoadPublicKeys() = 0;

protected:
    KeyCollectionProvider() = default;

private:
    std::shared_ptr<KeyCollection> m_collectionAsset;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::KeyCollectionProvider, "KEL.Lib.Structure.KeyCollectionProvider")
