/*
 * Derives the key from the two texts, rechecking the cached key's path on each read.
 */
#include "core/structure/ManualKeyHolder.h"

namespace kel::structure {

structure::Key ManualKeyHolder::Key() const {
    const std::string expected =
        m_manualNamespace.empty() ? m_manualKeyString : m_manualNamespace + "." + m_manualKeyString;
    // Texts "A" and "B" expect "A.B"; changing the key text to "C" makes the comparison fail.
    if (m_key.HasValue() && !m_key.IsEmpty() && m_key.FullPath() == expected) {
        return m_key;
    }
    const structure::Key space =
        m_manualNamespace.empty() ? structure::Key() : structure::Key(m_manualNamespace);
    m_key = structure::Key(m_manualKeyString, space);
    return m_key;
}

}  // namespace kel::structure
