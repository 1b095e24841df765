#pragma once
// TableId: the cell id of list and table models, an IncrementalId with a column and a
// row. Its key is the namespace-less key "TableId_<column>.<row>" (TableId_3.0 for
// column 3, row 0); its text form is "Row: 0 Column: 3 Role: TableId_3.0" (through a
// plain IncrementalId handle, the key's full path). Two ids are equal when the other is
// a TableId with the same column and row and an equal key.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/basic/IncrementalId.h"
#include "core/basic/TypeName.h"

namespace kel::mvc {

class TableId : public basic::IncrementalId {
public:
    // The id of the cell at the column and row.
    explicit TableId(std::int32_t a_column, std::int32_t a_row = 0);

    // The cell's column.
    [[nodiscard]] std::int32_t Column() const noexcept { return m_column; }
    // The cell's row.
    [[nodiscard]] std::int32_t Row() const noexcept { return m_row; }

    // True when the other is a TableId (or derived) with equal column, row and key.
    [[nodiscard]] bool Equals(const basic::IncrementalId* a_other) const override;
    // The key's hash shifted left by the row, then by the column (each modulo 32), in
    // 32-bit arithmetic.
    [[nodiscard]] std::size_t GetHashCode() const override;
    // "Row: <row> Column: <column> Role: <key full path>".
    [[nodiscard]] std::string ToString() const;

private:
    std::int32_t m_column;
    std::int32_t m_row;
};

using TableIdPtr = std::shared_ptr<const TableId>;

// A new shared id of the cell at the column and row.
inline TableIdPtr MakeTableId(std::int32_t a_column, std::int32_t a_row = 0) {
    return std::make_shared<const TableId>(a_column, a_row);
}

}  // namespace kel::mvc

KEL_TYPE_NAME(kel::mvc::TableId, "KEL.Lib.Mvc.TableId")
