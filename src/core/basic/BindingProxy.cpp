/*
 * Keeps one heap-allocated key that is never deleted, so references to it stay valid even during
 * static destruction.
 */
#include "core/basic/BindingProxy.h"

namespace kel::basic::detail {

const structure::Key& BindingProxyTypeKey() {
    static const structure::Key* s_key = new structure::Key("BindingProxy");
    return *s_key;
}

}  // namespace kel::basic::detail
