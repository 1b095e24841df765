/*
 * Creates its key once, under the language's thread-safe initialization of function statics.
 */
#include "core/mvc/ModelFilter.h"

namespace kel::mvc::detail {

const structure::Key& ModelFilterTypeKey() {
    static const structure::Key* s_key = new structure::Key("ModelFilter");
    return *s_key;
}

}  // namespace kel::mvc::detail
