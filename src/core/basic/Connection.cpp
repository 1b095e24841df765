/*
 * Hashes a record by the same four parts that equality compares, and passes a disconnect on to the
 * publisher with the stored subscriber, key and slot.
 */
#include "core/basic/Connection.h"

#include <functional>

namespace kel::basic {

std::size_t Connection::GetHashCode() const noexcept {
    return std::hash<const void*>()(ObjectIdentity(m_publisher)) ^
           std::hash<const void*>()(ObjectIdentity(m_subscriber)) ^ m_signal.Hash() ^
           m_slot.GetHashCode();
}

bool Connection::Disconnect() const {
    if (m_publisher == nullptr || m_subscriber == nullptr) {
        return false;
    }
    return m_publisher->Disconnect(m_subscriber, m_signal, m_slot);
}

}  // namespace kel::basic
