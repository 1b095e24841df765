#pragma once
// AbstractListModel<T>: a table model of one row, the base of the list models.

#include <cstdint>

#include "core/mvc/AbstractTableModel.h"

namespace kel::mvc {

template <class T>
class AbstractListModel : public AbstractTableModel<T> {
public:
    // Always 1.
    [[nodiscard]] std::int32_t RowCount() const override { return 1; }
};

}  // namespace kel::mvc
