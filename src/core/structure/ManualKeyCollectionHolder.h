#pragma once
// ManualKeyCollectionHolder: a key collection holder whose collection is made in memory,
// on the first read, from texts set in the editor (each a namespace-less key, in order).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/basic/TypeName.h"
#include "core/structure/KeyCollection.h"
#include "core/structure/KeyCollectionHolder.h"

namespace kel::structure {

class ManualKeyCollectionHolder : public KeyCollectionHolder {
public:
    explicit ManualKeyCollectionHolder(std::vector<std::string> a_keys = {})
        : m_keys(std::move(a_keys)) {}

    // The collection made from the texts (made on the first call, then kept).
    [[nodiscard]] std::shared_ptr<KeyCollection> Keys() override;
    // Ignored: the collection comes from the texts.
    void SetKeys(std::shared_ptr<KeyCollection>) override {}

private:
    std::vector<std::string> m_keys;
    std::shared_ptr<KeyCollection> m_keyCollection;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::ManualKeyCollectionHolder,
              "KEL.Lib.Structure.ManualKeyCollectionHolder")
