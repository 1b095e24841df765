/*
 * Hands out one heap-allocated key that stays valid even during program exit.
 */
#include "core/mvc/ModelEntry.h"

namespace kel::mvc::detail {

const structure::Key& ModelEntryTypeKey() {
    static const structure::Key* s_key = new structure::Key("ModelEntry");
    return *s_key;
}

}  // namespace kel::mvc::detail
