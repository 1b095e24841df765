#pragma once
// KeyCollection: an engine data asset holding an array of keys under an id (made by the
// editor, or in memory by ManualKeyCollectionHolder). Key holders pick one by index.

#include <optional>
#include <string>
#include <vector>

#include "core/basic/IKELType.h"
#include "core/basic/MetaType.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "platform/engine/Asset.h"

namespace kel::structure {

class KeyCollection : public platform::Asset, public virtual basic::IKELType {
public:
    // A collection named as the asset, with the id and keys the editor gave it.
    explicit KeyCollection(std::string a_name = "KeyCollection", structure::Key a_id = {},
                           std::vector<structure::Key> a_keys = {});

    // The key "KeyCollection".
    static const structure::Key& k_KeyCollection() {
        return structure::StaticKey<"KeyCollection">();
    }

    // Gives an id-less collection the id "KeyCollection" and takes the keys (initFields()
    // supplies them when none are given; none at all means no keys).
    void Init(std::optional<std::vector<structure::Key>> a_keys);

    [[nodiscard]] const structure::Key& Id() const noexcept { return m_id; }
    void SetId(structure::Key a_id) { m_id = std::move(a_id); }
    [[nodiscard]] const std::vector<structure::Key>& Keys() const noexcept { return m_keys; }

    // The key at the index; none, with the error "key index {0} does not exist", when the
    // index is outside the array.
    [[nodiscard]] structure::Key ReturnKey(int a_index) const;

    // A new description whose type key is the collection's id ("KeyCollection" while it
    // has none).
    [[nodiscard]] basic::MetaType Type() const override;

protected:
    // The keys to use when Init gets none; none by default.
    [[nodiscard]] virtual std::optional<std::vector<structure::Key>> initFields() const {
        return std::nullopt;
    }

private:
    structure::Key m_id;
    std::vector<structure::Key> m_keys;
};

}  // namespace kel::structure

KEL_TYPE_NAME(kel::structure::KeyCollection, "KEL.Lib.Structure.KeyCollection")
