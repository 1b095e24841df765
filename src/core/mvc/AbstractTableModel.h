#pragma once
// AbstractTableModel<T>: the base of the models whose entries are cells addressed by
// TableId. It owns the "ChangedSignal" on which derived models announce every change
// (a ModelSignalParameter naming the entry and the kind of change) and says how many
// rows and columns it holds. Make derived models with KObject::Make.

#include <cstdint>

#include "core/basic/KObject.h"
#include "core/basic/Keys.h"
#include "core/basic/MetaType.h"
#include "core/basic/Signal.h"
#include "core/mvc/IKELModel.h"
#include "core/mvc/TableId.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"

namespace kel::mvc {

template <class T>
class AbstractTableModel : public basic::KObject, public virtual IKELModel<TableIdPtr, T> {
public:
    // The type key "AbstractTableModel".
    static const structure::Key& k_AbstractTableModel() {
        return structure::StaticKey<"AbstractTableModel">();
    }

    // A new description with the type key "AbstractTableModel" and no object name.
    [[nodiscard]] basic::MetaType Type() const override {
        return basic::MetaType(k_AbstractTableModel());
    }
    // The number of rows held.
    [[nodiscard]] virtual std::int32_t RowCount() const = 0;
    // The number of columns held.
    [[nodiscard]] virtual std::int32_t ColumnCount() const = 0;

protected:
    AbstractTableModel() : m_onChanged(this) {
        addSignal(basic::Keys::Signal().ChangedSignal, m_onChanged);
    }

    basic::Signal m_onChanged;  // "ChangedSignal"; the model is the sender
};

}  // namespace kel::mvc
