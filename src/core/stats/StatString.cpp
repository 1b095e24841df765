#include "core/stats/StatString.h"

namespace kel::stats {

using structure::Key;

const Key& StatString::k_StatString() {
    static const Key* s_key = new Key("StatString");
    return *s_key;
}

std::string StatString::Value() const {
    std::string result = RawValue();
    forEachSubStatValue([this, &result](const std::string& a_value) {
        if (!result.empty()) {
            result += m_spacer;
        }
        result += a_value;
    });
    return result;
}

}  // namespace kel::stats
