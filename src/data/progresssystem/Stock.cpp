/*
 * Builds a stock entry whose count is a property tied to the CountChanged key.
 */
#include "data/progresssystem/Stock.h"

#include "core/basic/Keys.h"
#include "core/structure/StaticKey.h"

namespace kel::progresssystem {

Stock::Stock(structure::Key a_id, structure::Key a_typeKey, std::int32_t a_count)
    : m_id(std::move(a_id)),
      m_typeKey(std::move(a_typeKey)),
      m_count(std::make_shared<basic::SignalizingProperty<std::int32_t>>(
          basic::Keys::Signal().CountChanged, a_count, this)) {
    // Registering the property on the object is what lets listeners connect to CountChanged on the
    // stock itself.
    AddProperty(m_count);
}

basic::MetaType Stock::Type() const {
    return basic::MetaType(structure::StaticKey<"Acquired">());
}

}  // namespace kel::progresssystem
