#pragma once
// IncrementalId: a reference-type id object wrapping one Key; equal and hashed by
// that key. The id of pools, list cells, command states and scene-object ids.

#include <cstddef>
#include <memory>
#include <string>

#include "core/basic/MetaType.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::basic {

class IncrementalId {
public:
    explicit IncrementalId(structure::Key a_id) : m_id(std::move(a_id)) {}
    virtual ~IncrementalId() = default;

    // The class-wide type key "IncrementalId".
    static const structure::Key& k_IncrementalId() {
        return structure::StaticKey<"IncrementalId">();
    }
    // A new description with the type key "IncrementalId" and no object name; derived ids
    // with a type key of their own answer theirs.
    [[nodiscard]] virtual MetaType Type() const { return MetaType(k_IncrementalId()); }

    [[nodiscard]] const structure::Key& Id() const noexcept { return m_id; }

    // True when the other is an IncrementalId (or derived) whose Id equals this one's.
    [[nodiscard]] virtual bool Equals(const IncrementalId* a_other) const {
        return a_other != nullptr && a_other->m_id == m_id;
    }
    [[nodiscard]] virtual std::size_t GetHashCode() const { return m_id.Hash(); }
    [[nodiscard]] std::string ToString() const { return m_id.FullPath(); }

    // The equality of two ids: the same object; none against none; else a's Equals(b).
    [[nodiscard]] static bool AreEqual(const IncrementalId* a_left, const IncrementalId* a_right) {
        if (a_left == a_right) {
            return true;
        }
        if (a_left == nullptr || a_right == nullptr) {
            return false;
        }
        return a_left->Equals(a_right);
    }

private:
    structure::Key m_id;
};

using IncrementalIdPtr = std::shared_ptr<const IncrementalId>;

inline IncrementalIdPtr MakeIncrementalId(structure::Key a_id) {
    return std::make_shared<const IncrementalId>(std::move(a_id));
}

// Hash and equality of shared ids for hashed containers (by the ids' own rules).
struct IncrementalIdHash {
    std::size_t operator()(const IncrementalIdPtr& a_id) const {
        return a_id ? a_id->GetHashCode() : 0;
    }
};
struct IncrementalIdEqual {
    bool operator()(const IncrementalIdPtr& a_left, const IncrementalIdPtr& a_right) const {
        return IncrementalId::AreEqual(a_left.get(), a_right.get());
    }
};

}  // namespace kel::basic
