#pragma once
// Stock: the number of finished items of one id in a stock. Its count is a signalizing
// property registered under Basic.Keys.Signal CountChanged, so connecting to that key on the
// stock listens to changes; it emits only when a set changes the value.
//
// Make it with KObject::Make<StockDB::WritableStock>(...).

#include <cstdint>
#include <memory>

#include "core/basic/KObject.h"
#include "core/basic/MetaType.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::progresssystem {

class Stock : public basic::KObject {
public:
    // The stock of the id in the stock of the type, holding the count.
    Stock(structure::Key a_id, structure::Key a_typeKey, std::int32_t a_count);

    // A new description with the type key "Acquired".
    [[nodiscard]] basic::MetaType Type() const override;

    // The item id.
    [[nodiscard]] const structure::Key& Id() const noexcept { return m_id; }
    // The stock type (the owner's key).
    [[nodiscard]] const structure::Key& TypeKey() const noexcept { return m_typeKey; }
    // The number of items.
    [[nodiscard]] std::int32_t Count() const { return m_count->Value(); }
    // Sets the number of items ("CountChanged" when it changed).
    void Count(std::int32_t a_count) { m_count->SetValue(a_count); }

protected:
    structure::Key m_id;
    structure::Key m_typeKey;
    basic::SignalizingPropertyPtr<std::int32_t> m_count;
};

using StockPtr = std::shared_ptr<Stock>;

}  // namespace kel::progresssystem

KEL_TYPE_NAME(kel::progresssystem::Stock, "KEL.Lib.ProgressSystem.Stock")
