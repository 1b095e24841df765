/*
 * Builds the text anew on each read.
 */
#include "core/stats/StatString.h"

namespace kel::stats {

using structure::Key;

std::string StatString::Value() const {
    std::string result = RawValue();
    forEachSubStatValue([this, &result](const std::string& a_value) {
        // Own "a", sub-stats "" and "b", spacer "-" read "a--b".
        if (!result.empty()) {
            result += m_spacer;
        }
        result += a_value;
    });
    return result;
}

}  // namespace kel::stats
