/*
 * Fills the protected m_type only while it is empty, so a description a derived class stored there
 * first is returned instead.
 */
#include "core/basic/BasicSignalParameter.h"

#include "core/structure/StaticKey.h"

namespace kel::basic {

MetaType BasicSignalParameter::Type() const {
    if (!m_type) {
        m_type.emplace(structure::StaticKey<"BasicSignalParameter">());
    }
    return *m_type;
}

}  // namespace kel::basic
