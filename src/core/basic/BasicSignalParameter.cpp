#include "core/basic/BasicSignalParameter.h"

namespace kel::basic {

MetaType BasicSignalParameter::Type() const {
    if (!m_type) {
        static const structure::Key* s_key = new structure::Key("BasicSignalParameter");
        m_type.emplace(*s_key);
    }
    return *m_type;
}

}  // namespace kel::basic
