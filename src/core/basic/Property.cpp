/*
 * Supplies the type keys of the property classes, each made on the first call to its accessor and
 * returned by the same reference afterwards.
 */
#include "core/basic/Property.h"

namespace kel::basic::detail {

namespace {
const structure::Key& Leaked(const char* a_name) {
    return *new structure::Key(a_name);  // never destroyed: usable during static destruction
}
}  // namespace

const structure::Key& PropertyTypeKey() {
    // The static is a reference, so no destructor runs for the key at exit, and its initialisation
    // happens once even with concurrent first calls.
    static const structure::Key& s_key = Leaked("Property");
    return s_key;
}
const structure::Key& ReadonlyPropertyTypeKey() {
    static const structure::Key& s_key = Leaked("ReadonlyProperty");
    return s_key;
}
const structure::Key& SignalizingPropertyTypeKey() {
    static const structure::Key& s_key = Leaked("SignalizingProperty");
    return s_key;
}
const structure::Key& PropertyChangedSignalParamTypeKey() {
    static const structure::Key& s_key = Leaked("PropertyChangedSignalParam");
    return s_key;
}

}  // namespace kel::basic::detail
