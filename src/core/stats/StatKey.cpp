/*
 * Folds from left to right: own "a", sub-stats "b" and "c" read "a.b.c".
 */
#include "core/stats/StatKey.h"

namespace kel::stats {

using structure::Key;

Key StatKey::Value() const {
    Key result = RawValue();
    forEachSubStatValue([&result](const Key& a_value) { result = result + a_value; });
    return result;
}

}  // namespace kel::stats
