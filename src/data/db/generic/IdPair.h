#pragma once
// IdPair: one row of a pair table: a key, a value and a type, each a Key that may be absent
// (a row whose key cannot be rebuilt). Fixed at construction.

#include <utility>

#include "core/structure/Key.h"

namespace kel::db::generic {

class IdPair {
public:
    IdPair(structure::Key a_key, structure::Key a_value, structure::Key a_type)
        : m_key(std::move(a_key)), m_value(std::move(a_value)), m_type(std::move(a_type)) {}

    [[nodiscard]] const structure::Key& Key() const noexcept { return m_key; }
    [[nodiscard]] const structure::Key& Value() const noexcept { return m_value; }
    [[nodiscard]] const structure::Key& Type() const noexcept { return m_type; }

private:
    structure::Key m_key;
    structure::Key m_value;
    structure::Key m_type;
};

}  // namespace kel::db::generic
