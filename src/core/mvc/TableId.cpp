/*
 * Builds the key of a table cell from its two numbers, and compares, hashes and prints the id from
 * that key and the stored column and row.
 */
#include "core/mvc/TableId.h"

#include <string>

namespace kel::mvc {

namespace {
std::string TableIdName(std::int32_t a_column, std::int32_t a_row) {
    return "TableId_" + std::to_string(a_column) + "." + std::to_string(a_row);
}
}  // namespace

TableId::TableId(std::int32_t a_column, std::int32_t a_row)
    : IncrementalId(structure::Key(TableIdName(a_column, a_row))),
      m_column(a_column),
      m_row(a_row) {}

bool TableId::Equals(const basic::IncrementalId* a_other) const {
    const auto* other = dynamic_cast<const TableId*>(a_other);
    return other != nullptr && other->m_column == m_column && other->m_row == m_row &&
           other->Id() == Id();
}

std::size_t TableId::GetHashCode() const {
    std::uint32_t hash = Id().Hash();
    // The mask keeps the shift count within 0 to 31, because shifting a 32-bit value by 32 or more
    // is undefined; row 33 shifts by 1 and row -1 by 31.
    hash <<= static_cast<std::uint32_t>(m_row) & 31U;
    hash <<= static_cast<std::uint32_t>(m_column) & 31U;
    return hash;
}

std::string TableId::ToString() const {
    return "Row: " + std::to_string(m_row) + " Column: " + std::to_string(m_column) +
           " Role: " + Id().FullPath();
}

}  // namespace kel::mvc
