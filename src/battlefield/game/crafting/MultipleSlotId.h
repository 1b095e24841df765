#pragma once
// MultipleSlotId<T>: a slot id with an extra reference. It equals another MultipleSlotId of
// the same T when the keys are equal and the references are the same object (two missing
// references are equal), and a plain slot id when the keys are equal. Its hash differs from
// the key's when a reference is set, so it does not mix with plain slot ids in hashed
// containers. Nothing in the system makes one.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "battlefield/game/crafting/SlotId.h"
#include "core/basic/Text.h"
#include "core/structure/Key.h"

namespace kel::game::crafting {

template <class T>
class MultipleSlotId : public SlotId {
public:
    MultipleSlotId(structure::Key a_slot, std::shared_ptr<T> a_reference)
        : SlotId(std::move(a_slot)), m_reference(std::move(a_reference)) {}

    [[nodiscard]] const std::shared_ptr<T>& Reference() const noexcept { return m_reference; }

    [[nodiscard]] bool Equals(const basic::IncrementalId* a_other) const override {
        if (a_other == nullptr || !(a_other->Id() == Id())) {
            return false;
        }
        const auto* multiple = dynamic_cast<const MultipleSlotId*>(a_other);
        return multiple == nullptr || multiple->m_reference == m_reference;
    }
    // The key's hash shifted left by (the reference's hash AND 31) when a reference is set.
    [[nodiscard]] std::size_t GetHashCode() const override {
        const std::uint32_t hash = Id().Hash();
        if (m_reference == nullptr) {
            return hash;
        }
        const auto shift = static_cast<std::uint32_t>(std::hash<T*>()(m_reference.get()) & 31U);
        return static_cast<std::uint32_t>(hash << shift);
    }
    // The key's full path, a blank and the reference's text (through a plain id handle the
    // text form is the key's full path only).
    [[nodiscard]] std::string ToString() const {
        return Id().FullPath() + " " + ToText(m_reference);
    }

private:
    std::shared_ptr<T> m_reference;
};

}  // namespace kel::game::crafting
