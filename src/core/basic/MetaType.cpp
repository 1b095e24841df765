/*
 * Refuses an absent type key on construction and puts off joining the default object name until
 * ObjectName() is asked.
 */
#include "core/basic/MetaType.h"

#include <stdexcept>

#include "core/debug/Logger.h"

namespace kel::basic {

using structure::Key;

MetaType::MetaType(Key a_type) : MetaType(std::move(a_type), Key()) {}

MetaType::MetaType(Key a_type, Key a_objectName)
    : m_type(std::move(a_type)), m_objectName(std::move(a_objectName)) {
    if (!m_type.HasValue()) {
        debug::Logger::Error("MetaType", "No type defined for MetaType");
        throw std::invalid_argument("No Type is not allowed!");
    }
}

const Key& MetaType::ObjectName() const {
    if (!m_objectName.HasValue()) {
        // Stored in a mutable member, so later calls reuse it. Type "Signal" gives
        // "Noname.Signal", and ToString() then gives "SignalNoname.Signal".
        m_objectName = k_Noname() + m_type;
    }
    return m_objectName;
}

std::string MetaType::ToString() const {
    return m_type.FullPath() + ObjectName().FullPath();
}

}  // namespace kel::basic
