#include "core/stats/StatKey.h"

namespace kel::stats {

using structure::Key;

const Key& StatKey::k_StatKey() {
    static const Key* s_key = new Key("StatKey");
    return *s_key;
}

Key StatKey::Value() const {
    Key result = RawValue();
    forEachSubStatValue([&result](const Key& a_value) { result = result + a_value; });
    return result;
}

}  // namespace kel::stats
