/*
 * Returns a lasting key with the text ModelBridge, the same text ModelMapper::Type uses.
 */
#include "core/mvc/ModelMapper.h"

namespace kel::mvc::detail {

const structure::Key& ModelMapperTypeKey() {
    static const structure::Key* s_key = new structure::Key("ModelBridge");
    return *s_key;
}

}  // namespace kel::mvc::detail
