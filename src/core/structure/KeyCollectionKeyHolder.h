#pragma once
// KeyCollectionKeyHolder: a key holder whose key is the entry of a key collection at the
// selected index (-1 at first, so it gives no key until an index is chosen).

#include <memory>
#include <utility>

#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/KeyCollection.h"
#include "core/structure/KeyHolder.h"

namespace kel::structure {

class KeyCollectionKeyHolder : public KeyHolder {
public:
    KeyCollectionKeyHolder() = default;

    // The collection's key at the selected index (an out-of-range index logs the
    // collection's error); none without a collection.
    [[nodiscard]] structure::Key Key() const override {
        return m_collection != nullptr ? m_collection->ReturnKey(m_selectedCollectionIndex)
                                       : structure::Key();
    }

    // The editor's values.
    [[nodiscard]] const std::shared_ptr<const KeyCollection>& Collection() const noexcept {
        return m_collection;
    }
    void SetCollection(std::shared_ptr<const KeyCollection> a_collection) {
        m_collection = std::move(a_collection);
    }
    [[nodiscard]] int SelectedCollectionIndex() const noexcept { return m_selectedCollectionIndex; }
    void SetSelectedCollectionIndex(int a_index) noexcept { m_selectedCollectionIndex = a_index; }

protected:
    // Ignored: the key comes from the collection.
    void setKey(const structure::Key&) override {}

private:
    std::shared_ptr<const KeyCollection> m_collection;
    int m_selectedCollectionIndex = -1;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::KeyCollectionKeyHolder, "KEL.Lib.Structure.KeyCollectionKeyHolder")
